#pragma once

#include <string>
#include <vector>

#include "core/engine_types.h"
#include "drive/item_receiver.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"

namespace game {

// The baby waiting at a finish, and the thought bubble that shows what it still needs.
class Control_baby : public Behaviour, public ItemReceiver {
  public:
    GameObject* cloud = nullptr;         // the need bubble
    std::vector<GameObject*> list_item;  // need icons in the bubble, by item type
    std::vector<std::string> item_need;  // the needs last shown, as item type texts

    // Shows the bubble with one icon per need, side by side in the order given.
    void setItemNeed(const std::vector<std::string>& needs);
    // A need was handed over: its icon goes, and the bubble once no icon is left.
    void hide_item(int item) override;
    void hide_cloud();
    // Icon offsets along x inside the bubble; no offsets for more than three needs.
    static std::vector<float> CalculatePos(int length);

    // Half the bubble's width and height in its own units: wide enough for the icons shown.
    Vec2 cloudExtent() const;
    // Shrinks the shown bubbles of the babies beside this one (its sibling finishes) so that
    // no two overlap; a bubble is never grown past its own size.
    void fitNeighbourClouds() const;
};

}  // namespace game
