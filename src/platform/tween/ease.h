#pragma once

namespace platform {

// Easing curves: map a tween's linear progress t in [0, 1] to the eased progress.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    // Blinks between start and end `flashes` times (the tween's ease parameter, default 1)
    // and ends at the end value.
    Flash,
};

// A tween that names no ease uses this one: it starts fast and settles gently.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// `parameter`: overshoot for the Back curves (default 1.70158), number of flashes for
// Flash; ignored by the others.
float evaluateEase(Ease ease, float t, float parameter);

}  // namespace platform
