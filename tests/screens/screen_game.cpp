/*
 * Turns widgets into screen positions and plays taps on them through the scripted finger.
 * Positions come from the scene's UiSystem, looked up anew at each call; tap() aims with
 * touchPointOf() and then steps the engine.
 */
#include "screens/screen_game.h"

#include <stdexcept>

#include "platform/ui/ui_system.h"

namespace game::testkit {

Vec2 ScreenGame::touchPointOf(const GameObject& widget) const {
    auto* ui = engine_->scene().findObjectOfType<platform::UiSystem>();
    auto at = ui ? ui->touchPointOf(widget) : std::nullopt;
    // A widget without a touch point fails the test but does not stop it; the caller goes on with
    // (0, 0).
    EXPECT_TRUE(at) << widget.name();
    return at.value_or(Vec2{});
}

platform::Rect ScreenGame::drawnRect(const GameObject& widget) const {
    const auto* ui = engine_->scene().findObjectOfType<platform::UiSystem>();
    platform::UiNode node;
    platform::CanvasScale fit;
    EXPECT_TRUE(ui && ui->locate(widget, node, fit)) << widget.name();
    platform::Rect r = node.canvasRect();
    // Canvas rectangles grow upwards, so the top edge is r.y + r.h.
    Vec2 top_left = fit.toPainter({r.x, r.y + r.h});
    return {top_left.x, top_left.y, r.w * fit.scale, r.h * fit.scale};
}

void ScreenGame::tap(const GameObject& widget) {
    Vec2 at = touchPointOf(widget);
    finger_->push({true, at, platform::TouchPhase::Began});
    finger_->push({true, at, platform::TouchPhase::Ended});
    ASSERT_TRUE(engine_->runUntil([&] { return finger_->pending() == 0; }, 10));
}

GameObject& ScreenGame::screen(const std::string& path) const {
    GameObject* canvas = engine_->scene().find("Canvas");
    Transform* found = canvas ? canvas->transform().find(path) : nullptr;
    if (!found) throw std::runtime_error("no screen object " + path);
    return found->gameObject();
}

}  // namespace game::testkit
