#pragma once

#include <string>

#include "core/engine_types.h"
#include "platform/scene/template.h"

namespace game {

// What else a level record must give an obstacle besides its start cell.
enum class PieceNeeds { StartOnly, EndPoint, Route };

// One row of the obstacle catalogue: the row's index is the obstacle's level code.
struct ObstacleKind {
    Template tpl;
    PieceNeeds needs = PieceNeeds::StartOnly;
    // The look that draws the piece; every row's look is checked when the game starts.
    std::string look;
};

}  // namespace game
