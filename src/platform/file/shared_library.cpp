#include "platform/file/shared_library.h"

#include <dlfcn.h>

namespace platform {

SharedLibrary::SharedLibrary(const char* soname, std::string what)
    : what_(std::move(what)), soname_(soname) {
    // Local: its symbols never stand in for another library's, as they would if global.
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* reason = dlerror();
        error_ = what_ + " is missing (" + (reason ? reason : soname) + ")";
    }
}

void* SharedLibrary::address(const char* name) {
    if (!handle_) return nullptr;
    void* found = dlsym(handle_, name);
    if (!found && error_.empty())
        error_ = what_ + " (" + soname_ + ") has no " + name + "; it is older than the game needs";
    return found;
}

}  // namespace platform
