#pragma once

#include <cstdint>
#include <string>

#include "core/engine_types.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"
#include "screens/themed_family.h"

namespace game {

// "Unlock\nlevel " and a level number.
std::string unlockLabel(std::int64_t level);

// The lock of a shop item: names `level_open` itself and, once open, never covers the item
// again.
class NoticeOpenWithLvl : public Behaviour {
  public:
    GameObject* dark = nullptr;
    std::int32_t level_open = 0;
    platform::Text* txt_lvl_lock = nullptr;
    TYPE_ITEM_SPECIAL type_item = TYPE_ITEM_SPECIAL::Nomal;
    std::int32_t id_item = 0;

    void update() override;
};

// The lock of a mode button: names `level_open` + 1 and covers or uncovers every frame.
class OpenWithLevel : public Behaviour {
  public:
    GameObject* dark = nullptr;
    std::int32_t level_open = 0;
    platform::Text* txt_lvl_mode = nullptr;
    platform::Text* txt_lvl_lock = nullptr;

    void update() override;
};

}  // namespace game
