// Preloaded into a program, counts the frames that it shows, whole through a renderer or in parts into the window, and
// notes which of the two ways it took, so that a script can read both while it runs. In the file that
// BRACKENFOLD_PRESENTS_FILE names, the first 8 bytes are the count, in this machine's byte order, and the next 32 the
// way: "window pixels", or the name of SDL's renderer, such as "opengl" or "software", ended by a zero byte.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Rect;

namespace {

/// As SDL lays out the start of its SDL_RendererInfo; the rest is not read.
struct RendererInfo {
    const char* name;
    std::uint32_t rest[32];
};

struct Record {
    std::uint64_t count;
    char way[32];
};

Record* mapRecord() {
    const char* file = std::getenv("BRACKENFOLD_PRESENTS_FILE");
    const int descriptor = file ? ::open(file, O_RDWR | O_CREAT, 0644) : -1;
    if (descriptor < 0 || ::ftruncate(descriptor, sizeof(Record)) != 0) return nullptr;
    void* shared = ::mmap(nullptr, sizeof(Record), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    ::close(descriptor);
    return shared == MAP_FAILED ? nullptr : static_cast<Record*>(shared);
}

void countOne(const char* way) {
    static Record* const record = mapRecord();
    if (!record) return;
    std::strncpy(record->way, way, sizeof record->way - 1);
    std::atomic_ref(record->count).fetch_add(1, std::memory_order_relaxed);
}

template <class Function> Function real(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    static const auto describe = real<int (*)(SDL_Renderer*, RendererInfo*)>("SDL_GetRendererInfo");
    present(renderer);
    RendererInfo info{};
    countOne(describe(renderer, &info) == 0 && info.name ? info.name : "a renderer");
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static const auto update = real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
    const int result = update(window, rects, count);
    countOne("window pixels");
    return result;
}
