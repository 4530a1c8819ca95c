/*
 * Turns shot arguments into one picture file. The arguments are checked first, then the screen
 * name selects how a game is played to its moment, with a simulated attempt as the fallback when
 * no named screen matches. Each route draws into the same offscreen target and ends in the same
 * save step. Status 2 means bad arguments or a failed write, 1 means the picture could not be
 * produced, and otherwise the status reflects store trouble where the route reports it.
 */
#include "shot.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "ad_moment.h"
#include "core/store_keys.h"
#include "gift_moment.h"
#include "headless_game.h"
#include "minigame_visit.h"
#include "platform/render/offscreen_target.h"
#include "platform/render/scene_renderer.h"
#include "platform/storage/key_value_store.h"
#include "scene/collection_sheet.h"
#include "screen_moment.h"
#include "shop_moment.h"
#include "spin_shot.h"

namespace app {

namespace {

// Draws one frame only: the first whose time reaches the moment asked for.
class MomentRenderer final : public platform::RenderSystem {
  public:
    MomentRenderer(platform::SceneRenderer& renderer, double at) : renderer_(renderer), at_(at) {}

    void render(platform::Scene& scene) override {
        // Later frames are skipped as well, so the target keeps the chosen picture. The small
        // allowance accepts a clock that rounding left just short: 1.9999999999 counts as 2.
        if (taken_ || scene.engine().time().time() + 1e-9 < at_) return;
        renderer_.render(scene);
        taken_ = true;
        seconds_ = scene.engine().time().time();
    }
    bool taken() const { return taken_; }
    // Time of the frame really drawn, which can be later than the time asked for.
    double seconds() const { return seconds_; }

  private:
    // Borrowed from the game, so render() may run only while that game is alive.
    platform::SceneRenderer& renderer_;
    double at_;
    bool taken_ = false;
    double seconds_ = 0;
};

// The whole text must be a number, so "64px" is refused, and so is one too large for int.
std::optional<int> side(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < 1 || value > kMaxShotSide)
        return std::nullopt;
    return value;
}

// Whether writing `out` would replace the store or one of its journals.
bool namesTheStore(const std::filesystem::path& out, const std::string& store) {
    namespace fs = std::filesystem;
    // Without a file-backed store there is nothing on disk to protect.
    if (store.empty() || store == ":memory:") return false;
    std::error_code ec;
    // Works for a file that does not exist yet, as only the existing part of the path is resolved.
    // On failure the path is empty, and the test for that below keeps two failed lookups from
    // counting as a match.
    const fs::path picture = fs::weakly_canonical(out, ec);
    // The store file itself, then the companion files SQLite keeps beside it.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path file = store + suffix;
        // The same file under another name, or the same name for a file not made yet.
        if (fs::equivalent(out, file, ec) ||
            (!picture.empty() && picture == fs::weakly_canonical(file, ec)))
            return true;
    }
    return false;
}

// Why the picture could not be written there, or nothing when it can be tried.
std::optional<std::string> outPathProblem(const std::string& out, const std::string& store) {
    namespace fs = std::filesystem;
    if (out.empty()) return "--out needs a file name";
    std::error_code ec;
    fs::path path(out);
    if (fs::is_directory(path, ec)) return "--out " + out + " is a folder, not a file";
    // A bare file name has no parent path and means the current folder, so it needs no folder
    // check.
    fs::path folder = path.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec))
        return "--out " + out + ": folder " + folder.string() + " does not exist";
    // Looks at the link itself rather than its target, so a link is accepted even when it points
    // to nothing yet. Devices and pipes are refused, and a name not in use passes.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_symlink(status))
        return "--out " + out + " is not a regular file";
    if (namesTheStore(path, store)) return "--out " + out + " is the store; pick another file";
    return std::nullopt;
}

// A screen drawn on its own comes in its own size.
std::optional<std::pair<int, int>> screenSize() {
    // Fractions of a pixel are cut off.
    platform::Vec2 size = game::scene::collectionSheetLayout().size;
    return std::pair{static_cast<int>(size.x), static_cast<int>(size.y)};
}

// Writes the picture and says what it shows; a failed write is status 2, else `status`.
int savePicture(platform::OffscreenTarget& target, const std::string& out, std::pair<int, int> size,
                const std::string& shows, int status) {
    std::string error;
    if (!target.savePng(out, &error)) {
        std::fprintf(stderr, "toytrails: %s\n", error.c_str());
        return 2;
    }
    std::printf("wrote %s (%dx%d, %s)\n", out.c_str(), size.first, size.second, shows.c_str());
    return status;
}

}  // namespace

// Splits at the first "x": "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a number.
std::optional<std::pair<int, int>> parseShotSize(std::string_view text) {
    size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto w = side(text.substr(0, x));
    auto h = side(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return std::pair{*w, *h};
}

int takeShot(const GameOptions& options, const ShotArgs& args) {
    const bool sheet = args.screen == "collection";
    // The collection sheet brings its own size, so the size argument is not even parsed for it.
    auto size = sheet ? screenSize() : parseShotSize(args.size);
    if (!size) {
        std::fprintf(stderr,
                     "toytrails: bad --size \"%s\": expected WIDTHxHEIGHT, each 1 to %d pixels\n",
                     args.size.c_str(), kMaxShotSide);
        return 2;
    }
    if (auto problem = outPathProblem(args.out, options.store_path)) {
        std::fprintf(stderr, "toytrails: %s\n", problem->c_str());
        return 2;
    }
    std::string error;
    // Read here only to report a bad paths file before any game starts; the contents are dropped.
    // "hint" is a keyword, not a file name.
    if (args.attempt.paths != "hint" && !readPathsFile(args.attempt.paths, &error)) {
        std::fprintf(stderr, "toytrails: %s\n", error.c_str());
        return 2;
    }

    // Past a file-size limit a write must fail with a message, not end the tool by signal.
    std::signal(SIGXFSZ, SIG_IGN);
    // Declared ahead of the games below, so it is destroyed after them and they can draw into it
    // for as long as they live.
    std::unique_ptr<platform::OffscreenTarget> target;
    try {
        target = std::make_unique<platform::OffscreenTarget>(size->first, size->second);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "toytrails: %s\n", e.what());
        return 1;
    }
    if (isGiftScreen(args.screen)) {
        if (!playToGiftMoment(options, args.screen, args.at, *target, &error)) {
            std::fprintf(stderr, "toytrails: %s\n", error.c_str());
            return 1;
        }
        return savePicture(*target, args.out, *size, args.screen, 0);
    }
    if (isAdScreen(args.screen) || isShopScreen(args.screen)) {
        // The game is kept in a variable because its store is asked for trouble after the drawing;
        // a failed picture write still overrides that status with 2.
        auto game =
            isShopScreen(args.screen)
                ? openShopMoment(options, args.screen, args.attempt.level, args.at, *target, &error)
                : playToAdMoment(options, args.screen, args.attempt.mode, args.attempt.level,
                                 args.at, *target, &error);
        if (!game) {
            std::fprintf(stderr, "toytrails: %s\n", error.c_str());
            return 1;
        }
        return savePicture(*target, args.out, *size, args.screen,
                           exitStatusFor(storeTrouble(game->store())));
    }
    if (args.screen == "spin") {
        auto game = showSpin(options, args.time, args.at, *target, &error);
        if (!game) {
            std::fprintf(stderr, "toytrails: %s\n", error.c_str());
            return 1;
        }
        return savePicture(*target, args.out, *size, "spin",
                           exitStatusFor(storeTrouble(game->store())));
    }
    if (sheet) {
        game::scene::drawCollectionSheet(*target);
        return savePicture(*target, args.out, *size, args.screen, 0);
    }
    // A negative outfit or house leaves the stored choice alone. Both the lobby or chest route and
    // the attempt route use this to fill the store.
    auto choose = [&args](platform::KeyValueStore& store) {
        if (args.outfit >= 0) store.setInt(game::keys::cur_skin, args.outfit);
        if (args.house >= 0) store.setInt(game::keys::cur_house, args.house);
    };
    if (args.lobby || isGameScreen(args.screen) || args.screen == "minigame") {
        // The lobby flag wins over a screen name given with it.
        const std::string screen = args.lobby ? "lobby" : args.screen;
        ScreenMoment moment{screen, args.at, args.attempt.mode, std::nullopt, args.bonus};
        // Left unset otherwise, which keeps the level counter already in the store.
        if (args.level_given) moment.level = args.attempt.level;
        // The minigame takes only its map and rank; the moment and the outfit and house choices
        // play no part in it.
        auto game = screen == "minigame"
                        ? drawMinigame(options, {args.map, args.rank}, *target, &error)
                        : playToScreen(options, moment, *target, &error, choose);
        if (!game) {
            std::fprintf(stderr, "toytrails: %s\n", error.c_str());
            return 1;
        }
        return savePicture(*target, args.out, *size, screen,
                           exitStatusFor(storeTrouble(game->store())));
    }
    SimulateArgs attempt = args.attempt;
    // The attempt must last at least until the moment, even past its own end.
    attempt.max_seconds = std::max(attempt.max_seconds, args.at + 1.0);
    // Lives outside the callbacks because the engine holds a plain pointer to it during the run.
    // Afterwards only taken() and seconds() are asked, and neither touches the borrowed renderer.
    std::unique_ptr<MomentRenderer> moment;
    SimulateWatch watch;
    watch.prepare = choose;
    watch.attach = [&](HeadlessGame& game) {
        platform::SceneRenderer& renderer = game.drawTo(*target);
        moment = std::make_unique<MomentRenderer>(renderer, args.at);
        // Comes after drawTo so that frames go through the wrapper, which passes just one on to
        // the real renderer.
        game.engine().setRenderer(moment.get());
    };
    // Ends the run as soon as the picture is taken; the null test covers the time before attach
    // has run.
    watch.until = [&] { return moment && moment->taken(); };
    auto result = simulate(options, attempt, &error, watch);
    if (!result) {
        std::fprintf(stderr, "toytrails: %s\n", error.c_str());
        return 1;
    }
    // A run can succeed and still end too early. The target then holds no picture from the moment,
    // so nothing is saved.
    if (!moment || !moment->taken()) {
        std::fprintf(stderr, "toytrails: the attempt stopped before %.3f s\n", args.at);
        return 1;
    }
    char shows[32];
    // Reports the drawn frame's time: with frames a sixtieth of a second apart, asking for 1.01
    // prints "1.017 s".
    std::snprintf(shows, sizeof shows, "%.3f s", moment->seconds());
    return savePicture(*target, args.out, *size, shows, exitStatusFor(result->store_trouble));
}

}  // namespace app
