/*
 * Starts a game at a given level, opens the shop over the lobby, picks a tab and runs until the
 * requested time has passed. The target is attached before the shop opens, and the last frame run
 * leaves the picture in it.
 */
#include "shop_moment.h"

#include <algorithm>
#include <iterator>

#include "screens/control_shop.h"
#include "screens/control_ui.h"

namespace app {

bool isShopScreen(const std::string& screen) {
    return std::find(std::begin(kShopScreens), std::end(kShopScreens), screen) !=
           std::end(kShopScreens);
}

std::unique_ptr<HeadlessGame> openShopMoment(const GameOptions& options, const std::string& screen,
                                             int level, double at, platform::RenderTarget& target,
                                             std::string* error) {
    auto game = HeadlessGame::start(
        options, [&](platform::KeyValueStore& store) { setLevelCounters(store, 0, level); }, error);
    if (!game) return nullptr;
    game->drawTo(target);
    platform::Engine& engine = game->engine();
    game::Control_UI* ui = game::Control_UI::Instance;
    if (!ui || !ui->popup_Skin) {
        *error = "the game has no shop";
        return nullptr;
    }
    ui->OpenSkin(true);
    if (game::Control_shop* shop = game::Control_shop::Instance)
        shop->onTouchTitle(screen == "shop-houses" ? 1 : 0);
    // Read after the tab is touched, so the wait starts there. The 1e-9 below keeps rounding in
    // summed frame times from costing an extra frame.
    const double end = engine.time().time() + at;
    engine.runUntil([&] { return engine.time().time() + 1e-9 >= end; },
                    static_cast<int>(at * 60) + 2);
    engine.runFrame(platform::Engine::kHeadlessFrameTime);
    return game;
}

}  // namespace app
