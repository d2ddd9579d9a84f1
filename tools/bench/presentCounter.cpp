// Preloaded into a program, counts the frames that it shows, so that a script can read them while it runs: the
// count is the first 8 bytes of the file that BRACKENFOLD_PRESENTS_FILE names, in this machine's byte order.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

struct SDL_Renderer;

namespace {

std::uint64_t* mapCount() {
    const char* file = std::getenv("BRACKENFOLD_PRESENTS_FILE");
    const int descriptor = file ? ::open(file, O_RDWR | O_CREAT, 0644) : -1;
    if (descriptor < 0 || ::ftruncate(descriptor, sizeof(std::uint64_t)) != 0) return nullptr;
    void* shared = ::mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    ::close(descriptor);
    return shared == MAP_FAILED ? nullptr : static_cast<std::uint64_t*>(shared);
}

} // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(::dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static std::uint64_t* const count = mapCount();
    real(renderer);
    if (count) std::atomic_ref(*count).fetch_add(1, std::memory_order_relaxed);
}
