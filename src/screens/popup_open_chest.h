#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/engine_types.h"
#include "platform/loop/routine.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace game {

// The chest of nine boxes opened after every third key: the boxes stand shuffled on their
// places, and the player opens three of them for the coins inside. One box holds the
// chest's car instead of coins.
class popup_OpenChest : public Behaviour {
  public:
    static constexpr int kBoxes = 9;
    static constexpr int kCarBox = 8;
    static constexpr int kOpenings = 3;

    std::vector<GameObject*> listItem;  // the boxes; a box's children are its contents
    std::string arr_money = "10,20,30,50,70,100,150,200,0";  // coins in box i
    std::vector<std::string> listMoney;
    std::vector<Vec3> listPosItem;  // the places the boxes are shuffled onto
    platform::Image* sp_car = nullptr;
    platform::Image* item_car = nullptr;
    std::vector<std::string> listSpriteCar;
    GameObject* btn_freekey = nullptr;
    GameObject* btn_nothanks = nullptr;
    // One image per opening left, filled while it is still to use.
    std::vector<platform::Image*> listKeyLeft;
    std::vector<std::string> listSpriteKey;  // used, left

    void start() override;
    void update() override;

    void UpdateItemOpen(int car);
    void OnTouchItem(int id);
    // Offers three more openings for a rewarded advertisement, once per chest.
    void onTouchFreeKey();
    void onFreeKeySuccess();
    void onTouchNothanks();

    int countOpen() const { return count_open; }
    int carOpen() const { return id_car_open; }

  private:
    bool isOpen(int id) const;
    bool anyClosed() const;
    void buttonSound();
    Routine showNothanks();

    std::int32_t id_car_open = 0;
    std::int32_t count_open = 0;
    bool free_key_used = false;
    std::vector<bool> opened_;
};

}  // namespace game
