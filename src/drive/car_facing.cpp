#include "drive/car_facing.h"

#include "drive/move_to_line.h"

namespace game {

namespace {
// Smaller steps than this (squared, on the board) leave the picture as it was.
constexpr float kLeastStep = 1e-8f;
}  // namespace

void carFacing::awake() {
    drive_ = getComponent<moveToLine>();
    last_ = transform().position();
}

void carFacing::lateUpdate() {
    const Vec3 now = transform().position();
    const Vec3 step = now - last_;
    last_ = now;
    if (!model || !drive_) return;
    if (!drive_->is_start_moving) {
        // Parked again (reset, put back, a new board): the picture rests along the car. A
        // car stopped by a crash, its finish or a missing item keeps the way it faced.
        if (drive_->countPoint == 0 && !drive_->is_have_collider)
            model->setLocalRotation(Quat::identity());
        return;
    }
    if (step.x * step.x + step.z * step.z < kLeastStep) return;
    model->setRotation(Quat::lookRotation({step.x, 0, step.z}));
}

}  // namespace game
