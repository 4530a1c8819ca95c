/*
 * Plays seeded random attempts on one headless game, and counts whatever breaks. The entry point
 * opens the journal, starts the game with the journal following its store, and hands both to a
 * runner that lives through all the attempts. An attempt sets the advertisements' behaviour, finds
 * its way to the lobby, starts a level, perhaps draws routes, and finishes with random actions.
 * Nearly every action ends by letting frames run and then collecting findings from the coin ledger
 * and the state checks. Random choices come from a single generator, so the order of draws is part
 * of what a seed replays.
 */
#include "soak.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/ads/test_ad_network.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "screens/control_spin.h"
#include "screens/control_ui.h"
#include "simulate.h"
#include "soak_checks.h"
#include "soak_journal.h"
#include "soak_ledger.h"
#include "soak_taps.h"
#include "touch_feed.h"

namespace app {

namespace {

using platform::AdFormat;
using platform::GameObject;

// Turns seconds into frame counts, both for running frames and for the limits of the waits below.
constexpr int kFramesPerSecond = 60;
// 2026-12-26 12:00 UTC; the wheel's day turns every few attempts from there.
constexpr std::int64_t kFirstNoon = 1798286400;
// Attempts 0 to 3 fall at 12:00, 15:00, 18:00 and 21:00; attempt 4 lands on midnight and so on the
// next day, and from there a day lasts eight attempts.
constexpr std::int64_t kAttemptSeconds = 3 * 3600;

// A null object counts as not shown, so panels can be passed without a test at the call.
bool shown(const GameObject* object) {
    return object && object->activeInHierarchy();
}

// Keeps the generator, ledger, tap counts and event total across attempts, while attempt_ and
// step_ are set again for each. Adding, removing or reordering a draw changes everything a given
// seed plays after it. The game and journal are held by reference and must outlive the run.
class SoakRun {
  public:
    SoakRun(HeadlessGame& game, std::uint64_t seed, SoakJournal& journal)
        : game_(game), random_(seed), seed_(seed), journal_(journal) {
        // Attached before the first attempt, so that the ledger's opening balance precedes every
        // coin the soak moves. Its callbacks hold the ledger's address, so the run has to stay
        // where it was built.
        ledger_.attach(game);
    }

    void attempt(int index);
    int broken() const { return broken_; }
    void reportStore() {
        if (std::string trouble = storeTrouble(game_.store()); !trouble.empty()) report(trouble);
    }

  private:
    // The draw is from 0 up to but not including 1, so p = 0 never holds and p = 1 does.
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    double between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    template <class T>
    const T& pick(const std::vector<T>& from) {
        // The distribution includes both bounds, hence the minus one. The list must not be empty:
        // size() - 1 would wrap around to a huge index.
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random_)];
    }

    // A button drawn with less weight the more often one of its name was tapped, so the
    // rare ones (a map of the minigame, a gift's OPEN) get their turns among the common.
    GameObject* pickRarely(const std::vector<GameObject*>& buttons) {
        // A button never tapped weighs 1 and one tapped nine times 0.1, so between those two the
        // worn one is drawn once in eleven. Buttons sharing a name share a count. The list must
        // not be empty.
        std::vector<double> weights;
        for (const GameObject* button : buttons)
            weights.push_back(1.0 / (1 + taps_[button->name()]));
        GameObject* button =
            buttons[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_)];
        ++taps_[button->name()];
        return button;
    }

    void report(const std::string& what) {
        // The printed command asks for attempt_ + 1 attempts because an attempt depends on all
        // those before it: a break in attempt 7 needs attempts 0 to 7, which is eight.
        ++broken_;
        std::printf(
            "broken: attempt %d step %d (replay: toytrails soak --seed %llu --attempts %d): %s\n",
            attempt_, step_, static_cast<unsigned long long>(seed_), attempt_ + 1, what.c_str());
        // At once: a soak killed on purpose must not take its findings with it.
        std::fflush(stdout);
    }
    // Ends a step: the game given a moment to answer, then every check.
    void settle(double seconds);
    void randomAdSettings();
    // One thing a player does: a tap on a pressable button, the back key, or waiting.
    void randomAction();
    void back();
    bool inLobby();
    bool toLobby();
    void startLevel();
    void drawRoutes(bool solution);
    void answerWheel();

    HeadlessGame& game_;
    std::mt19937_64 random_;
    std::uint64_t seed_;
    SoakJournal& journal_;
    SoakLedger ledger_;
    int attempt_ = 0;
    int step_ = 0;
    int broken_ = 0;
    // A total for the whole run; the game's own list is emptied after every step.
    std::size_t events_ = 0;
    std::map<std::string, int> taps_;
};

// The wheel is answered on both sides of the frames: before them for one opened by the action just
// done, after them for one that opened while they ran.
void SoakRun::settle(double seconds) {
    platform::Engine& engine = game_.engine();
    answerWheel();
    // The product is cut to a whole number, so the added frame guarantees that at least one runs;
    // 0.5 seconds gives 31 frames.
    engine.runFrames(static_cast<int>(seconds * kFramesPerSecond) + 1);
    answerWheel();
    ++step_;
    // Taking the ledger's findings empties it, so each is reported once. The state checks look
    // afresh, so a state that stays broken is reported again at every step.
    for (const std::string& what : ledger_.takeBroken(game_)) report(what);
    for (const std::string& what : brokenState(game_)) report(what);
    events_ += game_.analytics().events().size();
    game_.analytics().clear();
    journal_.eventsLogged(events_);
}

// The wheel asks the world time as it opens; the soak answers with its own clock, the
// way the service's reply is read.
void SoakRun::answerWheel() {
    game::Control_spin* spin = game_.scene().spin;
    // The time depends on the attempt alone, so a wheel opened twice within one attempt gets the
    // same answer.
    if (spin && shown(&spin->gameObject()) && shown(spin->txt_waiting))
        spin->parserData(kFirstNoon + attempt_ * kAttemptSeconds);
}

// Starts from a fresh settings object, so failures drawn for one attempt do not carry over to the
// next.
void SoakRun::randomAdSettings() {
    platform::TestAdSettings settings;
    settings.fill_delay = between(0.05, 1.5);
    settings.rewarded_length = between(0.3, 3);
    settings.interstitial_length = between(0.3, 3);
    settings.app_open_length = between(0.3, 2);
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen,
                            AdFormat::Banner, AdFormat::MediumRectangle}) {
        if (chance(0.15)) settings.fail_to_load[format] = "No fill.";
        // The format tests come first, so no show failure is drawn for the two formats that stay
        // on screen as views.
        if (format != AdFormat::Banner && format != AdFormat::MediumRectangle && chance(0.1))
            settings.fail_to_show[format] = "Expired.";
    }
    game_.ads().setSettings(std::move(settings));
}

void SoakRun::back() {
    // As the phone's back key: an advertisement up goes first, a rewarded one unpaid.
    if (game_.ads().showing())
        game_.ads().closeShowing();
    else
        game_.scene().controller->PressBack();
}

// With an advertisement up, four times in ten it is closed early; otherwise nothing is touched and
// the wait lets it play on. Without one, the back key is pressed one time in ten, and whenever
// there is no button to tap, which also keeps pickRarely from getting an empty list.
void SoakRun::randomAction() {
    const bool ad_up = game_.ads().showing().has_value();
    std::vector<GameObject*> buttons = pressableButtons(game_);
    if ((ad_up && chance(0.4)) || (!ad_up && chance(0.1)) || (!ad_up && buttons.empty()))
        back();
    else if (!ad_up)
        tapCentre(game_, *pickRarely(buttons));
    settle(between(0.1, 2.5));
}

// The lobby being active is not enough: its mode button must be pressable too, since startLevel
// relies on it.
bool SoakRun::inLobby() {
    game::GameController& gc = *game_.scene().controller;
    return shown(gc.UI_lobby) && !game_.ads().showing() &&
           pressableButton(game_, "btn_normal_mode");
}

bool SoakRun::toLobby() {
    // The gift and chest panels ignore the back key until their own buttons are used.
    for (int tries = 0; tries < 60 && !inLobby(); ++tries) {
        std::vector<GameObject*> ways_out;
        // A name containing two of the words enters the list twice and is drawn twice as often.
        for (GameObject* button : pressableButtons(game_))
            for (const char* word : {"close", "nothanks", "back", "lose", "decline", "ok"})
                if (button->name().find(word) != std::string::npos) ways_out.push_back(button);
        // With no advertisement up and a way out on offer, a try is the back key 40% of the time,
        // a way out 42% (0.6 times 0.7) and a random action 18%. The random share gets past panels
        // that need some other button.
        if (game_.ads().showing() || chance(0.4)) {
            back();
            settle(0.5);
        } else if (!ways_out.empty() && chance(0.7)) {
            tapCentre(game_, *pick(ways_out));
            settle(0.5);
        } else {
            randomAction();
        }
    }
    // Asked again because the loop also ends when its 60 tries run out.
    return inLobby();
}

void SoakRun::startLevel() {
    const game::Control_level& level = *game_.scene().level;
    GameObject* button = nullptr;
    // If the second mode is not pressable the button stays null and the normal mode is tried; with
    // neither, no level is started.
    if (level.cur_level >= 14 && chance(0.4)) button = pressableButton(game_, "btn_second_mode");
    if (!button) button = pressableButton(game_, "btn_normal_mode");
    if (!button) return;
    tapCentre(game_, *button);
    game_.runUntilBoardBuilt();
    settle(0.1);
}

// Draws either the stored solution or made-up routes, then lets the cars drive. Each wait has a
// time limit and its outcome is not looked at, so a level that never gets decided cannot hold up
// the soak.
void SoakRun::drawRoutes(bool solution) {
    game::GameController& gc = *game_.scene().controller;
    game::Control_level& level = *game_.scene().level;
    platform::Engine& engine = game_.engine();
    engine.runUntil([&] { return game_.scene().ui->is_load_complete; }, 5 * kFramesPerSecond);
    std::map<int, std::vector<game::BoardPoint>> paths;
    if (solution) {
        paths = hintPaths(level, gc.mode_game);
    } else {
        // Finishes that are not active are left out, so made-up routes end only where this level
        // has a finish.
        std::vector<game::BoardPoint> ends;
        for (GameObject* finish : gc.arr_pos_finish)
            if (finish && finish->activeInHierarchy())
                ends.push_back(
                    {finish->transform().position().x, finish->transform().position().z});
        for (size_t k = 0; k < gc.arr_pos_car.size() && !ends.empty(); ++k) {
            // Inactive cars get no route. The loop condition has already ruled out an empty list
            // of finishes, which pick could not take.
            if (!gc.arr_pos_car[k]->activeSelf()) continue;
            std::vector<game::BoardPoint> route;
            for (int n = std::uniform_int_distribution<int>(1, 4)(random_); n > 0; --n) {
                game::BoardPoint end = pick(ends);
                // Points scatter around random finishes, by up to 1.5 in x and 3 in z. Braces
                // evaluate left to right, so the x offset is drawn before the z one, which keeps
                // replays equal.
                route.push_back({end.x + static_cast<float>(between(-1.5, 1.5)),
                                 end.z + static_cast<float>(between(-3, 3))});
            }
            // The last point is exactly on a finish, though not necessarily the one this car
            // belongs to.
            route.push_back(pick(ends));
            paths[static_cast<int>(k)] = route;
        }
    }
    TouchFeed feed(game_.touches(), engine, gc);
    for (const auto& [car, path] : paths) {
        // Tested before the index is used, since a stored solution may name a car outside the list
        // or hold an empty path.
        if (car < 0 || car >= static_cast<int>(gc.arr_pos_car.size()) || path.empty()) continue;
        platform::Vec3 at = gc.arr_pos_car[static_cast<size_t>(car)]->transform().position();
        std::string error;
        auto steps = dragAlong({at.x, at.z}, path, &error);
        // A path that cannot be turned into finger steps leaves its car undrawn; the others still
        // get theirs.
        if (!steps) continue;
        for (const FingerStep& step : *steps) feed.push(step);
    }
    engine.runUntil([&] { return game_.touches().pending() == 0; }, 60 * kFramesPerSecond);
    // The cars drive until the attempt is decided, or a panel the finger hit holds them.
    engine.runUntil([&] { return shown(gc.UI_Win) || shown(gc.UI_Lose); }, 40 * kFramesPerSecond);
    settle(0.1);
}

// Not reaching the lobby is itself a finding and ends the attempt, as no level could be started
// from there.
void SoakRun::attempt(int index) {
    attempt_ = index;
    step_ = 0;
    randomAdSettings();
    for (int n = std::uniform_int_distribution<int>(0, 3)(random_); n > 0; --n) randomAction();
    if (!toLobby()) {
        std::string pressable;
        for (GameObject* button : pressableButtons(game_)) pressable += " " + button->name();
        std::string views;
        if (game_.ads().viewShowing(AdFormat::Banner)) views += " banner";
        if (game_.ads().viewShowing(AdFormat::MediumRectangle)) views += " medium rectangle";
        report("the lobby could not be reached again with taps and the back key; pressable:" +
               (pressable.empty() ? std::string(" none") : pressable) +
               "; advertisement views up:" + (views.empty() ? std::string(" none") : views));
        return;
    }
    startLevel();
    // The windows a level opens with (the suggestion, the announcements) want an answer.
    for (int n = 0;
         n < 6 && pressableButtons(game_).size() > 0 && !game_.scene().ui->is_load_complete; ++n)
        randomAction();
    // Half the attempts draw the solution, a quarter draw wrong routes, and a quarter draw
    // nothing.
    const double way = between(0, 1);
    if (way < 0.5)
        drawRoutes(true);
    else if (way < 0.75)
        drawRoutes(false);
    // An attempt that drew no routes does at least one random action, so that it still plays
    // something.
    for (int n = std::uniform_int_distribution<int>(way < 0.75 ? 0 : 1, 4)(random_); n > 0; --n)
        randomAction();
}

// Linux gives ru_maxrss in kilobytes, so 1024 makes megabytes. It is the peak of the whole process
// so far.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int soak(const GameOptions& options, const SoakArgs& args) {
    // Declared before the game so that it is destroyed after it: the store's handler points back
    // to the journal.
    SoakJournal journal(args.journal);
    if (!journal.error().empty()) {
        std::fprintf(stderr, "toytrails: %s\n", journal.error().c_str());
        return 1;
    }
    platform::log::setEcho(false);
    std::string error;
    auto game = HeadlessGame::start(
        options, [&](platform::KeyValueStore& store) { journal.follow(store); }, &error);
    if (!game) {
        std::fprintf(stderr, "toytrails: %s\n", error.c_str());
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    SoakRun run(*game, options.seed, journal);
    for (int i = 0; i < args.attempts; ++i) run.attempt(i);
    run.reportStore();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%d attempts in %.1f s: %.1f attempts/s, peak memory %.1f MB\n", args.attempts,
                seconds, seconds > 0 ? args.attempts / seconds : 0.0, peakMegabytes());
    if (!journal.error().empty()) std::fprintf(stderr, "toytrails: %s\n", journal.error().c_str());
    std::printf("%d broken\n", run.broken());
    // A journal that failed midway gives status 1 even with nothing broken, because its record can
    // no longer be relied on.
    return run.broken() == 0 && journal.error().empty() ? 0 : 1;
}

}  // namespace app
