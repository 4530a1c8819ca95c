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
    bool isSound = true;
    bool isMusic = true;
    int id_select_car = 0;
    std::vector<int> lvl_free;  // levels after which the free car is offered
    GameObject* popup_FreeCar = nullptr;
    GameObject* btn_refresh = nullptr;
    GameObject* btn_next_level = nullptr;
    GameObject* Btn_changeskin = nullptr;
    GameObject* Hints = nullptr;  // parent of the hint overlay's lines
    std::string tx_level;         // the level label

    void awake() override { Instance = this; }
    ~Control_UI() override {
        if (Instance == this) Instance = nullptr;
    }

    // Shows the level label for the 1-based level number.
    void UpdateDataUI(int level_number) { tx_level = "LEVEL " + std::to_string(level_number); }
};

}  // namespace game
