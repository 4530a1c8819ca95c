/*
 * Plays one level headless by dragging a scripted finger along given routes, and reports how it
 * ended. The routes come from the level record's hint or from a JSON file, keyed by car index. The
 * game is started with its level counters set, the board is built and loading finishes before the
 * drags are queued; the engine then runs until a result panel shows or the frames run out. A
 * caller can hook in through SimulateWatch to prepare the store, attach to the game or choose
 * another stopping point.
 */
#include "simulate.h"

#include <cmath>

#include "core/hint_paths.h"
#include "core/route_limits.h"
#include "core/text.h"
#include "drive/move_to_line.h"
#include "finger_script.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/file/read_file.h"
#include "platform/json/json_writer.h"
#include "platform/json/record_reader.h"
#include "platform/scene/game_object.h"
#include "screens/control_ui.h"
#include "touch_feed.h"

namespace app {

namespace {

// A panel that does not exist counts as not shown.
bool panelShown(const platform::GameObject* panel) {
    return panel && panel->activeSelf();
}

}  // namespace

// The position of a route in the parsed hint is the car's index, and empty routes are left out. A
// hint with routes at positions 0 and 2 and nothing at 1 gives the keys 0 and 2. Without a current
// record the result is empty.
std::map<int, std::vector<game::BoardPoint>> hintPaths(const game::Control_level& level, int mode) {
    std::map<int, std::vector<game::BoardPoint>> paths;
    if (level.cur_record < 0) return paths;
    auto index = static_cast<size_t>(level.cur_record);
    const std::string& hint =
        mode == 0 ? level.data_Map.dataMap[index].hint : level.data_Map_Mode.dataMap[index].hint;
    auto parsed = game::parseHintPaths(
        hint, (mode == 0 ? "normal.json[" : "second.json[") + std::to_string(index) + "]");
    for (size_t k = 0; k < parsed.size(); ++k)
        if (!parsed[k].empty()) paths[static_cast<int>(k)] = std::move(parsed[k]);
    return paths;
}

// Accepts the file whole or not at all: the first bad key or point sets the error and returns no
// value, so a level is never played with half of its routes.
std::optional<std::map<int, std::vector<game::BoardPoint>>> readPathsFile(const std::string& path,
                                                                          std::string* error) {
    auto text = platform::readFile(path, "paths file", error);
    if (!text) return std::nullopt;
    std::string parse_error;
    auto reader = platform::JsonReader::parse(*text, &parse_error);
    if (!reader) {
        *error = "paths file " + path + " is " + parse_error;
        return std::nullopt;
    }
    platform::JsonNode root = reader->root();
    if (!root.isObject()) {
        *error = "paths file " + path + " must be an object mapping a car index to [[x, z], ...]";
        return std::nullopt;
    }
    std::map<int, std::vector<game::BoardPoint>> paths;
    for (const std::string& key : root.memberNames()) {
        auto car = game::parseInt(key);
        platform::JsonNode points = *root.member(key);
        if (!car || *car < 0 || *car > 3 || !points.isArray()) {
            *error = "paths file " + path + ": \"" + key +
                     "\" must be a car index 0 to 3 with a list of points";
            return std::nullopt;
        }
        // The count is checked before any point is read, so an oversized list is refused without
        // being copied.
        if (points.size() > game::kMaxRoutePoints) {
            *error = "paths file " + path + ": car " + key + " has " +
                     std::to_string(points.size()) + " points, more than the " +
                     std::to_string(game::kMaxRoutePoints) + " a route may have";
            return std::nullopt;
        }
        // The entry is made even for an empty list; simulate skips such a car later.
        auto& out = paths[*car];
        for (size_t i = 0; i < points.size(); ++i) {
            platform::JsonNode p = points.element(i);
            float x = 0, z = 0;
            const std::string which =
                "paths file " + path + ": point " + std::to_string(i) + " of car " + key;
            if (!p.isArray() || p.size() != 2 || !p.element(0).get(x) || !p.element(1).get(z)) {
                *error = which + " must be [x, z]";
                return std::nullopt;
            }
            if (!game::nearBoard({x, z})) {
                *error = which + ", [" + p.element(0).summary() + ", " + p.element(1).summary() +
                         "], lies far off the board (" + game::nearBoardText() + ")";
                return std::nullopt;
            }
            out.push_back({x, z});
        }
    }
    return paths;
}

std::optional<SimulateResult> simulate(const GameOptions& options, const SimulateArgs& args,
                                       std::string* error, const SimulateWatch& watch) {
    std::optional<std::map<int, std::vector<game::BoardPoint>>> file_paths;
    // The file is read before the game starts, so a bad one fails without touching the store.
    if (args.paths != "hint") {
        file_paths = readPathsFile(args.paths, error);
        if (!file_paths) return std::nullopt;
    }
    auto game = HeadlessGame::start(
        options,
        [&](platform::KeyValueStore& store) {
            setLevelCounters(store, args.mode, args.level);
            // Runs after the counters are set, so the caller's own writes win over them.
            if (watch.prepare) watch.prepare(store);
        },
        error);
    if (!game) return std::nullopt;
    // Attached before the mode starts, so the watcher is in place while the level loads.
    if (watch.attach) watch.attach(*game);
    game::GameController& gc = *game->scene().controller;
    game::Control_level& level = *game->scene().level;
    game::Control_UI& ui = *game->scene().ui;
    platform::Engine& engine = game->engine();

    gc.StartGameMode(args.mode);
    if (!game->runUntilBoardBuilt()) {
        *error = "the level was not built";
        return std::nullopt;
    }
    game->closeLoadWindows();
    const int frames_per_second = 60;
    // The fraction is cut off: 2.51 seconds give 150 frames.
    const int frame_budget = static_cast<int>(args.max_seconds * frames_per_second);
    engine.runUntil([&] { return ui.is_load_complete; }, frame_budget);

    auto paths = file_paths ? *file_paths : hintPaths(level, args.mode);
    TouchFeed feed(game->touches(), engine, gc);
    for (const auto& [car, path] : paths) {
        // Routes for cars beyond the level's list are skipped without an error.
        if (car < 0 || car >= static_cast<int>(gc.arr_pos_car.size()) || path.empty()) continue;
        platform::Vec3 at = gc.arr_pos_car[static_cast<size_t>(car)]->transform().position();
        // The drag starts where the car stands now, using x and z and dropping the height. At 0.05
        // units a step, the limit of 100,000 steps allows about 5,000 units of travel.
        auto steps = dragAlong({at.x, at.z}, path, error);
        if (!steps) {
            const std::string from =
                file_paths ? "paths file " + args.paths
                           : "the stored solution of record " + std::to_string(level.cur_record);
            *error = from + ", car " + std::to_string(car) + ": " + *error;
            return std::nullopt;
        }
        for (const FingerStep& step : *steps) feed.push(step);
    }

    int coins_paid = 0;
    auto ended = [&] { return panelShown(gc.UI_Win) || panelShown(gc.UI_Lose); };
    // The budget covers the whole run, so frames already spent on starting and loading are taken
    // off. With 600 allowed and 130 used, 470 remain; the floor of 0 covers a load that used more
    // than everything.
    bool decided = engine.runUntil(
        [&] {
            // The coins are noted on each check while the win panel is up, so they stay 0 for a
            // level that was not won.
            if (panelShown(gc.UI_Win)) coins_paid = gc.coin_each_level;
            return watch.until ? watch.until() : ended();
        },
        std::max(0, frame_budget - static_cast<int>(engine.time().frameCount())));
    // With a caller's own stopping point, a true result only says that point was reached, so the
    // panels are asked again whether the level ended.
    if (watch.until) decided = ended();

    SimulateResult result;
    result.mode = args.mode;
    result.level = args.level;
    result.record = level.cur_record;
    result.result = !decided ? "undecided" : panelShown(gc.UI_Win) ? "won" : "lost";
    result.sim_seconds = engine.time().time();
    result.frames = engine.time().frameCount();
    result.coins_paid = coins_paid;
    for (size_t k = 0; k < gc.arr_pos_car.size(); ++k) {
        if (!gc.arr_pos_car[k]->activeSelf()) continue;
        auto* drive = gc.arr_pos_car[k]->getComponent<game::moveToLine>();
        // A car without the component is reported as neither complete nor crashed.
        result.cars.push_back({static_cast<int>(k), drive && drive->is_collider_finish,
                               drive && drive->is_have_collider});
    }
    for (const auto& e : game->analytics().events()) result.events.push_back(e.name);
    // Taken last, so that it covers the store's failures during the whole run.
    result.store_trouble = storeTrouble(game->store());
    return result;
}

// The store trouble is left out of the JSON; the caller reports it through the exit status.
std::string simulateReport(const SimulateResult& r) {
    platform::JsonWriter w;
    w.beginObject();
    w.key("mode").value(r.mode).key("level").value(r.level).key("record").value(r.record);
    w.key("result").value(r.result);
    // Milliseconds are plenty, and keep the printed figure short.
    w.key("sim_seconds").value(std::round(r.sim_seconds * 1000) / 1000);
    w.key("frames").value(r.frames);
    w.key("coins_paid").value(r.coins_paid);
    w.key("cars").beginArray();
    for (const auto& c : r.cars)
        w.beginObject()
            .key("index")
            .value(c.index)
            .key("complete")
            .value(c.complete)
            .key("crashed")
            .value(c.crashed)
            .endObject();
    w.endArray();
    w.key("events").beginArray();
    for (const auto& e : r.events) w.value(e);
    w.endArray();
    w.endObject();
    return w.str();
}

}  // namespace app
