/*
 * Walks the object tree for a camera and for enabled renderers, sorts the renderers, and draws
 * them as lines or through registered looks. The leading run of still renderers goes through the
 * painter's layer calls under a hash of its inputs, so it is redrawn only when the painter has no
 * picture for that hash. The overlay comes last and runs even without a camera. render() wraps all
 * this in a frame, while draw() expects a painter that is ready for use.
 */
#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/painter_shapes.h"
#include "platform/render/particle_effect.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {

struct DrawItem {
    const Renderer* renderer;
    int order;
    float height;
};

bool shown(const GameObject& object) {
    return !object.destroyed() && object.activeInHierarchy();
}

// Depth first, parents before children, skipping inactive branches.
template <class F>
void forEachShown(const Scene& scene, F&& visit) {
    std::vector<const GameObject*> stack;
    auto roots = scene.roots();
    // The stack hands back the last item pushed, so roots and children go on in reverse to be
    // visited in their own order.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        const GameObject* object = stack.back();
        stack.pop_back();
        // Children are pushed only after this test, so a hidden object hides its whole branch.
        if (!shown(*object)) continue;
        visit(*object);
        const auto& children = object->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
}

std::vector<DrawItem> collect(const Scene& scene) {
    std::vector<DrawItem> items;
    forEachShown(scene, [&](const GameObject& object) {
        for (const Renderer* r : object.getComponents<Renderer>()) {
            if (!r->enabled()) continue;
            // A particle effect shows only while it plays.
            if (auto* effect = object.getComponent<ParticleEffect>())
                if (!effect->isPlaying() || !effect->enabled()) continue;
            items.push_back({r, r->sorting_order, object.transform().position().y});
        }
    });
    // Sorting order decides first: order 1 at height 0 is drawn after order 0 at height 5. The
    // stable sort leaves full ties in tree order, so they do not swap places between frames.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.order != b.order ? a.order < b.order : a.height < b.height;
    });
    return items;
}

// The texture name wins over the material's own name. The result is null without a material, and
// otherwise points into the material, so it must not outlive it.
const std::string* lookName(const Renderer& renderer) {
    if (!renderer.material) return nullptr;
    const Material& m = *renderer.material;
    return m.main_texture.empty() ? &m.name : &m.main_texture;
}

// FNV-1a over the bytes of everything a still picture is drawn from.
class KeyHash {
  public:
    // Copies the raw bytes, so `T` must be trivially copyable; any padding inside it would enter
    // the hash too.
    template <class T>
    void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 1099511628211ull;
    }
    void add(const std::string& text) {
        for (char c : text) add(c);
        // The length marks where a text ends, so "ab" then "c" feeds different bytes from "a" then
        // "bc".
        add(text.size());
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

void addPose(KeyHash& key, const Transform& t) {
    key.add(t.position());
    key.add(t.rotation());
    key.add(t.lossyScale());
}

// The key of the still pictures drawn first: what they are, where, in what colour, seen
// through which camera onto how large a picture.
std::uint64_t stillKey(std::span<const DrawItem> items, const Camera& camera, Vec2 screen) {
    // The frame time that looks receive is not hashed, so a look that moves with time must not be
    // used by a renderer marked still.
    KeyHash key;
    key.add(screen);
    addPose(key, camera.transform());
    key.add(camera.orthographic);
    key.add(camera.orthographic_size);
    key.add(camera.field_of_view);
    key.add(camera.viewport);
    for (const DrawItem& item : items) {
        const Renderer& r = *item.renderer;
        // The renderer's address is hashed as well, so another renderer with the same pose and
        // material gives a different key.
        key.add(&r);
        addPose(key, r.gameObject().transform());
        key.add(r.material);
        if (r.material) {
            key.add(r.material->color);
            key.add(*lookName(r));
        }
    }
    return key.value();
}

}  // namespace

const Camera* findActiveCamera(const Scene& scene) {
    const Camera* found = nullptr;
    forEachShown(scene, [&](const GameObject& object) {
        // The walk cannot be cut short, so later objects are passed over once a camera is found.
        if (found) return;
        if (auto* camera = object.getComponent<Camera>(); camera && camera->enabled())
            found = camera;
    });
    return found;
}

void SceneRenderer::render(Scene& scene) {
    Painter& painter = target_.beginFrame(kClearColor);
    draw(scene, painter);
    target_.present();
}

void SceneRenderer::draw(Scene& scene, Painter& painter) const {
    Vec2 screen = painter.size();
    float time = static_cast<float>(scene.engine().time().time());
    const Camera* camera = findActiveCamera(scene);
    // A true answer from `cover_` skips sorting and drawing the world, but the overlay below still
    // runs.
    if (camera && !(cover_ && cover_(scene, screen))) {
        std::vector<DrawItem> items = collect(scene);
        auto drawItems = [&](std::span<const DrawItem> some) {
            for (const DrawItem& item : some) {
                const Renderer& r = *item.renderer;
                // Lines are taken out before the look is searched for, so they need neither a
                // registered look nor a material.
                if (auto* line = dynamic_cast<const LineRenderer*>(&r)) {
                    drawLine(painter, *camera, *line);
                    continue;
                }
                const std::string* name = lookName(r);
                const LookPainter* look = name ? looks_.find(*name) : nullptr;
                // A look is found only by name, and a name exists only with a material, so
                // `r.material` is not null below.
                if (!look) continue;
                (*look)(LookContext{painter, camera, screen, r.gameObject(), &r, r.material->color,
                                    time});
            }
        };
        // Only the unbroken run at the front counts: for still, still, moving, still the first two
        // are kept. The last must be drawn over the moving one, so it is drawn every frame.
        size_t still = 0;
        while (still < items.size() && items[still].renderer->still) ++still;
        std::span<const DrawItem> kept(items.data(), still);
        if (still > 0) {
            std::uint64_t key = stillKey(kept, *camera, screen);
            if (!painter.drawLayer(key)) {
                painter.beginLayer(key, kClearColor);
                drawItems(kept);
                painter.endLayer();
            }
        }
        drawItems(std::span<const DrawItem>(items).subspan(still));
    }
    if (overlay_) overlay_(painter, scene);
}

void SceneRenderer::drawLine(Painter& painter, const Camera& camera,
                             const LineRenderer& line) const {
    if (line.positions().empty()) return;
    Vec2 screen = painter.size();
    std::vector<Vec2> points;
    points.reserve(line.positions().size());
    for (Vec3 p : line.positions()) {
        Vec3 s = camera.worldToScreenPoint(p, screen);
        // The camera's screen points grow upwards and the painter's grow downwards, so y is
        // flipped.
        points.push_back({s.x, screen.y - s.y});
    }
    // The width is in world units, measured across the view where the line starts.
    Vec3 start = line.positions().front();
    Vec3 side = camera.worldToScreenPoint(start + camera.transform().right(), screen);
    Vec3 at = camera.worldToScreenPoint(start, screen);
    // The distance on screen between the start and a point one unit to the camera's right: if that
    // is 50 pixels, a line width of 0.1 becomes 5 pixels. Both points are unflipped, which does
    // not change the distance.
    float pixels_per_unit = Vec2{side.x - at.x, side.y - at.y}.length();
    Color color = line.material ? line.material->color : Color{};
    strokePolyline(painter, points, line.width * pixels_per_unit, color);
}

}  // namespace platform
