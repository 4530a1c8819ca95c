/*
 * Builds small scenes of boxes on a real Engine and PhysicsWorld, runs frames, and checks how
 * bodies move, which contact and trigger callbacks arrive, and what ray and sphere queries find.
 * Most tests make objects with the fixture's box(), attach a listener that writes into a log held
 * by the test, advance the engine, and then compare counts and positions. Logged events carry the
 * other object's name, so names within one scene must differ. Moves made through transforms are
 * given a couple of frames before a query is expected to see them, while layer masks and the
 * trigger setting act on the query itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace {

using platform::Behaviour;
using platform::BoxCollider;
using platform::Collider;
using platform::Collision;
using platform::Engine;
using platform::GameObject;
using platform::PhysicsWorld;
using platform::Quat;
using platform::RaycastHit;
using platform::Rigidbody;
using platform::RigidbodyConstraints;
using platform::Vec3;

// Every contact and trigger callback an object heard, as "enter other", "stay other",
// "trigger-exit other"; owned by the test so it outlives destroyed objects.
struct Heard {
    // Kept in the order heard, so back() is the latest callback; the tests use this to show that
    // no stay follows an exit.
    std::vector<std::string> events;
    // Copies, so contacts and velocities can be read after the callback has returned. The object
    // and collider pointers inside are still plain pointers and must not be followed once that
    // object is destroyed.
    std::vector<Collision> enters;
    // Optional hook for tests that act from inside a callback. It starts empty and is tested
    // before use, since calling an empty std::function throws.
    std::function<void(const Collision&)> on_enter;

    // Matches whole strings, so "enter b" does not count "trigger-enter b". Each comparison adds 0
    // or 1.
    int count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event;
        return n;
    }
};

// Turns each callback into text at the moment it arrives, so an entry stays readable even if the
// other object is destroyed later.
struct ContactLog : Behaviour {
    explicit ContactLog(Heard& heard) : heard(heard) {}
    Heard& heard;

    void onCollisionEnter(const Collision& c) override {
        heard.events.push_back("enter " + c.gameObject->name());
        heard.enters.push_back(c);
        // Runs last because the hook may destroy c.gameObject, whose name has to be read before
        // that.
        if (heard.on_enter) heard.on_enter(c);
    }
    void onCollisionStay(const Collision& c) override {
        heard.events.push_back("stay " + c.gameObject->name());
    }
    void onCollisionExit(const Collision& c) override {
        heard.events.push_back("exit " + c.gameObject->name());
    }
    // Trigger callbacks are handed the other collider rather than a Collision, so there are no
    // contact points to record here.
    void onTriggerEnter(Collider& c) override {
        heard.events.push_back("trigger-enter " + c.gameObject().name());
    }
    void onTriggerStay(Collider& c) override {
        heard.events.push_back("trigger-stay " + c.gameObject().name());
    }
    void onTriggerExit(Collider& c) override {
        heard.events.push_back("trigger-exit " + c.gameObject().name());
    }
};

// Moves its object by `speed` each frame, the way tweens and the drive move cars.
struct Mover : Behaviour {
    // In units per second: update() scales it by the frame time, so the distance covered does not
    // depend on the frame length.
    Vec3 speed;
    void update() override {
        transform().setPosition(transform().position() + speed * engine().time().deltaTime());
    }
};

// What box() puts beside the collider. kNone adds no Rigidbody and so makes a static collider;
// kLockedCar is not kinematic but has gravity off and all constraints set; kDynamic keeps the
// Rigidbody's defaults.
enum class Body { kNone, kKinematic, kLockedCar, kDynamic };

// GoogleTest builds a new fixture for each test, so gravity, layer and query settings changed on
// the world in one test do not reach the next.
class PhysicsTest : public ::testing::Test {
  protected:
    // The size is the full edge length and the position is the centre: a unit box at y 0.5 stands
    // exactly on y 0, and a ground of height 1 at y -0.5 has its top there.
    GameObject& box(const std::string& name, Vec3 position, Body body = Body::kNone,
                    Vec3 size = Vec3::one()) {
        GameObject& o = engine.scene().createObject(name);
        o.transform().setPosition(position);
        o.addComponent<BoxCollider>().size = size;
        if (body != Body::kNone) {
            auto& rb = o.addComponent<Rigidbody>();
            rb.is_kinematic = body == Body::kKinematic;
            if (body == Body::kLockedCar) {
                // A driving car: moved by its transform, no gravity, locked against pushes.
                rb.use_gravity = false;
                rb.constraints = RigidbodyConstraints::fullyLocked();
            }
        }
        return o;
    }
    // Needs an object made with a body other than kNone, because the component pointer is
    // dereferenced without a check.
    static Rigidbody& body(GameObject& o) { return *o.getComponent<Rigidbody>(); }

    // Must stay declared before world, which is constructed from it; members are destroyed in
    // reverse order, so the world also goes first.
    Engine engine;
    PhysicsWorld world{engine};
};

// Compares axis by axis, not by distance. A tolerance of 0 is allowed and demands equal
// components.
void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(PhysicsTest, ABoxFallsOntoTheGroundRestsAndReportsTheImpact) {
    GameObject& ground = box("ground", {0, -0.5f, 0}, Body::kNone, {10, 1, 10});
    GameObject& falling = box("falling", {0, 3, 0}, Body::kDynamic);
    Heard falling_log;
    falling.addComponent<ContactLog>(falling_log);
    Heard ground_log;
    ground.addComponent<ContactLog>(ground_log);

    // The run is split so that the first look catches the box in mid-fall and the second finds it
    // at rest, its centre half a unit above the ground's top at 0.
    engine.runFrames(30);
    EXPECT_LT(falling.transform().position().y, 3.0f);
    EXPECT_LT(body(falling).velocity().y, -1.0f);

    engine.runFrames(120);
    expectNear(falling.transform().position(), {0, 0.5f, 0}, 0.02f);
    expectNear(body(falling).velocity(), {}, 0.05f);
    EXPECT_NEAR(platform::angle(falling.transform().rotation(), Quat::identity()), 0, 0.5f);
    EXPECT_EQ(falling_log.count("enter ground"), 1);
    EXPECT_EQ(ground_log.count("enter falling"), 1);
    // Resting is one unbroken contact: a bounce that parted the boxes would show up here as an
    // exit and above as a second enter.
    EXPECT_EQ(falling_log.count("exit ground"), 0);
    EXPECT_GT(falling_log.count("stay ground"), 50);

    const Collision& hit = falling_log.enters.front();
    EXPECT_EQ(hit.collider, ground.getComponent<BoxCollider>());
    ASSERT_FALSE(hit.contacts.empty());
    // The normal points from the other object towards the listener, so the box on top gets up and
    // the ground, further down, gets down for the same contact.
    expectNear(hit.contacts[0].normal, {0, 1, 0}, 1e-3f);
    // Caught within one step of falling.
    EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.15f);
    // The ground rushes up towards the falling box.
    EXPECT_GT(hit.relative_velocity.y, 3.0f);
    expectNear(ground_log.enters.front().contacts[0].normal, {0, -1, 0}, 1e-3f);

    // Setting the transform of a dynamic body teleports it; it falls from there.
    falling.transform().setPosition({3, 2, 0});
    // Long enough to begin a new fall but too short to drop half a unit, which tells a teleport
    // apart from the body being put back at its old place.
    engine.runFrames(2);
    EXPECT_NEAR(falling.transform().position().x, 3, 1e-3f);
    EXPECT_LT(falling.transform().position().y, 2.0f);
    EXPECT_GT(falling.transform().position().y, 1.5f);
}

struct ConstraintCase {
    const char* name;
    RigidbodyConstraints constraints;
    // Exact expectations, not minimums: false requires that the axis stayed put, since the test
    // compares these flags with "moved more than the threshold" for equality.
    bool moves_x, moves_y, moves_z, turns;
};

class PhysicsConstraints : public PhysicsTest,
                           public ::testing::WithParamInterface<ConstraintCase> {};

TEST_P(PhysicsConstraints, FrozenAxesNeitherMoveNorTurn) {
    const ConstraintCase& c = GetParam();
    GameObject& o = box("body", {0, 5, 0}, Body::kDynamic);
    body(o).constraints = c.constraints;
    // Velocity drives x and z while gravity drives y, and the spin below drives turning, so
    // whatever is not frozen has a reason to change.
    body(o).setVelocity({2, 0, 1});
    body(o).setAngularVelocity({0, 3, 1});
    engine.runFrames(30);

    Vec3 p = o.transform().position();
    EXPECT_EQ(std::fabs(p.x) > 0.1f, c.moves_x);
    EXPECT_EQ(std::fabs(p.y - 5) > 0.1f, c.moves_y);
    EXPECT_EQ(std::fabs(p.z) > 0.1f, c.moves_z);
    EXPECT_EQ(platform::angle(o.transform().rotation(), Quat::identity()) > 1.0f, c.turns);
}

// The two partial sets are opposites in movement: dropOnly keeps just y, groundSliding keeps x and
// z, and neither may turn. The names become part of the test names, so they must be letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sets, PhysicsConstraints,
    ::testing::Values(ConstraintCase{"free", RigidbodyConstraints::free(), true, true, true, true},
                      ConstraintCase{"fullyLocked", RigidbodyConstraints::fullyLocked(), false,
                                     false, false, false},
                      ConstraintCase{"dropOnly", RigidbodyConstraints::dropOnly(), false, true,
                                     false, false},
                      ConstraintCase{"groundSliding", RigidbodyConstraints::groundSliding(), true,
                                     false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, GravityIsSettableAndABodyCanIgnoreIt) {
    GameObject& heavy = box("heavy", {0, 5, 0}, Body::kDynamic);
    GameObject& floating = box("floating", {3, 5, 0}, Body::kDynamic);
    body(floating).use_gravity = false;
    // Gravity is turned sideways, so the heavy box must keep its height of 5 and drift along
    // negative z, while the one ignoring gravity stays where it was placed.
    world.setGravity({0, 0, -9.81f});
    engine.runFrames(30);
    EXPECT_NEAR(heavy.transform().position().y, 5, 1e-3f);
    EXPECT_LT(heavy.transform().position().z, -1.0f);
    expectNear(floating.transform().position(), {3, 5, 0});
}

struct DriveCase {
    const char* name;
    Body a, b;
    // Whether b carries a speed of its own; when it does not, a does all the closing.
    bool b_moves;
};

class PhysicsDrivenContacts : public PhysicsTest,
                              public ::testing::WithParamInterface<DriveCase> {};

// Two objects moved only through their transforms, like cars on their paths.
TEST_P(PhysicsDrivenContacts, EnterOnceOnBothSidesStayWhileTouchingExitWhenParted) {
    const DriveCase& c = GetParam();
    GameObject& a = box("a", {-2, 0.5f, 0}, c.a);
    GameObject& b = box("b", {2, 0.5f, 0}, c.b);
    Heard a_log;
    a.addComponent<ContactLog>(a_log);
    Heard b_log;
    b.addComponent<ContactLog>(b_log);
    auto& a_move = a.addComponent<Mover>();
    auto& b_move = b.addComponent<Mover>();
    // The closing speed is 2 either way, 1 + 1 when both move or 2 + 0 against a still b, so one
    // time budget suits all cases.
    a_move.speed = {c.b_moves ? 1.0f : 2.0f, 0, 0};
    if (c.b_moves) b_move.speed = {-1, 0, 0};

    // The gap of 3 closes in 1.5 s; keep pressing on a little longer.
    engine.runUntil([&] { return a_log.count("enter b") > 0; }, 120);
    EXPECT_EQ(a_log.count("enter b"), 1);
    // No further frame is run between the two counts, so both sides have to hear of the contact
    // together.
    EXPECT_EQ(b_log.count("enter a"), 1);
    // Centre distance less half of each unit box. It turns negative once they overlap: centres
    // 0.99 apart give -0.01.
    float gap = b.transform().position().x - a.transform().position().x - 1;
    EXPECT_LT(gap, 0.05f);
    const Collision& hit = a_log.enters.front();
    EXPECT_EQ(hit.gameObject, &b);
    ASSERT_FALSE(hit.contacts.empty());
    // b lies to the right of a, so the normal that a receives points left, away from b.
    expectNear(hit.contacts[0].normal, {-1, 0, 0}, 1e-3f);
    // The other's velocity minus the listener's own: -1 - 1 when both move, 0 - 2 against a still
    // b, so about -2 in either case. This must hold although the boxes are moved by their
    // transforms and no velocity is set on a body.
    EXPECT_LT(hit.relative_velocity.x, -1.0f);

    // Presses a little deeper, then stands still while overlapping. Stays must carry on through
    // both phases, with no exit when the motion stops.
    engine.runFrames(6);
    a_move.speed = b_move.speed = {};
    engine.runFrames(10);
    EXPECT_GT(a_log.count("stay b"), 5);
    EXPECT_GT(b_log.count("stay a"), 5);
    EXPECT_EQ(a_log.count("exit b"), 0);

    // Backs a out while b stands still; the enter counts below must not grow, so parting and
    // pressing together form a single contact.
    a_move.speed = {-3, 0, 0};
    engine.runFrames(30);
    EXPECT_EQ(a_log.count("enter b"), 1);
    EXPECT_EQ(b_log.count("enter a"), 1);
    EXPECT_EQ(a_log.count("exit b"), 1);
    EXPECT_EQ(b_log.count("exit a"), 1);
    EXPECT_EQ(a_log.events.back(), "exit b");
}

// Each pair has a Rigidbody on at least one side, since two colliders without one do not report
// each other. b_moves is false where b is a static wall.
INSTANTIATE_TEST_SUITE_P(
    Bodies, PhysicsDrivenContacts,
    ::testing::Values(DriveCase{"KinematicAndKinematic", Body::kKinematic, Body::kKinematic, true},
                      DriveCase{"CarAndCar", Body::kLockedCar, Body::kLockedCar, true},
                      DriveCase{"CarAndStaticWall", Body::kLockedCar, Body::kNone, false},
                      DriveCase{"KinematicAndStaticWall", Body::kKinematic, Body::kNone, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Remembers the contact points of every stay it hears.
struct StayLog : Behaviour {
    // One outer entry per callback, holding the contact points of that callback.
    std::vector<std::vector<platform::ContactPoint>> stays;
    void onCollisionStay(const Collision& c) override { stays.push_back(c.contacts); }
};

// Bodies left still sleep after a couple of steps; their contacts must go on exactly as if
// they were tested again each step, and follow the moment one of them moves.
TEST_F(PhysicsTest, StillBodiesKeepReportingTheirContactsAndWakeWhenMoved) {
    GameObject& wall = box("wall", {0, 0.5f, 0}, Body::kKinematic);
    // Unit boxes with centres 0.99 apart overlap by 0.01, so the pair is in touch from the start
    // without anything moving.
    GameObject& hedge = box("hedge", {0.99f, 0.5f, 0});
    auto& log = wall.addComponent<StayLog>();
    engine.runFrames(3);
    // Marks where the long run begins; the entry at settled - 1 is the last one before it and
    // serves as the reference for the rest. The assertion below guards that index and stops the
    // test if nothing was heard.
    const size_t settled = log.stays.size();
    ASSERT_GT(settled, 0u);
    // The frame time is given explicitly so that each frame makes exactly one physics step, which
    // the exact count of 60 new stays depends on.
    engine.runFrames(60, 0.02);
    // One stay a step, every one with the points of the first.
    EXPECT_EQ(log.stays.size(), settled + 60);
    for (size_t i = settled; i < log.stays.size(); ++i) {
        ASSERT_EQ(log.stays[i].size(), log.stays[settled - 1].size()) << i;
        for (size_t k = 0; k < log.stays[i].size(); ++k) {
            // Tolerance 0 on purpose: contacts reported for sleeping bodies must repeat the
            // earlier values exactly, not merely come close.
            expectNear(log.stays[i][k].point, log.stays[settled - 1][k].point, 0);
            expectNear(log.stays[i][k].normal, log.stays[settled - 1][k].normal, 0);
            EXPECT_EQ(log.stays[i][k].separation, log.stays[settled - 1][k].separation);
        }
    }
    // Pressed further in, the overlap is seen at once.
    const float before = log.stays.back().front().separation;
    // The hedge has no Rigidbody, so this also checks that moving a static collider wakes the body
    // resting against it.
    hedge.transform().setPosition({0.9f, 0.5f, 0});
    engine.runFrames(2);
    // Separation falls as the overlap deepens. Closing the centres from 0.99 to 0.9 lowers it by
    // about 0.09, more than the 0.05 asked for.
    EXPECT_LT(log.stays.back().front().separation, before - 0.05f);
    // A dynamic box dropped onto the sleeping wall lands on it and stays there.
    GameObject& crate = box("crate", {0, 1.6f, 0}, Body::kDynamic, {0.5f, 0.5f, 0.5f});
    engine.runFrames(120);
    // The wall's top is at 1 and the crate's half height is 0.25, so it rests with its centre at
    // 1.25.
    EXPECT_NEAR(crate.transform().position().y, 1.25f, 0.05f);
}

// Stays nobody hears are not even queued; a listener added to either side of a pair long
// in touch hears the very next step.
TEST_F(PhysicsTest, AStayListenerAddedLateHearsTheNextStep) {
    GameObject& wall = box("wall", {0, 0.5f, 0}, Body::kKinematic);
    GameObject& hedge = box("hedge", {0.99f, 0.5f, 0});
    // Lets the pair settle with no listener on either side before the first one is attached.
    engine.runFrames(20, 0.02);

    auto& late = hedge.addComponent<StayLog>();
    engine.runFrames(5, 0.02);
    // Five frames of one step each must give exactly five stays; four would mean the new listener
    // missed the first step after it was added.
    EXPECT_EQ(late.stays.size(), 5u);
    auto& later = wall.addComponent<StayLog>();
    engine.runFrames(5, 0.02);
    EXPECT_EQ(later.stays.size(), 5u);
    // The first listener goes on undisturbed when the other side gets one: 5 stays before and 5
    // after.
    EXPECT_EQ(late.stays.size(), 10u);
}

TEST_F(PhysicsTest, TwoStaticCollidersNeverReportEachOther) {
    Heard log;
    box("a", {0, 0, 0}).addComponent<ContactLog>(log);
    // The boxes overlap by half their width, so silence comes from neither having a Rigidbody, not
    // from a lack of touching.
    box("b", {0.5f, 0, 0});
    engine.runFrames(10);
    EXPECT_TRUE(log.events.empty());
}

// Layers told not to collide make no contacts and do not block, while rays still find them;
// a pair touching when its layers are parted ends with its exits, and other layers go on.
TEST_F(PhysicsTest, LayersThatDoNotCollideMakeNoContactsButQueriesSeeThem) {
    GameObject& floor = box("floor", {0, -0.5f, 0}, Body::kNone, {10, 1, 10});
    // The crate is never given a layer and so stands on layer 0, the other half of the pair that
    // is switched below.
    floor.setLayer(8);
    GameObject& wall = box("wall", {3, 0.5f, 0}, Body::kKinematic);
    wall.setLayer(10);
    // Its underside is at -0.1, so it starts 0.1 deep in the floor and the contact exists before
    // the layers are parted.
    GameObject& crate = box("crate", {0, 0.4f, 0}, Body::kKinematic);
    Heard log;
    crate.addComponent<ContactLog>(log);
    engine.runFrames(4);
    ASSERT_EQ(log.count("enter floor"), 1);

    EXPECT_TRUE(world.layersCollide(0, 8));
    // Set as (8, 0) but read back as (0, 8), because the setting belongs to the pair and must not
    // depend on the order of its layers.
    world.setLayersCollide(8, 0, false);
    EXPECT_FALSE(world.layersCollide(0, 8));
    EXPECT_TRUE(world.layersCollide(0, 10));
    engine.runFrames(2);
    // The boxes still overlap here; it is the layer change alone that ends the contact.
    EXPECT_EQ(log.count("exit floor"), 1);
    // Taken after the exit as a baseline; the same count is expected after the crate has slid
    // along the floor to the wall.
    const int stays = log.count("stay floor");
    crate.addComponent<Mover>().speed = {2, 0, 0};
    engine.runUntil([&] { return log.count("enter wall") > 0; }, 120);
    EXPECT_EQ(log.count("enter wall"), 1);
    EXPECT_EQ(log.count("stay floor"), stays);
    EXPECT_EQ(log.count("enter floor"), 1);

    RaycastHit hit;
    // Cast at x -2, clear of the crate that moved off to the right, so the floor is the first
    // thing below.
    ASSERT_TRUE(world.raycast({-2, 5, 0}, {0, -1, 0}, 10, hit));
    EXPECT_EQ(hit.gameObject, &floor);
    // Masks hold one bit per layer, so 1 << 8 asks for layer 8 and nothing else.
    EXPECT_TRUE(world.checkSphere({-2, 0, 0}, 0.1f, 1 << 8));

    // A dynamic box falls through a floor it does not collide with.
    GameObject& dropped = box("dropped", {-2, 1, 0}, Body::kDynamic, {0.5f, 0.5f, 0.5f});
    engine.runFrames(60);
    EXPECT_LT(dropped.transform().position().y, -1.0f);

    // Allowed again, new pairs form.
    world.setLayersCollide(0, 8, true);
    GameObject& later = box("later", {-4, 1, 0}, Body::kDynamic, {0.5f, 0.5f, 0.5f});
    engine.runFrames(90);
    // Half of the 0.5 box above the floor's top at 0. It is dropped at x -4, still over the floor
    // that ends at -5 and clear of the earlier box.
    EXPECT_NEAR(later.transform().position().y, 0.25f, 0.05f);
}

TEST_F(PhysicsTest, CollisionDetectionOffMeansNoContactsAndNoBlocking) {
    box("ground", {0, -0.5f, 0}, Body::kNone, {10, 1, 10});
    GameObject& ghost = box("ghost", {0, 2, 0}, Body::kDynamic);
    body(ghost).detect_collisions = false;
    GameObject& car = box("car", {-2, 3, 0}, Body::kLockedCar);
    body(car).detect_collisions = false;
    car.addComponent<Mover>().speed = {4, 0, 0};
    GameObject& wall = box("wall", {2, 3, 0});
    Heard ghost_log;
    ghost.addComponent<ContactLog>(ghost_log);
    Heard car_log;
    car.addComponent<ContactLog>(car_log);
    Heard wall_log;
    wall.addComponent<ContactLog>(wall_log);

    engine.runFrames(60);
    EXPECT_LT(ghost.transform().position().y, -1.0f);
    // The wall's near face is at 1.5, so with its centre beyond that the car is at least half a
    // unit inside the wall and was not stopped.
    EXPECT_GT(car.transform().position().x, 1.5f);
    EXPECT_TRUE(ghost_log.events.empty());
    EXPECT_TRUE(car_log.events.empty());
    EXPECT_TRUE(wall_log.events.empty());

    // Switched back on while overlapping the wall: the contact begins.
    car.getComponent<Mover>()->speed = {};
    // The car is placed in the wall while detection is still off, so the enter that follows can
    // only come from switching it on.
    car.transform().setPosition({2, 3, 0});
    body(car).detect_collisions = true;
    engine.runFrames(3);
    EXPECT_EQ(car_log.count("enter wall"), 1);
}

TEST_F(PhysicsTest, TriggersReportEnterStayExitOnBothSidesAndNeverBlock) {
    GameObject& zone = box("zone", {0, 0.5f, 0}, Body::kNone, {1, 1, 1});
    zone.getComponent<BoxCollider>()->is_trigger = true;
    GameObject& car = box("car", {-3, 0.5f, 0}, Body::kKinematic);
    car.addComponent<Mover>().speed = {3, 0, 0};
    Heard zone_log;
    zone.addComponent<ContactLog>(zone_log);
    Heard car_log;
    car.addComponent<ContactLog>(car_log);
    GameObject& pad = box("pad", {5, -0.5f, 0}, Body::kNone, {2, 1, 2});
    pad.getComponent<BoxCollider>()->is_trigger = true;
    GameObject& ball = box("ball", {5, 1, 0}, Body::kDynamic, {0.5f, 0.5f, 0.5f});
    Heard ball_log;
    ball.addComponent<ContactLog>(ball_log);

    // Gives the car time to cross the zone completely, touching from x -1 to 1, so enter, stay and
    // exit are all in the logs.
    engine.runFrames(120);
    EXPECT_EQ(car_log.count("trigger-enter zone"), 1);
    EXPECT_EQ(zone_log.count("trigger-enter car"), 1);
    EXPECT_GT(zone_log.count("trigger-stay car"), 5);
    EXPECT_EQ(car_log.count("trigger-exit zone"), 1);
    EXPECT_EQ(zone_log.count("trigger-exit car"), 1);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: the car must have heard nothing but trigger callbacks.
    for (const auto& e : car_log.events) EXPECT_EQ(e.rfind("trigger-", 0), 0u) << e;
    // The ball falls through the trigger pad.
    EXPECT_LT(ball.transform().position().y, -2.0f);
    EXPECT_EQ(ball_log.count("trigger-enter pad"), 1);
    EXPECT_EQ(ball_log.count("trigger-exit pad"), 1);
}

TEST_F(PhysicsTest, AFullyLockedBoxIsNotPushedByADynamicBox) {
    GameObject& locked = box("locked", {0, 2, 0}, Body::kDynamic);
    // Gravity is left on for this body, so the constraints alone have to hold it at y 2 as well as
    // resist the blow.
    body(locked).constraints = RigidbodyConstraints::fullyLocked();
    GameObject& thrown = box("thrown", {-3, 2, 0}, Body::kDynamic);
    body(thrown).use_gravity = false;
    body(thrown).setVelocity({8, 0, 0});
    Heard log;
    locked.addComponent<ContactLog>(log);

    engine.runFrames(60);
    expectNear(locked.transform().position(), {0, 2, 0});
    EXPECT_NEAR(platform::angle(locked.transform().rotation(), Quat::identity()), 0, 1e-3f);
    // Two unit boxes touch with centres 1 apart, so the thrown one should stop near -1; the bound
    // leaves 0.05 for overlap.
    EXPECT_LE(thrown.transform().position().x, -0.95f);
    EXPECT_EQ(log.count("enter thrown"), 1);
}

TEST_F(PhysicsTest, RaycastHitsTheNearestColliderWithinReachOnTheMaskedLayers) {
    box("near", {3, 0, 0});
    GameObject& middle = box("middle", {6, 0, 0});
    middle.setLayer(8);
    box("far", {9, 0, 0});
    RaycastHit hit;

    // The direction has length 2, yet the distance must be in world units: the near box at 3 has
    // its face at 2.5. No frame has run, so queries also work before the first step.
    ASSERT_TRUE(world.raycast({0, 0, 0}, {2, 0, 0}, 100, hit));
    EXPECT_EQ(hit.gameObject->name(), "near");
    EXPECT_EQ(hit.collider, hit.gameObject->getComponent<BoxCollider>());
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    expectNear(hit.point, {2.5f, 0, 0});
    expectNear(hit.normal, {-1, 0, 0});

    // The nearest face is at 2.5, just beyond this reach.
    EXPECT_FALSE(world.raycast({0, 0, 0}, {1, 0, 0}, 2.4f, hit));
    // The near box is on another layer and must not hide the middle one, whose face is at 6 - 0.5
    // = 5.5.
    ASSERT_TRUE(world.raycast({0, 0, 0}, {1, 0, 0}, 100, hit, 1 << 8));
    EXPECT_EQ(hit.gameObject->name(), "middle");
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_FALSE(world.raycast({0, 0, 0}, {-1, 0, 0}, 100, hit));
    // A direction of zero length counts as a miss and raises no error.
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 0}, 100, hit));
    // Unlimited reach, from far away.
    ASSERT_TRUE(
        world.raycast({500, 0, 0}, {-1, 0, 0}, std::numeric_limits<float>::infinity(), hit));
    EXPECT_EQ(hit.gameObject->name(), "far");
    // From 500 back to the far box's outer face at 9.5 is 490.5; the wider tolerance allows for
    // coarser floats at that range.
    EXPECT_NEAR(hit.distance, 490.5f, 1e-2f);
}

TEST_F(PhysicsTest, RaycastSeesTriggersUnlessToldNotToAndFollowsMovesAndScale) {
    GameObject& marker = box("marker", {0, 0.5f, 0});
    marker.getComponent<BoxCollider>()->is_trigger = true;
    GameObject& ground = box("ground", {0, -0.5f, 0}, Body::kNone, {10, 1, 10});
    RaycastHit hit;
    ASSERT_TRUE(world.raycast({0, 16, 0}, {0, -1, 0}, 100, hit));
    EXPECT_EQ(hit.gameObject, &marker);
    // The marker covers y 0 to 1 above the ground, so with triggers ignored the same ray passes
    // through it to the ground. No frame is needed for the setting to act.
    world.setQueriesHitTriggers(false);
    ASSERT_TRUE(world.raycast({0, 16, 0}, {0, -1, 0}, 100, hit));
    EXPECT_EQ(hit.gameObject, &ground);

    // Collider centre and size scale with the object; moves show after the next step.
    ground.transform().setLocalScale({1, 2, 1});
    // The centre offset is scaled too: -0.5 + 0.25 * 2 = 0, and the half height of 0.5 doubles to
    // 1, which puts the top at 1.
    ground.getComponent<BoxCollider>()->center = {0, 0.25f, 0};
    engine.runFrames(2);
    ASSERT_TRUE(world.raycast({0, 16, 0}, {0, -1, 0}, 100, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    ground.transform().setPosition({20, -0.5f, 0});
    engine.runFrames(2);
    // The trigger marker still lies under this ray, but triggers are still being ignored, so
    // moving the ground away leaves nothing to hit.
    EXPECT_FALSE(world.raycast({0, 16, 0}, {0, -1, 0}, 100, hit));
}

struct StillChange {
    const char* what;
    std::function<void(GameObject& parent, GameObject& slab)> change;
    float top;  // where a ray from above meets the slab afterwards, or NaN for a miss
};

class PhysicsStillColliders : public PhysicsTest,
                              public ::testing::WithParamInterface<StillChange> {};

// A collider left asleep picks up every change that reaches it without a set on its own
// transform: its parent's moves, the collider's own fields, its body's.
TEST_P(PhysicsStillColliders, FollowChangesMadeAroundThem) {
    GameObject& parent = engine.scene().createObject("parent");
    GameObject& slab = box("slab", {0, -0.5f, 0}, Body::kKinematic, {4, 1, 4});
    slab.transform().setParent(&parent.transform());
    engine.runFrames(10);  // asleep by now
    GetParam().change(parent, slab);
    engine.runFrames(2);
    RaycastHit hit;
    const float top = GetParam().top;
    // One check for both outcomes: a hit is expected exactly when top is a number. isnan is needed
    // because NaN compares unequal even to itself.
    ASSERT_EQ(world.raycast({0.5f, 16, 0.5f}, {0, -1, 0}, 100, hit), !std::isnan(top));
    if (!std::isnan(top)) {
        EXPECT_NEAR(hit.point.y, top, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PhysicsStillColliders,
    ::testing::Values(StillChange{"Untouched", [](GameObject&, GameObject&) {}, 0.0f},
                      StillChange{"ParentRaised",
                                  [](GameObject& p, GameObject&) {
                                      // The slab's centre goes from -0.5 to 0.5, and half its
                                      // height on top of that gives 1.
                                      p.transform().setPosition({0, 1, 0});
                                  },
                                  1.0f},
                      StillChange{"ParentScaled",
                                  [](GameObject& p, GameObject&) {
                                      // Scaling moves the centre from -0.5 to -1 and doubles the
                                      // half height to 1, so the top stays at 0.
                                      p.transform().setLocalScale({1, 2, 1});
                                  },
                                  0.0f},
                      StillChange{"ParentMovedAway",
                                  [](GameObject& p, GameObject&) {
                                      // The slab now spans x 7 to 11, out of the way of a ray at
                                      // 0.5.
                                      p.transform().setPosition({9, 0, 0});
                                  },
                                  std::numeric_limits<float>::quiet_NaN()},
                      StillChange{"CentreRaised",
                                  [](GameObject&, GameObject& s) {
                                      s.getComponent<BoxCollider>()->center = {0, 0.5f, 0};
                                  },
                                  0.5f},
                      StillChange{"MadeThicker",
                                  [](GameObject&, GameObject& s) {
                                      // The slab grows about its centre: -0.5 plus the new half
                                      // height of 1 puts the top at 0.5.
                                      s.getComponent<BoxCollider>()->size = {4, 2, 4};
                                  },
                                  0.5f},
                      StillChange{"MadeNarrow",
                                  [](GameObject&, GameObject& s) {
                                      // Only x and z within 0.25 of the centre remain covered, so
                                      // the ray at 0.5, 0.5 passes beside the slab. This is why
                                      // the ray is not cast through the middle.
                                      s.getComponent<BoxCollider>()->size = {0.5f, 1, 0.5f};
                                  },
                                  std::numeric_limits<float>::quiet_NaN()},
                      StillChange{"ReparentedKeepingLocal",
                                  [](GameObject& p, GameObject& s) {
                                      p.transform().setParent(nullptr);
                                      GameObject& lifted = s.scene().createObject("lifted");
                                      lifted.transform().setPosition({0, 2, 0});
                                      // With false the local position of -0.5 is kept, so under a
                                      // parent at y 2 the centre lands at 1.5 and the top at 2.
                                      s.transform().setParent(&lifted.transform(), false);
                                  },
                                  2.0f}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PhysicsTest, OverlapSphereFindsTouchingCollidersOnTheMaskedLayers) {
    GameObject& ground = box("ground", {0, -0.5f, 0}, Body::kNone, {10, 1, 10});
    ground.setLayer(9);
    // Its near face is at x 0.55, within the first sphere's radius of 0.6 but outside the later
    // ones of 0.1.
    GameObject& beside = box("beside", {0.8f, 0.5f, 0}, Body::kNone, {0.5f, 1, 0.5f});
    box("away", {3, 0.5f, 0});

    auto all = world.overlapSphere({0, 0, 0}, 0.6f);
    // Comparing vectors checks the order as well: the ground, created first, is expected first.
    EXPECT_EQ(all, (std::vector<Collider*>{ground.getComponent<BoxCollider>(),
                                           beside.getComponent<BoxCollider>()}));
    EXPECT_EQ(world.overlapSphere({0, 0, 0}, 0.1f, 1 << 9),
              (std::vector<Collider*>{ground.getComponent<BoxCollider>()}));
    EXPECT_TRUE(world.overlapSphere({0, 0, 0}, 0.1f, 1 << 3).empty());
    // Off the board: nothing below the probe.
    EXPECT_TRUE(world.overlapSphere({20, 0, 0}, 0.1f).empty());
}

struct SphereCase {
    const char* what;
    Vec3 center;
    float radius;
    int mask;
    // Names in the order the query must list them, empty when nothing is touched.
    std::vector<std::string> touched;
};

class PhysicsSphereQueries : public PhysicsTest,
                             public ::testing::WithParamInterface<SphereCase> {};

// The two queries give one answer, the list or whether it is empty, on turned, scaled and
// trigger boxes, on faces, edges and corners, and with the sphere's centre inside a box.
TEST_P(PhysicsSphereQueries, ListAndYesOrNoAgree) {
    GameObject& turned = box("turned", {0, 0, 0});
    turned.transform().setEulerAngles({0, 45, 0});
    // Thin and then scaled by 4 and 2 sideways, so a query that ignored the scale would find a
    // much smaller plate.
    GameObject& flat = box("flat", {0, 0, 4}, Body::kNone, {1, 0.02f, 1});
    flat.transform().setLocalScale({4, 1, 2});
    flat.setLayer(13);
    flat.getComponent<BoxCollider>()->is_trigger = true;
    box("moved", {0, 0, -4}, Body::kKinematic);
    engine.runFrames(2);

    const SphereCase& c = GetParam();
    std::vector<std::string> names;
    for (Collider* collider : world.overlapSphere(c.center, c.radius, c.mask))
        names.push_back(collider->gameObject().name());
    EXPECT_EQ(names, c.touched);
    // checkSphere must say yes exactly when the list for the same sphere and mask has an entry.
    EXPECT_EQ(world.checkSphere(c.center, c.radius, c.mask), !c.touched.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsSphereQueries,
    ::testing::Values(
        // The turned box's corner reaches 0.707 along x.
        SphereCase{"short of the turned corner", {1.2f, 0, 0}, 0.45f, ~0, {}},
        SphereCase{"on the turned corner", {1.2f, 0, 0}, 0.5f, ~0, {"turned"}},
        SphereCase{"centre inside", {0.1f, 0.1f, 0}, 0.01f, ~0, {"turned"}},
        // The flat trigger spans x -2..2 and z 3..5 and is 0.02 thick.
        SphereCase{"inside the flat edge", {1.95f, 0, 4}, 0.1f, 1 << 13, {"flat"}},
        SphereCase{"past the flat edge", {2.15f, 0, 4}, 0.1f, 1 << 13, {}},
        SphereCase{"above the flat face", {0, 0.2f, 4}, 0.1f, ~0, {}},
        SphereCase{"touching the flat face", {0, 0.105f, 4}, 0.1f, ~0, {"flat"}},
        SphereCase{"masked out", {0, 0, 4}, 0.1f, 1 << 3, {}},
        SphereCase{"wide", {0, 0, 0}, 4.1f, ~0, {"turned", "flat", "moved"}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "centre
        // inside" becomes "centre_inside".
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(PhysicsTest, SphereQueriesSkipTriggersWhenToldAndFollowMoves) {
    GameObject& zone = box("zone", {0, 0, 0});
    zone.getComponent<BoxCollider>()->is_trigger = true;
    GameObject& mover = box("mover", {5, 0, 0}, Body::kKinematic);
    engine.runFrames(2);
    world.setQueriesHitTriggers(false);
    // Switching triggers off and on again acts on the next query, with no frame run in between.
    EXPECT_FALSE(world.checkSphere({0, 0, 0}, 0.1f));
    world.setQueriesHitTriggers(true);
    EXPECT_TRUE(world.checkSphere({0, 0, 0}, 0.1f));

    EXPECT_FALSE(world.checkSphere({8, 0, 0}, 0.1f));
    mover.transform().setPosition({8, 0, 0});
    engine.runFrames(2);
    EXPECT_TRUE(world.checkSphere({8, 0, 0}, 0.1f));
    // The old place must stop answering as well, or the move would have left a stale entry behind.
    EXPECT_FALSE(world.checkSphere({5, 0, 0}, 0.1f));
    mover.setActive(false);
    // Deactivation shows in queries at once, unlike the move above, which was given two frames.
    EXPECT_FALSE(world.checkSphere({8, 0, 0}, 0.1f));
}

TEST_F(PhysicsTest, CollidersMadeBeforeTheWorldTakePart) {
    Engine other;
    GameObject& ground = other.scene().createObject("ground");
    ground.addComponent<BoxCollider>();
    // Created after the collider, so the world has to pick up what the scene already holds. The
    // fixture's own world exists as well, so the lookup by engine below must tell the two apart.
    PhysicsWorld late(other);
    EXPECT_EQ(PhysicsWorld::of(other), &late);
    RaycastHit hit;
    ASSERT_TRUE(late.raycast({0, 5, 0}, {0, -1, 0}, 10, hit));
    EXPECT_EQ(hit.gameObject, &ground);
}

enum class Leave { kDeactivate, kDisableCollider, kDestroy, kDestroyParent };

class PhysicsLeaving : public PhysicsTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(PhysicsLeaving, LeavingMidContactEndsItWithExit) {
    GameObject& parent = engine.scene().createObject("parent");
    GameObject& car = box("car", {0, 0.5f, 0}, Body::kKinematic);
    // Centres 0.9 apart overlap by 0.1, so the contact starts without any movement. The wall gets
    // a parent so that one case can remove it indirectly.
    GameObject& wall = box("wall", {0.9f, 0.5f, 0});
    wall.transform().setParent(&parent.transform());
    Heard car_log;
    car.addComponent<ContactLog>(car_log);
    Heard wall_log;
    wall.addComponent<ContactLog>(wall_log);
    engine.runFrames(5);
    ASSERT_EQ(car_log.count("enter wall"), 1);

    switch (GetParam()) {
        case Leave::kDeactivate:
            wall.setActive(false);
            break;
        case Leave::kDisableCollider:
            wall.getComponent<BoxCollider>()->setEnabled(false);
            break;
        case Leave::kDestroy:
            engine.scene().destroy(wall);
            break;
        case Leave::kDestroyParent:
            engine.scene().destroy(parent);
            break;
    }
    engine.runFrames(5);
    // The entry is built from the other object's name, so even in the destroy cases the wall must
    // still be readable while the exit is delivered.
    EXPECT_EQ(car_log.count("exit wall"), 1);
    EXPECT_EQ(car_log.events.back(), "exit wall");
    // Only an object still in play hears its own exit.
    EXPECT_EQ(wall_log.count("exit car"), GetParam() == Leave::kDisableCollider ? 1 : 0);
    // After a destroy the wall reference must not be used again, so the check looks the object up
    // by name; the other branch may still use it.
    if (GetParam() == Leave::kDestroy || GetParam() == Leave::kDestroyParent) {
        EXPECT_EQ(engine.scene().find("wall"), nullptr);
        RaycastHit hit;
        EXPECT_FALSE(world.raycast({0.9f, 5, 0}, {0, -1, 0}, 10, hit));
    } else {
        // One of these two calls undoes the case at hand and the other sets what is already set.
        // Coming back while overlapping starts a new contact, hence the second enter.
        wall.setActive(true);
        wall.getComponent<BoxCollider>()->setEnabled(true);
        engine.runFrames(3);
        EXPECT_EQ(car_log.count("enter wall"), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, PhysicsLeaving,
                         ::testing::Values(Leave::kDeactivate, Leave::kDisableCollider,
                                           Leave::kDestroy, Leave::kDestroyParent));

TEST_F(PhysicsTest, CallbacksMayDestroyTheOtherObjectThrowAndBuildNewOnes) {
    GameObject& car = box("car", {-2, 0.5f, 0}, Body::kLockedCar);
    car.addComponent<Mover>().speed = {3, 0, 0};
    GameObject& crate = box("crate", {0, 0.5f, 0}, Body::kDynamic);
    struct Thrower : Behaviour {
        void onCollisionEnter(const Collision&) override { throw std::runtime_error("boom"); }
    };
    // Added before the log on the same object, so the log can hear the enter only if an exception
    // from one behaviour does not stop the others.
    car.addComponent<Thrower>();
    Heard car_log;
    car.addComponent<ContactLog>(car_log);
    Heard crate_log;
    crate.addComponent<ContactLog>(crate_log);
    // Runs inside the enter callback, so the scene loses one object and gains another while
    // contacts are being delivered. The contact points are read after the destroy, which works
    // because the Collision holds them itself.
    car_log.on_enter = [&](const Collision& c) {
        engine.scene().destroy(*c.gameObject);
        GameObject& spark = engine.scene().createObject("spark");
        spark.transform().setPosition(c.contacts.at(0).point);
        spark.addComponent<BoxCollider>().is_trigger = true;
    };
    // Must exist before the frames run so that the failure logged during them is caught.
    platform::log::Capture capture;
    engine.runFrames(90);

    EXPECT_EQ(car_log.count("enter crate"), 1);
    // The exit arrives although the crate was destroyed from within the enter of the same contact.
    EXPECT_EQ(car_log.count("exit crate"), 1);
    // The crate was destroyed before its own turn came.
    EXPECT_EQ(crate_log.count("enter car"), 0);
    EXPECT_EQ(engine.scene().find("crate"), nullptr);
    EXPECT_NE(engine.scene().find("spark"), nullptr);
    EXPECT_EQ(car_log.count("trigger-enter spark"), 1);
    // Exactly one, because the crate is the only solid thing the car meets; the spark is a trigger
    // and does not raise onCollisionEnter.
    EXPECT_EQ(capture.count("onCollisionEnter of \"car\" failed: boom"), 1u);
}

}  // namespace
