#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// The input as text; the engine log is silenced the first time, so a run prints only what
// the fuzzer and the sanitizers say.
std::string_view text(const std::uint8_t* data, std::size_t size);

// A folder of this process's own, made on first use and removed at exit, for the readers
// that take a file name.
const std::string& scratchFolder();
// Writes `contents` to `name` in the scratch folder and returns the file's path.
std::string writeScratch(const std::string& name, std::string_view contents);

// Ends the run with a message when a reader broke its promise; the fuzzer keeps the input.
[[noreturn]] void fail(const std::string& message);

}  // namespace fuzz
