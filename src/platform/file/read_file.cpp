#include "platform/file/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// What a path that is not a regular file is, in a player's words.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

std::string sizeText(std::size_t bytes) {
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
    return std::to_string(bytes) + " bytes";
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

std::optional<std::string> readFile(const std::string& path, std::string_view what,
                                    std::string* error, std::size_t limit) {
    const std::string named = std::string(what) + " " + path;
    auto fail = [&](const std::string& message) {
        *error = message;
        return std::nullopt;
    };
    // Looked at before opening: opening a device can have effects of its own.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return fail("cannot open " + named + ": " + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return fail(named + " is " + kindOf(info.st_mode) + ", not a file");
    if (static_cast<unsigned long long>(info.st_size) > limit)
        return fail(named + " is larger than the " + sizeText(limit) + " limit");

    // Non-blocking, so a path swapped for a FIFO after the look above cannot hang the open.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return fail("cannot open " + named + ": " + std::strerror(errno));
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return fail(named + " is " + kindOf(info.st_mode) + ", not a file");

    std::string text;
    char buffer[64 * 1024];
    while (true) {
        ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail("cannot read " + named + ": " + std::strerror(errno));
        if (got == 0) return text;
        // The file may have grown since it was looked at.
        if (text.size() + static_cast<std::size_t>(got) > limit)
            return fail(named + " is larger than the " + sizeText(limit) + " limit");
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace platform
