#include "obstacles/auto_scale_hint.h"

namespace game {

autoScaleHint::~autoScaleHint() {
    if (Instants == this) Instants = nullptr;
}

void autoScaleHint::animation() {
    is_pulsing = true;
}

}  // namespace game
