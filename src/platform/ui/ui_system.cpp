/*
 * Turns touches into button, slider and scroll actions. On each fixed update the wheel is handled
 * first, then presses without a live finger are dropped, and then each touch either begins a press
 * or is followed by the one it started. Hit testing and locating both walk UiNode::child down from
 * a root canvas, so a touch meets a widget where layout puts it. Presses hold weak references,
 * looked up anew at each use, because widgets may go away while a finger is down.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/loop/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"

namespace platform {

namespace {

// A button or slider that is not interactable falls through to the later checks, so its object can
// still take touches as a raycast-target image.
bool takesTouches(const GameObject& object) {
    if (auto* b = object.getComponent<Button>(); b && b->interactable) return true;
    if (auto* s = object.getComponent<Slider>(); s && s->interactable) return true;
    if (object.getComponent<ScrollView>()) return true;
    auto* image = object.getComponent<Image>();
    return image && image->raycast_target;
}

// The object itself or its nearest ancestor with a `T` that `usable` accepts.
template <class T, class F>
GameObject* upTo(GameObject* object, F usable) {
    // The walk steps over a component that `usable` rejects and goes on upward, so a finger on a
    // disabled button can still reach an interactable one above it. A null start gives null.
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        T* c = t->gameObject().getComponent<T>();
        if (c && usable(*c)) return &t->gameObject();
    }
    return nullptr;
}

UiNode canvasRoot(const Canvas& canvas) {
    UiNode root;
    root.local = {0, 0, canvas.reference_size.x, canvas.reference_size.y};
    return root;
}

// The last widget taking touches under `p` (canvas pixels), in drawing order.
void hitBelow(GameObject& object, const UiNode& node, Vec2 p, GameObject*& hit) {
    // Every later match overwrites `hit`, so a child beats its parent and a later sibling an
    // earlier one.
    if (takesTouches(object) && node.canvasRect().contains(p)) hit = &object;
    bool clips = object.getComponent<ScrollView>() != nullptr;
    // Only a scroll view cuts its subtree off here; children of other widgets are tested even
    // where they stand outside their parent's box.
    if (clips && !node.canvasRect().contains(p)) return;
    for (Transform* child : object.transform().children()) {
        GameObject& c = child->gameObject();
        if (c.activeSelf() && !c.destroyed()) hitBelow(c, node.child(c), p, hit);
    }
}

}  // namespace

std::vector<GameObject*> UiSystem::canvases() const {
    std::vector<GameObject*> out;
    for (GameObject* root : scene().roots())
        if (root->activeSelf())
            if (auto* canvas = root->getComponent<Canvas>(); canvas && canvas->enabled())
                out.push_back(root);
    // A stable sort is needed to keep canvases of equal sort_order in scene order.
    std::stable_sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) {
        return a->getComponent<Canvas>()->sort_order < b->getComponent<Canvas>()->sort_order;
    });
    return out;
}

GameObject* UiSystem::hitTest(Vec2 touch_position) const {
    GameObject* hit = nullptr;
    Vec2 screen = engine().screenSize();
    // `hit` carries over from canvas to canvas, so a higher canvas replaces a lower one's hit and
    // leaves it alone where it has none.
    for (GameObject* root : canvases()) {
        const Canvas& canvas = *root->getComponent<Canvas>();
        CanvasScale fit = CanvasScale::fit(canvas.reference_size, screen);
        Vec2 p = fit.fromTouch(touch_position, screen);
        hitBelow(*root, canvasRoot(canvas), p, hit);
    }
    return hit;
}

std::optional<Vec2> UiSystem::touchPointOf(const GameObject& widget) const {
    UiNode node;
    CanvasScale fit;
    if (!locate(widget, node, fit)) return std::nullopt;
    Rect r = node.canvasRect();
    Vec2 p = fit.toPainter({r.x + r.w / 2, r.y + r.h / 2});
    // toPainter measures y from the top, touches from the bottom: on a screen 960 high, painter y
    // 200 is touch y 760.
    return Vec2{p.x, engine().screenSize().y - p.y};
}

bool UiSystem::locate(const GameObject& object, UiNode& node, CanvasScale& scale) const {
    std::vector<const GameObject*> chain;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        chain.push_back(&t->gameObject());
    // The last entry is the root, the one place where a canvas counts. Its node is built directly,
    // so the loop below starts one past it.
    const Canvas* canvas = chain.back()->getComponent<Canvas>();
    if (!canvas) return false;
    node = canvasRoot(*canvas);
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) node = node.child(**it);
    scale = CanvasScale::fit(canvas->reference_size, engine().screenSize());
    return true;
}

Vec2 UiSystem::canvasPoint(const GameObject& object, Vec2 touch_position) const {
    UiNode node;
    CanvasScale fit;
    if (!locate(object, node, fit)) return {};
    return fit.fromTouch(touch_position, engine().screenSize());
}

void UiSystem::fixedUpdate() {
    Input& input = engine().input();
    std::vector<Touch> touches;
    if (Input::Wheel wheel = input.takeWheel(); wheel.notches != 0)
        if (GameObject* hit = hitTest(wheel.position))
            if (GameObject* view = upTo<ScrollView>(hit, [](const ScrollView&) { return true; }))
                scrollBy(*view, {0, -wheel.notches * kWheelStep});
    for (int i = 0; i < input.touchCount(); ++i) touches.push_back(input.getTouch(i));
    // Presses whose finger has gone end without a click.
    std::erase_if(presses_, [&](Press& press) {
        // A Began touch does not count as present: a finger id used again for a new touch must end
        // the old press, or two presses would share the id.
        bool present = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) {
            return t.finger_id == press.finger && t.phase != TouchPhase::Began;
        });
        if (!present) release(press, false);
        return !present;
    });
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            begin(touch);
            continue;
        }
        auto it = std::find_if(presses_.begin(), presses_.end(),
                               [&](const Press& p) { return p.finger == touch.finger_id; });
        if (it != presses_.end() && !follow(*it, touch)) presses_.erase(it);
    }
}

void UiSystem::begin(const Touch& touch) {
    GameObject* hit = hitTest(touch.position);
    if (!hit) return;
    engine().input().claim(touch.finger_id);
    Press press;
    press.finger = touch.finger_id;
    if (GameObject* b = upTo<Button>(hit, [](const Button& x) { return x.interactable; })) {
        press.button = b->weak();
        b->getComponent<Button>()->pressed_ = true;
    }
    if (GameObject* s = upTo<Slider>(hit, [](const Slider& x) { return x.interactable; }))
        press.slider = s->weak();
    if (GameObject* v = upTo<ScrollView>(hit, [](const ScrollView&) { return true; }))
        press.scroll = v->weak();
    // Kept in canvas pixels, so the drag threshold means the same on every screen size.
    press.start = press.last = canvasPoint(*hit, touch.position);
    presses_.push_back(press);
    // Followed at once, so a slider takes its value on the step the finger lands.
    follow(presses_.back(), touch);
}

bool UiSystem::follow(Press& press, const Touch& touch) {
    if (touch.phase == TouchPhase::Canceled) {
        release(press, false);
        return false;
    }
    if (GameObject* view = press.scroll.get()) {
        Vec2 p = canvasPoint(*view, touch.position);
        float threshold = view->getComponent<ScrollView>()->drag_threshold;
        // `last` moves on below the threshold too, so earlier travel is not made up: with
        // threshold 12 and the finger 5, 10, then 15 from the start, the content first moves by 5.
        if (!press.scrolling && (p - press.start).length() > threshold) {
            press.scrolling = true;
            if (GameObject* b = press.button.get()) b->getComponent<Button>()->pressed_ = false;
            press.button = {};
            press.slider = {};
        }
        if (press.scrolling) scrollBy(*view, p - press.last);
        press.last = p;
    }
    if (GameObject* s = press.slider.get()) {
        UiNode node;
        CanvasScale fit;
        if (locate(*s, node, fit)) {
            Rect r = node.canvasRect();
            Vec2 p = fit.fromTouch(touch.position, engine().screenSize());
            // A finger at 150 on a bar from 100 to 300 gives 0.25; beyond the ends setValue
            // clamps.
            if (r.w > 0) s->getComponent<Slider>()->setValue((p.x - r.x) / r.w);
        }
    }
    if (GameObject* b = press.button.get()) {
        UiNode node;
        CanvasScale fit;
        bool inside = locate(*b, node, fit) && node.canvasRect().contains(fit.fromTouch(
                                                   touch.position, engine().screenSize()));
        // Sliding off lifts the button and sliding back presses it again. This must run before the
        // release below, which clicks only if pressed_ is still set.
        b->getComponent<Button>()->pressed_ = inside;
    }
    if (touch.phase != TouchPhase::Ended) return true;
    release(press, true);
    return false;
}

void UiSystem::release(Press& press, bool click) {
    GameObject* object = press.button.get();
    press.button = {};
    if (!object) return;
    Button& button = *object->getComponent<Button>();
    // A button disabled or hidden while held gets no click.
    bool clicks = click && button.pressed_ && button.interactable && object->activeInHierarchy();
    button.pressed_ = false;
    // Last: a click may rebuild the screen this press belongs to.
    if (clicks) button.click();
}

void UiSystem::scrollToStart(GameObject& view) const {
    const ScrollView* scroll = view.getComponent<ScrollView>();
    UiNode node;
    CanvasScale fit;
    if (!scroll || !scroll->content || !locate(view, node, fit)) return;
    // Past the start by more than the content's size: the clamp takes the overshoot back and
    // leaves the start edge at the view's. A modest overshoot keeps the float sums exact.
    Rect c = node.child(*scroll->content).local;
    float past = c.w + c.h + node.local.w + node.local.h;
    scrollBy(view, {past, -past});
}

void UiSystem::scrollBy(GameObject& view, Vec2 delta) const {
    const ScrollView& scroll = *view.getComponent<ScrollView>();
    GameObject* content = scroll.content;
    // The content's box is computed from the view's node, which holds only for a direct child.
    if (!content || content->transform().parent() != &view.transform()) return;
    UiNode node;
    CanvasScale fit;
    if (!locate(view, node, fit)) return;
    Vec3 at = content->transform().localPosition();
    if (scroll.horizontal) at.x += delta.x;
    if (scroll.vertical) at.y += delta.y;
    // Stored before clamping because node.child reads the position back from the transform; the
    // corrected position is stored at the end.
    content->transform().setLocalPosition(at);
    // Keep the content over the viewport: its top (left) edge first when it is the smaller.
    Rect c = node.child(*content).local;
    Rect v = node.local;
    // With a view from 0 to 800 and content 2000 high whose bottom has risen to 50, the second
    // branch moves it down by 50.
    if (scroll.vertical) {
        float top = c.y + c.h, view_top = v.y + v.h;
        if (c.h <= v.h || top < view_top)
            at.y += view_top - top;
        else if (c.y > v.y)
            at.y += v.y - c.y;
    }
    if (scroll.horizontal) {
        if (c.w <= v.w || c.x > v.x)
            at.x += v.x - c.x;
        else if (c.x + c.w < v.x + v.w)
            at.x += v.x + v.w - (c.x + c.w);
    }
    content->transform().setLocalPosition(at);
}

}  // namespace platform
