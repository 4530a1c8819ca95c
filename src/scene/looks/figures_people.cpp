/*
 * Draws the people of the game (baby, parent, rider, boss and thief) as looks registered by name.
 * Each look reads the animation and its progress from the object's skeleton, turns that into a
 * pose, picks a body build and an outfit, and hands all three to the shared person drawing.
 * Nothing is kept from one frame to the next, so a figure's appearance follows from its context
 * alone.
 */
#include <array>
#include <string>

#include "scene/looks/figures.h"
#include "scene/looks/figures_parts.h"

namespace game::scene::looks {

namespace {

// Heights must stay inside kFigureHalf: the head tops out at 0.22 + 0.1 = 0.32, and straight legs
// end near -0.07 - 0.12 - 0.11 = -0.30, which leaves room for a hat below 0.5.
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

// The head spans -0.05 to 0.25 and the torso -0.22 to -0.02, so they overlap by 0.03 and no gap
// shows at the neck.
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

// Works on a copy, so kAdult keeps its width. The shoulders move in along with the torso to stay
// inside its edge: 0.075 against 0.085.
Build slim(Build b) {
    b.torso_half.x = 0.085f;
    b.shoulder.x = 0.075f;
    return b;
}

Build seated(Build b) {
    b.legs = false;
    return b;
}

// A baby plays its outfit on a loop: it bobs and waves.
Pose babyPose(const Motion& m) {
    // The right arm swings around 2.35 radians from hanging, about 135 degrees, so it stays raised
    // while it waves. It swings twice per loop; a whole number of cycles keeps the loop seamless.
    Pose p;
    float w = m.wave();
    p.lift = 0.012f * w;
    p.mood = w > 0.6f ? Mood::Cheer : Mood::Smile;
    p.arms[0] = {0.5f, 0.2f};
    p.arms[1] = {2.35f + 0.35f * m.wave(2), 0.3f};
    for (Limb& leg : p.legs) leg = {0.35f, -0.2f};
    return p;
}

// Here the animation name picks the outfit rather than a movement, hence babyPose instead of
// personPose.
void drawBaby(const platform::LookContext& ctx) {
    Motion m = motionOf(ctx);
    drawPerson(Sketch(ctx), kBaby, babyOutfit(m.animation), babyPose(m));
}

// By the parent's skeleton data: each themed family dresses for its season.
const Outfit& parentOutfit(std::string_view skeleton) {
    using C = Color;
    // Rows match kParentSkeletons index for index, and the loop below is bounded by that array, so
    // both must grow together. "parent_noel" is index 2 and gets the Santa hat and beard.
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
    // An unknown or empty skeleton name wears the everyday clothes.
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
        // Only the face and arms are replaced; lift, sway and legs stay as personPose set them.
        // The forearm ends at 0.75 - 1.5 = -0.75 radians, turning back in as far as the upper arm
        // goes out, which brings the fist to the hip.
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
    // Drawn before the person so that the body covers its inner part; it reaches x = 0.23, well
    // past the slim torso's 0.085.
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
