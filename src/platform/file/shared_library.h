#pragma once

#include <string>

namespace platform {

// A system library opened when the game first needs it rather than by the loader at start:
// a run that never sends a request, plays a sound, draws a letter or saves a picture never
// pays for loading it and the dozens of libraries it pulls in. A library once opened stays
// open until the process ends, since threads and exit handlers may still run its code.
class SharedLibrary {
  public:
    // Opens `soname` ("libcurl.so.4"); what() names it in messages ("the HTTP library").
    SharedLibrary(const char* soname, std::string what);

    // The entry point `name` as a pointer of type Fn; null when the library did not open or
    // lacks it, and then ok() turns false. Use PLATFORM_ENTRY to take Fn from the
    // library's own declaration.
    template <class Fn>
    Fn entry(const char* name) {
        return reinterpret_cast<Fn>(address(name));
    }

    // Every entry point asked for so far was found.
    bool ok() const { return error_.empty(); }
    // Why not, naming the library and the first thing that was missing.
    const std::string& error() const { return error_; }

  private:
    void* address(const char* name);

    std::string what_;
    const char* soname_;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace platform

// The entry point `function` of `library`, typed as its header declares it. decltype keeps
// the name from becoming a link-time reference, so the program does not need the library
// to start.
#define PLATFORM_ENTRY(library, function) (library).entry<decltype(&function)>(#function)
