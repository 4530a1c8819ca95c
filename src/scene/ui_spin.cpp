#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/render/painter_shapes.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/sprites.h"
#include "platform/ui/ui_system.h"
#include "scene/item_pictures.h"
#include "scene/ui_build.h"
#include "scene/ui_screens.h"
#include "screens/control_spin.h"
#include "screens/item_picture.h"

namespace game::scene {

using namespace ui;
using platform::Color;
using platform::Rect;

namespace {

constexpr float kWheel = 430;        // across the rim
constexpr float kFace = 396;         // across the turning face
constexpr float kPrizeRadius = 124;  // from the centre to each coin prize
// A featured item sits a little further out, where its segment is wide enough for it.
constexpr float kItemRadius = 132, kItemSize = 90;
constexpr Vec2 kWheelAt{0, 40};  // from the screen's centre
constexpr float kHalfSegment = 22.5f;
const Color kGold = Color::rgb(255, 204, 64);
const Color kRimColor = Color::rgb(214, 62, 92);
// Opaque: the lobby's buttons must not read as the wheel's.
const Color kBackdrop = Color::rgb(28, 36, 66);
// The segments' colours in order; the house and the outfit stand out in gold and lilac.
const Color kSegmentColors[8] = {Color::rgb(255, 128, 150), Color::rgb(96, 176, 246),
                                 Color::rgb(255, 170, 70),  Color::rgb(110, 200, 120),
                                 Color::rgb(160, 130, 230), Color::rgb(80, 200, 200),
                                 Color::rgb(255, 214, 90),  Color::rgb(214, 160, 240)};

// Where segment s sits on the unturned face, counter-clockwise from the right in degrees:
// turned by its resting angle it comes under the pointer at the top.
float segmentDirection(size_t s) {
    return 90.0f - Control_spin::kSegmentAngles[s];
}

Vec2 onCircle(Vec2 centre, float radius, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return {centre.x + radius * std::cos(a), centre.y - radius * std::sin(a)};
}

void drawFace(platform::Painter& p, Rect r, Color tint) {
    const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    const float radius = std::min(r.w, r.h) / 2;
    constexpr int kSteps = 10;
    for (size_t s = 0; s < Control_spin::kSegmentAngles.size(); ++s) {
        const float mid = segmentDirection(s);
        std::vector<Vec2> fan;
        for (int k = 0; k < kSteps; ++k) {
            const float from = mid - kHalfSegment + 2 * kHalfSegment * k / kSteps;
            const float to = mid - kHalfSegment + 2 * kHalfSegment * (k + 1) / kSteps;
            fan.insert(fan.end(), {c, onCircle(c, radius, from), onCircle(c, radius, to)});
        }
        const Color col = kSegmentColors[s];
        p.fillTriangles(fan, {col.r * tint.r, col.g * tint.g, col.b * tint.b, col.a * tint.a});
    }
    for (size_t s = 0; s < Control_spin::kSegmentAngles.size(); ++s) {
        const Vec2 edge[] = {c, onCircle(c, radius, segmentDirection(s) + kHalfSegment)};
        platform::strokePolyline(p, edge, radius * 0.02f, palette::white);
    }
    platform::fillCircle(p, c, radius * 0.17f, kRimColor);
    platform::fillCircle(p, c, radius * 0.13f, kGold);
}

void drawRim(platform::Painter& p, Rect r, Color tint) {
    const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    const float radius = std::min(r.w, r.h) / 2;
    platform::fillRing(p, c, radius * 0.9f, radius, tint);
    for (int k = 0; k < 16; ++k)
        platform::fillCircle(p, onCircle(c, radius * 0.95f, 11.25f + 22.5f * k), radius * 0.028f,
                             k % 2 ? palette::white : kGold);
}

// Soft rays behind the wheel, so it stands out of the backdrop; a few large translucent
// fills, which a software renderer pays for by the pixel.
void drawRays(platform::Painter& p, Rect r, Color tint) {
    const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    const float radius = std::min(r.w, r.h) / 2;
    constexpr int kRays = 16;
    for (int k = 0; k < kRays; k += 2) {
        const float from = 360.0f * k / kRays, to = 360.0f * (k + 1) / kRays;
        const Vec2 ray[] = {c, onCircle(c, radius, from), onCircle(c, radius, to)};
        p.fillTriangles(ray, {tint.r, tint.g, tint.b, tint.a * 0.07f});
    }
}

// Points down at the segment that pays.
void drawPointer(platform::Painter& p, Rect r, Color tint) {
    const Vec2 outline[] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w / 2, r.y + r.h}};
    platform::fillConvex(p, outline, palette::white);
    const float in = r.w * 0.14f;
    const Vec2 inner[] = {{r.x + in, r.y + in * 0.6f},
                          {r.x + r.w - in, r.y + in * 0.6f},
                          {r.x + r.w / 2, r.y + r.h - in}};
    platform::fillConvex(p, inner, tint);
}

void drawCross(platform::Painter& p, Rect r, Color tint) {
    const float s = std::min(r.w, r.h);
    const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    const float d = s * 0.26f;
    const Vec2 a[] = {{c.x - d, c.y - d}, {c.x + d, c.y + d}};
    const Vec2 b[] = {{c.x - d, c.y + d}, {c.x + d, c.y - d}};
    platform::strokePolyline(p, a, s * 0.14f, tint);
    platform::strokePolyline(p, b, s * 0.14f, tint);
}

void addSpinPictures(Scene& scene) {
    auto* system = scene.findObjectOfType<platform::UiSystem>();
    if (!system) return;
    system->sprites().add("spin_face", drawFace);
    system->sprites().add("spin_rim", drawRim);
    system->sprites().add("spin_rays", drawRays);
    system->sprites().add("spin_pointer", drawPointer);
    system->sprites().add("close", drawCross);
}

// A coin with its amount nearer the hub, along the segment's radius `outward`: text stays
// upright as the face turns, so only a radial layout keeps the pair in order.
GameObject& coinPrize(Scene& scene, const char* name, Transform& parent, Vec2 at, Vec2 outward,
                      std::int32_t coins) {
    GameObject& prize = box(scene, name, parent, kCentre, {96, 96}, at);
    picture(box(scene, "coin", prize.transform(), kCentre, {42, 42}, outward * 24), "coin",
            palette::white);
    label(box(scene, "amount", prize.transform(), kCentre, {96, 34}, outward * -20),
          std::to_string(coins), 30, palette::ink);
    return prize;
}

// The turning face with every segment's prize on it; the featured house and outfit each
// sit under a parent whose second child stands in once nothing is left to feature.
void buildFace(Scene& scene, Transform& wheel, Control_spin& spin) {
    GameObject& face = box(scene, "Rotate_Circle", wheel, kCentre, {kFace, kFace});
    picture(face, "spin_face", palette::white);
    // At rest the pointer shows the first segment of the cycle, not an edge.
    face.transform().setLocalEulerAngles({0, 0, Control_spin::kSegmentAngles[0]});
    spin.Rotate_Circle = &face;
    for (size_t s = 0; s < Control_spin::list_reward.size(); ++s) {
        const float a = segmentDirection(s) * std::numbers::pi_v<float> / 180.0f;
        const Vec2 outward{std::cos(a), std::sin(a)};
        const Vec2 at = outward * kPrizeRadius;
        const std::int32_t prize = Control_spin::list_reward[s];
        if (prize > 0) {
            coinPrize(scene, ("segment_" + std::to_string(s)).c_str(), face.transform(), at,
                      outward, prize);
            continue;
        }
        const bool house = prize == -1;
        GameObject& parent =
            box(scene, house ? "parent_item_house" : "parent_item_baby", face.transform(), kCentre,
                {kItemSize, kItemSize}, outward * kItemRadius);
        ItemPicture& item =
            addItemPicture(fill(scene, house ? "item_house" : "item_baby", parent.transform()));
        (house ? spin.parent_item_house : spin.parent_item_baby) = &parent;
        (house ? spin.item_house : spin.item_baby) = &item;
        coinPrize(scene, "replacement", parent.transform(), {}, outward,
                  house ? Control_spin::kHouseConsolation : Control_spin::kOutfitConsolation)
            .setActive(false);
    }
}

// The prize notice: a card that grows out of the wheel's centre with what was won.
void buildNotice(Scene& scene, Transform& screen, Control_spin& spin) {
    GameObject& notice = box(scene, "Notice", screen, kCentre, {600, 560}, kWheelAt);
    picture(notice, "panel", palette::white);
    label(box(scene, "title", notice.transform(), kTop, {560, 90}, {0, -70}), "YOU WON!", 72,
          palette::orange);
    GameObject& coins = fill(scene, "reward_coin", notice.transform(), 90);
    picture(box(scene, "coin", coins.transform(), kCentre, {150, 150}, {0, 60}), "coin",
            palette::white);
    spin.txt_coin_ =
        &label(box(scene, "txt_coin_", coins.transform(), kCentre, {400, 90}, {0, -90}), "+0", 76,
               palette::ink);
    GameObject& item = fill(scene, "reward_skin", notice.transform(), 90);
    spin.reward_item =
        &addItemPicture(box(scene, "reward_item", item.transform(), kCentre, {300, 300}, {0, -20}));
    spin.reward_coin = &coins;
    spin.reward_skin = &item;
    item.setActive(false);
    notice.transform().setLocalScale({0, 0, 0});
    spin.Notice = &notice;
}

}  // namespace

Control_spin& buildSpin(Scene& scene, Transform& canvas) {
    addSpinPictures(scene);
    GameObject& screen = fill(scene, "UI_spin", canvas);
    picture(screen, "", kBackdrop, true);
    auto& spin = screen.addComponent<Control_spin>();

    label(box(scene, "title", screen.transform(), kTop, {500, 80}, {0, -120}), "DAILY SPIN", 64,
          kGold);
    iconButton(scene, "btn_close", screen.transform(), kTopRight, 64, {-56, -56}, kRimColor,
               "close", [&spin] { spin.CloseSpin(); });

    picture(
        box(scene, "rays", screen.transform(), kCentre, {kWheel * 1.7f, kWheel * 1.7f}, kWheelAt),
        "spin_rays", kGold);
    GameObject& wheel =
        box(scene, "wheel", screen.transform(), kCentre, {kWheel, kWheel}, kWheelAt);
    buildFace(scene, wheel.transform(), spin);
    picture(fill(scene, "rim", wheel.transform()), "spin_rim", kRimColor);
    picture(box(scene, "pointer", wheel.transform(), kTop, {48, 56}, {0, -6}), "spin_pointer",
            kRimColor);

    GameObject& free_spin =
        captionButton(scene, "btn_spin", screen.transform(), kCentre, {320, 96}, {0, -240},
                      palette::green, "SPIN", [&spin] { spin.startSpin(false); });
    GameObject& ad_spin =
        captionButton(scene, "btn_reward_spin", screen.transform(), kCentre, {360, 96}, {0, -240},
                      palette::orange, "SPIN AGAIN", [&spin] { spin.onSpinWithReard(); });
    picture(box(scene, "ad", ad_spin.transform(), {0, 0.5f}, {44, 44}, {34, 0}), "ad",
            palette::white);
    GameObject& comeback =
        box(scene, "txt_comeback", screen.transform(), kCentre, {480, 60}, {0, -240});
    label(comeback, "Come back tomorrow!", 40, palette::white);
    GameObject& waiting =
        box(scene, "txt_waiting", screen.transform(), kCentre, {480, 60}, {0, -240});
    label(waiting, "Checking today's date...", 32, palette::grey);
    spin.txt_waiting = &waiting;
    GameObject& no_date =
        box(scene, "txt_no_date", screen.transform(), kCentre, {560, 90}, {0, -240});
    label(no_date, "Today's date could not be checked.\nOpen the wheel again later.", 30,
          palette::grey);
    spin.txt_no_date = &no_date;
    spin.btn_spin = &free_spin;
    spin.btn_reward_spin = &ad_spin;
    spin.txt_comeback = &comeback;
    for (GameObject* hidden : {&free_spin, &ad_spin, &comeback, &no_date}) hidden->setActive(false);

    buildNotice(scene, screen.transform(), spin);
    screen.setActive(false);
    return spin;
}

}  // namespace game::scene
