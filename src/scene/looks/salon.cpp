#include "scene/looks/salon.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "scene/looks/figures_parts.h"
#include "scene/looks/sketch.h"

namespace game::scene {

namespace {

using looks::Color;
using looks::kPi;
using looks::Motion;
using looks::Sketch;
using looks::Vec2;

// Where the baby figure's head is, in its units.
constexpr Vec2 kHead{0, 0.1f};
constexpr float kHeadRadius = 0.15f;

const Color kSteel = Color::rgb(150, 162, 182);
const Color kSteelLight = Color::rgb(222, 228, 238);
const Color kHandle = Color::rgb(236, 84, 120);
const Color kHair = Color::rgb(120, 78, 44);
const Color kAir = Color::rgb(120, 186, 240);

Vec2 along(float angle, float length) {
    return {std::cos(angle) * length, std::sin(angle) * length};
}

// Scissors, pivot at `pivot`, blades pointing along `towards`, opened by `open` radians.
void scissors(const Sketch& s, Vec2 pivot, float towards, float open) {
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 tip = pivot + along(towards + side * open / 2, 0.15f);
        s.line({pivot, tip}, 0.036f, kSteel);
        s.line({pivot, pivot + (tip - pivot) * 0.8f}, 0.014f, kSteelLight);
        const Vec2 ring = pivot + along(towards + kPi - side * (0.35f + open / 2), 0.075f);
        s.line({pivot, ring}, 0.03f, kHandle);
        s.ring(ring, 0.02f, 0.042f, kHandle);
    }
    s.circle(pivot, 0.016f, Color::rgb(80, 80, 96));
}

// Scissors working round the head from one side to the other and back, snipping as they
// go; snipped locks fall away down the outside of the head.
void haircut(const Sketch& s, const Motion& m) {
    const float phase = m.phase();
    const float round = kPi / 2 + 0.95f * std::cos(2 * kPi * phase);
    const Vec2 pivot = kHead + along(round, kHeadRadius + 0.17f);
    const float snip = 0.5f + 0.5f * std::sin(2 * kPi * phase * 8);
    scissors(s, pivot, round + kPi, 0.15f + 0.5f * snip);

    constexpr int kLocks = 8;
    for (int k = 0; k < kLocks; ++k) {
        const float t = std::fmod(phase * 3 + static_cast<float>(k) / kLocks, 1.0f);
        const float side = k % 2 == 0 ? -1.0f : 1.0f;
        const float x = side * (kHeadRadius + 0.03f + 0.1f * t + 0.015f * std::sin(9 * t + k));
        const Vec2 at{x, kHead.y + 0.12f - 0.42f * t};
        const float turn = 0.8f * side + 3 * t;
        s.line({at - along(turn, 0.025f), at + along(turn, 0.025f)}, 0.016f,
               kHair.withAlpha(1 - t * t));
    }
}

// A dryer at the baby's side blowing gusts at its hair, which flutters in them.
void hairdry(const Sketch& s, const Motion& m) {
    const float phase = m.phase();
    const float wobble = 0.012f * std::sin(2 * kPi * phase * 5);
    const Vec2 body{0.37f, kHead.y + 0.19f + wobble};
    const Vec2 nozzle = body + Vec2{-0.1f, -0.02f};
    s.roundedRect({body.x + 0.02f, body.y - 0.12f}, {0.03f, 0.07f}, 0.025f,
                  looks::shade(kHandle, 0.8f));
    s.roundedRect(nozzle, {0.06f, 0.04f}, 0.015f, looks::shade(kHandle, 0.9f));
    s.circle(body, 0.085f, kHandle);
    s.circle(body, 0.05f, looks::tint(kHandle, 0.55f));
    for (int k = 0; k < 3; ++k) {
        const float a = 2 * kPi * (phase * 12 + static_cast<float>(k) / 3);
        s.line({body, body + along(a, 0.042f)}, 0.012f, looks::shade(kHandle, 0.75f));
    }

    // Gusts: short wavy streaks that leave the nozzle and fade over the top of the head,
    // clear of the face.
    for (int k = 0; k < 4; ++k) {
        const float t = std::fmod(phase * 4 + static_cast<float>(k) / 4, 1.0f);
        const float y = nozzle.y - 0.02f + 0.04f * static_cast<float>(k % 3 - 1) - 0.04f * t;
        const float x0 = nozzle.x - 0.07f - 0.12f * t;
        Vec2 streak[4];
        for (int i = 0; i < 4; ++i) {
            const float x = x0 - 0.025f * static_cast<float>(i);
            streak[i] = {x, y + 0.012f * std::sin(18 * x + 6 * t)};
        }
        s.line(streak, 0.014f, kAir.withAlpha(0.9f * (1 - t)));
    }
    for (int k = 0; k < 4; ++k) {
        const float root = kPi / 2 + 0.3f * static_cast<float>(k) - 0.2f;
        const float flutter = 0.35f * std::sin(2 * kPi * phase * 6 + 1.7f * k);
        const Vec2 from = kHead + along(root, kHeadRadius * 0.95f);
        s.line({from, from + along(kPi * 0.85f + flutter, 0.07f)}, 0.02f, kHair);
    }
}

// The last stretch of a visit: the new look twinkles.
void sparkle(const Sketch& s, float phase) {
    constexpr float kFrom = 0.78f;
    if (phase < kFrom) return;
    const float t = (phase - kFrom) / (1 - kFrom);
    const Color gold = Color::rgb(255, 204, 40);
    const Vec2 spots[] = {{-0.22f, 0.3f}, {0.22f, 0.22f}, {0.02f, 0.38f}};
    for (int k = 0; k < 3; ++k) {
        const float grow = std::sin(kPi * std::clamp(t * 1.4f - 0.2f * k, 0.0f, 1.0f));
        if (grow <= 0) continue;
        s.star(kHead + spots[k], 4, 0.016f * grow, 0.065f * grow, t * 2, gold);
    }
}

}  // namespace

const platform::SkeletonData& salonSkeleton() {
    static const platform::SkeletonData data{"salon", {{"hair_cut", 2.4f}, {"hair_dry", 2.4f}}};
    return data;
}

void addSalonLook(platform::Looks& looks) {
    looks.add(std::string(kSalonLook), [](const platform::LookContext& ctx) {
        const Motion m = looks::motionOf(ctx);
        const Sketch s(ctx);
        if (m.animation == "hair_dry")
            hairdry(s, m);
        else
            haircut(s, m);
        sparkle(s, m.phase());
    });
}

}  // namespace game::scene
