/*
 * Turns the built board of a running game into one JSON string. boardReport reads the controller's
 * car and finish arrays, the children of the enemy parent object and the level's current record,
 * and writes them in a fixed order through a single writer that its two helpers share. It changes
 * nothing in the game, but the level must already be built for the values to describe it.
 */
#include "board_report.h"

#include "core/text.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "platform/json/json_writer.h"

namespace app {

namespace {

// What a placed object is, from the template it was made from.
void writeKind(platform::JsonWriter& w, const std::string& name) {
    // "enemy_12" is written as the number 12; an enemy name whose rest does not parse falls
    // through and is written whole, as a string.
    if (name.starts_with("enemy_")) {
        if (auto code = game::parseInt(name.substr(6))) {
            w.value(*code);
            return;
        }
    }
    w.value(name.starts_with("key_") ? "key" : name.starts_with("item_") ? "item" : name.c_str());
}

void writePosition(platform::JsonWriter& w, const platform::Transform& t) {
    platform::Vec3 p = t.position();
    w.key("x").value(p.x).key("z").value(p.z);
}

}  // namespace

std::string boardReport(HeadlessGame& game, int mode) {
    game::GameController& gc = *game.scene().controller;
    game::Control_level& lv = *game.scene().level;
    platform::JsonWriter w;
    w.beginObject();
    // Each mode keeps its own counter, so `mode` must be the one the level was started with.
    w.key("mode").value(mode).key("level").value(mode == 0 ? lv.cur_level : lv.cur_level_new_mode);
    const int record = lv.cur_record;
    w.key("record").value(record);
    w.key("cars").beginArray();
    for (size_t k = 0; k < gc.arr_pos_car.size(); ++k) {
        // Skipped cars leave gaps: `index` is the place in the controller's array, not in the
        // output, so cars 0 and 2 keep those numbers when 1 is inactive.
        if (!gc.arr_pos_car[k]->activeSelf()) continue;
        w.beginObject().key("index").value(static_cast<int>(k));
        writePosition(w, gc.arr_pos_car[k]->transform());
        w.endObject();
    }
    w.endArray();
    w.key("finishes").beginArray();
    for (size_t k = 0; k < gc.arr_pos_finish.size(); ++k) {
        const platform::GameObject* finish = gc.arr_pos_finish[k];
        if (!finish || !finish->activeSelf()) continue;
        w.beginObject().key("index").value(static_cast<int>(k));
        writePosition(w, finish->transform());
        w.endObject();
    }
    w.endArray();
    w.key("placed").beginArray();
    for (platform::Transform* child : gc.Ob_enemy->transform().children()) {
        if (child->gameObject().destroyed()) continue;
        w.beginObject().key("kind");
        writeKind(w, child->gameObject().name());
        writePosition(w, *child);
        w.endObject();
    }
    w.endArray();
    std::string tutorial;
    // A negative record selects no map entry, so the tutorial is then written as an empty string.
    if (record >= 0) {
        auto index = static_cast<size_t>(record);
        tutorial = mode == 0 ? lv.data_Map.dataMap[index].tutorial
                             : lv.data_Map_Mode.dataMap[index].tutorial;
    }
    w.key("tutorial").value(tutorial);
    w.key("events").beginArray();
    for (const auto& e : game.analytics().events()) w.value(e.name);
    w.endArray();
    w.endObject();
    return w.str();
}

}  // namespace app
