/*
 * Builds the one shared SDL table on its first use.
 */
#include "platform/window/sdl_library.h"

namespace platform {

const Sdl& sdl() {
    static const Sdl loaded;
    return loaded;
}

}  // namespace platform
