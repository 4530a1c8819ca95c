// The five minigame maps, painted prop by prop. A baby hides behind one prop per rank; the
// same prop stands elsewhere on the map more than once, so the eye cannot just look for it.
#include "scene/minigame_maps.h"

#include <cmath>
#include <functional>

#include "platform/render/painter_shapes.h"
#include "platform/ui/sprites.h"
#include "scene/minigame_art.h"

namespace game::scene {

using namespace art;

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kLeaf = Color::rgb(70, 160, 80);
const Color kLeafDark = Color::rgb(50, 130, 70);

// A baby of `size` centred at `baby` behind its prop: the touch target takes the baby and
// a little round it.
HidingPlace peek(Vec2 baby, float size, platform::Rect cover, void (*prop)(const Pen&)) {
    // The touch target and the picture share one centre: a baby of 62 gets a target of 88 by 84.
    // The prop is a plain function pointer, so a lambda given here cannot capture anything and has
    // to carry its own coordinates.
    return {baby, {size + 26, size + 22}, baby, size, cover, prop};
}

// A window of the market street with its box of flowers.
void windowBox(const Pen& p, Vec2 at, Color wall, Color flower) {
    // Here `at` is the top left of the pane, not a foot. The box starts 2 units above the pane's
    // lower edge and the flowers stand on its rim.
    p.rect(at, {36, 50}, Color::rgb(90, 120, 160));
    p.rect({at.x + 16, at.y}, {4, 50}, shade(wall, 0.7f));
    p.rect({at.x - 4, at.y + 48}, {44, 10}, Color::rgb(170, 110, 60));
    flowers(p, {at.x + 18, at.y + 48}, 0.45f, flower);
}

// Fills from the top down to `bottom` with flat bands that step from one colour towards the other.
// The last band uses t = 7/8, so `low` itself is not quite reached.
void sky(const Pen& p, float bottom, Color top, Color low) {
    constexpr int kBands = 8;
    for (int i = 0; i < kBands; ++i) {
        float t = static_cast<float>(i) / kBands;
        // The extra unit makes each band run under the next, which hides hairline gaps after
        // scaling: with a bottom of 300, bands start 37.5 apart and are 38.5 high.
        p.rect({0, bottom * t}, {540, bottom / kBands + 1}, mix(top, low, t));
    }
}

void cloud(const Pen& p, Vec2 c, float s) {
    p.circle({c.x - 30 * s, c.y}, 22 * s, kWhite);
    p.circle({c.x + 28 * s, c.y + 2 * s}, 20 * s, kWhite);
    p.circle({c.x, c.y - 12 * s}, 28 * s, kWhite);
    // Squares off the underside: it fills the space between the outer puffs down to 22, where both
    // of them end.
    p.rect({c.x - 30 * s, c.y}, {58 * s, 22 * s}, kWhite);
}

// Painted from far to near, as later shapes cover earlier ones: sky, hills, lawn, path, pond, then
// props. The hiding props are not drawn here; they come from the map's places, after the scenery.
void park(const Pen& p) {
    sky(p, 300, Color::rgb(120, 190, 240), Color::rgb(200, 232, 250));
    cloud(p, {110, 90}, 1.1f);
    cloud(p, {400, 150}, 0.8f);
    p.ellipse({120, 330}, {260, 80}, Color::rgb(120, 190, 100));
    p.ellipse({440, 320}, {240, 70}, Color::rgb(110, 180, 95));
    // Cuts off the lower parts of the hill ellipses, so that they read as a horizon.
    p.rect({0, 320}, {540, 640}, Color::rgb(130, 200, 100));
    // Mown stripes and the winding path.
    for (int i = 0; i < 6; ++i)
        p.rect({0, 360 + 110 * static_cast<float>(i)}, {540, 50}, Color::rgb(138, 206, 108));
    // The first point lies left of the map so that the path's end is clipped away. The narrow line
    // along the middle repeats the same points, and both lists have to change together.
    p.line({{-20, 930}, {140, 860}, {300, 800}, {250, 660}, {120, 560}, {200, 430}, {330, 380}}, 70,
           Color::rgb(236, 214, 170));
    p.line({{-20, 930}, {140, 860}, {300, 800}, {250, 660}, {120, 560}, {200, 430}, {330, 380}}, 6,
           Color::rgb(220, 196, 150));
    // The pond with its ducks.
    p.ellipse({400, 560}, {120, 58}, Color::rgb(90, 170, 220));
    // Smaller and 8 units higher than the darker ellipse, which leaves a wider bank along the near
    // side.
    p.ellipse({400, 552}, {100, 42}, Color::rgb(120, 196, 236));
    duck(p, {370, 556}, 1);
    duck(p, {430, 570}, 0.8f);
    tree(p, {60, 360}, 0.9f, kLeafDark);
    tree(p, {300, 330}, 0.7f, kLeafDark);
    flowers(p, {440, 660}, 1, Color::rgb(240, 110, 150));
    flowers(p, {70, 640}, 1, Color::rgb(250, 200, 60));
    flowers(p, {200, 760}, 0.9f, Color::rgb(180, 120, 230));
    bench(p, {250, 520}, 0.8f);
    // These bushes have the size and colour of the one a baby hides behind at {110, 512}, so that
    // bush gives nothing away. Changing either side alone would break the likeness.
    for (Vec2 b : {Vec2{200, 600}, Vec2{480, 470}, Vec2{40, 760}, Vec2{330, 640}, Vec2{500, 860}})
        bush(p, b, 0.9f, kLeaf);
    balloon(p, {480, 220}, 1, Color::rgb(240, 80, 90));
    balloon(p, {500, 230}, 0.9f, Color::rgb(250, 200, 50));
    teddy(p, {150, 820}, 0.8f, Color::rgb(190, 130, 80));
}

// The wall ends and the floor begins at y = 580, so toys standing against the wall use that as
// their foot.
void toyRoom(const Pen& p) {
    p.rect({0, 0}, {540, 580}, Color::rgb(250, 226, 214));
    for (int i = 0; i < 14; ++i)
        p.rect({20 + 40 * static_cast<float>(i), 0}, {14, 580}, Color::rgb(246, 210, 200));
    // Window with the sky.
    p.roundRect({60, 120}, {170, 150}, 10, Color::rgb(255, 255, 255));
    p.rect({72, 132}, {146, 126}, Color::rgb(150, 210, 250));
    cloud(p, {130, 180}, 0.5f);
    p.rect({141, 132}, {8, 126}, kWhite);
    p.rect({72, 191}, {146, 8}, kWhite);
    // Shelves of dolls and bears: the baby sits among them.
    for (float y : {280.0f, 440.0f}) {
        p.rect({290, y}, {230, 14}, Color::rgb(170, 110, 60));
        p.rect({290, y + 14}, {230, 6}, Color::rgb(130, 80, 40));
    }
    // The upper row leaves room around x = 382 for the small block that hides a baby there, drawn
    // later with the hiding places.
    doll(p, {320, 280}, 1, Color::rgb(240, 120, 160));
    teddy(p, {440, 280}, 1, Color::rgb(190, 130, 80));
    doll(p, {490, 280}, 0.9f, Color::rgb(120, 170, 240));
    teddy(p, {320, 440}, 0.9f, Color::rgb(230, 200, 150));
    doll(p, {380, 440}, 1, Color::rgb(250, 200, 60));
    block(p, {440, 440}, 0.8f, Color::rgb(90, 190, 120));
    doll(p, {490, 440}, 0.9f, Color::rgb(180, 120, 230));
    p.rect({0, 580}, {540, 380}, Color::rgb(210, 160, 110));
    for (int i = 0; i < 8; ++i)
        p.rect({0, 600 + 48 * static_cast<float>(i)}, {540, 3}, Color::rgb(180, 130, 90));
    p.ellipse({290, 760}, {230, 110}, Color::rgb(130, 190, 230));
    p.ellipse({290, 760}, {190, 86}, Color::rgb(160, 210, 240));
    ball(p, {290, 700}, 1, Color::rgb(240, 80, 90), Color::rgb(250, 250, 250));
    ball(p, {80, 880}, 0.8f, Color::rgb(80, 170, 240), Color::rgb(250, 220, 60));
    // The same colour and size as the pair of blocks that hide a baby near {422, 690}.
    for (Vec2 b : {Vec2{500, 830}, Vec2{120, 600}, Vec2{60, 700}})
        block(p, b, 1, Color::rgb(240, 160, 60));
    block(p, {370, 830}, 1, Color::rgb(90, 190, 120));
    teddy(p, {250, 580}, 1.1f, Color::rgb(160, 100, 70));
    doll(p, {40, 620}, 1, Color::rgb(240, 120, 160));
}

void beach(const Pen& p) {
    sky(p, 300, Color::rgb(90, 180, 240), Color::rgb(210, 236, 250));
    p.circle({440, 100}, 46, Color::rgb(255, 220, 90));
    cloud(p, {140, 120}, 0.9f);
    p.rect({0, 300}, {540, 240}, Color::rgb(40, 150, 210));
    for (int i = 0; i < 5; ++i) {
        float y = 330 + 44 * static_cast<float>(i);
        std::vector<Vec2> wave;
        // Nineteen points 30 apart run from edge to edge. A phase step of 1.3 gives a wave about
        // 145 units long, and adding the row number shifts each row so the crests do not line up.
        for (int k = 0; k <= 18; ++k)
            wave.push_back(
                {30.0f * static_cast<float>(k),
                 y + 6 * std::sin(static_cast<float>(k) * 1.3f + static_cast<float>(i))});
        p.line(wave, 4, Color::rgb(120, 200, 240));
    }
    // Surf made by covering: the sand drawn next hides most of this white ellipse and leaves a
    // rim, 20 units wide at the middle. The ellipses also close the strip between the sea's end at
    // 540 and the sand's start at 560.
    p.ellipse({270, 560}, {400, 60}, Color::rgb(250, 250, 250));
    p.rect({0, 560}, {540, 400}, Color::rgb(246, 218, 160));
    p.ellipse({270, 556}, {420, 36}, Color::rgb(246, 218, 160));
    palm(p, {40, 640}, 1);
    rock(p, {80, 540}, 0.8f);
    rock(p, {300, 540}, 0.6f);
    umbrella(p, {300, 690}, 1, Color::rgb(240, 90, 90), kWhite);
    umbrella(p, {470, 820}, 0.9f, Color::rgb(250, 190, 40), Color::rgb(60, 170, 120));
    sandcastle(p, {430, 690}, 0.7f);
    for (Vec2 b : {Vec2{90, 860}, Vec2{380, 900}, Vec2{200, 770}})
        ball(p, b, 1.1f, Color::rgb(240, 80, 90), Color::rgb(250, 220, 60));
    for (Vec2 s : {Vec2{60, 740}, Vec2{350, 620}, Vec2{500, 930}, Vec2{240, 900}, Vec2{150, 940}})
        shell(p, s, 1, Color::rgb(250, 170, 160));
}

// Four house fronts, each 135 wide, fill the width of 540, and the paving is laid over the area
// below y = 560.
void market(const Pen& p) {
    sky(p, 220, Color::rgb(150, 200, 240), Color::rgb(230, 240, 250));
    const Color walls[] = {Color::rgb(240, 190, 140), Color::rgb(200, 150, 190),
                           Color::rgb(150, 190, 210), Color::rgb(240, 220, 140)};
    const Color awnings[] = {Color::rgb(230, 70, 70), Color::rgb(60, 160, 110),
                             Color::rgb(60, 120, 210), Color::rgb(240, 150, 40)};
    for (int i = 0; i < 4; ++i) {
        float x = 135 * static_cast<float>(i);
        // Roofs alternate between 140 and 170. The windows are placed from this value, so they
        // move with it.
        float top = 140 + 30 * static_cast<float>(i % 2);
        p.rect({x, top}, {135, 560 - top}, walls[i]);
        p.rect({x, top - 12}, {135, 14}, shade(walls[i], 0.8f));
        // Two rows of two windows, with flowers in the next house's awning colour; the last house
        // wraps round to the first. The third house's lower right window lands at {350, 280}, and
        // a hiding place redraws exactly that window, so its position and colours there have to
        // follow changes made here.
        for (float wy : {top + 40, top + 140})
            for (float wx : {x + 20, x + 80})
                windowBox(p, {wx, wy}, walls[i], awnings[(i + 1) % 4]);
        // Five points of 27 units add up to the house's 135. They start at 440 and the awning,
        // drawn afterwards down to 442, covers their upper edge.
        for (int k = 0; k < 5; ++k)
            p.poly({{x + 27 * static_cast<float>(k), 440},
                    {x + 27 * static_cast<float>(k + 1), 440},
                    {x + 27 * static_cast<float>(k) + 13.5f, 476}},
                   k % 2 ? kWhite : awnings[i]);
        p.rect({x, 420}, {135, 22}, awnings[i]);
        p.roundRect({x + 40, 490}, {54, 70}, 6, Color::rgb(110, 70, 50));
    }
    p.rect({0, 560}, {540, 400}, Color::rgb(200, 196, 190));
    // Odd rows move by 40, half the 80-unit pitch, so the joints are staggered like brickwork.
    // Stones are 76 by 46 on a grid of 80 by 50, which leaves 4-unit gaps.
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 7; ++col)
            p.roundRect({static_cast<float>(col) * 80 + (row % 2 ? 40 : 0) - 40,
                         570 + 50 * static_cast<float>(row)},
                        {76, 46}, 6, Color::rgb(214, 210, 204));
    // The stalls along the street.
    crate(p, {225, 640}, 1, Color::rgb(250, 200, 50));
    crate(p, {330, 640}, 1, Color::rgb(120, 200, 80));
    crate(p, {280, 880}, 0.9f, Color::rgb(240, 140, 40));
    crate(p, {420, 890}, 0.9f, Color::rgb(240, 90, 60));
    barrel(p, {500, 640}, 0.9f);
    barrel(p, {40, 800}, 1);
    lamp(p, {30, 590}, 1);
    lamp(p, {400, 600}, 1);
    balloon(p, {180, 560}, 1, Color::rgb(240, 80, 90));
}

void snowVillage(const Pen& p) {
    sky(p, 320, Color::rgb(40, 50, 110), Color::rgb(140, 130, 200));
    for (int i = 0; i < 22; ++i) {
        // Fractional parts of these multiples scatter the stars without a random source, so the
        // sky is the same on each redraw. For i = 2 they are 0.236 and 0.828, which puts the star
        // at about {127, 217}.
        float a = std::fmod(static_cast<float>(i) * 0.618f, 1.0f);
        float b = std::fmod(static_cast<float>(i) * 0.414f, 1.0f);
        p.circle({540 * a, 250 * b + 10}, 2, kWhite);
    }
    p.circle({430, 90}, 36, Color::rgb(250, 246, 220));
    // Turns the full moon into a crescent by covering it with a disc close to the sky's colour at
    // that height. The sky is about (65, 70, 132) there, so changing its gradient would make this
    // disc show.
    p.circle({446, 80}, 30, Color::rgb(60, 70, 130));
    p.ellipse({130, 340}, {280, 90}, Color::rgb(220, 230, 248));
    p.ellipse({440, 330}, {260, 80}, Color::rgb(230, 238, 250));
    p.rect({0, 330}, {540, 630}, Color::rgb(240, 246, 255));
    cottage(p, {120, 470}, 1, Color::rgb(230, 180, 120), true);
    cottage(p, {420, 480}, 1.1f, Color::rgb(200, 130, 110), true);
    cottage(p, {280, 400}, 0.7f, Color::rgb(160, 180, 210), true);
    // These share the size and snow of the pine that hides a baby at {170, 500}.
    for (Vec2 t : {Vec2{30, 520}, Vec2{510, 560}, Vec2{300, 560}, Vec2{240, 720}})
        pine(p, t, 0.9f, true);
    p.line({{0, 640}, {180, 600}, {400, 660}, {540, 620}}, 30, Color::rgb(220, 230, 248));
    snowman(p, {90, 680}, 0.9f, Color::rgb(60, 140, 220));
    snowman(p, {470, 900}, 0.8f, Color::rgb(60, 170, 90));
    // Full-size drifts, like the one a baby hides behind at {100, 826}.
    for (Vec2 d : {Vec2{300, 850}, Vec2{200, 640}, Vec2{450, 600}}) snowdrift(p, d, 1);
    // A sled left by the path.
    p.roundRect({400, 770}, {110, 22}, 8, Color::rgb(200, 60, 60));
    p.line({{396, 802}, {520, 802}, {530, 790}}, 5, Color::rgb(90, 60, 40));
}

// A map: its scenery, then the props its babies hide behind.
platform::SpritePainter picture(void (*scenery)(const Pen&), const MinigameMap& map) {
    // The map is captured by reference, so it must outlive the returned painter; the static table
    // in minigameMaps does. The tint is ignored, as the scene brings its own colours.
    return [scenery, &map](platform::Painter& painter, platform::Rect r, Color) {
        Pen p(painter, r, kMapSize);
        scenery(p);
        // Props go over the scenery but no baby is drawn here. The map thus shows each prop whole,
        // and a cover sprite repeats part of it.
        for (const HidingPlace& h : map.places) h.prop(p);
    };
}

// The part of a hiding place's prop in front of the baby, in the map's own coordinates.
platform::SpritePainter cover(const HidingPlace& h) {
    // Holds a reference to the place, with the same need for it to outlive the painter.
    return [&h](platform::Painter& painter, platform::Rect r, Color) {
        // The cover rectangle serves as both design size and origin, so the prop keeps its map
        // coordinates and the clip trims it. For the park's bush, drawn at 108 by 42, point {56,
        // 474} lands at the top left and the foot {110, 512} at {54, 38}. A rectangle of other
        // proportions would scale the piece to cover it and crop the rest.
        Pen p(painter, r, {h.cover.w, h.cover.h}, {h.cover.x, h.cover.y});
        h.prop(p);
    };
}

// Draws a five-pointed star from ten rim points 36 degrees apart, alternating between the outer
// radius and 0.45 of it.
void star(platform::Painter& painter, Vec2 c, float outer, Color color) {
    std::vector<Vec2> rim;
    for (int i = 0; i < 10; ++i) {
        // Starts at minus 90 degrees, which is straight up with y growing downwards, so the first
        // point is a spike.
        float a = -1.5707963f + 3.1415926f * static_cast<float>(i) / 5;
        float r = i % 2 == 0 ? outer : outer * 0.45f;
        rim.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    std::vector<Vec2> triangles;
    // A star is concave, so it is built as a fan of ten triangles round its centre. The modulo
    // joins the last rim point back to the first; without it the final triangle would read past
    // the end.
    for (size_t i = 0; i < rim.size(); ++i) {
        triangles.push_back(c);
        triangles.push_back(rim[i]);
        triangles.push_back(rim[(i + 1) % rim.size()]);
    }
    painter.fillTriangles(triangles, color);
}

}  // namespace

// Builds names such as "mg_map_park_cover_0". The rank is the place's position in its map's list,
// so reordering the places changes which prop a name stands for.
std::string coverSprite(const MinigameMap& map, int rank) {
    return map.sprite + "_cover_" + std::to_string(rank);
}

const std::array<MinigameMap, 5>& minigameMaps() {
    // Built on the first call and kept until the program ends. The sprite painters hold references
    // into this table, so it has to stay static and must not be returned by value to them.
    static const std::array<MinigameMap, 5> maps = {{
        {"Park",
         "mg_map_park",
         {peek({112, 474}, 62, {56, 474, 108, 42},
               [](const Pen& p) {
                   // The cover starts at y = 474, the baby's own centre, so the upper half of the
                   // baby stays in view above the redrawn leaves.
                   bush(p, {110, 512}, 0.9f, kLeaf);
               }),
          peek({420, 690}, 60, {334, 690, 132, 54},
               [](const Pen& p) {
                   bench(p, {400, 742}, 1);
               }),
          peek({470, 258}, 46, {398, 262, 116, 70},
               [](const Pen& p) {
                   tree(p, {450, 370}, 1.1f, kLeaf);
               })}},
        {"Toy room",
         "mg_map_toys",
         {peek({160, 668}, 64, {78, 670, 144, 78},
               [](const Pen& p) {
                   toyBox(p, {150, 745}, 1);
               }),
          peek({382, 252}, 54, {364, 254, 36, 30},
               [](const Pen& p) {
                   // At size 0.6 the block is about 26 wide, narrower than the baby's 54, so the
                   // baby shows on both sides as well as above.
                   block(p, {382, 282}, 0.6f, Color::rgb(250, 120, 120));
               }),
          peek({422, 656}, 58, {376, 658, 92, 34},
               [](const Pen& p) {
                   // The blocks stand 44 apart, exactly their width, so they meet at x = 422,
                   // right in front of the baby's centre.
                   block(p, {400, 690}, 1, Color::rgb(240, 160, 60));
                   block(p, {444, 690}, 1, Color::rgb(240, 160, 60));
               })}},
        {"Beach",
         "mg_map_beach",
         {peek({118, 606}, 56, {98, 608, 124, 74},
               [](const Pen& p) {
                   sandcastle(p, {160, 680}, 1);
               }),
          peek({482, 528}, 52, {424, 530, 92, 32},
               [](const Pen& p) {
                   rock(p, {470, 560}, 1);
               }),
          peek({336, 690}, 58, {248, 692, 124, 52},
               [](const Pen& p) {
                   // Six strips of 20 run from 250 to 370, and the cover of 248 to 372 leaves a
                   // small margin round them. Changing the number of strips means widening the
                   // cover too.
                   for (int i = 0; i < 6; ++i)
                       p.rect({250 + 20 * static_cast<float>(i), 694}, {20, 48},
                              i % 2 ? kWhite : Color::rgb(90, 160, 230));
                   p.rect({250, 740}, {120, 4}, Color::rgb(120, 90, 60));
               })}},
        {"Market street",
         "mg_map_market",
         {peek({122, 590}, 56, {70, 594, 100, 48},
               [](const Pen& p) {
                   crate(p, {120, 640}, 1, Color::rgb(240, 90, 60));
               }),
          peek({470, 672}, 56, {428, 678, 64, 84},
               [](const Pen& p) {
                   barrel(p, {460, 760}, 1);
               }),
          peek({368, 308}, 44, {340, 310, 56, 30},
               [](const Pen& p) {
                   // Repeats a window the street already has, at the same place and in the same
                   // colours, so the map looks unchanged while the cover can still redraw it over
                   // the baby.
                   windowBox(p, {350, 280}, Color::rgb(150, 190, 210), Color::rgb(240, 150, 40));
               })}},
        {"Snowy village",
         "mg_map_snow",
         {peek({404, 688}, 56, {340, 600, 80, 124},
               [](const Pen& p) {
                   // Here the baby peeks out sideways: it spans x from 376 to 432, while the cover
                   // stops at 420 and the snowman's body at 408.
                   snowman(p, {380, 720}, 1, Color::rgb(230, 60, 60));
               }),
          peek({90, 796}, 56, {18, 800, 170, 30},
               [](const Pen& p) {
                   snowdrift(p, {100, 826}, 1);
               }),
          peek({208, 466}, 52, {118, 420, 104, 64},
               [](const Pen& p) {
                   pine(p, {170, 500}, 0.9f, true);
               })}},
    }};
    return maps;
}

void addMinigameSprites(platform::Sprites& sprites) {
    const auto& maps = minigameMaps();
    // Paired with the map table by index, so the order has to match it: park, toy room, beach,
    // market, snow. A map added to the table needs its scenery at the same position, or the loop
    // below would read past this array.
    void (*const sceneries[])(const Pen&) = {park, toyRoom, beach, market, snowVillage};
    for (size_t i = 0; i < maps.size(); ++i) {
        sprites.add(maps[i].sprite, picture(sceneries[i], maps[i]));
        // Each cover gets its own sprite, so it can be placed over the baby separately from the
        // map.
        for (size_t r = 0; r < maps[i].places.size(); ++r)
            sprites.add(coverSprite(maps[i], static_cast<int>(r)), cover(maps[i].places[r]));
    }

    // The list: a soft backdrop, its map cards and the stars on them.
    sprites.add("mg_list_bg", [](platform::Painter& painter, platform::Rect r, Color c) {
        platform::fillRect(painter, r, c);
        // Sizes are given for a width of 540 and follow the real width: at 270 the unit is 0.5 and
        // a dot's radius is 3. Rows are spaced by width too, so the dots keep an even grid
        // whatever the height.
        float unit = r.w / 540;
        for (int row = 0; row < 14; ++row)
            for (int col = 0; col < 8; ++col)
                platform::fillCircle(
                    painter,
                    {r.x + (36 + 72 * static_cast<float>(col) + (row % 2) * 36) * unit,
                     r.y + (30 + 72 * static_cast<float>(row)) * unit},
                    6 * unit, shade(c, 0.95f));
    });
    sprites.add("mg_ingame_bg", [](platform::Painter& painter, platform::Rect r, Color c) {
        platform::fillRect(painter, r, c);
        float unit = r.w / 540;
        Vec2 centre{r.x + r.w / 2, r.y + r.h * 0.42f};
        platform::fillRing(painter, centre, 70 * unit, 90 * unit, shade(c, 0.92f));
        // The handle starts 64 across and 64 down, about 90.5 from the centre, which is right at
        // the ring's outer radius of 90.
        Vec2 handle[] = {{centre.x + 64 * unit, centre.y + 64 * unit},
                         {centre.x + 130 * unit, centre.y + 130 * unit}};
        platform::strokePolyline(painter, handle, 30 * unit, shade(c, 0.92f));
    });
    sprites.add("mg_item", [](platform::Painter& painter, platform::Rect r, Color c) {
        float radius = std::min(r.w, r.h) * 0.22f;
        // A darker card under the face, shifted down a little. At a height of 100 it spans 4 to
        // 100 and the face 0 to 94, so a lip of 6 shows below. It takes the tint's alpha so that
        // both layers fade together.
        platform::fillRoundedRect(painter, {r.x, r.y + r.h * 0.04f, r.w, r.h * 0.96f}, radius,
                                  Color::rgb(214, 170, 120, c.a));
        platform::fillRoundedRect(painter, {r.x, r.y, r.w, r.h * 0.94f}, radius, c);
    });
    // Uses the tint for its alpha alone; the greens are fixed, so a finished card looks the same
    // under whatever colour it is given.
    sprites.add("mg_item_done", [](platform::Painter& painter, platform::Rect r, Color c) {
        float radius = std::min(r.w, r.h) * 0.22f;
        platform::fillRoundedRect(painter, {r.x, r.y + r.h * 0.04f, r.w, r.h * 0.96f}, radius,
                                  Color::rgb(70, 150, 90, c.a));
        platform::fillRoundedRect(painter, {r.x, r.y, r.w, r.h * 0.94f}, radius,
                                  Color::rgb(190, 236, 190, c.a));
        // A tick in a badge over the thumbnail's corner: this map is done.
        Vec2 badge{r.x + r.h * 0.86f, r.y + r.h * 0.26f};
        // The badge is measured by the card's height even across, so it keeps its distance from
        // the left edge when the card gets wider: at a height of 100 its centre is {86, 26} with a
        // radius of 17.
        platform::fillCircle(painter, badge, r.h * 0.17f, Color::rgb(70, 170, 90, c.a));
        Vec2 tick[] = {{badge.x - r.h * 0.08f, badge.y},
                       {badge.x - r.h * 0.02f, badge.y + r.h * 0.06f},
                       {badge.x + r.h * 0.09f, badge.y - r.h * 0.06f}};
        platform::strokePolyline(painter, tick, r.h * 0.045f, Color{1, 1, 1, c.a});
    });
    sprites.add("mg_star", [](platform::Painter& painter, platform::Rect r, Color c) {
        // The spike at the top reaches the full radius but the lower two only about 0.81 of it, so
        // the centre sits below the middle to look balanced: in a 100 by 100 square the star spans
        // roughly 4 to 94.
        Vec2 centre{r.x + r.w / 2, r.y + r.h * 0.54f};
        float outer = std::min(r.w, r.h) * 0.5f;
        star(painter, centre, outer, Color::rgb(150, 110, 50, c.a));
        // The smaller star in the tint goes on top, leaving the brown one as its outline.
        star(painter, centre, outer * 0.78f, c);
    });
    sprites.add("mg_back", [](platform::Painter& painter, platform::Rect r, Color c) {
        float side = std::min(r.w, r.h);
        // Centres a square in the rectangle, so the arrow keeps its shape when width and height
        // differ.
        Vec2 o{r.x + (r.w - side) / 2, r.y + (r.h - side) / 2};
        Vec2 arrow[] = {{o.x + side * 0.62f, o.y + side * 0.14f},
                        {o.x + side * 0.26f, o.y + side * 0.5f},
                        {o.x + side * 0.62f, o.y + side * 0.86f}};
        platform::strokePolyline(painter, arrow, side * 0.16f, c);
    });
    sprites.add("mg_magnifier", [](platform::Painter& painter, platform::Rect r, Color c) {
        float side = std::min(r.w, r.h);
        Vec2 o{r.x + (r.w - side) / 2, r.y + (r.h - side) / 2};
        Vec2 lens{o.x + side * 0.42f, o.y + side * 0.42f};
        platform::strokeCircle(painter, lens, side * 0.26f, side * 0.12f, c);
        // The handle begins about 0.28 of the side from the lens centre, close to the ring's
        // radius of 0.26, so the two strokes overlap and read as one piece.
        Vec2 handle[] = {{o.x + side * 0.62f, o.y + side * 0.62f},
                         {o.x + side * 0.88f, o.y + side * 0.88f}};
        platform::strokePolyline(painter, handle, side * 0.16f, c);
    });
}

}  // namespace game::scene
