/*
 * Builds figures of each kind and checks how they are drawn, posed and dressed, using recorded
 * drawing calls instead of pixels. figure places one in the engine's scene, drawn starts an
 * animation and moves it on by a given time, and paint finds the look by the material's name and
 * runs it straight into a recording painter. The tests then compare whole recordings with each
 * other or measure their vertices. The table in kinds drives most of them, so a new kind or
 * animation added there is checked by those tests as well.
 */
#include "scene/figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/anim/skeleton_animation.h"
#include "platform/loop/engine.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "scene/look_fixture.h"
#include "scene/looks/figures.h"

namespace game::scene {
namespace {

using platform::Color;
using platform::SkeletonAnimation;

// The animations are the names the figure must be able to play; for the baby they are the outfit
// numbers.
struct Kind {
    FigureKind kind;
    float scale;
    std::vector<std::string> animations;
};

// Every outfit, since each holds and wears something of its own.
std::vector<std::string> everyOutfit() {
    // Gives "1" to "21", the form in which the baby's outfits are played as animations.
    std::vector<std::string> names;
    for (int n = 1; n <= 21; ++n) names.push_back(std::to_string(n));
    return names;
}

// The baby must stay last, because the outfit test takes it with back(). The table is built on
// first use and then shared.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        {FigureKind::Parent, 0.3f, {"idle", "run", "hugwalk", "victory", "cry"}},
        {FigureKind::Rider, 0.3f, {"idle", "run", "hugwalk", "victory", "cry"}},
        {FigureKind::Boss, 0.3f, {"idle", "run"}},
        {FigureKind::Thief, 0.3f, {"idle", "run", "victory", "hugwalk", "cry"}},
        {FigureKind::Dog, 0.6f, {"idle", "run"}},
        {FigureKind::Baby, 0.4f, everyOutfit()},
    };
    return all;
}

class FiguresTest : public ::testing::Test {
  protected:
    // The looks have to be registered before the first paint, which searches them by material
    // name.
    void SetUp() override {
        camera_ = &addBoardCamera(engine_.scene());
        registerFigureLooks(looks_);
    }

    // A figure on a holder standing on the board, turned as the drive turns a car.
    GameObject& figure(const Kind& k, Vec3 euler = {}) {
        // Each call adds another holder and the earlier ones stay in the scene. They do not
        // disturb a recording, since paint draws only the object it is given.
        GameObject& holder = engine_.scene().createObject("holder");
        holder.transform().setLocalPosition(kAt);
        holder.transform().setLocalEulerAngles(euler);
        return addFigure(holder, k.kind, "model", k.scale);
    }

    // Returns nothing because the fatal assertions need a void function. They leave only this
    // function, so after a failure the caller goes on with an empty recording.
    void paint(RecordingPainter& painter, const GameObject& object) {
        auto* renderer = object.getComponent<platform::Renderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->material, nullptr);
        const platform::LookPainter* look = looks_.find(renderer->material->name);
        ASSERT_NE(look, nullptr) << renderer->material->name;
        (*look)(platform::LookContext{painter, camera_, painter.size(), object, renderer,
                                      renderer->material->color, 0.25f});
    }

    // The figure as drawn `seconds` into `animation`.
    RecordingPainter drawn(GameObject& object, const std::string& animation, float seconds,
                           bool loop = true) {
        auto* skeleton = object.getComponent<SkeletonAnimation>();
        // A missing animation gives null. This check is not fatal, as a fatal one could not stand
        // in a function that returns a value.
        EXPECT_NE(skeleton->setAnimation(0, animation, loop), nullptr) << animation;
        // Only this figure's animation moves on, by exactly the time asked for; no engine frames
        // run, so nothing else in the scene changes.
        skeleton->animationState().update(seconds);
        RecordingPainter painter;
        paint(painter, object);
        return painter;
    }

    // Off the middle and different along each axis, so a look that ignores the figure's position
    // or swaps the axes lands outside the expected footprint.
    static constexpr Vec3 kAt{0.7f, 0.3f, -1.3f};
    // The board camera shows 12 units over 960 pixels.
    static constexpr float kPixelsPerUnit = 80;
    platform::Engine engine_;
    platform::Camera* camera_ = nullptr;
    platform::Looks looks_;
};

TEST_F(FiguresTest, EveryFigureStaysInsideItsFootprintThroughEachAnimation) {
    // The middle of the 540 by 960 picture is (270, 480). The figure lies 0.7 * 80 = 56 pixels to
    // the right and 1.3 * 80 = 104 below, because screen y grows downwards while z grows upwards:
    // (326, 584).
    const Vec2 centre{270 + kAt.x * kPixelsPerUnit, 480 - kAt.z * kPixelsPerUnit};
    for (const Kind& k : kinds())
        for (Vec3 euler : {Vec3{0, 0, 0}, Vec3{0, 90, 0}}) {
            GameObject& object = figure(k, euler);
            auto* skeleton = object.getComponent<SkeletonAnimation>();
            // Parents wear each family's clothes in turn.
            std::vector<const platform::SkeletonData*> dresses = {skeleton->skeleton_data};
            // Parent and Rider share the family data, so both go through all the families; the
            // other kinds keep the one set of data they were built with.
            if (k.kind == FigureKind::Parent || k.kind == FigureKind::Rider)
                dresses.assign(parentSkeletonAssets().begin(), parentSkeletonAssets().end());
            // A turned figure's footprint turns with it; a square one stays where it was.
            float reach = kFigureHalf.x * k.scale * kPixelsPerUnit + 1;
            // Crying, the tears fly out beyond the figure itself.
            float crying = kCryingHalf.x * k.scale * kPixelsPerUnit + 1;
            for (const platform::SkeletonData* dress : dresses)
                for (const std::string& animation : k.animations)
                    for (float seconds : {0.0f, 0.1f, 0.27f, 0.45f, 0.7f, 1.3f}) {
                        SCOPED_TRACE(object.getComponent<platform::Renderer>()->material->name +
                                     " " + dress->name + " " + animation + " at " +
                                     std::to_string(seconds));
                        skeleton->skeleton_data = dress;
                        // The new data takes effect through initialize, so this has to come before
                        // drawn starts an animation from it.
                        skeleton->initialize(true);
                        RecordingPainter painter = drawn(object, animation, seconds);
                        // Without this check a look that draws nothing would pass, as the loop
                        // over its vertices would have nothing to measure.
                        EXPECT_GT(painter.triangles(), 0u);
                        EXPECT_LE(painter.triangles(), 600u);
                        float wide = animation == "cry" ? crying : reach;
                        for (Vec2 v : painter.vertices()) {
                            // Only crying may reach further, and only along the figure's own
                            // width. Turned by 90 degrees that width lies along the screen's y, so
                            // the two limits change places. The pixel added to each limit leaves
                            // room for rounding at the edge.
                            ASSERT_LE(std::abs(v.x - centre.x), euler.y == 0 ? wide : reach) << v.x;
                            ASSERT_LE(std::abs(v.y - centre.y), euler.y == 0 ? reach : wide) << v.y;
                        }
                    }
        }
}

// Poses are compared at the same moment, 0.1 s, so a difference comes from the animation and not
// from the time. Each animation is then compared with itself 0.1 s later to show that it moves.
TEST_F(FiguresTest, EachAnimationHasItsOwnPoseAndMoves) {
    for (const Kind& k : kinds()) {
        GameObject& object = figure(k);
        std::string look = object.getComponent<platform::Renderer>()->material->name;
        std::vector<RecordingPainter> poses;
        for (const std::string& animation : k.animations)
            poses.push_back(drawn(object, animation, 0.1f));
        for (size_t a = 0; a < poses.size(); ++a)
            for (size_t b = a + 1; b < poses.size(); ++b)
                EXPECT_FALSE(poses[a].sameDrawing(poses[b]))
                    << look << ": " << k.animations[a] << " and " << k.animations[b];
        // Nothing freezes while its animation plays.
        for (const std::string& animation : k.animations)
            EXPECT_FALSE(drawn(object, animation, 0.1f).sameDrawing(drawn(object, animation, 0.2f)))
                << look << ": " << animation;
    }
}

TEST_F(FiguresTest, EveryBabyOutfitLooksDifferent) {
    GameObject& baby = figure(kinds().back());
    std::vector<RecordingPainter> outfits;
    // Outfit n is stored at index n - 1, which is why the message adds 1 to both indices.
    for (int n = 1; n <= 21; ++n) outfits.push_back(drawn(baby, std::to_string(n), 0.3f));
    for (size_t a = 0; a < outfits.size(); ++a)
        for (size_t b = a + 1; b < outfits.size(); ++b)
            ASSERT_FALSE(outfits[a].sameDrawing(outfits[b]))
                << "outfit " << a + 1 << " and " << b + 1;
}

// The skin changers hand a parent its family's data and re-initialise it: the figure
// keeps what it was doing and dresses for the family.
TEST_F(FiguresTest, AParentDressesForTheFamilyOfItsData) {
    for (FigureKind kind : {FigureKind::Parent, FigureKind::Rider}) {
        // figure reads only the kind and the scale, so the list of animations can stay empty.
        GameObject& object = figure({kind, 0.3f, {}});
        auto* skeleton = object.getComponent<SkeletonAnimation>();
        skeleton->setAnimation(0, "run", true);
        std::vector<RecordingPainter> families;
        for (const platform::SkeletonData* data : parentSkeletonAssets()) {
            skeleton->skeleton_data = data;
            // Swapping the data must not interrupt the figure: the animation set before the loop
            // has to be still playing, and still looping, after each change.
            skeleton->initialize(true);
            EXPECT_EQ(skeleton->animation(), "run");
            EXPECT_TRUE(skeleton->looping());
            families.emplace_back();
            // No time is added between the families, so the recordings can differ by the clothes
            // alone.
            paint(families.back(), object);
        }
        for (size_t a = 0; a < families.size(); ++a)
            for (size_t b = a + 1; b < families.size(); ++b)
                EXPECT_FALSE(families[a].sameDrawing(families[b])) << a << " and " << b;
    }
}

TEST_F(FiguresTest, EachKindCanPlayWhatTheGameAsksOfIt) {
    for (const Kind& k : kinds()) {
        const platform::SkeletonData& data = figureSkeleton(k.kind);
        for (const std::string& animation : k.animations) {
            const platform::AnimationData* found = data.findAnimation(animation);
            // Fatal, because the next line reads through the pointer.
            ASSERT_NE(found, nullptr) << data.name << ": " << animation;
            // A looping animation needs a length above zero to have a pass to repeat.
            EXPECT_GT(found->duration, 0) << data.name << ": " << animation;
        }
    }
    for (int n = 1; n <= 21; ++n)
        EXPECT_NE(figureSkeleton(FigureKind::Baby).findAnimation(std::to_string(n)), nullptr) << n;
    // Pins the upper end: 21 is the last outfit, and a number beyond it is reported as missing,
    // not mapped to another one.
    EXPECT_EQ(figureSkeleton(FigureKind::Baby).findAnimation("22"), nullptr);
    // Every family can do all a parent does.
    for (const platform::SkeletonData* data : parentSkeletonAssets())
        for (const char* animation : {"idle", "run", "hugwalk", "victory", "cry"})
            EXPECT_NE(data->findAnimation(animation), nullptr) << data->name << ": " << animation;
}

TEST_F(FiguresTest, TheSkinChangersKeepTheFamiliesInTheirOwnOrder) {
    const auto& assets = parentSkeletonAssets();
    // Addresses are compared, not contents, so parentSkeleton must hand out the very objects the
    // list holds. The index is what identifies a family here, so reordering the list would dress
    // parents for the wrong one.
    EXPECT_EQ(assets[0], &parentSkeleton(TYPE_ITEM_SPECIAL::Halloween));
    EXPECT_EQ(assets[1], &parentSkeleton(TYPE_ITEM_SPECIAL::Noel));
    EXPECT_EQ(assets[2], &parentSkeleton(TYPE_ITEM_SPECIAL::HappyNewYear));
    EXPECT_EQ(assets[3], &parentSkeleton(TYPE_ITEM_SPECIAL::Nomal));
    // A rider starts out in the clothes of the family at index 3.
    EXPECT_EQ(&figureSkeleton(FigureKind::Rider), assets[3]);
    for (size_t a = 0; a < assets.size(); ++a)
        for (size_t b = a + 1; b < assets.size(); ++b) EXPECT_NE(assets[a]->name, assets[b]->name);
}

TEST_F(FiguresTest, TheBuilderMakesAFigureReadyToPlay) {
    for (const Kind& k : kinds()) {
        GameObject& object = figure(k);
        EXPECT_EQ(object.name(), "model");
        // The scale belongs to the figure itself and not to the holder it hangs from.
        EXPECT_FLOAT_EQ(object.transform().localScale().x, k.scale);
        auto* skeleton = object.getComponent<SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->skeleton_data, &figureSkeleton(k.kind));
        // A new figure already plays its resting animation in a loop, so callers need not start
        // one.
        EXPECT_EQ(skeleton->animation(), restingAnimation(k.kind));
        EXPECT_TRUE(skeleton->looping());
        // It advances with the frames.
        engine_.runFrames(6);
        // Six frames at 60 a second make 0.1 s. The count starts from zero for each kind, because
        // the figure is created after the frames run for the one before.
        EXPECT_NEAR(skeleton->current()->track_time, 0.1f, 1e-4f);
        EXPECT_EQ(object.transform().parent()->gameObject().name(), "holder");
    }
}

}  // namespace
}  // namespace game::scene
