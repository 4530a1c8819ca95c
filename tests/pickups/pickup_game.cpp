/*
 * Sets up a pickup level and its drive routes for the tests: the saved level numbers go into the
 * store first, then the level files are read and the scene is assembled, run until the board is
 * ready and started in the asked mode.
 */
#include "pickups/pickup_game.h"

#include "core/store_keys.h"
#include "drive/drawline.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "level/level_files.h"
#include "platform/storage/key_value_store.h"

namespace game::testkit {

void PickupGame::startPickupLevel(int mode, int record, const std::string& folder, int records) {
    // The second mode opens from normal level 15 on.
    store_->setInt(keys::cur_level, mode == 1 ? 14 : record);
    store_->setInt(keys::cur_level_new_mode, record);
    std::string error;
    auto texts = readLevelFiles(folder.empty() ? fixtureLevels("pickups") : folder, &error);
    ASSERT_TRUE(texts) << error;
    assemble(*texts, {.prepareScene = [&](scene::GameScene& game) {
        if (!game.level) return;
        game.level->real_maxlevel = records;
        game.level->real_maxlevel_newMode = records;
    }});
    ASSERT_NE(game_.controller, nullptr);
    // The cars' ground probes need the board plane, laid 0.5 s after start.
    engine_->runFrames(36);
    ASSERT_TRUE(startMode(mode));
}

void PickupGame::routeFromStart(int car, const std::vector<Vec2>& offsets) {
    Vec3 start = game_.controller->list_pos_car.at(static_cast<size_t>(car));
    Vec2 from{start.x, start.z};
    auto& route = drawline::Instants->multi_fingerPositions.at(static_cast<size_t>(car));
    // Replaces any older route. Each offset is added to the start itself, so {0, 2.52} and {0,
    // 5.04} end 5.04 up the board, not 7.56.
    route = {from};
    for (Vec2 d : offsets) route.push_back(from + d);
}

// A child already marked destroyed can still be in the list, so it is left out of the count.
int PickupGame::liveChildrenNamed(const GameObject& object, const std::string& name) {
    int n = 0;
    for (platform::Transform* child : object.transform().children())
        n += child->gameObject().name() == name && !child->gameObject().destroyed();
    return n;
}

}  // namespace game::testkit
