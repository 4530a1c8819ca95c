// The player's touches on the test advertisements, taken before anything under them reads
// the frame's touches.
#include <algorithm>

#include "platform/ads/test_ad_layout.h"
#include "platform/ads/test_ad_network.h"
#include "platform/ads/test_ad_objects.h"
#include "platform/input/input.h"
#include "platform/loop/engine.h"

namespace platform {

namespace {

bool owns(const std::vector<int>& owned, int finger) {
    return std::find(owned.begin(), owned.end(), finger) != owned.end();
}

}  // namespace

// Works out the places afresh on each call, from the views visible at that moment. Views on the
// same edge stack towards the middle: at the bottom, a 50-high banner starts 50 above the edge and
// a 250-high rectangle after it starts 300 above.
std::vector<std::pair<std::shared_ptr<TestAdView>, Rect>> TestAdNetwork::placedViews() const {
    std::vector<std::shared_ptr<TestAdView>> visible;
    for (const auto& weak : views_)
        if (auto view = weak.lock(); view && view->visible()) visible.push_back(view);
    // Banners sit on their edge, medium rectangles beside them towards the middle.
    std::stable_sort(visible.begin(), visible.end(), [](const auto& a, const auto& b) {
        // The sort must be stable so that views of the same kind keep their creation order and do
        // not swap places between calls.
        return a->format() == AdFormat::Banner && b->format() != AdFormat::Banner;
    });
    std::vector<std::pair<std::shared_ptr<TestAdView>, Rect>> out;
    float bottom = TestAdLayout::kPicture.y, top = 0;
    for (auto& view : visible) {
        auto w = static_cast<float>(view->size().width);
        auto h = static_cast<float>(view->size().height);
        float x = (TestAdLayout::kPicture.x - w) / 2;
        // y is a view's upper edge, so at the bottom the height is taken off before placing, while
        // at the top it is added afterwards.
        float y = view->position() == AdPosition::Bottom ? (bottom -= h) : top;
        if (view->position() == AdPosition::Top) top += h;
        out.emplace_back(view, Rect{x, y, w, h});
    }
    return out;
}

// Works on a copy of the frame's touches, lets the ads react to each, then gives the input back
// only those whose finger the ads do not own.
void TestAdNetwork::handleTouches(Engine& engine) {
    Input& input = engine.input();
    const Vec2 screen = engine.screenSize();
    const TestAdLayout layout(screen);
    std::vector<Touch> touches;
    for (int i = 0; i < input.touchCount(); ++i) touches.push_back(input.getTouch(i));
    // A finger the ads owned is free again once it lifts and comes down anew.
    std::erase_if(owned_, [&](int finger) {
        // A finger in its Ended phase still counts as owned, so the game does not see the release
        // of a touch that the ads took.
        return std::none_of(touches.begin(), touches.end(), [&](const Touch& t) {
            return t.finger_id == finger && t.phase != TouchPhase::Began;
        });
    });
    // Drops presses whose finger vanished without an Ended or Canceled touch, which touchView()
    // would otherwise never clear.
    std::erase_if(view_presses_, [&](const auto& press) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.finger_id == press.first; });
    });
    for (const Touch& touch : touches) {
        Vec2 at = layout.fromTouch(touch.position, screen);
        // Asked anew for each touch, because an earlier one in the same frame may have closed the
        // ad. Fingers already down when the ad came up are taken too.
        if (showing_) {
            if (!owns(owned_, touch.finger_id)) owned_.push_back(touch.finger_id);
            touchShowing(touch, at);
        } else {
            touchView(touch, at);
        }
    }
    if (std::none_of(touches.begin(), touches.end(),
                     [&](const Touch& t) { return owns(owned_, t.finger_id); }))
        return;
    std::erase_if(touches, [&](const Touch& t) { return owns(owned_, t.finger_id); });
    input.setTouches(std::move(touches));
}

// Needs an ad on screen. Only the latest finger to come down is followed, and a finger that was
// down before the ad appeared has no press, so lifting it does nothing.
void TestAdNetwork::touchShowing(const Touch& touch, Vec2 at) {
    if (touch.phase == TouchPhase::Began) {
        press_ = Press{touch.finger_id, at};
        return;
    }
    if (!press_ || press_->finger != touch.finger_id) return;
    if (touch.phase == TouchPhase::Canceled) press_.reset();
    if (touch.phase != TouchPhase::Ended) return;
    Vec2 start = press_->start;
    press_.reset();
    bool app_open = showing_->ad->format() == AdFormat::AppOpen;
    Rect button = app_open ? TestAdLayout::kContinueButton : TestAdLayout::kCloseButton;
    // An app-open ad can be continued at any time; the others get their close button once the
    // countdown has ended.
    bool button_up = app_open || showing_->ended;
    // A press that began on the button never counts as a click on the ad, even if the button is
    // not up yet or the finger slid off it.
    if (button.contains(start)) {
        if (button_up && button.contains(at)) close();
        return;
    }
    if (TestAdLayout::kCloseButton.contains(at) || TestAdLayout::kContinueButton.contains(at))
        return;
    // Held here because the handler may close the ad and empty showing_.
    auto ad = showing_->ad;
    raiseEvent(ad->events.clicked);
}

void TestAdNetwork::touchView(const Touch& touch, Vec2 at) {
    if (touch.phase == TouchPhase::Began) {
        for (auto& [view, rect] : placedViews()) {
            if (!rect.contains(at)) continue;
            // Only a finger that comes down on a view is taken; one that begins elsewhere stays
            // with the game even if it slides over a view later.
            owned_.push_back(touch.finger_id);
            view_presses_[touch.finger_id] = view;
            break;
        }
        return;
    }
    auto it = view_presses_.find(touch.finger_id);
    if (it == view_presses_.end()) return;
    if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) return;
    std::shared_ptr<TestAdView> view = it->second.lock();
    view_presses_.erase(it);
    if (!view || touch.phase == TouchPhase::Canceled) return;
    // Looks the place up again at release: a view that was hidden, or moved away from the finger
    // since the press, gets no click. The list holds its own references, so handlers may hide or
    // destroy views during the loop.
    for (auto& [placed, rect] : placedViews()) {
        if (placed != view || !rect.contains(at)) continue;
        // A click opens the advertiser's page; the player is back on the next frame.
        raiseEvent(view->events.clicked);
        raiseEvent(view->events.opened);
        post(0, [view] {
            if (!view->destroyed_) raiseEvent(view->events.closed);
        });
    }
}

}  // namespace platform
