#include "engine/storage/replaceFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace brackenfold {
namespace {

namespace fs = std::filesystem;

template <class Result> Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(checked(::open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(number); }

    const int number;
};

void writeAndSync(const fs::path& path, std::string_view contents) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!contents.empty()) {
        const auto written = checked(::write(file.number, contents.data(), contents.size()));
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    checked(::fsync(file.number));
}

} // namespace

void replaceFile(const fs::path& file, std::string_view contents) {
    const fs::path folderPath = fs::absolute(file).parent_path();
    fs::create_directories(folderPath);
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    // Two copies of the game must not write the draft at once. Where locks are not offered, saving still works.
    ::flock(folder.number, LOCK_EX);

    const fs::path draft = file.string() + ".new";
    try {
        writeAndSync(draft, contents);
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        ::unlink(draft.c_str());
        throw;
    }
    // The rename is durable only once its folder is.
    ::fsync(folder.number);
}

} // namespace brackenfold
