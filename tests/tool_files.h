#pragma once

// For tests that run the toytrails binary or other programs through the shell.
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

struct ToolRun {
    int exit_code = -1;  // -1 when the tool did not exit normally
    std::string out;
    std::string err;
};

// Runs the toytrails binary with `args`, its output caught in files under `dir`.
// `shell_prefix` runs first in the same bash (a trap or a ulimit for the tool).
inline ToolRun runToolbox(const std::vector<std::string>& args, const std::filesystem::path& dir,
                          const std::string& shell_prefix = "") {
    std::string command = quoted(TOYTRAILS_BINARY);
    for (const auto& a : args) command += " " + quoted(a);
    command += " >" + quoted((dir / "out").string()) + " 2>" + quoted((dir / "err").string());
    if (!shell_prefix.empty()) command = "bash -c " + quoted(shell_prefix + "exec " + command);
    ToolRun run;
    int status = std::system(command.c_str());
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = slurp(dir / "out");
    run.err = slurp(dir / "err");
    return run;
}

}  // namespace game::testkit
