#pragma once

#include "core/engine_types.h"
#include "platform/math/vec.h"

namespace game::drive_values {

inline constexpr float kOutwardSpeed = 3;
inline constexpr float kReturnSpeed = 5;
// Every driving target sits at this height above the board.
inline constexpr float kTargetHeight = 0.05f;
// On the first step a target nearer than this (in x and z) counts as reached at once.
inline constexpr float kFirstStepReach = 0.2f;
inline constexpr float kFigureScale = 0.3f;
// Where the carried finish rides on the car; x takes the sign of the way the car faces.
inline constexpr Vec3 kCarriedFinish{0.28f, 0.3f, 0.1f};
inline constexpr float kGroundProbeRadius = 0.1f;
inline constexpr float kItemIconHeight = 6.3f;
// The jolt a crashed car gives where it stands, back on its spot when it ends.
inline constexpr float kCrashShakeSeconds = 0.4f;
inline constexpr Vec3 kCrashShake{0.06f, 0, 0.06f};
inline constexpr int kCrashShakeVibrato = 30;
// A step shorter than this (squared, on the board) does not turn the car's picture.
inline constexpr float kLeastTurningStep = 1e-6f;

}  // namespace game::drive_values
