/*
 * Records a frame's drawing calls as a flat command list, then replays them onto a painter or
 * compares them with another frame's. Each drawing call appends its points or characters to one
 * shared array, and a command that refers to them by offset and count, with a hash of its
 * arguments and its clipped bounds. clear() has to start each frame, since it empties the arrays
 * and sets the size that clipping starts from. changed() pairs two records' commands by position
 * and yields the areas that replay() then redraws one by one.
 */
#include "platform/window/frame_record.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Antialiased text edges and rounding reach a little past a shape's own box.
constexpr float kMargin = 2;

// Rectangles that lie apart give a zero side, never a negative one: {0,0,10,10} with {20,0,5,5}
// has its right edge at 10, left of x = 20, so the width becomes 0.
Rect meet(Rect a, Rect b) {
    float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    float right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    return {x, y, std::max(0.0f, right - x), std::max(0.0f, bottom - y)};
}

// An empty rectangle adds nothing, so a union can start from Rect{} without being stretched to the
// origin. {0,0,2,2} with {5,1,1,4} gives {0,0,6,5}.
Rect join(Rect a, Rect b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

// The comparisons are strict, so rectangles that only share an edge do not touch: {0,0,10,10} and
// {10,0,5,5} stay separate. An empty one touches nothing.
bool touches(Rect a, Rect b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
           a.y < b.y + b.h && b.y < a.y + a.h;
}

// Order-dependent digest of a command's arguments. changed() takes equal hashes as equal drawing
// and does not compare the content itself.
class Hash {
  public:
    // Eight bytes a step: every vertex of every frame passes through here.
    void add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        size_t i = 0;
        for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
            std::uint64_t word;
            // Copied rather than read through a cast pointer, as the bytes need not be aligned for
            // a 64-bit load.
            std::memcpy(&word, bytes + i, sizeof word);
            hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15ull;
            // Multiplying carries differences only towards the high bits; this folds them back
            // into the low half.
            hash_ ^= hash_ >> 32;
        }
        // The tail that fills no whole word: 20 bytes make two words and four single steps.
        for (; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    // Hashes the value's raw bytes, so T must have no padding, whose content could differ between
    // equal values.
    template <class T>
    void add(const T& value) {
        add(&value, sizeof(T));
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

// Fields not set by the caller keep their defaults, so Unclip and EndLayer carry hash 0 and match
// any command of their own kind.
FrameRecord::Command FrameRecord::command(Kind kind, Color color) {
    Command c;
    c.kind = kind;
    c.color = color;
    return c;
}

void FrameRecord::clear(Vec2 size) {
    size_ = size;
    commands_.clear();
    vertices_.clear();
    characters_.clear();
    clips_.clear();
}

// The innermost clip is enough here, because each one was already cut by those around it when
// pushed. A command clipped away entirely is still stored, with empty bounds, which keeps
// positions comparable between frames.
void FrameRecord::add(Command command) {
    Rect clip = clips_.empty() ? Rect{0, 0, size_.x, size_.y} : clips_.back();
    command.bounds = meet(command.bounds, clip);
    commands_.push_back(command);
}

void FrameRecord::fillTriangles(std::span<const Vec2> vertices, Color color) {
    // Nothing is recorded here, so a shape that fades to zero alpha changes the command count and
    // makes changed() return the whole picture.
    if (vertices.size() < 3 || color.a <= 0) return;
    Command c = command(Kind::Fill, color);
    // Taken before the insert below: with 300 vertices stored, six new ones get first 300 and
    // count 6.
    c.first = vertices_.size();
    c.count = vertices.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
    for (Vec2 v : vertices) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    // Corners (10,10) and (30,20) give {8,8,24,14}.
    c.bounds = {x0 - kMargin, y0 - kMargin, x1 - x0 + 2 * kMargin, y1 - y0 + 2 * kMargin};
    // The offset into the shared array and the clip are left out: the first does not alter the
    // picture, and a changed clip shows in its own command.
    Hash h;
    h.add(color);
    h.add(vertices.data(), vertices.size_bytes());
    c.hash = h.value();
    add(c);
}

void FrameRecord::drawText(std::string_view text, Vec2 anchor, float pixel_height, Color color,
                           TextAlign align) {
    if (text.empty() || pixel_height <= 0 || color.a <= 0) return;
    Command c = command(Kind::Text, color);
    c.first = characters_.size();
    c.count = text.size();
    characters_.append(text);
    c.anchor = anchor;
    c.height = pixel_height;
    c.align = align;
    Vec2 extent = measure_.measureText(text, pixel_height);
    // The left edge of the text: with an extent of 80 and an anchor at 270 it is 230 centred, 190
    // right-aligned and 270 left-aligned.
    float x = align == TextAlign::Center  ? anchor.x - extent.x / 2
              : align == TextAlign::Right ? anchor.x - extent.x
                                          : anchor.x;
    c.bounds = {x - kMargin, anchor.y - kMargin, extent.x + 2 * kMargin,
                std::max(extent.y, pixel_height) + 2 * kMargin};
    Hash h;
    h.add(text.data(), text.size());
    h.add(anchor);
    h.add(pixel_height);
    h.add(color);
    h.add(align);
    c.hash = h.value();
    add(c);
}

void FrameRecord::pushClip(Rect clip) {
    Command c = command(Kind::Clip, Color{});
    c.rect = clip;
    Hash h;
    h.add(clip);
    c.hash = h.value();
    c.bounds = {0, 0, size_.x, size_.y};
    // Added before the new clip is pushed, so that the command is bounded by the outer clips
    // alone.
    add(c);
    // The stack holds the clip cut down by the outer one, while the command keeps the rectangle as
    // given for replay().
    clips_.push_back(meet(clip, clips_.empty() ? Rect{0, 0, size_.x, size_.y} : clips_.back()));
}

void FrameRecord::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    add(command(Kind::Unclip, Color{}));
}

// Pushes one full-size clip that endLayer() takes off again, so clips pushed inside the layer must
// be popped before it ends.
void FrameRecord::beginLayer(std::uint64_t key, Color background) {
    Command c = command(Kind::BeginLayer, background);
    c.key = key;
    Hash h;
    h.add(key);
    h.add(background);
    c.hash = h.value();
    c.bounds = {0, 0, size_.x, size_.y};
    add(c);
    // Inside a layer none of the picture's clips hold.
    clips_.push_back({0, 0, size_.x, size_.y});
}

void FrameRecord::endLayer() {
    if (!clips_.empty()) clips_.pop_back();
    add(command(Kind::EndLayer, Color{}));
}

void FrameRecord::replay(Painter& painter, Rect area) const {
    // Shapes reaching into the area are drawn whole, so this clip keeps them from painting outside
    // it.
    painter.pushClip(area);
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        switch (c.kind) {
            case Kind::Fill:
                if (touches(c.bounds, area))
                    painter.fillTriangles(std::span(vertices_).subspan(c.first, c.count), c.color);
                break;
            case Kind::Text:
                if (touches(c.bounds, area))
                    painter.drawText(std::string_view(characters_).substr(c.first, c.count),
                                     c.anchor, c.height, c.color, c.align);
                break;
            case Kind::Clip:
                // Clips are replayed even when they miss the area, to keep pushes and pops paired
                // on the painter.
                painter.pushClip(c.rect);
                break;
            case Kind::Unclip:
                painter.popClip();
                break;
            case Kind::BeginLayer: {
                // The painter's kept picture, or the whole content drawn into a new one.
                size_t depth = 1, end = i + 1;
                // Counts nested layers to stop one past the matching EndLayer: a layer from
                // command 4 to 9 gives end 10, and setting i to 9 lets the outer loop go on at 10.
                for (; end < commands_.size() && depth > 0; ++end) {
                    if (commands_[end].kind == Kind::BeginLayer) ++depth;
                    if (commands_[end].kind == Kind::EndLayer) --depth;
                }
                if (painter.drawLayer(c.key)) {
                    i = end - 1;
                    break;
                }
                painter.beginLayer(c.key, c.color);
                // No test against the area here: the painter keeps this picture for later replays,
                // which may need other parts of it.
                for (size_t k = i + 1; k + 1 < end; ++k) {
                    const Command& inner = commands_[k];
                    if (inner.kind == Kind::Fill)
                        painter.fillTriangles(
                            std::span(vertices_).subspan(inner.first, inner.count), inner.color);
                    else if (inner.kind == Kind::Text)
                        painter.drawText(
                            std::string_view(characters_).substr(inner.first, inner.count),
                            inner.anchor, inner.height, inner.color, inner.align);
                    else if (inner.kind == Kind::Clip)
                        painter.pushClip(inner.rect);
                    else if (inner.kind == Kind::Unclip)
                        painter.popClip();
                }
                painter.endLayer();
                i = end - 1;
                break;
            }
            case Kind::EndLayer:
                break;
        }
    }
    painter.popClip();
}

std::vector<Rect> FrameRecord::changed(const FrameRecord& before, const FrameRecord& now) {
    const Rect whole{0, 0, now.size_.x, now.size_.y};
    // Commands are compared by position, so one extra command would pair up all those after it
    // wrongly.
    if (before.size_.x != now.size_.x || before.size_.y != now.size_.y ||
        before.commands_.size() != now.commands_.size())
        return {whole};
    std::vector<Rect> areas;
    auto mark = [&](Rect r) {
        r = meet(r, whole);
        if (r.w <= 0 || r.h <= 0) return;
        // Overlapping areas become one, which may then overlap another.
        for (size_t k = 0; k < areas.size();) {
            if (touches(areas[k], r)) {
                r = join(r, areas[k]);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(k));
                // The grown rectangle may now reach areas already passed. With {0,0,10,10} and
                // {20,0,10,10} stored, {8,0,15,10} first grows to {0,0,23,10}, then to
                // {0,0,30,10}.
                k = 0;
            } else {
                ++k;
            }
        }
        areas.push_back(r);
    };
    for (size_t i = 0; i < now.commands_.size(); ++i) {
        const Command& a = before.commands_[i];
        const Command& b = now.commands_[i];
        if (a.kind == b.kind && a.hash == b.hash) continue;
        // A changed clip or layer affects other commands whose own hashes stay the same, so no
        // smaller area can be told from it.
        if (a.kind != b.kind || (a.kind != Kind::Fill && a.kind != Kind::Text)) return {whole};
        // Both places count: the old one has to be wiped and the new one drawn.
        mark(a.bounds);
        mark(b.bounds);
    }
    // Past a handful, drawing the picture's commands once per area costs more than it saves.
    constexpr size_t kMostAreas = 8;
    if (areas.size() > kMostAreas) {
        Rect all{};
        for (Rect r : areas) all = join(all, r);
        return {all};
    }
    return areas;
}

}  // namespace platform
