/*
 * Opens the wheel in a freshly started headless game, optionally feeds it a time and starts a
 * spin, and returns the game with its last frame drawn to the target.
 */
#include "spin_shot.h"

#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "screens/control_spin.h"

namespace app {

std::unique_ptr<HeadlessGame> showSpin(const GameOptions& options, std::int64_t unixtime,
                                       double spin_seconds, platform::RenderTarget& target,
                                       std::string* error) {
    auto game = HeadlessGame::start(options, {}, error);
    if (!game) return nullptr;
    game::Control_spin* spin = game->scene().spin;
    if (!spin) {
        *error = "the scene has no wheel";
        return nullptr;
    }
    game->drawTo(target);
    platform::Engine& engine = game->engine();
    spin->OpenSpin();
    // The opened wheel goes through one frame before the time reply reaches it.
    engine.runFrame(platform::Engine::kHeadlessFrameTime);
    if (unixtime >= 0) spin->parserData(unixtime);
    if (spin_seconds >= 0) {
        // Whichever spin the day still offers; an ad spin is started as its reward would.
        if (spin->btn_spin && spin->btn_spin->activeSelf())
            spin->startSpin(false);
        else if (spin->btn_reward_spin && spin->btn_reward_spin->activeSelf())
            spin->onSucessRewardSpinNow();
        const double until = engine.time().time() + spin_seconds;
        // The frame cap backs up the clock test: 1.5 seconds allow 92 frames, 90 at sixty a second
        // and two to spare for rounding.
        engine.runUntil([&] { return engine.time().time() >= until; },
                        static_cast<int>(spin_seconds * 60) + 2);
    }
    // This frame runs with or without a spin, so the target shows the state after the last change.
    engine.runFrame(platform::Engine::kHeadlessFrameTime);
    return game;
}

}  // namespace app
