#pragma once

#include <numbers>
#include <string_view>

#include "platform/render/look.h"
#include "scene/looks/sketch.h"

// The pieces the figure looks share: how a figure stands for an animation, and a person
// drawn from a build, an outfit and a pose.
namespace game::scene::looks {

// Where a figure is in its animation; a figure without one rests on a cycle of its own.
struct Motion {
    std::string_view animation;
    float time = 0;
    float length = 1;

    float phase() const { return length > 0 ? time / length : 0; }
    // One full swing per animation length, so a loop meets its own start.
    float wave(float cycles = 1) const;
};

// The animation on the object's skeleton and, when it has data, the data's name.
Motion motionOf(const platform::LookContext& ctx);
std::string_view skeletonName(const platform::LookContext& ctx);

// A limb's turn at its root away from hanging straight down (outwards positive) and the
// further turn at its middle joint, in radians.
struct Limb {
    float swing = 0;
    float bend = 0;
};

enum class Mood { Smile, Cheer, Sob };

struct Pose {
    float lift = 0;  // the whole figure raised, picture units
    float sway = 0;  // head and shoulders moved sideways
    Limb arms[2];    // left, right
    Limb legs[2];
    Mood mood = Mood::Smile;
    float tears = -1;  // phase of the falling tears, negative when dry
    bool carrying = false;
};

// A person's pose for the animations the figures share: "idle", "run", "hugwalk",
// "victory" and "cry"; any other name rests as "idle" does.
Pose personPose(const Motion& motion);

// Proportions, picture units.
struct Build {
    float head_radius, head_y;
    Vec2 torso_half;
    float torso_y;
    Vec2 shoulder, hip;  // right side; the left mirrors it
    float upper_arm, forearm, arm_width;
    float thigh, shin, leg_width;
    bool legs = true;
};

enum class Hat {
    None,
    Cap,
    Beanie,
    Witch,
    Santa,
    Party,
    Crown,
    Bow,
    Bunny,
    Cat,
    Bear,
    Flower,
    Sun,
    Propeller,
    Bandana,
    Beret,
    Helmet,
    Dino,
    Chef,
    Headphones,
    Unicorn
};
enum class Pattern { Plain, Stripes, Dots, Star, Hearts, Buttons, Belt, Zip };
// What a baby holds or wears besides its clothes: held ones sit in the raised right hand
// or the lowered left one.
enum class Accessory {
    None,
    Pacifier,
    Rattle,
    Balloon,
    Scarf,
    Lollipop,
    Bell,
    Glasses,
    Bottle,
    Pinwheel,
    Duck,
    Flag,
    Bowtie,
    Wand,
    Bucket,
    CandyCane,
    Sparkler,
    Teddy,
    Bib,
    Drum,
    Umbrella,
    Cookie
};

inline constexpr Color kSkin = Color::rgb(250, 214, 180);
// What the figure pieces share.
inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGold = Color::rgb(250, 200, 60);

struct Outfit {
    Color top, bottom;
    Pattern pattern = Pattern::Plain;
    Color pattern_color{1, 1, 1, 1};
    Hat hat = Hat::None;
    Color hat_color{1, 1, 1, 1};
    Color hair{0, 0, 0, 0};  // transparent: bald
    Color cape{0, 0, 0, 0};
    bool beard = false;
    bool mask = false;
    bool hood = false;  // the hat is a hood framing the face
    Accessory accessory = Accessory::None;
    Color accessory_color{1, 1, 1, 1};
    Color skin = kSkin;
};

extern const Color kInk;

// A baby's outfit by the animation it plays, "1" to "21"; anything else wears the first.
const Outfit& babyOutfit(std::string_view animation);

void drawPerson(const Sketch& s, const Build& build, const Outfit& outfit, const Pose& pose);
// A swaddled baby held at `centre`.
void drawBundle(const Sketch& s, Vec2 centre, float size);
void drawHat(const Sketch& s, Hat hat, Vec2 head, float r, Color color);
// The back of a hood, behind the head, and its rim around the face.
void drawHoodBack(const Sketch& s, Vec2 head, float r, Color color);
void drawHoodRim(const Sketch& s, Vec2 head, float r, Color color);
// Where a person's hands and body ended up, for what it holds or wears.
struct Holds {
    Vec2 head;
    float r;
    Vec2 neck;
    float neck_half;
    Vec2 hands[2];  // left, right
    float hand;     // a hand's radius
};
void drawAccessory(const Sketch& s, Accessory accessory, Color color, const Holds& at);
void drawPattern(const Sketch& s, Pattern pattern, Vec2 centre, Vec2 half, Color color);

// The figure looks by kind.
void addPeopleLooks(platform::Looks& looks);
void addDogLook(platform::Looks& looks);

}  // namespace game::scene::looks
