/*
 * Turns a route on the board into the list of finger positions that drags a car along it, one
 * entry per physics step. Each leg between two points is cut into equal straight pieces no longer
 * than kFingerStepLength.
 */
#include "finger_script.h"

#include <cmath>

namespace app {

std::optional<std::vector<FingerStep>> dragAlong(game::BoardPoint car,
                                                 const std::vector<game::BoardPoint>& path,
                                                 std::string* error) {
    using Phase = FingerStep::Phase;
    std::vector<FingerStep> steps{{Phase::Began, car}};
    game::BoardPoint from = car;
    for (const game::BoardPoint& to : path) {
        float dx = to.x - from.x, dz = to.z - from.z;
        float length = std::sqrt(dx * dx + dz * dz);
        // Checked as a float first: the count of a far or non-finite point does not fit an
        // int, and converting it would be undefined.
        float needed = std::ceil(length / kFingerStepLength);
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused as well. Passing it also keeps steps.size() within the limit, so the unsigned
        // subtraction cannot wrap on the next leg.
        if (!(needed <= static_cast<float>(kMaxFingerSteps - steps.size()))) {
            *error = "the route is too long: a drag along it takes more than " +
                     std::to_string(kMaxFingerSteps) + " finger steps";
            return std::nullopt;
        }
        int count = static_cast<int>(needed);
        // A leg of 0.12 needs ceil(2.4) = 3 steps of 0.04 each. A point equal to the previous one
        // needs 0, so the loop and its division are skipped.
        for (int i = 1; i <= count; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(count);
            steps.push_back({Phase::Moved, {from.x + dx * t, from.z + dz * t}});
        }
        from = to;
    }
    steps.push_back({Phase::Stationary, from});
    steps.push_back({Phase::Stationary, from});
    steps.push_back({Phase::Ended, from});
    steps.push_back({Phase::Lifted, from});
    return steps;
}

}  // namespace app
