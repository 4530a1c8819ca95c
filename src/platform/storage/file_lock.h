#pragma once

#include <string>

namespace platform {

// An exclusive advisory lock on a file, held from `acquire` until the lock is destroyed or
// released; a second process asking for the same file's lock is refused at once instead of
// waiting. The lock belongs to the open file, so it also ends when the process dies.
class FileLock {
  public:
    FileLock() = default;
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // Creates the file when missing. Empty, with `error` set, when the file cannot be opened
    // or another process holds its lock (then `*held_elsewhere` is true).
    static FileLock acquire(const std::string& path, std::string* error, bool* held_elsewhere);

    bool held() const { return fd_ >= 0; }
    void release();

  private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace platform
