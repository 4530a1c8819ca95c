#include "core/catmull_rom.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game {
namespace {

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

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

    spline.Update({{1, 1, 1}});
    EXPECT_TRUE(spline.splinePoints.empty());
    EXPECT_EQ(errorOf([&] { spline.GetPoints(); }), "Spline not Initialized!");
}

TEST(CatmullRom, AClosedSplineReturnsToItsFirstPoint) {
    CatmullRom spline({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, 5, true);
    ASSERT_EQ(spline.splinePoints.size(), 20u);
    expectNear(spline.splinePoints.back().position, {0, 0, 0});
    expectNear(spline.splinePoints[15].position, {0, 0, 1});
}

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
    EXPECT_EQ(spline.splinePoints.size(), 16u);
}

}  // namespace
}  // namespace game
