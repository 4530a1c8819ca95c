#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/board_point.h"
#include "core/catmull_rom.h"
#include "core/engine_types.h"
#include "platform/loop/routine.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

// The hub of the level screen: its labels, progress icons and switches, whether the board
// may be drawn on, and the rewarded actions started from it (more coins, skipping a level,
// the hint).
class Control_UI : public Behaviour {
  public:
    static inline Control_UI* Instance = nullptr;

    // Prices of the shop's random unlocks, by the number already bought.
    static constexpr const char* cost_car =
        "500,500,1000,1000,2000,2000,5000,5000,5000,5000,10000,10000,10000,10000,10000,10000,"
        "10000,10000";

    bool is_load_complete = false;  // drawing is allowed
    bool is_Open_tab = false;       // a panel covers the board
    bool isSound = true;
    bool isMusic = true;
    int id_select_car = 0;
    std::vector<int> lvl_free;  // levels after which the free car is offered
    GameObject* popup_FreeCar = nullptr;
    GameObject* popup_Skin = nullptr;
    GameObject* btn_refresh = nullptr;
    GameObject* btn_next_level = nullptr;
    GameObject* Btn_changeskin = nullptr;
    // The hint shows normal-mode solutions, so it is offered in the normal mode only.
    GameObject* btn_hint = nullptr;
    GameObject* Hints = nullptr;  // parent of the hint overlay's lines
    // The level caption, and the label that shows it.
    std::string tx_level;
    platform::Text* lb_level = nullptr;
    platform::Text* txt_cur_coin = nullptr;
    platform::Text* txt_cur_coin_shop = nullptr;
    platform::Text* txt_cost = nullptr;
    platform::Text* lb_notice = nullptr;
    std::vector<std::string> list_cost_car;
    std::vector<platform::Image*> listKey;   // the five progress icons
    std::vector<std::string> listSpriteKey;  // empty, filled
    platform::Image* btn_vibration = nullptr;
    std::vector<std::string> img_vibra;  // on, off
    platform::Image* btn_sound = nullptr;
    std::vector<std::string> img_sound;  // on, off
    platform::Image* btn_music = nullptr;
    std::vector<std::string> img_music;   // on, off
    GameObject* popup_OpenCar = nullptr;  // one car's picture
    platform::Image* sp_car = nullptr;    // shows one of listSpriteCar
    // What the start-up language screen hides and showAllGUI brings back.
    GameObject* ob_GameController = nullptr;
    GameObject* ob_3D = nullptr;
    GameObject* ob_GUI = nullptr;
    GameObject* ob_camera2 = nullptr;
    GameObject* ob_canvas_language = nullptr;
    // The chest panel, and the car pictures a chest may hold: the last three never do.
    GameObject* popup_Chest = nullptr;
    std::vector<std::string> listSpriteCar;
    // The keys gathered towards the next chest.
    std::vector<platform::Image*> listChestKey;
    std::vector<std::string> listSpriteChestKey;  // to gather, gathered
    // The gift of each free-gift level: item kind (0 outfit, 1 house) and id, "kind_id".
    std::vector<std::string> list_car_free;
    // The item the gift panel offers, and its kind.
    int id_free_item_receive = 0;
    int type_free_item_receive = 0;
    // The older gift dialog's buttons.
    GameObject* btn_close_free_car = nullptr;
    GameObject* btn_receive_car = nullptr;

    // The hint overlay: one line per car in that car's colours, a sparkle on each point.
    Template pre_hint_line;
    Template partical_draw;
    std::vector<const platform::Material*> list_material_line;
    std::vector<std::string> txt_draw;
    std::optional<CatmullRom> spline;

    void awake() override;
    void update() override;
    ~Control_UI() override {
        if (Instance == this) Instance = nullptr;
    }

    void setOpenTab(bool isset) { is_Open_tab = isset; }
    void shownotice(const std::string& texxx);
    // Shows the level label for the 1-based level number.
    void UpdateDataUI(std::int64_t level);
    // The gift panel after a win: `isOpen` gives `item_open` ("kind_id") outright, otherwise
    // a random item not owned yet is offered for a rewarded advertisement.
    void OpenFreeCar(bool ishow, const std::string& item_open, bool isOpen);
    void HideFreeCar();
    // A random outfit (never a themed one) or house not owned yet, -1 when none is left.
    int RandomOutfitBaby();
    int RandomOutfitHouse();
    // The older gift dialog: the offered item for a rewarded advertisement.
    void ReceiveFreeCar();
    void onReceiveFreeCarSuccess();
    // Grants an item (kind 0 outfit, 1 house), chooses it and dresses the board in it.
    void receiveItem(int type, int id);
    // The chest panel shown, set up for a car drawn from the pictures, or hidden.
    void OpenChest(bool ishow);
    // The outfit button: the shop panel shown or hidden; hiding redraws the chosen outfit.
    void OpenSkin(bool ishow);
    void resetListCarInShop();
    // The shop's next random unlock; past the end of the table its last price holds.
    int priceOfNextUnlock() const;
    // The gift panel shows an item just unlocked, with its open-now button.
    void presentUnlockedItem(int kind, int id);
    void showAllGUI();
    void ShowOpenCar(bool ishow, int id_car_open);
    void HideOpenCar();
    // Bound to buttons of an older layout; they have nothing left to do.
    void ChoseIdCarFree(int) {}
    void testMaxMendiation() {}

    // Rewarded actions; each reward is paid only by its success operation.
    void ReceiveMoreCoin(bool isNext);
    void onReceiveMoreCoinSuccessNext();
    void onReceiveMoreCoinSuccessReplay();
    void ViewRewardToNextLevel();
    void onViewRewardNextLevelSuccess();
    void OpenHint(bool ishow);
    void onShowHintSuccess();
    // Takes the shown hint off the board.
    void clearHints();

    // The vibration switch; the stored value is 1 while vibration is off.
    void TouchVibration();
    void setCountTimeShowMinigame();
    void SaveListCar();
    void save_list_of_my();

  private:
    void requestReward(int type);
    void buttonSound();
    void showChestKeys(int count_key);
    void drawHintLine(size_t k, const std::vector<BoardPoint>& points);
    Routine countTimeShowMinigame();
    Routine showGameControllerAtEndOfFrame();
};

}  // namespace game
