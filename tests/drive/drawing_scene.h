#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/board_point.h"
#include "platform/cloud/analytics.h"
#include "platform/input/script_touch_source.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/storage/key_value_store.h"
#include "scene/game_assembly.h"
#include "scene/game_scene.h"

namespace game {
class drawline;
}

namespace platform {
class LineRenderer;
}

namespace game::testkit {

// The real game scene on the real physics world, with a scripted finger, on the normal-mode
// board of tests/fixtures/levels/drawing: cars 0, 1, 2 on row 20, their finishes on row 6.
class DrawingScene : public ::testing::Test {
  protected:
    void SetUp() override;

    drawline& lines() const;
    // Car k's drawn line, or null before one was made.
    platform::LineRenderer* line(int k) const;
    // Car k's recorded path.
    const std::vector<Vec2>& path(int k) const;
    GameObject& car(int k) const;
    BoardPoint carAt(int k) const;
    BoardPoint finishAt(int k) const;
    Vec2 screenOf(BoardPoint p) const;
    // A finger that goes down on the first point, slides along the polyline in steps of at
    // most `step`, and stays down; lift() ends it.
    void press(const std::vector<BoardPoint>& polyline, float step = 0.05f);
    // The ended phase on the last spot, then two steps without a finger.
    void lift();
    // One finger position per physics step, exactly as given, finger left down.
    void touchSteps(const std::vector<BoardPoint>& spots, platform::TouchPhase phase);
    // press() then lift().
    void drag(const std::vector<BoardPoint>& polyline, float step = 0.05f);
    // Runs frames until every queued finger state has been seen by a physics step.
    void play();

    platform::log::Capture log_;
    std::unique_ptr<platform::KeyValueStore> store_;
    platform::MemoryAnalytics analytics_;
    std::unique_ptr<scene::GameAssembly> assembly_;
    platform::Engine* engine_ = nullptr;
    platform::ScriptTouchSource* finger_ = nullptr;
    scene::GameScene game_;
    Vec2 last_spot_;
};

}  // namespace game::testkit
