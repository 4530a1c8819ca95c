/*
 * Starts a game from a prepared store, attaches the picture target, brings up the wanted screen
 * and lets game time run to the moment. Opening and pressing come before the wait, so the time is
 * counted from them, and one last frame is run before the game is handed back.
 */
#include "screen_moment.h"

#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "screens/control_ui.h"
#include "screens/lobby.h"
#include "screens/popup_open_chest.h"

namespace app {

namespace {

// Stops on game time or on a frame limit, whichever comes first; 1.5 seconds allows 92 frames, two
// more than needed at 60 a second.
void runFor(platform::Engine& engine, double seconds) {
    const double until = engine.time().time() + seconds;
    engine.runUntil([&] { return engine.time().time() >= until; },
                    static_cast<int>(seconds * 60) + 2);
}

}  // namespace

bool isGameScreen(const std::string& screen) {
    return screen == "lobby" || screen == "chest";
}

std::unique_ptr<HeadlessGame> playToScreen(
    const GameOptions& options, const ScreenMoment& moment, platform::RenderTarget& target,
    std::string* error, const std::function<void(platform::KeyValueStore&)>& prepareStore) {
    auto game = HeadlessGame::start(
        options,
        [&](platform::KeyValueStore& store) {
            if (prepareStore) prepareStore(store);
            // Written after prepareStore, so a level given here wins over one it stored.
            if (moment.level) setLevelCounters(store, moment.mode, *moment.level);
        },
        error);
    if (!game) return nullptr;
    game->drawTo(target);
    platform::Engine& engine = game->engine();
    const std::string& screen = moment.screen;
    if (screen == "lobby" && moment.bonus)
        if (game::Lobby* lobby = game::Lobby::Instants) lobby->viewRewardMinigame();
    if (screen == "chest") {
        game::Control_UI* ui = game::Control_UI::Instance;
        if (ui) ui->OpenChest(true);
        // Lets the opened popup have a frame before its boxes are touched.
        engine.runFrame(platform::Engine::kHeadlessFrameTime);
        // A coin box, the car box and the richest box, as a player might pick them.
        auto* chest = ui && ui->popup_Chest ? ui->popup_Chest->getComponent<game::popup_OpenChest>()
                                            : nullptr;
        if (chest)
            for (int id : {2, game::popup_OpenChest::kCarBox, 7}) chest->OnTouchItem(id);
    }
    runFor(engine, moment.at);
    engine.runFrame(platform::Engine::kHeadlessFrameTime);
    return game;
}

}  // namespace app
