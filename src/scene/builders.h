#pragma once

// The pieces of the game scene, one builder per kind of object. Every value set on a scene
// object or template lives in that object's builder.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_types.h"
#include "obstacles/obstacle_kind.h"
#include "platform/scene/template.h"

namespace game {
class GameController;
class drawline;
}  // namespace game

namespace game::scene {

// The board's mat, world units across and along; the board camera sees 12 units top to
// bottom at the normal zoom.
inline constexpr float kBoardWidth = 4.6f, kBoardLength = 9.8f;
inline constexpr float kBoardCameraSize = 6;
// The level screen's bottom button row: its centre's height without a banner and its own
// height, and the space kept between its top and the board, reference pixels.
inline constexpr float kButtonRowY = 60, kButtonRowHeight = 84, kButtonRowGap = 6;

// The advertisement manager with its ad units and the reward handlers of the screens.
void buildAdvertisements(Engine& engine);
void buildScreens(Engine& engine);
void buildDrawing(Engine& engine);
void buildBoard(Engine& engine, GameController& gc);
void buildRestartMarkers(Engine& engine, GameController& gc);
void buildFinishes(Engine& engine, GameController& gc);
void buildTutorial(GameController& gc);
void buildPanels(Engine& engine, GameController& gc);

std::vector<Template> carTemplates();
// How the scene writes one obstacle: what a level record must give it besides its cell, the
// look that draws it, and how its template is built with that look.
struct ObstacleRow {
    PieceNeeds needs;
    std::string_view look;
    void (*build)(GameObject& root, const std::string& look);
};
// The game's obstacles, row k being level code k.
std::vector<ObstacleKind> obstacleCatalogue();
// Throws, after logging which row it is, when a row names a look the game does not have.
std::vector<ObstacleKind> obstacleCatalogue(std::span<const ObstacleRow> rows);
// The chasing boss (obstacle code 5) and the thief (code 9), built from their looks.
void buildBoss(GameObject& root, const std::string& look);
void buildThief(GameObject& root, const std::string& look);
Template bossTemplate();
Template thiefTemplate();
std::vector<Template> keyTemplates();
// Needed-item templates for babies 0 to 3 of one item type (0 milk, 1 snack, 2 cat).
std::vector<Template> itemTemplates(int type);
// A floor switch with its door templates.
Template switchTemplate();

}  // namespace game::scene
