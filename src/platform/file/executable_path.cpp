/*
 * Follows the Linux link /proc/self/exe to the program and returns its parent folder.
 */
#include "platform/file/executable_path.h"

#include <system_error>

namespace platform {

std::filesystem::path executableDirectory() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return self.parent_path();
}

}  // namespace platform
