/*
 * Works out one level of layout: a parent's node and a child's anchors, position and scale give
 * the child's node, so repeated calls lead down a hierarchy.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/game_object.h"

namespace platform {

UiNode UiNode::child(const GameObject& object, float extra_scale) const {
    RectTransform fill;
    fill.stretch();
    const RectTransform* rt = object.getComponent<RectTransform>();
    const RectTransform& r = rt ? *rt : fill;
    const Rect& p = local;
    float ax0 = p.x + r.anchor_min.x * p.w, ax1 = p.x + r.anchor_max.x * p.w;
    float ay0 = p.y + r.anchor_min.y * p.h, ay1 = p.y + r.anchor_max.y * p.h;
    float w = ax1 - ax0 + r.size.x, h = ay1 - ay0 + r.size.y;
    Vec3 offset = object.transform().localPosition();
    Vec2 pivot{lerp(ax0, ax1, r.pivot.x) + offset.x, lerp(ay0, ay1, r.pivot.y) + offset.y};
    Vec3 s = object.transform().localScale();
    Vec2 own{s.x * extra_scale, s.y * extra_scale};

    UiNode out;
    out.local = {pivot.x - r.pivot.x * w, pivot.y - r.pivot.y * h, w, h};
    // The own scale must leave the pivot where it is: under an unscaled parent, pivot 100 and
    // scale 0.5 give origin 50, and 50 + 0.5 * 100 is 100 again.
    out.origin = {origin.x + scale.x * (pivot.x - own.x * pivot.x),
                  origin.y + scale.y * (pivot.y - own.y * pivot.y)};
    out.scale = {scale.x * own.x, scale.y * own.y};
    return out;
}

}  // namespace platform
