// Drawing the canvases: each widget's pictures, then its children, in hierarchy order.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/render/null_painter.h"
#include "platform/render/painter_shapes.h"
#include "platform/render/rotated_painter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/look_graphic.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace platform {

namespace {

Color tinted(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    size_t from = 0;
    for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', from)) {
        out.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    out.push_back(text.substr(from));
    return out;
}

// Whether `r`, with a margin for what a widget draws past its box (a label's overhang, a
// figure's raised arm), can show inside `clip`.
bool mayShowIn(Rect clip, Rect r) {
    float m = std::max(r.w, r.h) / 2;
    return r.x - m < clip.x + clip.w && r.x + r.w + m > clip.x && r.y - m < clip.y + clip.h &&
           r.y + r.h + m > clip.y;
}

Rect intersection(Rect a, Rect b) {
    float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    float right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    return {x, y, std::max(0.0f, right - x), std::max(0.0f, bottom - y)};
}

struct DrawPass {
    Painter& painter;
    const Sprites& sprites;
    const Looks& looks;
    CanvasScale fit;
    float time;
    // The scroll views' viewport around the widget being drawn, none outside them.
    mutable std::optional<Rect> clip{};

    Rect onScreen(const UiNode& node) const {
        Rect r = node.canvasRect();
        Vec2 top_left = fit.toPainter({r.x, r.y + r.h});
        return {top_left.x, top_left.y, r.w * fit.scale, r.h * fit.scale};
    }

    void text(const Text& label, const UiNode& node, Rect r, Color tint) const {
        if (label.text.empty()) return;
        float height = label.font_size * node.scale.y * fit.scale;
        if (height <= 0) return;
        auto rows = lines(label.text);
        if (label.shrink_to_fit && r.w > 0) {
            float widest = 0;
            for (std::string_view row : rows)
                widest = std::max(widest, painter.measureText(row, height).x);
            if (widest > r.w) height *= r.w / widest;
        }
        float step = height * 1.15f;
        float total = step * static_cast<float>(rows.size() - 1) + height;
        float x = label.align == TextAlign::Left    ? r.x
                  : label.align == TextAlign::Right ? r.x + r.w
                                                    : r.x + r.w / 2;
        float y = r.y + (r.h - total) / 2;
        for (std::string_view row : rows) {
            painter.drawText(row, {x, y}, height, tinted(label.color, tint), label.align);
            y += step;
        }
    }

    void slider(const Slider& bar, Rect r, Color tint) const {
        float radius = r.h / 2;
        fillRoundedRect(painter, r, radius, tinted(bar.track_color, tint));
        if (bar.value() <= 0) return;
        Rect fill{r.x, r.y, r.w * bar.value(), r.h};
        fillRoundedRect(painter, fill, radius, tinted(bar.fill_color, tint));
    }

    void drawLook(const GameObject& object, const LookGraphic& graphic, Rect r, Color tint) const {
        const LookPainter* look = looks.find(graphic.look);
        if (!look || r.w <= 0 || r.h <= 0) return;
        // Tears and raised arms may reach past the figure's unit; the widget's box holds them.
        painter.pushClip(r);
        float units = graphic.units > 0 ? graphic.units : 1;
        FlatPlacement flat{{r.x + r.w / 2, r.y + r.h / 2}, std::min(r.w, r.h) / units};
        (*look)(LookContext{painter, nullptr, painter.size(), object, nullptr,
                            tinted(graphic.color, tint), time, flat});
        painter.popClip();
    }

    // A widget turned about its local z axis (a spinning wheel) turns with its children
    // about its centre; touches still find it where it stands unturned.
    void object(const GameObject& object, const UiNode& node, Color tint) const {
        const float turn = object.transform().localEulerAngles().z;
        if (std::abs(std::remainder(turn, 360.0f)) < 1e-3f) return upright(object, node, tint);
        Rect r = onScreen(node);
        RotatedPainter turned(painter, {r.x + r.w / 2, r.y + r.h / 2}, turn);
        DrawPass{turned, sprites, looks, fit, time}.upright(object, node, tint);
    }

    // The widget and its children from `first_child` on; from a later child, the widget's
    // own pictures lie under that child and are left out.
    void upright(const GameObject& object, const UiNode& node, Color tint,
                 size_t first_child = 0) const {
        Rect r = onScreen(node);
        // A long scroll view's rows out of its viewport cost nothing to draw; their children
        // are still visited, as a child may stand out of its parent.
        if (first_child == 0 && (!clip || mayShowIn(*clip, r))) own(object, node, r, tint);
        bool clips = object.getComponent<ScrollView>() != nullptr;
        const std::optional<Rect> outer = clip;
        if (clips) {
            painter.pushClip(r);
            clip = outer ? intersection(*outer, r) : r;
        }
        const auto& children = object.transform().children();
        for (size_t i = first_child; i < children.size(); ++i) {
            const GameObject& c = children[i]->gameObject();
            if (!c.activeSelf() || c.destroyed()) continue;
            const Button* button = c.getComponent<Button>();
            bool pressed = button && button->pressed();
            this->object(c, node.child(c, pressed ? button->pressed_scale : 1.0f),
                         pressed ? tinted(tint, button->pressed_tint) : tint);
        }
        if (clips) {
            painter.popClip();
            clip = outer;
        }
    }

    // A plain opaque fill, upright, over the whole picture: nothing drawn before it shows.
    bool covers(const GameObject& object, const UiNode& node) const {
        auto* image = object.getComponent<Image>();
        // A button's picture shrinks and darkens while it is held.
        if (!image || !image->sprite.empty() || image->color.a < 1 ||
            object.getComponent<Button>() ||
            std::abs(std::remainder(object.transform().localEulerAngles().z, 360.0f)) >= 1e-3f)
            return false;
        constexpr float kSliver = 0.01f;
        Rect r = onScreen(node);
        Vec2 size = painter.size();
        return r.x <= kSliver && r.y <= kSliver && r.x + r.w >= size.x - kSliver &&
               r.y + r.h >= size.y - kSliver;
    }

    // The widget's own pictures, without its children's.
    void own(const GameObject& object, const UiNode& node, Rect r, Color tint) const {
        if (auto* image = object.getComponent<Image>()) {
            Color c = tinted(image->color, tint);
            if (image->sprite.empty())
                fillRect(painter, r, c);
            else if (const SpritePainter* sprite = sprites.find(image->sprite))
                (*sprite)(painter, r, c);
        }
        if (auto* graphic = object.getComponent<LookGraphic>()) drawLook(object, *graphic, r, tint);
        if (auto* bar = object.getComponent<Slider>()) slider(*bar, r, tint);
        if (auto* label = object.getComponent<Text>()) text(*label, node, r, tint);
    }
};

UiNode rootNode(const Canvas& canvas) {
    UiNode node;
    node.local = {0, 0, canvas.reference_size.x, canvas.reference_size.y};
    return node;
}

}  // namespace

std::optional<UiSystem::Cover> UiSystem::topCover(const std::vector<GameObject*>& roots,
                                                  Vec2 size) const {
    // Measured on a painter that draws nothing: only its size matters.
    NullPainter sized(size);
    std::optional<Cover> top;
    for (size_t i = 0; i < roots.size(); ++i) {
        const Canvas& canvas = *roots[i]->getComponent<Canvas>();
        DrawPass pass{sized, sprites_, looks_, CanvasScale::fit(canvas.reference_size, size), 0};
        UiNode node = rootNode(canvas);
        if (pass.covers(*roots[i], node)) top = Cover{i, std::nullopt};
        const auto& children = roots[i]->transform().children();
        for (size_t k = 0; k < children.size(); ++k) {
            const GameObject& c = children[k]->gameObject();
            if (c.activeSelf() && !c.destroyed() && pass.covers(c, node.child(c)))
                top = Cover{i, k};
        }
    }
    return top;
}

bool UiSystem::coversScreen(Vec2 size) const {
    return topCover(canvases(), size).has_value();
}

void UiSystem::draw(Painter& painter) const {
    std::vector<GameObject*> roots = canvases();
    std::optional<Cover> cover = topCover(roots, painter.size());
    for (size_t i = cover ? cover->canvas : 0; i < roots.size(); ++i) {
        const Canvas& canvas = *roots[i]->getComponent<Canvas>();
        DrawPass pass{painter, sprites_, looks_,
                      CanvasScale::fit(canvas.reference_size, painter.size()),
                      static_cast<float>(engine().time().time())};
        if (cover && cover->canvas == i && cover->child)
            pass.upright(*roots[i], rootNode(canvas), Color{}, *cover->child);
        else
            pass.object(*roots[i], rootNode(canvas), Color{});
    }
}

void drawCanvases(Painter& painter, Scene& scene) {
    if (const UiSystem* ui = scene.findObjectOfType<UiSystem>()) ui->draw(painter);
}

bool canvasesCoverScreen(const Scene& scene, Vec2 size) {
    const UiSystem* ui = scene.findObjectOfType<UiSystem>();
    return ui && ui->coversScreen(size);
}

}  // namespace platform
