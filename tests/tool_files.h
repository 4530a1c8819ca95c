#pragma once

// For tests that run the toytrails binary or other programs through the shell.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace game::testkit {

// One shell word, whatever it holds.
inline std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A whole file; empty when it cannot be read.
inline std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace game::testkit
