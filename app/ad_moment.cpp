/*
 * Plays a headless game up to an advertisement or the loading screen and leaves the picture in the
 * caller's render target. playToAdMoment has the level counters stored before the game starts,
 * attaches the target, and then either lets the loading screen run or builds the level, closes its
 * windows and has showAd bring the advertisement up. Every wait runs engine frames and is bounded,
 * so a missing advertisement ends in an error and not in a hang.
 */
#include "ad_moment.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "level/game_controller.h"
#include "services/advertisements.h"

namespace app {

namespace {

using platform::AdFormat;

// Frames until `done` holds, at most `seconds` of game time.
bool runUntil(platform::Engine& engine, double seconds, const std::function<bool()>& done) {
    // The limit is a frame count at 60 frames a second with two to spare: 2.5 seconds give 150 + 2
    // = 152 frames.
    return engine.runUntil(done, static_cast<int>(seconds * 60) + 2);
}

void runFor(platform::Engine& engine, double seconds) {
    const double end = engine.time().time() + seconds;
    // The small tolerance accepts a clock that, through rounding, lands a hair below `end`;
    // without it the wait could cost one more frame.
    runUntil(engine, seconds, [&] { return engine.time().time() + 1e-9 >= end; });
}

// Puts the advertisement of `screen` up and waits until the network shows it.
bool showAd(HeadlessGame& game, game::Advertisements& ads, const std::string& screen) {
    platform::TestAdNetwork& network = game.ads();
    platform::Engine& engine = game.engine();
    // A filled load answers after the fill delay; past it (and a little) none is coming.
    const double patience = network.settings().fill_delay + 1;
    if (screen == "banner" || screen == "mrec") {
        const AdFormat format = screen == "banner" ? AdFormat::Banner : AdFormat::MediumRectangle;
        screen == "banner" ? ads.ShowBanner() : ads.ShowMrec();
        return runUntil(engine, patience, [&] { return network.viewShowing(format); });
    }
    const AdFormat format = screen == "interstitial" ? AdFormat::Interstitial
                            : screen == "rewarded"   ? AdFormat::Rewarded
                                                     : AdFormat::AppOpen;
    // This is a reference to the member itself, so the wait below sees the moment a load fills it
    // in.
    auto& stored = format == AdFormat::Interstitial ? ads.interstitialAd
                   : format == AdFormat::Rewarded   ? ads.rewardedAd
                                                    : ads.appOpenAd;
    // These three formats can only be shown once loaded, unlike the two above, which are asked for
    // at once and then waited on.
    if (!runUntil(engine, patience, [&] { return stored != nullptr; })) return false;
    if (format == AdFormat::Interstitial) ads.ShowInterstitialAd();
    if (format == AdFormat::Rewarded) ads.ShowRewardedAd();
    if (format == AdFormat::AppOpen) ads.ShowAppOpenAd();
    return runUntil(engine, 1, [&] { return network.showing() == format; });
}

}  // namespace

bool isAdScreen(const std::string& screen) {
    return std::find(std::begin(kAdScreens), std::end(kAdScreens), screen) != std::end(kAdScreens);
}

std::unique_ptr<HeadlessGame> playToAdMoment(const GameOptions& options, const std::string& screen,
                                             int mode, int level, double at,
                                             platform::RenderTarget& target, std::string* error) {
    GameOptions opened = options;
    // Set on a copy, since the caller's options are const; it must be in place before the game
    // starts.
    opened.loading_screen = screen == "loading";
    auto game = HeadlessGame::start(
        opened, [&](platform::KeyValueStore& store) { setLevelCounters(store, mode, level); },
        error);
    if (!game) return nullptr;
    game->drawTo(target);
    platform::Engine& engine = game->engine();
    if (screen == "loading") {
        runFor(engine, at);
        engine.runFrame(platform::Engine::kHeadlessFrameTime);
        return game;
    }
    // A player is looking: the advertisement waits for its close button instead of going.
    game->ads().setPlayerPresent(true);
    game->scene().controller->StartGameMode(mode);
    game::Advertisements* ads = game::Advertisements::Instance();
    if (!game->runUntilBoardBuilt() || !ads) {
        *error = "the level was not built";
        return nullptr;
    }
    game->closeLoadWindows();
    if (!showAd(*game, *ads, screen)) {
        *error = "the test ad network showed no " + screen + " advertisement";
        return nullptr;
    }
    runFor(engine, at);
    engine.runFrame(platform::Engine::kHeadlessFrameTime);
    return game;
}

}  // namespace app
