// toytrails: the game, and the headless tools that build and check its levels.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <limits>

#include "board_report.h"
#include "headless_game.h"
#include "icon.h"
#include "level/game_controller.h"
#include "minigame_visit.h"
#include "number_options.h"
#include "platform/log/log.h"
#include "platform/storage/store_location.h"
#include "shot.h"
#include "simulate.h"
#include "soak.h"
#include "validate_levels.h"
#include "window_game.h"
#include "worker_processes.h"

namespace {

struct BoardArgs {
    int mode = 0;
    int level = 0;
};

// Builds one level exactly as the game does, with the level counters set first, and prints
// it.
int printBoard(const app::GameOptions& options, BoardArgs args) {
    std::string error;
    auto game = app::HeadlessGame::start(
        options,
        [&](platform::KeyValueStore& store) {
            // The counters go in while the store is being prepared, because the game's components
            // read it as soon as they start.
            app::setLevelCounters(store, args.mode, args.level);
        },
        &error);
    if (!game) {
        std::fprintf(stderr, "toytrails: %s\n", error.c_str());
        return 1;
    }
    game->scene().controller->StartGameMode(args.mode);
    // Gives up after the default limit of 600 frames, so a level that never builds ends in an
    // error instead of a hang.
    if (!game->runUntilBoardBuilt()) {
        std::fprintf(stderr, "toytrails: the level was not built\n");
        return 1;
    }
    std::cout << app::boardReport(*game, args.mode) << "\n";
    // The board is already printed when a store failure turns the status into 1, so a caller must
    // look at the exit status as well as the output.
    return app::exitStatusFor(app::storeTrouble(game->store()));
}

// Opens a minigame map, taps it once and prints the outcome.
int tapMinigame(const app::GameOptions& options, app::MinigameVisit visit, const std::string& at) {
    // The point is parsed before any game is started, so a typing mistake is answered at once. It
    // returns 2 for bad usage, while a run that fails returns 1.
    auto point = app::parsePicturePoint(at);
    if (!point) {
        std::fprintf(stderr, "toytrails: bad --at \"%s\": expected X,Y within 540x960\n",
                     at.c_str());
        return 2;
    }
    std::string error;
    auto game = app::visitMinigame(options, visit, &error);
    if (!game) {
        std::fprintf(stderr, "toytrails: %s\n", error.c_str());
        return 1;
    }
    std::cout << app::tapMinigame(*game, *point) << "\n";
    return app::exitStatusFor(app::storeTrouble(game->store()));
}

}  // namespace

// Works in three stages: declare the options, parse the line, then run the one tool that was
// chosen. The checks on combinations of options sit in callbacks that run during the parse, so the
// code after it can take the values as consistent.
int main(int argc, char** argv) {
    CLI::App cli{"Toy Trails: draw each toy car's route to its baby."};
    // No subcommand at all is allowed, and then the game itself is played.
    cli.require_subcommand(0, 1);
    // The version is joined to the text by literal concatenation, so the build must define the
    // macro as a quoted string.
    cli.set_version_flag("--version", "toytrails " TOYTRAILS_VERSION);
    // CLI11 keeps references to these variables and writes to them while parsing. Each one must
    // therefore be declared in main before its option and not inside a helper, where it would be
    // gone by the time the line is read.
    app::GameOptions options;
    std::string store_flag;
    bool write_store = false;
    std::string analytics_flag;
    // The shared options stand on the main command and on every subcommand, filling the same
    // variables, so they count the same before the subcommand as after it.
    auto shared = [&](CLI::App& sub) {
        sub.add_option("--data", options.data_dir, "folder holding normal.json and second.json");
        sub.add_option("--store", store_flag,
                       "saved-state database, or :memory:; board, simulate and shot work on a "
                       "copy of it in memory unless --write-store");
        sub.add_option("--seed", options.seed, "seed of the random source")
            ->transform(app::decimalUnsigned());
        sub.add_option("--ads", options.ads_path, "settings of the test ad network (JSON)");
        sub.add_option("--remote-config", options.remote_config_url,
                       "URL of the remote configuration (a JSON object of key to value)")
            ->envname("TOYTRAILS_REMOTE_CONFIG");
        sub.add_option("--time-server", options.time_server_url,
                       "base URL of the world-time service the daily wheel asks (the game's "
                       "default: the public one)")
            ->envname("TOYTRAILS_TIME_SERVER");
        sub.add_option("--analytics", analytics_flag,
                       "JSON-lines file the analytics events are appended to, or :memory:");
        sub.add_option("--analytics-url", options.analytics_url,
                       "collector the analytics events are uploaded to by HTTP POST");
    };
    // A tool sets the level counters it is asked for and saves what the attempt wins: on the
    // player's own store only when told so. Checked once the whole line is read, since
    // --store may stand on either side of the subcommand.
    auto writeStoreFlag = [&](CLI::App& sub) {
        sub.add_flag("--write-store", write_store,
                     "write the --store file itself (the level counters asked for and what the "
                     "attempt wins), holding it locked against the game");
    };
    cli.final_callback([&] {
        // Without --store the tools run on ":memory:", so --write-store would have no file to
        // write. The exception thrown here is reported like any other parse error.
        if (write_store && store_flag.empty()) throw CLI::RequiresError("--write-store", "--store");
    });
    shared(cli);

    // This command is not looked at after the parse. Naming it and naming nothing both fall
    // through all the tool checks to the window at the end of main.
    auto* play = cli.add_subcommand("play", "play the game (the default)");
    shared(*play);

    BoardArgs board_args;
    auto* board = cli.add_subcommand("board", "build one level headless and print it as JSON");
    shared(*board);
    writeStoreFlag(*board);
    // Binds the two options to whichever pair of variables the tool passes, so board, simulate and
    // shot accept the same levels. Both are required here; shot loosens that further down.
    auto levelChoice = [](CLI::App& sub, int& mode, int& level) {
        sub.add_option("--mode", mode, "0 normal mode, 1 second mode")
            ->required()
            ->transform(app::decimalInteger(0, 1));
        // The level number shown and sent is the counter + 1, which must still fit.
        sub.add_option("--level", level, "the mode's 0-based level counter")
            ->required()
            ->transform(app::decimalInteger(0, std::numeric_limits<int>::max() - 1));
    };
    levelChoice(*board, board_args.mode, board_args.level);

    app::SimulateArgs sim_args;
    auto* sim = cli.add_subcommand("simulate", "play one level headless with scripted routes");
    shared(*sim);
    writeStoreFlag(*sim);
    levelChoice(*sim, sim_args.mode, sim_args.level);
    sim->add_option("--paths", sim_args.paths,
                    "hint (the record's stored solution) or a JSON file {\"car\": [[x, z], ...]}")
        ->required();
    // The simulation turns this limit into a frame budget at 60 frames a second, so the largest
    // value, 3600, comes to 216,000 frames.
    sim->add_option("--max-seconds", sim_args.max_seconds, "game time limit")
        ->transform(app::decimalNumber(0.0, 3600.0));

    app::ShotArgs shot_args;
    auto* shot =
        cli.add_subcommand("shot", "play one level headless and save the frame at a moment");
    shared(*shot);
    writeStoreFlag(*shot);
    levelChoice(*shot, shot_args.attempt.mode, shot_args.attempt.level);
    shot->add_option("--paths", shot_args.attempt.paths,
                     "hint (the record's stored solution) or a JSON file {\"car\": [[x, z], ...]}");
    shot->add_option("--at", shot_args.at, "game seconds since start")
        ->required()
        ->transform(app::decimalNumber(0.0, 3600.0));
    shot->add_option("--out", shot_args.out, "the PNG file to write")->required();
    shot->add_option("--size", shot_args.size, "picture size WIDTHxHEIGHT (default 540x960)");
    auto* lobby = shot->add_flag("--lobby", shot_args.lobby,
                                 "the lobby as the game opens, instead of a level");
    // The accepted names are spelled out in the list below, while the advertisement, gift and shop
    // names also stand in kAdScreens, kGiftScreens and kShopScreens. A name added only to one of
    // those arrays is refused by the parser until it is added here too.
    shot->add_option(
            "--screen", shot_args.screen,
            "a screen instead of a level's moment: collection (every outfit, house and "
            "family at shop size, in its own size); loading (the loading screen --at "
            "seconds after start); interstitial, rewarded, app-open, banner or mrec "
            "(that test advertisement up over the level for --at seconds); lobby (--at seconds "
            "after start, from the level counter --mode and --level give); chest (--at seconds "
            "after it opened, three boxes open); minigame (its map list, or with --map the map "
            "being searched at --rank); spin (the "
            "daily wheel, after the --time reply, turning for --at seconds after SPIN when "
            "given); gift (the gift panel after the win at level 5), gift-open (the same with "
            "OPEN pressed as it opens) or suggest (the reward suggestion as level 5 opens), "
            "--at seconds after it opened; shop or shop-houses (the shop open on that tab --at "
            "seconds, for a player at --level)")
        ->check(CLI::IsMember({"collection", "loading", "interstitial", "rewarded", "app-open",
                               "banner", "mrec", "lobby", "chest", "minigame", "spin", "gift",
                               "gift-open", "suggest", "shop", "shop-houses"}))
        ->excludes(lobby);
    // The range starts at 0, which leaves the default of -1 free to mean that no reply was given.
    shot->add_option("--time", shot_args.time,
                     "the wheel's world-time reply: seconds since 1970-01-01 00:00 UTC")
        ->transform(app::decimalInteger(0, 253402300799));
    // As with the house below, -1 lies outside the accepted range and stays the mark for keeping
    // what the store holds.
    shot->add_option("--outfit", shot_args.outfit, "the chosen baby outfit, 0 to 20, stored first")
        ->transform(app::decimalInteger(0, 20));
    shot->add_option("--house", shot_args.house, "the chosen house, 0 to 14, stored first")
        ->transform(app::decimalInteger(0, 14));
    shot->add_flag("--bonus", shot_args.bonus,
                   "with --screen lobby: its bonus button pressed at the start (the salon visit, "
                   "then the coins flying to the counter)");
    auto minigameChoice = [](CLI::App& sub, app::MinigameVisit& visit) {
        sub.add_option("--map", visit.map, "the minigame's map, 0 to 4")
            ->transform(app::decimalInteger(0, 4));
        sub.add_option("--rank", visit.rank, "the rank looked for on it, 0 to 2")
            ->transform(app::decimalInteger(0, 2));
    };
    // Starts with map -1, so a shot of the minigame without --map shows the map list.
    app::MinigameVisit shot_visit;
    minigameChoice(*shot, shot_visit);
    // A screen needs neither a level nor a moment; everything else does.
    for (const char* name : {"--mode", "--level", "--at"}) shot->get_option(name)->required(false);
    // Runs once the shot command has been read and refuses combinations that make no sense
    // together. It asks CLI11 how often an option was given instead of looking at its value,
    // because a default can equal a value the user typed.
    shot->callback([&] {
        // The level is 0 both when --level 0 is given and when the option is left out. Only the
        // count tells a screen whether to start from that counter or from the stored one.
        shot_args.level_given = shot->count("--level") > 0;
        shot_args.map = shot_visit.map;
        shot_args.rank = shot_visit.rank;
        if ((shot->count("--map") > 0 || shot->count("--rank") > 0) &&
            shot_args.screen != "minigame")
            throw CLI::RequiresError("--map and --rank", "--screen minigame");
        // A rank is looked for on a particular map, and the map list has none.
        if (shot->count("--rank") > 0 && shot->count("--map") == 0)
            throw CLI::RequiresError("--rank", "--map");
        // The collection picture has its own size. The size text is never empty, as it defaults to
        // 540x960, so only the count shows that the user asked for one.
        if (shot_args.screen == "collection" && shot->count("--size") > 0)
            throw CLI::ExcludesError("--screen collection", "--size");
        if (shot->count("--time") > 0 && shot_args.screen != "spin")
            throw CLI::RequiresError("--time", "--screen spin");
        // The lobby can be asked for by --screen lobby or by the --lobby flag, and the bonus
        // button goes with either.
        if (shot_args.bonus && shot_args.screen != "lobby" && !shot_args.lobby)
            throw CLI::RequiresError("--bonus", "--screen lobby");
        // The wheel is drawn before any spin unless a moment of one is asked for.
        if (shot_args.screen == "spin" && shot->count("--at") == 0) shot_args.at = -1;
        // Only --screen ends the checks here. The --lobby flag leaves the screen name empty, so it
        // still needs the mode, the level and the moment.
        if (!shot_args.screen.empty()) return;
        // Does by hand what required() would have done, since whether these three are needed
        // depends on --screen. An omitted option would otherwise pass silently as 0.
        for (const char* name : {"--mode", "--level", "--at"})
            if (shot->count(name) == 0) throw CLI::RequiredError(name);
    });

    app::MinigameVisit tap_visit{0, 0};
    std::string tap_at;
    auto* tap = cli.add_subcommand(
        "minigame-tap", "open a minigame map headless, tap a point of it and say what happened");
    shared(*tap);
    minigameChoice(*tap, tap_visit);
    // The helper shared with shot leaves the map optional, so it is made required here, where a
    // tap needs a map to land on.
    tap->get_option("--map")->required();
    tap->add_option("--at", tap_at,
                    "the point tapped: X,Y in pixels of the 540x960 picture, "
                    "origin top left")
        ->required();

    auto* validate =
        cli.add_subcommand("validate-levels", "win every record with its stored solution");
    shared(*validate);
    // The core count is filled in before the parse, so it stands as the default unless --workers
    // replaces it.
    size_t validate_workers = app::workerCount();
    validate
        ->add_option("--workers", validate_workers, "levels played at once (default: one per core)")
        ->check(CLI::PositiveNumber);

    app::SoakArgs soak_args;
    auto* soak = cli.add_subcommand(
        "soak", "play many attempts headless at random, checking the game after every step");
    shared(*soak);
    writeStoreFlag(*soak);
    soak->add_option("--attempts", soak_args.attempts, "attempts to play")
        ->required()
        ->transform(app::decimalInteger(1, std::numeric_limits<int>::max()));
    soak->add_option("--journal", soak_args.journal,
                     "JSON-lines file each store set (as it begins and once committed) and the "
                     "count of analytics events are appended to, for checking the store after a "
                     "kill");

    std::string icon_out;
    int icon_side = 256;
    // Takes none of the shared options, as drawing the icon uses only the output path and the
    // side.
    auto* icon = cli.add_subcommand("icon", "draw the game's icon into a PNG file");
    icon->add_option("--out", icon_out, "the PNG file to write")->required();
    icon->add_option("--size", icon_side, "side of the square icon in pixels (default 256)")
        ->transform(app::decimalInteger(1, app::kMaxIconSide));

    // This macro returns from main when the parse throws, which covers --help and --version as
    // well as errors. Nothing below runs in those cases.
    CLI11_PARSE(cli, argc, argv);
    if (*icon) return app::writeIcon(icon_out, icon_side);
    // The tools keep their events in memory unless told otherwise; the game keeps a record.
    options.analytics_path = analytics_flag.empty() ? ":memory:" : analytics_flag;

    if (*sim || *shot || *board || *tap || *soak) {
        options.store_path = store_flag.empty() ? ":memory:" : store_flag;
        // By default the tool plays on a copy in memory and the file stays as it was. The
        // minigame-tap command has no --write-store flag, so it works on a copy whenever --store
        // names a file.
        options.store_opening.copy_into_memory = !write_store;
        options.store_opening.exclusive = write_store;
    }
    if (*sim) {
        std::string error;
        auto result = app::simulate(options, sim_args, &error);
        if (!result) {
            std::fprintf(stderr, "toytrails: %s\n", error.c_str());
            return 1;
        }
        std::cout << app::simulateReport(*result) << "\n";
        // A level that was lost or left undecided still exits with 0, since the outcome is in the
        // report. Only a run that could not be made, or a store that failed, gives 1.
        return app::exitStatusFor(result->store_trouble);
    }
    if (*validate) {
        platform::log::setEcho(false);
        return app::validateLevels(options, validate_workers);
    }

    if (*soak) return app::soak(options, soak_args);
    if (*shot) return app::takeShot(options, shot_args);
    if (*tap) return tapMinigame(options, tap_visit, tap_at);
    if (*board) return printBoard(options, board_args);
    // Only the game itself gets this far, because each tool has returned above. Its store settings
    // are therefore made here, apart from those of the tools.
    options.store_path = platform::resolveStorePath(store_flag);
    // One game at a time on a store, and a damaged one never stops the player.
    options.store_opening.exclusive = true;
    options.store_opening.keep_damaged_aside = true;
    // Replaces the ":memory:" chosen above for an empty flag. An explicit --analytics :memory: is
    // not empty and so keeps the game's events in memory.
    if (analytics_flag.empty()) options.analytics_path = platform::userDataFile("analytics.jsonl");
    // Fills in the public service only if neither the option nor its environment variable gave an
    // address. The tools return before this line, so for them the address stays empty unless it
    // was given.
    if (options.time_server_url.empty()) options.time_server_url = game::scene::kPublicTimeServer;
    return app::playInWindow(options);
}
