/*
 * Exercises CatmullRom through the samples it produces: where they fall on open and closed curves,
 * what tangent and normal they carry, which arguments are refused, and whether Update matches a
 * new spline. Geometry is compared within 1e-5 by expectNear and refusals by the message errorOf
 * catches. The last test compares bytes instead, since reusing earlier samples must not change the
 * result at all.
 */
#include "core/catmull_rom.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace game {
namespace {

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// Returns an empty string when nothing is thrown, so comparing the result with a message also
// fails if the call was accepted.
template <class F>
std::string errorOf(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(CatmullRom, SamplesEachSegmentFromItsStartAndTheLastOneToItsEnd) {
    CatmullRom spline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 8, false);
    const auto& s = spline.GetPoints();
    // Three open points make two segments of 8 samples: sample 8 starts the second one at x = 1
    // and sample 15 sits on the end at x = 2.
    ASSERT_EQ(s.size(), 16u);
    expectNear(s[0].position, {0, 0, 0});
    expectNear(s[8].position, {1, 0, 0});
    expectNear(s[15].position, {2, 0, 0});
    for (const auto& p : s) {
        EXPECT_NEAR(p.position.z, 0, 1e-6f);
        expectNear(p.tangent, {1, 0, 0});
        expectNear(p.normal, {0, 0, 0.5f});
    }

    spline.Update({{0, 0, 0}, {0, 0, 3}});
    ASSERT_EQ(spline.splinePoints.size(), 8u);
    expectNear(spline.splinePoints.front().position, {0, 0, 0});
    expectNear(spline.splinePoints.back().position, {0, 0, 3});

    // A single point is not refused but clears the samples; the error comes only when GetPoints is
    // called, which is why the line below reads the field directly.
    spline.Update({{1, 1, 1}});
    EXPECT_TRUE(spline.splinePoints.empty());
    EXPECT_EQ(errorOf([&] { spline.GetPoints(); }), "Spline not Initialized!");
}

TEST(CatmullRom, AClosedSplineReturnsToItsFirstPoint) {
    CatmullRom spline({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, 5, true);
    // Closing adds a fourth segment from the last point back to the first, so 4 times 5 samples,
    // with sample 15 starting that segment.
    ASSERT_EQ(spline.splinePoints.size(), 20u);
    expectNear(spline.splinePoints.back().position, {0, 0, 0});
    expectNear(spline.splinePoints[15].position, {0, 0, 1});
}

// With a repeated start point there is no direction to scale to unit length, and a vertical
// tangent has no ground part to take a normal from. Both must give zero vectors; a NaN would fail
// expectNear.
TEST(CatmullRom, StoppingAndVerticalCurvesHaveNoNormal) {
    CatmullRom stop({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 4, false);
    expectNear(stop.splinePoints[0].tangent, {});
    expectNear(stop.splinePoints[0].normal, {});
    CatmullRom rising({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, 4, false);
    expectNear(rising.splinePoints[1].tangent, {0, 1, 0});
    expectNear(rising.splinePoints[1].normal, {});
}

TEST(CatmullRom, RefusesArgumentsItCannotSample) {
    const std::string too_few = "Catmull Rom Error: Too few control points or resolution too small";
    EXPECT_EQ(errorOf([] { CatmullRom({{0, 0, 0}, {1, 0, 0}}, 8, false); }), too_few);
    EXPECT_EQ(errorOf([] { CatmullRom({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, false); }), too_few);
    CatmullRom spline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 8, false);
    EXPECT_EQ(errorOf([&] { spline.Update(std::vector<Vec3>{}); }), "Invalid control points");
    EXPECT_EQ(errorOf([&] { spline.Update(1, false); }), "Invalid Resolution. Make sure it's >= 1");
    // The refused updates leave the 16 samples of the constructor in place.
    EXPECT_EQ(spline.splinePoints.size(), 16u);
}

// A route in the making: each update keeps what it can of the last one, yet every sample
// must come out exactly as a spline built afresh from the same points would have it.
TEST(CatmullRom, AnUpdatedSplineEqualsOneBuiltAfresh) {
    // Point i does not depend on n, so a shorter route is the exact beginning of a longer one with
    // the same bend. Point 3 with bend 1 is (0.9, 0, 1.8) in both.
    auto route = [](size_t n, float bend) {
        std::vector<Vec3> points;
        for (size_t i = 0; i < n; ++i) {
            float t = static_cast<float>(i);
            points.push_back({0.3f * t, 0, 0.2f * t * t * bend});
        }
        return points;
    };
    auto moved = [](std::vector<Vec3> points, size_t at, Vec3 by) {
        points[at] = points[at] + by;
        return points;
    };
    std::vector<Vec3> negative_zero = route(10, 0);
    // -0.0f equals 0 under ==, so a check for changed points made that way would miss this one and
    // keep old samples.
    negative_zero[3].y = -0.0f;
    const struct {
        const char* name;
        std::vector<Vec3> before, after;
        int resolution_between;  // 0 keeps it
    } cases[] = {
        {"grows by a point", route(12, 1), route(13, 1), 0},
        {"grows by many", route(5, 1), route(40, 1), 0},
        {"shrinks", route(30, 1), route(9, 1), 0},
        {"its end point moves", route(20, 1), moved(route(20, 1), 19, {0.1f, 0, 0}), 0},
        {"a middle point moves", route(20, 1), moved(route(20, 1), 7, {0, 0, -0.2f}), 0},
        {"its first point moves", route(20, 1), moved(route(20, 1), 0, {0.05f, 0, 0}), 0},
        {"a zero turns negative", route(10, 0), negative_zero, 0},
        {"everything differs", route(20, 1), route(20, -1), 0},
        {"the resolution changed in between", route(12, 1), route(14, 1), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CatmullRom updated(c.before, 8, false);
        // Samples made at 8 a segment no longer fit: the 14 points at 5 a segment need 13 times 5,
        // or 65.
        if (c.resolution_between) updated.resolution = c.resolution_between;
        updated.Update(c.after);
        CatmullRom fresh(c.after, updated.resolution, false);
        ASSERT_EQ(updated.splinePoints.size(), fresh.splinePoints.size());
        for (size_t i = 0; i < fresh.splinePoints.size(); ++i) {
            const CatmullRomPoint& a = updated.splinePoints[i];
            const CatmullRomPoint& b = fresh.splinePoints[i];
            // Bytes tell -0 from 0, which == does not, and leave no room for rounding differences.
            ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "sample " << i;
        }
    }
}

}  // namespace
}  // namespace game
