/*
 * Gives fuzz targets their input as text, a place to put it in a file, and a way to report a
 * broken rule. The scratch folder is made on first use and shared by the whole process. A failure
 * aborts, which the fuzzer records as a crash.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/log/log.h"

namespace fuzz {

namespace {

struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        // mkdtemp replaces the six X's in place, so pattern holds the real path afterwards.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "toytrails-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) fail("cannot make a scratch folder");
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

// The view points into the fuzzer's own buffer and is good only during the current input.
std::string_view text(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::log::setEcho(false);
        return true;
    }();
    (void)quiet;
    return {reinterpret_cast<const char*>(data), size};
}

const std::string& scratchFolder() {
    static const ScratchFolder folder;
    return folder.path;
}

// The same name is overwritten by each input, and the file is closed on return, ready to be read.
std::string writeScratch(const std::string& name, std::string_view contents) {
    std::string path = scratchFolder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!out) fail("cannot write " + path);
    return path;
}

void fail(const std::string& message) {
    std::fprintf(stderr, "fuzz: %s\n", message.c_str());
    std::abort();
}

}  // namespace fuzz
