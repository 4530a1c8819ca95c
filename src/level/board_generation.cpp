// Building a level's board from its record: the grid, cars and finishes, obstacles, keys,
// switches with their doors, needed items and the tutorial.
#include <algorithm>

#include "core/board_grid.h"
#include "core/car_tags.h"
#include "core/content_error.h"
#include "core/content_limits.h"
#include "core/item_needs.h"
#include "core/level_number.h"
#include "core/text.h"
#include "drive/drawline.h"
#include "drive/move_to_line.h"
#include "level/control_level.h"
#include "level/game_controller.h"
#include "level/hand_animation.h"
#include "obstacles/board_piece.h"
#include "pickups/control_baby.h"
#include "pickups/control_key.h"
#include "pickups/item_earn.h"
#include "pickups/switch_door.h"
#include "platform/loop/routine.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "screens/control_ui.h"

namespace game {

// Runs once: a filled grid_cells_ ends it, so the cells outlive a change of level. Cells are
// stored row by row, which puts a cell at row * kGridColumns + column. Without map_Rule nothing is
// built.
void GameController::buildGrid() {
    if (!map_Rule || !grid_cells_.empty()) return;
    grid_cells_.reserve(kGridRows * kGridColumns);
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            BoardPoint at = gridCellPoint({row, column});
            Vec3 p{at.x, 0, at.z};
            GameObject& cell =
                pre_item ? scene().instantiate(pre_item, p) : scene().createObject("");
            cell.setName("item_" + std::to_string(row) + "_" + std::to_string(column));
            // A template copy is already made at p; the plain object from the other branch gets
            // its place only here.
            cell.transform().setPosition(p);
            cell.transform().setParent(&map_Rule->transform(), false);
            grid_cells_.push_back(&cell.transform());
        }
    }
}

// The code is decoded without reading the cells, but an unbuilt grid makes every code invalid.
std::optional<BoardPoint> GameController::calculatePositionRule(const std::string& arr_pos) const {
    if (grid_cells_.empty()) return std::nullopt;
    return decodeMapCellCode(arr_pos);
}

// Returns a pointer into the caller's list, so it holds only while that list is unchanged. Index 2
// in a list of two is reported as "no entry 2" and gives null, which callers take as a sign to
// skip the piece.
const std::string* GameController::entryFor(const std::vector<std::string>& list, size_t index,
                                            const char* field) {
    if (index < list.size()) return &list[index];
    reportContentError(boardRecord(), field, std::to_string(list.size()) + " entries",
                       "no entry " + std::to_string(index));
    return nullptr;
}

std::optional<BoardPoint> GameController::decodeField(const std::string& code, const char* field) {
    auto at = calculatePositionRule(code);
    if (!at) reportContentError(boardRecord(), field, code, "not a cell of the board grid");
    return at;
}

// A missing entry is reported by entryFor and a bad code by decodeField, so one fault in the
// record gives one report.
std::optional<BoardPoint> GameController::cellAt(const std::vector<std::string>& list, size_t index,
                                                 const char* field) {
    const std::string* code = entryFor(list, index, field);
    return code ? decodeField(*code, field) : std::nullopt;
}

std::optional<size_t> GameController::codeFor(size_t count, const std::string& entry,
                                              const char* field) {
    auto parsed = parseInt(entry);
    // The sign is tested before the cast, since a negative number would turn into a huge size_t.
    // With three templates "0" to "2" pass, while "3", "-1" and "x" are reported.
    if (!parsed || *parsed < 0 || static_cast<size_t>(*parsed) >= count) {
        reportContentError(boardRecord(), field, entry, "no template with this code");
        return std::nullopt;
    }
    return static_cast<size_t>(*parsed);
}

const Template* GameController::templateFor(const std::vector<Template>& list,
                                            const std::string& entry, const char* field) {
    auto code = codeFor(list.size(), entry, field);
    // A code can be in range and still point at an empty template slot. An out-of-range code was
    // already reported by codeFor and falls through to the null below.
    if (code && !list[*code]) {
        reportContentError(boardRecord(), field, entry, "no template with this code");
        return nullptr;
    }
    return code ? &list[*code] : nullptr;
}

// For cars "1,0" with cells A and B the pairs are (1, A) and (0, B), and the result is B, A.
// Entries that name no car slot are dropped, as placeCars does, and the shorter list sets the end.
std::vector<std::string> GameController::startCellsInSlotOrder(
    const std::vector<std::string>& arrcar, const std::vector<std::string>& mapcar) {
    // The drawing code walks the active slots in order and takes the next start cell for
    // each, so the cells must follow the slots even when a level lists its cars as "1,0".
    std::vector<std::pair<int, std::string>> by_slot;
    for (size_t i = 0; i < arrcar.size() && i < mapcar.size(); ++i)
        if (auto k = parseInt(arrcar[i]); k && *k >= 0 && *k < static_cast<int>(arr_pos_car.size()))
            by_slot.emplace_back(*k, mapcar[i]);
    // A stable sort keeps the record's order when a slot is listed twice.
    std::stable_sort(by_slot.begin(), by_slot.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> cells;
    for (auto& [slot, cell] : by_slot) cells.push_back(std::move(cell));
    return cells;
}

GameObject& GameController::spawn(const Template& tpl, BoardPoint at) {
    // Made in the board's upright plane, then handed to its start operation, which stands
    // it on the ground; a copy without one keeps this spot.
    GameObject& copy = scene().instantiate(tpl, {at.x, at.z, 0}, Quat::identity());
    // The placed pieces gather under Ob_enemy, where startTutorialZoom looks one up by its child
    // index.
    if (Ob_enemy) copy.transform().setParent(&Ob_enemy->transform(), false);
    return copy;
}

// Builds a board in a fixed order: clear what the previous board left on the cars, finishes and
// markers, place the pieces, set up the needs, then restart and announce. The lists of one kind of
// piece run in parallel, with entry i of each describing the same piece. The last two pointers may
// be null, which leaves the board without needs.
void GameController::genarationLevel(
    const std::vector<std::string>& arrcar, const std::vector<std::string>& /*rot_car*/,
    const std::vector<std::string>& mapcar, const std::vector<std::string>& mapfinish,
    const std::vector<std::string>& arrenemy, const std::vector<std::string>& list_mapenemy,
    const std::vector<std::string>& list_enemy_move, const std::vector<std::string>& list_item_earn,
    const std::vector<std::string>& list_map_item, const std::vector<std::string>& list_map_switch,
    const std::vector<std::string>& list_map_door, const std::string& isTutorial,
    const std::vector<std::string>* list_item_need,
    const std::vector<std::string>* list_map_item_need) {
    // A hint draws one record's solution: a board of another record must not show it, while
    // a replay of the same record keeps it.
    if (boardRecord() != built_record_ && Control_UI::Instance) Control_UI::Instance->clearHints();
    // Updated only after the comparison above, which needs the record of the previous board.
    built_record_ = boardRecord();
    Number_car_check_win = static_cast<int>(arrcar.size());
    save_mapcar = startCellsInSlotOrder(arrcar, mapcar);
    is_gamestart = false;
    earnKeyInLevel = false;
    // Must come before placeCars, which may add new hands for this board.
    clearAllHand();

    // Covers every car slot, not just those of this record, because a slot the last board used
    // would otherwise stay visible. placeCars then switches on the ones it needs.
    for (size_t k = 0; k < arr_pos_car.size(); ++k) {
        arr_pos_car[k]->setActive(false);
        if (auto* drive = arr_pos_car[k]->getComponent<moveToLine>()) drive->resetCar();
        GameObject* finish = k < arr_pos_finish.size() ? arr_pos_finish[k] : nullptr;
        if (!finish) continue;
        // The last board may have left the finish riding on a car with its box off and its baby
        // hidden by carryFinish; these lines take that back.
        if (FinishObject) finish->transform().setParent(&FinishObject->transform(), false);
        if (auto* box = finish->getComponent<platform::BoxCollider>()) box->setEnabled(true);
        if (Transform* baby = finish->transform().child(1)) baby->gameObject().setActive(true);
        finish->setActive(false);
        if (auto* r = finish->getComponent<platform::Renderer>();
            r && k < listOriginMaterialFinish.size())
            r->material = listOriginMaterialFinish[k];
    }
    if (PointRestartCar)
        for (Transform* marker : PointRestartCar->transform().children())
            marker->gameObject().setActive(false);

    placeCars(arrcar, mapcar, mapfinish, isTutorial);
    placeObstacles(arrenemy, list_mapenemy, list_enemy_move);
    placeKeys(list_item_earn, list_map_item);
    placeSwitches(list_map_switch, list_map_door);
    // Comes after the obstacles, keys and switches, because the zoom picks its focus among the
    // objects placed under Ob_enemy.
    startTutorialZoom(isTutorial);

    // placeItemNeeds appends one entry per baby and handOverItems reads them by car index, so
    // entries left from the last board would shift every index.
    array_item_need.clear();
    // Every bubble starts hidden, so none keeps what an earlier board showed; the needs of
    // this record show it again.
    for (GameObject* finish : arr_pos_finish)
        if (auto* baby = finish ? finish->getComponent<Control_baby>() : nullptr) {
            baby->item_need.clear();
            baby->hide_cloud();
        }
    if (mode_game == 1 && list_item_need && list_map_item_need)
        placeItemNeeds(*list_item_need, *list_map_item_need);

    ReStartLevel();
    playSoundBabyLaugh();
    std::string level =
        Control_level::Instance ? shownLevelText(Control_level::Instance->cur_level) : "1";
    std::string mode = Control_level::Instance ? Control_level::Instance->log_mode : "";
    LogAnalyticsEventLevel("start_level_" + mode + level);
    // Emitted last, when the pieces, the needs and the restart are done.
    board_built.emit();
}

void GameController::placeCars(const std::vector<std::string>& arrcar,
                               const std::vector<std::string>& mapcar,
                               const std::vector<std::string>& mapfinish,
                               const std::string& isTutorial) {
    bool hand_tutorial = parseInt(split(isTutorial, '_')[0]) == 1;
    // Here i is the position in the record and k the car slot. With cars "1,0" the first pass sets
    // up slot 1 from entry 0 of mapcar and mapfinish. A car without a valid start cell is skipped
    // and its slot stays hidden.
    for (size_t i = 0; i < arrcar.size(); ++i) {
        auto k = parseInt(arrcar[i]);
        if (!k || *k < 0 || *k >= static_cast<int>(arr_pos_car.size())) {
            reportContentError(boardRecord(), "car", arrcar[i], "no car with this index");
            continue;
        }
        auto start = cellAt(mapcar, i, "mapcar");
        if (!start) continue;
        size_t slot = static_cast<size_t>(*k);
        arr_pos_car[slot]->setActive(true);
        if (PointRestartCar)
            if (Transform* marker = PointRestartCar->transform().child(*k))
                marker->gameObject().setActive(true);
        arr_pos_car[slot]->transform().setPosition({start->x, 0.1f, start->z});
        if (GameObject* finish = slot < arr_pos_finish.size() ? arr_pos_finish[slot] : nullptr) {
            if (auto at = cellAt(mapfinish, i, "mapfinish")) {
                finish->setActive(true);
                // The record gives only x and z, so the finish's height is taken over from its
                // local position.
                float y = finish->transform().localPosition().y;
                finish->transform().setPosition({at->x, y, at->z});
            }
        }
        // Done after car and finish are in place, since showHandWithId draws its guide between
        // their current positions.
        if (hand_tutorial) {
            showHandWithId(*k);
            if (Control_UI::Instance) Control_UI::Instance->is_load_complete = true;
        }
    }
}

// The kind of obstacle decides how its move entry is read: as raw route text, as a single end
// cell, or not at all.
void GameController::placeObstacles(const std::vector<std::string>& arrenemy,
                                    const std::vector<std::string>& list_mapenemy,
                                    const std::vector<std::string>& list_enemy_move) {
    for (size_t i = 0; i < arrenemy.size(); ++i) {
        auto code = codeFor(list_enemy.size(), arrenemy[i], "enemy");
        if (!code) continue;
        const ObstacleKind& kind = list_enemy[*code];
        auto start = cellAt(list_mapenemy, i, "mapenemy");
        if (!start) continue;
        PieceStart piece{*start, {}, {}};
        // An obstacle that needs only a start must not look up a move entry, or a short list would
        // be reported for nothing.
        if (kind.needs != PieceNeeds::StartOnly) {
            const std::string* move = entryFor(list_enemy_move, i, "enemymove");
            if (!move) continue;
            if (kind.needs == PieceNeeds::Route) {
                piece.route = *move;
            } else if (auto end = decodeField(*move, "enemymove")) {
                piece.end = *end;
            } else {
                continue;
            }
        }
        // The copy is made only once all its data has been read, so a bad entry leaves no
        // half-configured object on the board.
        GameObject& copy = spawn(kind.tpl, *start);
        if (auto* c = copy.getComponent<board_piece>()) c->startOnBoard(piece);
    }
}

// Entry i of the first list is a template code and entry i of the second its cell. If either is
// unusable, that key alone is left out.
void GameController::placeKeys(const std::vector<std::string>& list_item_earn,
                               const std::vector<std::string>& list_map_item) {
    for (size_t i = 0; i < list_item_earn.size(); ++i) {
        const Template* tpl = templateFor(list_item, list_item_earn[i], "itemearn");
        if (!tpl) continue;
        auto at = cellAt(list_map_item, i, "mapitem");
        if (!at) continue;
        GameObject& copy = spawn(*tpl, *at);
        if (auto* key = copy.getComponent<Control_key>()) key->startEnemyMove(at->x, at->z);
    }
}

void GameController::placeSwitches(const std::vector<std::string>& list_map_switch,
                                   const std::vector<std::string>& list_map_door) {
    for (size_t i = 0; i < list_map_switch.size(); ++i) {
        // Tested inside the loop so that a record without switches reports nothing. The same
        // template serves all of them, so the first failure ends the work.
        if (!pre_switch) {
            reportContentError(boardRecord(), "mapswitch", list_map_switch[i],
                               "no switch template");
            return;
        }
        auto at = cellAt(list_map_switch, i, "mapswitch");
        if (!at) continue;
        // The door text is passed on undecoded to the switch at the same position in the record.
        const std::string* doors = entryFor(list_map_door, i, "mapdoor");
        if (!doors) continue;
        GameObject& copy = spawn(pre_switch, *at);
        if (auto* gate = copy.getComponent<switch_door>())
            gate->startPositionSwitch(at->x, at->z, *doors);
    }
}

// Expects text such as "2_3_4.5": mode 2, child 3 of Ob_enemy, camera size 4.5. Any other mode,
// and a malformed text, marks loading as complete and leaves the camera alone.
void GameController::startTutorialZoom(const std::string& isTutorial) {
    auto pieces = split(isTutorial, '_');
    Control_UI* ui = Control_UI::Instance;
    if (parseInt(pieces[0]) != 2) {
        if (ui) ui->is_load_complete = true;
        return;
    }
    std::optional<int> index;
    float size = 0;
    // With any other number of pieces index stays empty and size 0, which the check below turns
    // into a report.
    if (pieces.size() == 3) {
        index = parseInt(pieces[1]);
        size = parseNumber(pieces[2]).value_or(0.0f);
    }
    Transform* focus = Ob_enemy && index ? Ob_enemy->transform().child(*index) : nullptr;
    if (!focus || size <= 0) {
        reportContentError(boardRecord(), "tutorial", isTutorial,
                           "expected 2_<placed object index>_<camera size>");
        if (ui) ui->is_load_complete = true;
        return;
    }
    cur_cam_x = focus->localPosition().x;
    // The camera's second coordinate is the board's z, as the placement at height 16 below shows.
    cur_cam_y = focus->localPosition().z;
    cur_cam_size = size;
    // At least one step, so the divisions below never divide by zero. Going from size 4 back to 10
    // in 3 steps gives a change of 2 per step.
    float steps = static_cast<float>(count_break > 0 ? count_break : 1);
    kc_cam_x = (ori_cam_x - cur_cam_x) / steps;
    kc_cam_y = (ori_cam_y - cur_cam_y) / steps;
    kc_cam_size = (ori_cam_size - cur_cam_size) / steps;
    if (MainCam) {
        MainCam->transform().setLocalPosition({cur_cam_x, 16, cur_cam_y});
        if (auto* camera = MainCam->getComponent<platform::Camera>())
            camera->orthographic_size = cur_cam_size;
    }
    if (ui && ui->popup_FreeCar) ui->popup_FreeCar->transform().setLocalScale(Vec3::zero());
    // Reset before the routine starts. Unlike the two early returns, this path does not set
    // is_load_complete itself.
    start_count = 0;
    startRoutine(waitResetCamera());
}

// Entry k belongs to baby k. Its needs are joined by "_" and their cells by ",", so needs "0_2"
// call for two cells, the first for type 0 and the second for type 2.
void GameController::placeItemNeeds(const std::vector<std::string>& list_item_need,
                                    const std::vector<std::string>& list_map_item_need) {
    // The order is the item type: milk 0, bimbim 1, cat 2. It must agree with the word order in
    // showItemIcon.
    const std::vector<Template>* lists[] = {&list_milk, &list_bimbim, &list_cat};
    for (size_t k = 0; k < list_item_need.size(); ++k) {
        // Appended before any skip, so the index in array_item_need stays equal to the baby's even
        // when an entry has no needs or no finish.
        array_item_need.push_back(split(list_item_need[k], '_'));
        capEntries(array_item_need.back(), content_limits::kNeedsPerBaby, boardRecord(),
                   "item_need");
        // Read from the stored, capped list, the same one handOverItems reads later, so the needs
        // shown here and those checked on arrival agree.
        const std::vector<std::string> needs = neededItems(array_item_need.back());
        if (needs.empty()) continue;
        GameObject* finish = k < arr_pos_finish.size() ? arr_pos_finish[k] : nullptr;
        if (!finish) {
            reportContentError(boardRecord(), "item_need", list_item_need[k],
                               "no finish for baby " + std::to_string(k));
            continue;
        }
        // The baby gets its needs before the cells are looked up, so a missing cell list costs the
        // items on the board but not the needs.
        if (auto* baby = finish->getComponent<Control_baby>()) baby->setItemNeed(needs);
        const std::string* cells_text = entryFor(list_map_item_need, k, "mapitem_need");
        if (!cells_text) continue;
        auto cells = split(*cells_text, ',');
        capEntries(cells, content_limits::kNeedsPerBaby, boardRecord(), "mapitem_need");
        for (size_t j = 0; j < needs.size(); ++j) {
            auto type = parseInt(needs[j]);
            if (!type || *type < 0 || *type > 2) {
                reportContentError(boardRecord(), "item_need", needs[j],
                                   "not an item type (0, 1 or 2)");
                continue;
            }
            const auto& list = *lists[*type];
            // Each type's list holds one template per baby: type 1 for baby 2 takes
            // list_bimbim[2].
            if (k >= list.size() || !list[k]) {
                reportContentError(boardRecord(), "item_need", needs[j],
                                   "no item template for baby " + std::to_string(k));
                continue;
            }
            auto at = cellAt(cells, j, "mapitem_need");
            if (!at) continue;
            GameObject& copy = spawn(list[k], *at);
            if (auto* item = copy.getComponent<Item_earn>()) {
                item->startEnemyMove(at->x, at->z);
                item->type_player = static_cast<int>(k);
            }
        }
    }
}

// Clears everything under Tutorial, which covers both the guide lines and the hands that
// showHandWithId puts there.
void GameController::clearAllHand() {
    if (!Tutorial) return;
    for (Transform* child : Tutorial->transform().children()) scene().destroy(child->gameObject());
}

// Draws a straight guide from the car to its finish and adds an animated hand. It depends on
// drawline for the line template and materials, and does nothing until that exists.
void GameController::showHandWithId(int id) {
    drawline* lines = drawline::Instants;
    if (!Tutorial || !lines || id < 0 || id >= static_cast<int>(arr_pos_car.size())) return;
    GameObject* finish =
        id < static_cast<int>(arr_pos_finish.size()) ? arr_pos_finish[id] : nullptr;
    if (!finish) return;
    GameObject& guide = scene().instantiate(lines->pre_line);
    guide.transform().setParent(&Tutorial->transform(), true);
    if (auto* line = guide.getComponent<platform::LineRenderer>()) {
        // With no material for this id the line keeps the one from its template.
        if (static_cast<size_t>(id) < lines->list_material_line.size())
            line->material = lines->list_material_line[static_cast<size_t>(id)];
        Vec3 car = arr_pos_car[static_cast<size_t>(id)]->transform().position();
        Vec3 end = finish->transform().position();
        line->setPositionCount(2);
        // Drawn slightly above height 0, where the grid cells lie, so the line does not coincide
        // with them.
        line->setPosition(0, {car.x, 0.01f, car.z});
        line->setPosition(1, {end.x, 0.01f, end.z});
    }
    // Without a hand template the guide line alone remains.
    if (!pre_hand) return;
    GameObject& hand = scene().instantiate(pre_hand);
    hand.transform().setParent(&Tutorial->transform(), true);
    if (auto* anim = hand.getComponent<hand_animation>()) anim->start_animation(id);
}

}  // namespace game
