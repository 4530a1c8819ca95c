/*
 * An RGBA colour, opaque white by default; rgb scales channels from 0-255 to 0-1 but takes alpha
 * as a fraction already.
 */
#pragma once

namespace platform {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color rgb(int r, int g, int b, float a = 1.0f) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, a};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend bool operator==(Color, Color) = default;
};

}  // namespace platform
