// The process BM_ProcessStartToLobby times: the game started headless as the tools start it,
// from exec up to the lobby's first frame. It prints how many shared objects the process
// has mapped by then and leaves without tearing the scene down, which is not part of a start.

#include <link.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "headless_game.h"
#include "platform/log/log.h"

namespace {

// Every shared object but the program itself and the kernel's vdso; the loader counts.
int mappedLibraries() {
    int count = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const char* name = info->dlpi_name;
            if (name && name[0] && !std::strstr(name, "linux-vdso")) ++*static_cast<int*>(data);
            return 0;
        },
        &count);
    return count;
}

}  // namespace

int main() {
    platform::log::setEcho(false);
    app::GameOptions options;
    options.store_path = ":memory:";
    std::string error;
    auto game = app::HeadlessGame::start(options, {}, &error);
    if (!game) {
        std::fprintf(stderr, "the game did not start: %s\n", error.c_str());
        return 1;
    }
    std::printf("%d\n", mappedLibraries());
    std::fflush(stdout);
    std::_Exit(0);
}
