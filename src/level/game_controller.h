#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/board_point.h"
#include "core/engine_types.h"
#include "core/lose_reason.h"
#include "obstacles/obstacle_kind.h"
#include "platform/audio/audio_source.h"
#include "platform/loop/routine.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"

namespace platform {
class SkeletonAnimation;
}

namespace game {

// Runs the board: the grid, building a level from its record, the cars, finishes and start
// markers, the tutorial hand and the opening zoom, and the level's analytics events.
class GameController : public Behaviour {
  public:
    static inline GameController* Instants = nullptr;

    // Scene settings and references.
    GameObject* Ground = nullptr;
    GameObject* MainCam = nullptr;
    bool isVibration = true;
    platform::AudioSource* audio = nullptr;
    platform::AudioSource* musicSource = nullptr;
    std::shared_ptr<const platform::AudioClip> clip_baby_laugh;
    GameObject* mapChange = nullptr;
    GameObject* map_Rule = nullptr;
    Template pre_item;
    GameObject* Ob_enemy = nullptr;
    std::vector<Template> pre_plane;
    std::vector<ObstacleKind> list_enemy;  // indexed by level code
    std::vector<Template> list_item;
    std::vector<Template> list_milk;
    std::vector<Template> list_bimbim;
    std::vector<Template> list_cat;
    Template pre_switch;  // a floor switch with its doors (switch_door)
    int Total_car_level = 0;
    int Number_car_check_win = 0;
    int count_draw = 0;
    bool is_win_level = false;
    GameObject* effectGame = nullptr;
    Template pre_vfx_collider;
    GameObject* all_Car = nullptr;
    GameObject* Line_Move = nullptr;
    GameObject* PointRestartCar = nullptr;
    GameObject* FinishObject = nullptr;
    GameObject* Tutorial = nullptr;
    Template pre_hand;
    std::vector<Vec3> list_pos_car;
    std::vector<Quat> list_rot_car;
    std::vector<GameObject*> arr_pos_car;
    std::vector<GameObject*> arr_pos_finish;  // entries may be null
    std::vector<GameObject*> arr_pos_restart;
    std::vector<const platform::Material*> listMaterialFinishOK;
    std::vector<const platform::Material*> listOriginMaterialFinish;
    bool earnKeyInLevel = false;
    int coin_each_level = 10;
    platform::Text* lb_earn = nullptr;
    GameObject* partical_win = nullptr;
    GameObject* UI_Win = nullptr;
    GameObject* UI_Lose = nullptr;
    GameObject* UI_lobby = nullptr;
    platform::SkeletonAnimation* ske_baby_lobby = nullptr;
    std::vector<GameObject*> parent_In_Other_Place;  // parents standing on the screens
    GameObject* btn_nothanks_win = nullptr;
    GameObject* btn_nothanks_lose = nullptr;
    // The lose panel's line under its title, and what it is to say this attempt.
    platform::Text* lb_lose_reason = nullptr;
    LoseReason lose_reason = LoseReason::None;
    bool start_zoomout = false;
    bool is_endgame = false;
    bool is_gamestart = false;
    float ori_cam_x = 0, ori_cam_y = 0, ori_cam_size = 6;
    float cur_cam_x = 0, cur_cam_y = 0, cur_cam_size = 0;
    float kc_cam_x = 0, kc_cam_y = 0, kc_cam_size = 0;
    int count_break = 50;
    int start_count = 0;
    int mode_game = -1;  // -1 no mode chosen, 0 normal, 1 second mode
    int skin = 1;
    std::vector<Template> List_Skin;  // car templates
    std::vector<std::vector<std::string>> array_item_need;
    std::vector<std::string> save_mapcar;  // start cells of the level's cars, in slot order

    // Moments the board owns; listeners connect in their awake.
    platform::Signal<> drive_started;  // every active car is on its route
    platform::Signal<> attempt_won;    // every active car reached its baby
    platform::Signal<> attempt_lost;   // a crash, a missed need or the thief ended the attempt
    platform::Signal<> board_built;    // a level record's board stands, before the first touch

    void awake() override;
    void start() override;
    void update() override;
    ~GameController() override;

    // Lobby buttons: 0 normal mode, 1 second mode (open from normal level index 14).
    void StartGameMode(int mode);
    void actionCreateLevel();
    void genarationLevel(
        const std::vector<std::string>& arrcar, const std::vector<std::string>& rot_car,
        const std::vector<std::string>& mapcar, const std::vector<std::string>& mapfinish,
        const std::vector<std::string>& arrenemy, const std::vector<std::string>& list_mapenemy,
        const std::vector<std::string>& list_enemy_move,
        const std::vector<std::string>& list_item_earn,
        const std::vector<std::string>& list_map_item,
        const std::vector<std::string>& list_map_switch,
        const std::vector<std::string>& list_map_door, const std::string& isTutorial,
        const std::vector<std::string>* list_item_need = nullptr,
        const std::vector<std::string>* list_map_item_need = nullptr);
    // The average position of the named grid cells; no value for a code off the grid.
    std::optional<BoardPoint> calculatePositionRule(const std::string& arr_pos) const;
    void showHandWithId(int id);
    void clearAllHand();
    void ReStartLevel();
    void AddPointRestartCar();
    void playSoundBabyLaugh();
    // Makes the three cars from their templates the first time, then dresses the board.
    void ChangeSkinCar();
    // After `delay` seconds, every baby wears the stored outfit and every start point shows
    // the stored house; the finishes of cars not in the level are hidden.
    Routine runAnimation(float delay);
    // The lobby's baby plays the stored outfit's animation (its id + 1), looping.
    void dressBabyLobby();
    // The parents on the cars and on the screens wear the family of `common::skin_parent`.
    void changeAllSkinParent();
    // The stored outfit and house at once, for a choice made while a board is up.
    void ResetItemNow();

    // The level attempt: drive start, win and loss, and the way on.
    void CheckingStartGame();
    void StartGame();
    void ShowWinGame();
    void ShowUILose();
    // Keeps the first cause of a loss in the attempt for the lose panel.
    void noteLoseReason(LoseReason reason) {
        if (lose_reason == LoseReason::None) lose_reason = reason;
    }
    Routine waitShowUILose();
    void ShowLobby();
    // Leaving a level for the lobby ends its attempt: nothing of it (panel, coins, event)
    // comes later, and no board is left running behind the lobby.
    void LeaveLevel();
    // The back key (Escape in a window): an open shop takes it first; from a level, leaves
    // it for the lobby; true when the lobby was already up, so the game closes.
    bool PressBack();
    void AwaitNextLevel();
    void ActionNextLevel();
    void ClickButtonReplayLevel();
    void ActionRestartLevel();
    void AwaitRestartLevel();
    void ChangeInfoSetting(int item);
    void onVibration();
    void showGround(bool ishow);

    // Putting cars back on their start points during drawing.
    void ResetPositionCar(const std::string& id);
    void ResetPositionWhenClickCarFail();
    void ResetPositionCarNotMe(const std::string& id);
    void Add_Effect_Collider(float px, float py, float pz, float rx, float ry, float rz, float rw);

    void LogAnalyticsEventLevel(const std::string& event_name);
    void LogAnalyticsEventLevel(const std::string& event_name, int level);
    void LogAnalyticsEventReward(const std::string& event_name, const std::string& reward);
    void LogAnalyticsEventDisplay(const std::string& event_name, const std::string& value);
    void LogAnalyticsEventScreen(const std::string& event_name, int screen);

  private:
    bool loss_told_ = false;  // attempt_lost was emitted for the attempt under way
    Routine waitShowUIWin();
    Routine waitShowNothanks();
    Routine waitOpenChest();
    void leaveEndState();
    // Takes the built board down: lines and placed objects go, cars and finishes hide.
    void clearBoard();
    // The opening zoom's end: the camera back at its place, the level open to the finger.
    void finishZoom();
    void requestInterstitial();
    void returnCar(size_t k);
    // Puts the board's movable objects back; at a drive start the boss is armed too.
    void resetBoardObjects(bool arm_boss);
    void buildGrid();
    Routine AwaitCreateLevel();
    Routine waitResetCamera();
    void stepZoomOut();
    GameObject& spawn(const Template& tpl, BoardPoint at);
    std::vector<std::string> startCellsInSlotOrder(const std::vector<std::string>& arrcar,
                                                   const std::vector<std::string>& mapcar);
    void placeCars(const std::vector<std::string>& arrcar, const std::vector<std::string>& mapcar,
                   const std::vector<std::string>& mapfinish, const std::string& isTutorial);
    void placeObstacles(const std::vector<std::string>& arrenemy,
                        const std::vector<std::string>& list_mapenemy,
                        const std::vector<std::string>& list_enemy_move);
    void placeKeys(const std::vector<std::string>& list_item_earn,
                   const std::vector<std::string>& list_map_item);
    // Switch i on cell list_map_switch[i], owning the doors listed in list_map_door[i].
    void placeSwitches(const std::vector<std::string>& list_map_switch,
                       const std::vector<std::string>& list_map_door);
    void startTutorialZoom(const std::string& isTutorial);
    void placeItemNeeds(const std::vector<std::string>& list_item_need,
                        const std::vector<std::string>& list_map_item_need);
    // A list entry for an element, or a logged content error when the list is too short.
    const std::string* entryFor(const std::vector<std::string>& list, size_t index,
                                const char* field);
    std::optional<BoardPoint> decodeField(const std::string& code, const char* field);
    // Entry `index` of a cell list, decoded; a logged content error when it cannot be.
    std::optional<BoardPoint> cellAt(const std::vector<std::string>& list, size_t index,
                                     const char* field);
    // An entry's code when it selects one of `count` rows; a logged content error otherwise.
    std::optional<size_t> codeFor(size_t count, const std::string& entry, const char* field);
    // The template an entry's code selects; a logged content error when there is none.
    const Template* templateFor(const std::vector<Template>& list, const std::string& entry,
                                const char* field);

    std::vector<Transform*> grid_cells_;  // row * columns + column
    std::string built_record_;            // the record of the board on show
    bool chest_due_ = false;              // a won chest waits to open
};

}  // namespace game
