// Preloaded into a program, counts the frames that it shows, whole through a renderer or in parts into the window, so
// that a script can read them while it runs: the count is the first 8 bytes of the file that BRACKENFOLD_PRESENTS_FILE
// names, in this machine's byte order.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Rect;

namespace {

std::uint64_t* mapCount() {
    const char* file = std::getenv("BRACKENFOLD_PRESENTS_FILE");
    const int descriptor = file ? ::open(file, O_RDWR | O_CREAT, 0644) : -1;
    if (descriptor < 0 || ::ftruncate(descriptor, sizeof(std::uint64_t)) != 0) return nullptr;
    void* shared = ::mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    ::close(descriptor);
    return shared == MAP_FAILED ? nullptr : static_cast<std::uint64_t*>(shared);
}

void countOne() {
    static std::uint64_t* const count = mapCount();
    if (count) std::atomic_ref(*count).fetch_add(1, std::memory_order_relaxed);
}

template <class Function> Function real(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    present(renderer);
    countOne();
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static const auto update = real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
    const int result = update(window, rects, count);
    countOne();
    return result;
}
