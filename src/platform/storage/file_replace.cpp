#include "platform/storage/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {

namespace {

std::string why() {
    return std::strerror(errno);
}

}  // namespace

bool replaceFile(const std::string& path, std::string_view bytes, std::string* error) {
    auto refuse = [&](const std::string& reason) {
        *error = "cannot write " + path + ": " + reason;
        return false;
    };
    if (path.empty()) return refuse("no file name");
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode))
            return refuse("it is not a regular file");
    } else if (errno != ENOENT) {
        return refuse(why());
    }

    const std::filesystem::path target(path);
    std::string folder = target.parent_path().string();
    if (folder.empty()) folder = ".";
    // A name of our own rather than mkstemp's, so that the file gets the usual permissions
    // (0666 less the umask) instead of private ones.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = folder + "/." + target.filename().string() + ".tmp-" +
                    std::to_string(::getpid()) + "-" + std::to_string(attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return refuse("cannot make a temporary file in " + folder + ": " + why());
    auto abandon = [&](const std::string& reason) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return refuse(reason);
    };
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return abandon(n == 0 ? "nothing could be written" : why());
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return abandon(why());
    if (::close(fd) != 0) {
        ::unlink(temporary.c_str());
        return refuse(why());
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = why();
        ::unlink(temporary.c_str());
        return refuse(reason);
    }
    // The new name itself survives a power cut only once the folder is synced; the picture
    // is complete either way, so a failure here changes nothing for the caller.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace platform
