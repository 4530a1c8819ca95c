#pragma once

#include "core/engine_types.h"
#include "platform/loop/routine.h"
#include "platform/scene/component.h"

namespace platform {
class SkeletonAnimation;
}

namespace game {

class ItemPicture;

// The gift panel: one outfit or house in a gift box, opened at once or after a rewarded
// advertisement, and granted as the box opens.
class Control_openItem : public Behaviour {
  public:
    static inline Control_openItem* Instant = nullptr;

    platform::SkeletonAnimation* ske_gift = nullptr;  // the box: "idle", then "open"
    ItemPicture* item_picture = nullptr;              // the prize: a baby or a house
    GameObject* ItemParent = nullptr;                 // holds the prize; jumps out of the box
    GameObject* Glow = nullptr;
    GameObject* btn_open_gift = nullptr;
    GameObject* btn_open_now = nullptr;
    GameObject* btn_tap_close = nullptr;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    ~Control_openItem() override {
        if (Instant == this) Instant = nullptr;
    }

    // Presents item `itemNew` of kind `type` (0 outfit, 1 house); `isOpen` offers the
    // open-now button instead of the one that asks for an advertisement.
    void Update_Item_Receive(int type, int itemNew, bool isOpen);
    void tabViewRewardToOpen();
    // Opens the box; the item is granted when the prize has jumped out.
    void onRewardOpen();

  private:
    Routine showTapClose();
    void reveal();

    // An opened box whose item is not granted yet, and that item.
    bool opening_ = false;
    int opening_type_ = 0;
    int opening_id_ = 0;
};

}  // namespace game
