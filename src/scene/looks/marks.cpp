/*
 * Links a car number to its shape and colour. The number is read from the end of a name, and the
 * colour comes from the car's route line material, so mark and line cannot drift apart.
 */
#include "scene/looks/marks.h"

#include <charconv>
#include <string>

#include "scene/materials.h"

namespace game::scene::looks {

namespace {

void markShape(const Sketch& s, int car, Vec2 c, float r, Color color) {
    switch (car) {
        case 1:
            s.polygon({{c.x, c.y + r},
                       {c.x - r * 0.95f, c.y - r * 0.7f},
                       {c.x + r * 0.95f, c.y - r * 0.7f}},
                      color);
            break;
        case 2:
            s.rect(c, {r * 0.8f, r * 0.8f}, color);
            break;
        case 3:
            s.polygon({{c.x, c.y + r}, {c.x - r, c.y}, {c.x, c.y - r}, {c.x + r, c.y}}, color);
            break;
        default:
            s.circle(c, r * 0.85f, color);
    }
}

}  // namespace

// The same shape is drawn twice, dark then smaller in full colour, which leaves a dark outline.
// The triangle's lower corners lie about 1.18 r out, so at 0.78 they reach 0.92 of the badge
// radius and stay on it.
void drawPairMark(const Sketch& sketch, int car, Vec2 centre, float size, Color color) {
    sketch.circle(centre, size, Color{1, 1, 1, 0.92f});
    markShape(sketch, car, centre, size * 0.78f, shade(color, 0.55f));
    markShape(sketch, car, centre, size * 0.56f, color);
}

// The whole tail must parse: "car_2b" stops at the b and gives -1, as do an empty tail and a
// number too large for int.
int trailingIndex(std::string_view text) {
    auto cut = text.rfind('_');
    if (cut == std::string_view::npos) return -1;
    int value = -1;
    auto digits = text.substr(cut + 1);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc{} && end == digits.data() + digits.size() ? value : -1;
}

Color carColor(int car) {
    return material("line_" + std::to_string(car < 0 ? 0 : car)).color;
}

}  // namespace game::scene::looks
