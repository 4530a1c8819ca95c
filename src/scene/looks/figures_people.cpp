#include <array>
#include <charconv>
#include <string>

#include "scene/looks/figures.h"
#include "scene/looks/figures_parts.h"

namespace game::scene::looks {

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kNone{0, 0, 0, 0};

constexpr Build kAdult{.head_radius = 0.1f,
                       .head_y = 0.22f,
                       .torso_half = {0.1f, 0.1f},
                       .torso_y = 0.02f,
                       .shoulder = {0.085f, 0.1f},
                       .hip = {0.05f, -0.07f},
                       .upper_arm = 0.1f,
                       .forearm = 0.09f,
                       .arm_width = 0.045f,
                       .thigh = 0.12f,
                       .shin = 0.11f,
                       .leg_width = 0.055f};

constexpr Build kBaby{.head_radius = 0.15f,
                      .head_y = 0.1f,
                      .torso_half = {0.12f, 0.1f},
                      .torso_y = -0.12f,
                      .shoulder = {0.1f, -0.05f},
                      .hip = {0.06f, -0.2f},
                      .upper_arm = 0.07f,
                      .forearm = 0.06f,
                      .arm_width = 0.05f,
                      .thigh = 0.07f,
                      .shin = 0.06f,
                      .leg_width = 0.06f};

constexpr Build kBoss{.head_radius = 0.11f,
                      .head_y = 0.22f,
                      .torso_half = {0.15f, 0.12f},
                      .torso_y = 0.0f,
                      .shoulder = {0.13f, 0.09f},
                      .hip = {0.07f, -0.1f},
                      .upper_arm = 0.11f,
                      .forearm = 0.1f,
                      .arm_width = 0.06f,
                      .thigh = 0.1f,
                      .shin = 0.1f,
                      .leg_width = 0.07f};

Build slim(Build b) {
    b.torso_half.x = 0.085f;
    b.shoulder.x = 0.075f;
    return b;
}

Build seated(Build b) {
    b.legs = false;
    return b;
}

// The 21 outfits, by animation number. Each has a colour of its own; the themed three
// (15, 16, 17) dress for their season.
const std::array<Outfit, 21>& babyOutfits() {
    using C = Color;
    static const std::array<Outfit, 21> outfits = {{
        {C::rgb(130, 190, 240), C::rgb(90, 140, 200)},
        {C::rgb(245, 160, 190), C::rgb(220, 120, 160), Pattern::Dots, kWhite, Hat::Bow,
         C::rgb(230, 60, 110)},
        {C::rgb(250, 220, 80), C::rgb(230, 170, 50), Pattern::Stripes, C::rgb(240, 140, 40),
         Hat::Cap, C::rgb(60, 110, 210)},
        {C::rgb(120, 200, 110), C::rgb(80, 150, 80), Pattern::Star, C::rgb(250, 230, 90),
         Hat::Beanie, C::rgb(70, 160, 80)},
        {C::rgb(200, 170, 235), C::rgb(160, 130, 210), Pattern::Hearts, C::rgb(245, 120, 170),
         Hat::Bunny, C::rgb(245, 245, 250)},
        {C::rgb(250, 160, 80), C::rgb(220, 120, 50), Pattern::Buttons, C::rgb(120, 70, 40),
         Hat::Cat, C::rgb(240, 150, 70)},
        {C::rgb(60, 180, 180), C::rgb(40, 130, 140), Pattern::Stripes, kWhite, Hat::Sun,
         C::rgb(235, 210, 140)},
        {C::rgb(225, 70, 70), C::rgb(180, 50, 55), Pattern::Dots, kWhite, Hat::Bear,
         C::rgb(150, 100, 60)},
        {C::rgb(50, 70, 140), C::rgb(35, 50, 110), Pattern::Star, kWhite, Hat::Cap,
         C::rgb(220, 60, 60)},
        {C::rgb(170, 235, 200), C::rgb(120, 200, 160), Pattern::Plain, kWhite, Hat::Flower,
         C::rgb(250, 120, 160)},
        {C::rgb(165, 115, 75), C::rgb(130, 90, 55), Pattern::Belt, C::rgb(90, 60, 40), Hat::Bear,
         C::rgb(165, 115, 75)},
        {C::rgb(245, 245, 250), C::rgb(60, 90, 170), Pattern::Stripes, C::rgb(60, 90, 170),
         Hat::Cap, C::rgb(245, 245, 250)},
        {C::rgb(160, 165, 175), C::rgb(120, 125, 135), Pattern::Dots, C::rgb(250, 220, 80),
         Hat::Beanie, C::rgb(230, 90, 90)},
        {C::rgb(240, 190, 60), C::rgb(200, 150, 40), Pattern::Star, kWhite, Hat::Crown,
         C::rgb(250, 210, 70)},
        {C::rgb(245, 130, 30), C::rgb(60, 40, 70), Pattern::Stripes, C::rgb(200, 90, 20),
         Hat::Witch, C::rgb(70, 40, 90)},
        {C::rgb(215, 40, 50), C::rgb(180, 30, 40), Pattern::Belt, C::rgb(40, 30, 30), Hat::Santa,
         C::rgb(215, 40, 50)},
        {C::rgb(30, 30, 45), C::rgb(20, 20, 30), Pattern::Star, C::rgb(250, 205, 60), Hat::Party,
         C::rgb(230, 60, 160)},
        {C::rgb(140, 70, 170), C::rgb(100, 50, 130), Pattern::Hearts, C::rgb(250, 190, 230),
         Hat::Crown, C::rgb(210, 215, 225)},
        {C::rgb(180, 220, 60), C::rgb(130, 170, 40), Pattern::Zip, C::rgb(60, 80, 30), Hat::Cap,
         C::rgb(60, 140, 60)},
        {C::rgb(250, 130, 110), C::rgb(220, 100, 90), Pattern::Buttons, kWhite, Hat::Bow,
         C::rgb(250, 220, 90)},
        {C::rgb(90, 220, 230), C::rgb(60, 180, 200), Pattern::Dots, C::rgb(30, 110, 160),
         Hat::Bunny, C::rgb(250, 250, 250)},
    }};
    return outfits;
}

// "1" to "21"; anything else wears the first outfit.
const Outfit& babyOutfit(std::string_view animation) {
    int number = 0;
    auto [end, error] =
        std::from_chars(animation.data(), animation.data() + animation.size(), number);
    bool whole = error == std::errc() && end == animation.data() + animation.size();
    const auto& outfits = babyOutfits();
    if (!whole || number < 1 || number > static_cast<int>(outfits.size())) return outfits[0];
    return outfits[static_cast<size_t>(number - 1)];
}

// A baby plays its outfit on a loop: it bobs and waves.
Pose babyPose(const Motion& m) {
    Pose p;
    float w = m.wave();
    p.lift = 0.012f * w;
    p.mood = w > 0.6f ? Mood::Cheer : Mood::Smile;
    p.arms[0] = {0.5f, 0.2f};
    p.arms[1] = {2.35f + 0.35f * m.wave(2), 0.3f};
    for (Limb& leg : p.legs) leg = {0.35f, -0.2f};
    return p;
}

void drawBaby(const platform::LookContext& ctx) {
    Motion m = motionOf(ctx);
    drawPerson(Sketch(ctx), kBaby, babyOutfit(m.animation), babyPose(m));
}

// By the parent's skeleton data: each themed family dresses for its season.
const Outfit& parentOutfit(std::string_view skeleton) {
    using C = Color;
    static const std::array<Outfit, 4> families = {{
        {.top = C::rgb(80, 140, 220),
         .bottom = C::rgb(50, 60, 100),
         .pattern = Pattern::Buttons,
         .pattern_color = kWhite,
         .hair = C::rgb(110, 70, 40)},
        {.top = C::rgb(110, 60, 150),
         .bottom = C::rgb(40, 30, 50),
         .pattern = Pattern::Belt,
         .pattern_color = C::rgb(240, 130, 30),
         .hat = Hat::Witch,
         .hat_color = C::rgb(40, 30, 50),
         .hair = C::rgb(60, 40, 30),
         .cape = C::rgb(30, 20, 35)},
        {.top = C::rgb(210, 40, 50),
         .bottom = C::rgb(170, 30, 40),
         .pattern = Pattern::Belt,
         .pattern_color = C::rgb(40, 30, 30),
         .hat = Hat::Santa,
         .hat_color = C::rgb(210, 40, 50),
         .hair = kWhite,
         .beard = true},
        {.top = C::rgb(35, 35, 50),
         .bottom = C::rgb(25, 25, 35),
         .pattern = Pattern::Star,
         .pattern_color = C::rgb(250, 205, 60),
         .hat = Hat::Party,
         .hat_color = C::rgb(60, 170, 230),
         .hair = C::rgb(40, 30, 25)},
    }};
    for (size_t k = 0; k < kParentSkeletons.size(); ++k)
        if (skeleton == kParentSkeletons[k]) return families[k];
    return families[0];
}

void drawParent(const platform::LookContext& ctx, const Build& build) {
    drawPerson(Sketch(ctx), build, parentOutfit(skeletonName(ctx)), personPose(motionOf(ctx)));
}

void drawBoss(const platform::LookContext& ctx) {
    Outfit o{.top = ctx.color,
             .bottom = shade(ctx.color, 0.55f),
             .pattern = Pattern::Belt,
             .pattern_color = kInk,
             .hat = Hat::Cap,
             .hat_color = kInk};
    Motion m = motionOf(ctx);
    Pose pose = personPose(m);
    // Standing about, the boss scowls with its fists on its hips.
    if (m.animation != "run") {
        pose.mood = Mood::Sob;
        for (Limb& arm : pose.arms) arm = {0.75f, -1.5f};
    }
    drawPerson(Sketch(ctx), kBoss, o, pose);
}

void drawThief(const platform::LookContext& ctx) {
    Outfit o{.top = kWhite,
             .bottom = ctx.color,
             .pattern = Pattern::Stripes,
             .pattern_color = ctx.color,
             .hat = Hat::Beanie,
             .hat_color = ctx.color,
             .mask = true};
    Motion m = motionOf(ctx);
    Sketch s(ctx);
    // Until it has a baby in its arms, the thief carries its loot sack on its back.
    bool sack = m.animation == "run" || m.animation == "idle" || m.animation.empty();
    if (sack) s.circle({0.13f, 0.08f}, 0.1f, Color::rgb(170, 130, 80));
    drawPerson(s, slim(kAdult), o, personPose(m));
}

}  // namespace

void addPeopleLooks(platform::Looks& looks) {
    looks.add(std::string(kBabyLook), drawBaby);
    looks.add(std::string(kParentLook),
              [](const platform::LookContext& ctx) { drawParent(ctx, kAdult); });
    looks.add(std::string(kRiderLook),
              [](const platform::LookContext& ctx) { drawParent(ctx, seated(kAdult)); });
    looks.add(std::string(kBossLook), drawBoss);
    looks.add(std::string(kThiefLook), drawThief);
}

}  // namespace game::scene::looks
