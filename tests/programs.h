#pragma once

// The outside programs the project runs (scripts/programs.txt) and the Debian packages it
// installs (scripts/packages.txt): tests run programs only through this list, and a test
// checks that each one comes from a listed package.
#include <optional>
#include <string>
#include <vector>

namespace game::testkit {

// The lines of a list file without comments and blank lines; empty when it cannot be read.
std::vector<std::string> listedLines(const std::string& path);
std::vector<std::string> listedPrograms();
std::vector<std::string> listedPackages();

// The program's name, for a test to run; the test fails when the list does not hold it.
std::string program(const std::string& name);

// Why `name` would be missing on a fresh machine that installed `packages`: not installed
// where Debian puts programs, or from a package that is neither essential nor one of
// `packages` or their outright dependencies. None when it comes from one of those.
std::optional<std::string> packagingFault(const std::string& name,
                                          const std::vector<std::string>& packages);

}  // namespace game::testkit
