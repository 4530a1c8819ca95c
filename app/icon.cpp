/*
 * Draws the app icon into an offscreen picture and saves it as a PNG, turning each kind of failure
 * into a message on stderr and an exit status.
 */
#include "icon.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "platform/render/offscreen_target.h"
#include "scene/app_icon.h"

namespace app {

int writeIcon(const std::string& out, int side) {
    // Tested before the target is created, so a bad side never reaches the allocation.
    if (side < 1 || side > kMaxIconSide) {
        std::fprintf(stderr, "toytrails: bad --size %d: expected 1 to %d pixels\n", side,
                     kMaxIconSide);
        return 2;
    }
    std::unique_ptr<platform::OffscreenTarget> target;
    try {
        target = std::make_unique<platform::OffscreenTarget>(side, side);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "toytrails: %s\n", e.what());
        return 1;
    }
    game::scene::drawAppIcon(target->beginFrame(platform::Color{0, 0, 0, 0}));
    // The drawn frame has to be presented before the picture is saved from the target.
    target->present();
    std::string error;
    if (!target->savePng(out, &error)) {
        std::fprintf(stderr, "toytrails: %s\n", error.c_str());
        return 2;
    }
    std::printf("wrote %s (%dx%d icon)\n", out.c_str(), side, side);
    return 0;
}

}  // namespace app
