#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Enough for any level or route file a person writes; far below what would strain memory.
inline constexpr std::size_t kReadFileLimit = 4 * 1024 * 1024;

// Reads a whole regular file of at most `limit` bytes. Anything else fails with a message
// that starts with `what` and the path ("level file data/normal.json is a directory"):
// a missing or unreadable file, a directory, a FIFO or socket (never waited on), a device
// (never read, so /dev/zero cannot fill memory), or a file past the limit, which names it.
std::optional<std::string> readFile(const std::string& path, std::string_view what,
                                    std::string* error, std::size_t limit = kReadFileLimit);

}  // namespace platform
