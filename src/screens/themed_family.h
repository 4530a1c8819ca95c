#pragma once

#include <cstdint>

namespace game {

// The themed families of shop items.
enum class TYPE_ITEM_SPECIAL : std::int32_t {
    Nomal = 0,
    Halloween = 1,
    Noel = 2,
    HappyNewYear = 3
};

}  // namespace game
