#pragma once

#include <filesystem>

namespace platform {

// The folder holding the running program, so an installed copy finds the files installed
// beside it wherever its tree was unpacked. Empty when the system cannot say.
std::filesystem::path executableDirectory();

}  // namespace platform
