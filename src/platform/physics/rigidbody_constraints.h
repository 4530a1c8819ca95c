#pragma once

namespace platform {

// Axes on which a rigid body does not move or turn, in world space. Motion set through the
// transform ignores them.
struct RigidbodyConstraints {
    bool freeze_position_x = false;
    bool freeze_position_y = false;
    bool freeze_position_z = false;
    bool freeze_rotation_x = false;
    bool freeze_rotation_y = false;
    bool freeze_rotation_z = false;

    static constexpr RigidbodyConstraints free() { return {}; }
    static constexpr RigidbodyConstraints fullyLocked() {
        return {true, true, true, true, true, true};
    }
    // Falls and rises, nothing else.
    static constexpr RigidbodyConstraints dropOnly() {
        return {true, false, true, true, true, true};
    }
    // Slides over the ground without turning.
    static constexpr RigidbodyConstraints groundSliding() {
        return {false, true, false, true, true, true};
    }

    friend bool operator==(const RigidbodyConstraints&, const RigidbodyConstraints&) = default;
};

}  // namespace platform
