#pragma once

#include <string>
#include <vector>

#include "core/engine_types.h"

namespace game {

// The baby waiting at a finish, and the bubble that shows what it needs.
class Control_baby : public Behaviour {
  public:
    GameObject* cloud = nullptr;         // the need bubble
    std::vector<GameObject*> list_item;  // need icons in the bubble, by item type
    std::vector<std::string> item_need;

    void setItemNeed(const std::vector<std::string>& needs);
    // A need was handed over: its icon goes, and the bubble once no icon is left.
    void hide_item(int item);
};

}  // namespace game
