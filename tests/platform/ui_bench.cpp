/*
 * Runs an engine on scripted touches and records what its UI draws. The constructor builds the
 * scene, the widget helpers hang boxes under its canvas, and finger converts canvas points through
 * touchAt, queues them and runs the engine until the queue is empty, so callers can check the
 * outcome straight afterwards.
 */
#include "platform/ui_bench.h"

#include <algorithm>

namespace platform::testkit {

// One entry is kept per call, however many triangles it holds: (0, 0), (4, 0), (0, 3) give the box
// {0, 0, 4, 3}. An empty span adds nothing, as there is no first vertex to start from.
void RecordingPainter::fillTriangles(std::span<const Vec2> vertices, Color color) {
    if (vertices.empty()) return;
    float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
    for (Vec2 v : vertices) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    fills.push_back({color, {x0, y0, x1 - x0, y1 - y0}});
}

UiBench::UiBench(Vec2 screen) {
    engine.setScreenSize(screen);
    engine.scene().construct([&] {
        ui = &engine.scene().createObject("EventSystem").addComponent<UiSystem>();
        canvas = &engine.scene().createObject("Canvas");
        canvas->addComponent<Canvas>();
        // Made last: the probe can only skip a touch that is already claimed when its fixedUpdate
        // runs.
        board = &engine.scene().createObject("board").addComponent<BoardProbe>();
    });
}

GameObject& UiBench::widget(const char* name, Vec2 at, Vec2 size, Transform* parent) {
    GameObject& object = engine.scene().createObject(name, parent ? parent : &canvas->transform());
    object.addComponent<RectTransform>().anchorAt({0, 0}, size);
    object.transform().setLocalPosition({at.x, at.y, 0});
    return object;
}

Button& UiBench::button(const char* name, Vec2 at, Vec2 size, int& clicks) {
    GameObject& object = widget(name, at, size);
    object.addComponent<Image>();
    auto& b = object.addComponent<Button>();
    b.onClick = [&clicks] { ++clicks; };
    return b;
}

GameObject& UiBench::scrollView(Vec2 at, Vec2 size, Vec2 content_size) {
    GameObject& view = widget("view", at, size);
    auto& scroll = view.addComponent<ScrollView>();
    GameObject& content = engine.scene().createObject("content", &view.transform());
    auto& rect = content.addComponent<RectTransform>();
    // With anchor and pivot both at the top centre, a local y of 0 puts the content's top on the
    // view's top.
    rect.anchorAt({0.5f, 1}, content_size);
    rect.pivot = {0.5f, 1};
    scroll.content = &content;
    return content;
}

void UiBench::finger(std::vector<std::pair<Vec2, TouchPhase>> steps) {
    for (auto [at, phase] : steps) touches.push({true, touchAt(at), phase});
    engine.runUntil([&] { return touches.pending() == 0; }, 100);
}

Vec2 UiBench::touchAt(Vec2 canvas_point) const {
    const Canvas& c = *canvas->getComponent<Canvas>();
    Vec2 screen = engine.screenSize();
    CanvasScale fit = CanvasScale::fit(c.reference_size, screen);
    // Painter y runs down and touch y runs up, hence the flip below. On a 1080 x 1200 screen (50,
    // 50) becomes painter (265, 1137.5), then touch (265, 62.5).
    Vec2 p = fit.toPainter(canvas_point);
    return {p.x, screen.y - p.y};
}

}  // namespace platform::testkit
