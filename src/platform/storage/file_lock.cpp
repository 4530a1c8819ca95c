#include "platform/storage/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileLock::~FileLock() {
    release();
}

void FileLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

FileLock FileLock::acquire(const std::string& path, std::string* error, bool* held_elsewhere) {
    *held_elsewhere = false;
    // flock() locks are separate from the fcntl() locks SQLite takes on the same file, so
    // the two never disturb each other; this descriptor stays open until SQLite is done.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = std::strerror(errno);
        return {};
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        *held_elsewhere = errno == EWOULDBLOCK;
        *error = std::strerror(errno);
        ::close(fd);
        return {};
    }
    return FileLock(fd);
}

}  // namespace platform
