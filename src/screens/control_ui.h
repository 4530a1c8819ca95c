#pragma once

#include <string>
#include <vector>

#include "core/engine_types.h"

namespace game {

// The in-game screen controller: what the level flow reads and switches on it. The screens
// themselves arrive with the window.
class Control_UI : public Behaviour {
  public:
    static inline Control_UI* Instance = nullptr;

    bool is_load_complete = false;  // drawing is allowed
    bool is_Open_tab = false;       // a panel covers the board
    bool isSound = true;
    bool isMusic = true;
    int id_select_car = 0;
    std::vector<int> lvl_free;  // levels after which the free car is offered
    GameObject* popup_FreeCar = nullptr;
    GameObject* btn_refresh = nullptr;
    GameObject* btn_next_level = nullptr;
    GameObject* Btn_changeskin = nullptr;
    GameObject* Hints = nullptr;     // parent of the hint overlay's lines
    std::string tx_level;            // the level label
    std::vector<int> list_car_free;  // outfits the free-car window offers
    int free_car_offered = -1;       // what the free-car window shows, -1 closed
    bool chest_open = false;

    void awake() override { Instance = this; }
    ~Control_UI() override {
        if (Instance == this) Instance = nullptr;
    }

    // Shows the level label for the 1-based level number.
    void UpdateDataUI(int level_number) { tx_level = "LEVEL " + std::to_string(level_number); }
    // The free-car window, offering `item_open`; `isOpen` unlocks it at once.
    void OpenFreeCar(bool ishow, int item_open, bool isOpen) {
        (void)isOpen;
        free_car_offered = ishow ? item_open : -1;
    }
    void OpenChest(bool open) { chest_open = open; }
};

}  // namespace game
