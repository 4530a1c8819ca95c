/*
 * Holds the obstacle catalogue to a fixed table, in which a row's position is the obstacle's code.
 * The first test instantiates each catalogue entry and compares its name, needs, component and
 * look with the expected row. The second passes rows of its own to obstacleCatalogue and checks
 * that an unknown look is logged and thrown as an error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "obstacles/board_piece.h"
#include "obstacles/boss_enemy.h"
#include "obstacles/box_enemy.h"
#include "obstacles/car_2d.h"
#include "obstacles/car_enemy.h"
#include "obstacles/jump_car_enemy.h"
#include "obstacles/thief_enemy.h"
#include "obstacles/train_enemy.h"
#include "obstacles/wall_enemy.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/math/quat.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "scene/builders.h"

namespace game::scene {
namespace {

// Searches the object and then its children, depth first, and stops at the first material with
// this name. The look may therefore sit on any part of the piece.
bool drawnBy(const GameObject& object, const std::string& look) {
    for (const auto* r : object.getComponents<platform::Renderer>())
        if (r->material && r->material->name == look) return true;
    for (const auto* child : object.transform().children())
        if (drawnBy(child->gameObject(), look)) return true;
    return false;
}

// Gives each component type a plain function, so that the table below can hold the check as a
// pointer.
template <class Kind>
bool is(const GameObject& object) {
    return object.getComponent<Kind>() != nullptr;
}

// Levels on disk name obstacles by code, so a row moving or changing what it asks of the
// record breaks every level that uses it.
struct ExpectedRow {
    // Used only in the failure trace; nothing is compared with it.
    const char* what;
    bool (*component)(const GameObject&);
    PieceNeeds needs;
};

// Keep the order: row 1, the dog, is compared with the template named "enemy_1". A new obstacle
// goes at the end, as inserting one would shift the codes after it.
const ExpectedRow kExpected[] = {
    {"box", is<box_enemy>, PieceNeeds::StartOnly},
    {"dog", is<car_enemy>, PieceNeeds::EndPoint},
    {"wall", is<wall_enemy>, PieceNeeds::StartOnly},
    {"hedge", is<wall_enemy>, PieceNeeds::StartOnly},
    {"parked car", is<jump_car_enemy>, PieceNeeds::StartOnly},
    {"boss", is<boss_enemy>, PieceNeeds::StartOnly},
    {"train", is<train_enemy>, PieceNeeds::EndPoint},
    {"side car across", is<car_2D>, PieceNeeds::EndPoint},
    {"side car along", is<car_2D>, PieceNeeds::EndPoint},
    {"thief", is<Thief_enemy>, PieceNeeds::Route},
};

TEST(ObstacleCatalogueTest, EachCodeBuildsItsPieceDrawnByItsRowsLook) {
    std::vector<ObstacleKind> kinds = obstacleCatalogue();
    // Must be fatal, since the loop indexes kExpected by the catalogue's size.
    ASSERT_EQ(kinds.size(), std::size(kExpected));
    platform::Engine engine;
    for (size_t code = 0; code < kinds.size(); ++code) {
        SCOPED_TRACE("code " + std::to_string(code) + ", the " + kExpected[code].what);
        const ObstacleKind& kind = kinds[code];
        EXPECT_EQ(kind.tpl.name, "enemy_" + std::to_string(code));
        EXPECT_EQ(kind.needs, kExpected[code].needs);
        GameObject& piece = engine.scene().instantiate(kind.tpl);
        EXPECT_TRUE(kExpected[code].component(piece));
        EXPECT_NE(piece.getComponent<board_piece>(), nullptr);
        // A builder that ignored its row's look would draw the piece in another one.
        EXPECT_TRUE(drawnBy(piece, kind.look)) << kind.look;
    }
}

// Enough for rows whose look name is all that is under test.
void buildNothing(GameObject&, const std::string&) {}

TEST(ObstacleCatalogueTest, AMisspeltLookStopsTheStartNamingTheRow) {
    // The good row comes first so that the message has to name code 1, the row at fault, and not
    // simply the first.
    const ObstacleRow rows[] = {
        {PieceNeeds::StartOnly, "wall", buildNothing},
        {PieceNeeds::StartOnly, "hegde", buildNothing},
    };
    // Has to exist before the call in order to hold what the call logs.
    platform::log::Capture log;
    EXPECT_THROW(obstacleCatalogue(rows), std::invalid_argument);
    // Fatal, because the checks below read the first line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, platform::log::Level::Error);
    EXPECT_EQ(log.lines()[0].text,
              "obstacle code 1 names the look \"hegde\", which the game does not have");

    const ObstacleRow figures[] = {{PieceNeeds::StartOnly, "figure_dog", buildNothing}};
    EXPECT_EQ(obstacleCatalogue(figures).size(), 1u);
}

}  // namespace
}  // namespace game::scene
