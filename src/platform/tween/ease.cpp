/*
 * Maps a tween's linear progress to eased progress, keeping no state between calls. evaluateEase
 * settles both ends itself and passes the rest to curve, which picks a formula and works in double
 * until the final conversion. Results may leave the range 0 to 1 for the Back curves.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double kPi = std::numbers::pi;
// With this value InBack dips to about -0.1 near t = 0.42.
constexpr double kDefaultOvershoot = 1.70158;

// Four parabolas that meet at 1, with low points of 0.75, 0.9375 and 0.984375 between the bounces.
// For example, t = 0.5 falls in the second and gives 0.015625 + 0.75 = 0.765625.
double outBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double curve(Ease ease, double t, double parameter) {
    // Negative means not given; 0 is a real choice that turns InBack into a plain cubic.
    const double s = parameter < 0 ? kDefaultOvershoot : parameter;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at the middle, so there is no jump.
            return t < 0.5 ? 2 * t * t : 1 - std::pow(2 - 2 * t, 2) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3);
        case Ease::InOutCubic:
            return t < 0.5 ? 4 * t * t * t : 1 - std::pow(2 - 2 * t, 3) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                           : (std::sqrt(1 - std::pow(2 - 2 * t, 2)) + 1) / 2;
        case Ease::InBack:
            return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            double u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the overshoot is enlarged to keep the default
            // dip near -0.1.
            double k = s * 1.525;
            if (t < 0.5) return (4 * t * t * ((k + 1) * 2 * t - k)) / 2;
            double u = 2 * t - 2;
            return (u * u * ((k + 1) * u + k) + 2) / 2;
        }
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::Flash: {
            // An odd number of half waves ends on the end value.
            double flashes = std::max(1.0, std::round(parameter < 0 ? 1 : parameter));
            // A parameter of 3 makes 5 half waves, reaching the end value at t = 0.2, 0.6 and 1.
            return (1 - std::cos(kPi * (2 * flashes - 1) * t)) / 2;
        }
    }
    // Reached only by a value that matches no enumerator, which then eases linearly.
    return t;
}

}  // namespace

float evaluateEase(Ease ease, float t, float parameter) {
    // Exact ends, whatever the rounding of the curve: tweens rely on landing on their values.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(curve(ease, t, parameter));
}

}  // namespace platform
