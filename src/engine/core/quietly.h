#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace brackenfold {

/// Runs `work` with the stream shut. C libraries print their own greetings and complaints, at length, and the player
/// should get one clear line instead.
template <class Work> auto quietly(Work work, std::FILE* stream = stderr) {
    class Muffle {
    public:
        explicit Muffle(std::FILE* stream) : stream(stream) { sendTo(::open("/dev/null", O_WRONLY | O_CLOEXEC)); }
        Muffle(const Muffle&) = delete;
        Muffle& operator=(const Muffle&) = delete;
        ~Muffle() { sendTo(saved); }

    private:
        void sendTo(int descriptor) const {
            std::fflush(stream);
            ::dup2(descriptor, ::fileno(stream));
            ::close(descriptor);
        }

        std::FILE* stream;
        int saved = ::dup(::fileno(stream));
    };

    const Muffle muffle(stream);
    return work();
}

} // namespace brackenfold
