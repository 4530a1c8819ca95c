/*
 * Drives an Engine and its scene through creation, switching, reparenting, lookup and destruction,
 * and checks what behaviours and callers see. Small behaviours append their calls to a list owned
 * by the test, or raise a counter, while the test runs frames and compares the result. Lists are
 * often cleared between steps, so that a comparison covers only the calls since the last change.
 * The transform and lookup tests mostly question the scene directly and run a frame only where an
 * effect waits for the end of one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "platform/loop/engine.h"

namespace {

using platform::Behaviour;
using platform::Engine;
using platform::GameObject;
using platform::Quat;
using platform::Template;
using platform::Transform;
using platform::Vec3;

// Records every lifecycle call it receives, with its name.
struct Recorder : Behaviour {
    // While this is null, calls are dropped without a record, so a recorder that wakes before it
    // is set up does no harm.
    std::vector<std::string>* calls = nullptr;
    std::string name;
    void note(const std::string& what) {
        if (calls) calls->push_back(name + "." + what);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
};

// The list is attached only after addComponent returns. On an object that is already active, awake
// and onEnable may have run by then and go unrecorded; build inside construct() or on an inactive
// object when they matter.
Recorder& addRecorder(GameObject& o, std::vector<std::string>& calls, std::string name) {
    auto& r = o.addComponent<Recorder>();
    r.calls = &calls;
    r.name = std::move(name);
    return r;
}

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(SceneLifecycle, FirstFrameRunsStartBeforeAnyUpdateAndFollowsFrameOrder) {
    Engine engine;
    std::vector<std::string> calls;
    // Built as one unit, so the recorder is set up before it wakes.
    engine.scene().construct([&] { addRecorder(engine.scene().createObject("a"), calls, "a"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"a.awake", "a.onEnable"}));
    // Cleared so that the next comparison also shows that awake and onEnable are not repeated by
    // the frame.
    calls.clear();
    // 0.02 s frames: exactly one fixed step each.
    engine.runFrame(0.02);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.start", "a.fixedUpdate", "a.update", "a.lateUpdate"}));
}

TEST(SceneLifecycle, TemplateWakesOnlyAfterTheWholeTreeIsBuilt) {
    Engine engine;
    std::vector<std::string> calls;
    size_t children_seen_in_awake = 0;
    struct CountsChildren : Behaviour {
        // awake() uses this without a null check, so the test relies on the template holding back
        // the wake until the build function has set it.
        size_t* seen = nullptr;
        void awake() override { *seen = static_cast<size_t>(transform().childCount()); }
    };
    Template tpl{"thing", [&](GameObject& root) {
                     // Added before the child exists on purpose: if it woke at once, it would
                     // count no children.
                     root.addComponent<CountsChildren>().seen = &children_seen_in_awake;
                     addRecorder(root.scene().createObject("child", &root.transform()), calls,
                                 "child");
                 }};
    GameObject& copy = engine.scene().instantiate(tpl, {1, 2, 3}, Quat::euler(0, 90, 0));
    EXPECT_EQ(copy.name(), "thing");
    EXPECT_EQ(children_seen_in_awake, 1u);
    // awake is in the list because the child, too, woke only after its recorder had been given the
    // list.
    EXPECT_EQ(calls, (std::vector<std::string>{"child.awake", "child.onEnable"}));
    expectNear(copy.transform().position(), {1, 2, 3});
}

TEST(SceneLifecycle, InactiveObjectsWakeWhenFirstActivatedAndDisableWithTheirParent) {
    Engine engine;
    std::vector<std::string> calls;
    GameObject& parent = engine.scene().createObject("parent");
    GameObject& child = engine.scene().createObject("child", &parent.transform());
    child.setActive(false);
    addRecorder(child, calls, "c");  // inactive: nothing wakes yet
    EXPECT_TRUE(calls.empty());
    child.setActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.awake", "c.onEnable"}));
    calls.clear();
    // The child's own switch stays on; it is disabled only through its parent, which is why
    // activeInHierarchy() and activeSelf() differ below.
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    // A frame run while the parent is off must add nothing to the list, neither a start nor an
    // update.
    engine.runFrame(0.02);
    parent.setActive(true);
    // Waking happens once, so switching back on gives onEnable without a second awake. There is no
    // start either, because no frame runs after the switch.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.onDisable", "c.onEnable"}));
}

// Whether an object is active is remembered between questions; every switch and every new
// parent anywhere above it must still show at once, in the answer and in the frame passes.
TEST(SceneLifecycle, ActivityFollowsEverySwitchAndNewParentAbove) {
    Engine engine;
    GameObject& root = engine.scene().createObject("root");
    GameObject& mid = engine.scene().createObject("mid", &root.transform());
    GameObject& leaf = engine.scene().createObject("leaf", &mid.transform());
    GameObject& other = engine.scene().createObject("other");
    std::vector<std::string> calls;
    addRecorder(leaf, calls, "leaf");
    engine.runFrame(0.02);
    // Works out the expected answer afresh from the leaf up to the top, with nothing remembered,
    // to compare with the scene's own answer.
    auto walked = [&] {
        for (const platform::Transform* t = &leaf.transform(); t; t = t->parent())
            if (!t->gameObject().activeSelf()) return false;
        return true;
    };
    // The steps build on each other, so their order matters. The leaf's activity after each is:
    // off, on, off, off, on, off, on, off, on. A step put in or moved changes the starting point
    // of those after it.
    const struct {
        const char* step;
        std::function<void()> change;
    } steps[] = {
        {"root off", [&] { root.setActive(false); }},
        {"moved under an active object", [&] { mid.transform().setParent(&other.transform()); }},
        {"that object off", [&] { other.setActive(false); }},
        {"back under the inactive root", [&] { mid.transform().setParent(&root.transform()); }},
        {"root on", [&] { root.setActive(true); }},
        {"mid off", [&] { mid.setActive(false); }},
        {"leaf to the top", [&] { leaf.transform().setParent(nullptr); }},
        {"leaf under mid again", [&] { leaf.transform().setParent(&mid.transform()); }},
        {"mid on", [&] { mid.setActive(true); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        // Asking before the change makes sure there is a remembered answer that could go stale;
        // without it the check after the change might simply compute a new one.
        EXPECT_TRUE(leaf.activeInHierarchy() == walked());
        s.change();
        EXPECT_EQ(leaf.activeInHierarchy(), walked());
        // Drops the enable and disable calls made by the change, leaving only what the frame
        // itself does.
        calls.clear();
        engine.runFrame(0.02);
        const bool updated = std::find(calls.begin(), calls.end(), "leaf.update") != calls.end();
        EXPECT_EQ(updated, walked());
    }
}

TEST(SceneLifecycle, DestroyedObjectsStayChildrenUntilTheEndOfTheFrame) {
    Engine engine;
    std::vector<std::string> calls;
    GameObject& parent = engine.scene().createObject("parent");
    GameObject& doomed = engine.scene().createObject("doomed", &parent.transform());
    engine.scene().createObject("grandchild", &doomed.transform());
    engine.scene().createObject("kept", &parent.transform());
    addRecorder(doomed, calls, "d");
    // The reference to doomed must not be used once the frame has removed the object, so its end
    // is observed through this weak handle.
    auto ref = doomed.weak();
    calls.clear();

    // The object has woken but no frame has run yet, so it goes without ever starting; it still
    // gets onDisable and onDestroy.
    engine.scene().destroy(doomed);
    EXPECT_EQ(parent.transform().childCount(), 2);
    EXPECT_TRUE(ref);
    engine.runFrame(0.02);
    // Destroyed this frame: no more updates, callbacks at the end, gone by the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"d.onDisable", "d.onDestroy"}));
    EXPECT_EQ(parent.transform().childCount(), 1);
    EXPECT_EQ(parent.transform().child(0)->gameObject().name(), "kept");
    EXPECT_FALSE(ref);
    // Four objects were made. The grandchild went with doomed, which leaves parent and kept.
    EXPECT_EQ(engine.scene().objectCount(), 2u);
}

// Updates only; it adds a recorder or destroys an object from inside its update when told.
struct Updater : Behaviour {
    std::vector<std::string>* calls = nullptr;
    std::string name;
    // Empty means nothing to do.
    std::function<void()> once;
    void update() override {
        calls->push_back(name + ".update");
        // The action is taken out of the field before it runs, so it happens in one update only,
        // and an action that set a new one for the next update would not have it wiped.
        if (auto f = std::exchange(once, nullptr)) f();
    }
};

// Behaviours that do not override a pass leave it, and those that do keep their creation
// order frame after frame; one made during a pass waits for the next frame, one destroyed
// during it is not called again.
TEST(SceneLifecycle, PassesKeepCreationOrderWhileQuietBehavioursLeaveThem) {
    Engine engine;
    auto& scene = engine.scene();
    std::vector<std::string> calls;
    auto updater = [&](const char* name) -> Updater& {
        auto& u = scene.createObject(name).addComponent<Updater>();
        u.calls = &calls;
        u.name = name;
        return u;
    };
    Updater& a = updater("a");
    // A plain Behaviour overrides no pass. It stands between a and b, so if dropping it disturbed
    // its neighbours, their order would show it.
    scene.createObject("quiet").addComponent<Behaviour>();
    Updater& b = updater("b");
    Updater& c = updater("c");
    // The second frame shows that the order survives once the quiet behaviour has had the chance
    // to leave.
    engine.runFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.update", "b.update", "c.update", "a.update",
                                               "b.update", "c.update"}));

    calls.clear();
    a.once = [&] { updater("d"); };
    // b runs before c, so c is destroyed while its turn in the same pass is still to come.
    b.once = [&] { scene.destroy(c.gameObject()); };
    engine.runFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.update", "b.update"}));
    calls.clear();
    engine.runFrames(1);
    // d joins at the end, after those made earlier, and c stays gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.update", "b.update", "d.update"}));
}

// Switches another object's activity or enabled flag from inside one of its calls.
struct Switcher : Behaviour {
    std::function<void()> on_start, on_update;
    void start() override {
        // Calling an empty std::function throws, so an action that was not set is skipped.
        if (on_start) on_start();
    }
    void update() override {
        // The action stays set and runs again in every update, so it has to bear repeating, as
        // switching a flag to true does.
        if (on_update) on_update();
    }
};

struct StartRoute {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Makes `target` ready to start, from `by`, a behaviour already running.
    std::function<void(Switcher& by, GameObject& parent, Recorder& target)> ready;
};

class SceneStarts : public ::testing::TestWithParam<StartRoute> {};

// However a behaviour comes to be active and enabled, it starts at the first start pass
// after that, before its first update, and only once.
TEST_P(SceneStarts, ABehaviourStartsOnceWhicheverWayItBecomesReady) {
    Engine engine;
    std::vector<std::string> calls;
    auto& scene = engine.scene();
    GameObject& parent = scene.createObject("parent");
    GameObject& child = scene.createObject("child", &parent.transform());
    Recorder& target = addRecorder(child, calls, "t");
    // Two things now hold the target back: its own flag and its inactive parent. A route has to
    // lift both, in whatever order it is testing. No frame has run yet, so the target has not
    // started.
    target.setEnabled(false);
    parent.setActive(false);
    Switcher& by = scene.createObject("by").addComponent<Switcher>();
    // Lets the switcher start and update before the route is applied, so that it counts as already
    // running, and shows that the target stays unstarted.
    engine.runFrames(3);
    ASSERT_EQ(std::count(calls.begin(), calls.end(), "t.start"), 0);
    calls.clear();

    GetParam().ready(by, parent, target);
    // Several frames are needed, as some routes act only during the first one and the target's
    // start and update may fall in a later one. They also give a wrong second start the chance to
    // appear.
    engine.runFrames(3);
    const auto start = std::find(calls.begin(), calls.end(), "t.start");
    ASSERT_NE(start, calls.end());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "t.start"), 1);
    // Searches only the calls before the start; find returns the end of its range, here start,
    // when there is no match.
    EXPECT_EQ(std::find(calls.begin(), start, "t.update"), start);
    EXPECT_NE(std::find(start, calls.end(), "t.update"), calls.end());
}

INSTANTIATE_TEST_SUITE_P(
    Routes, SceneStarts,
    ::testing::Values(StartRoute{"BetweenFrames",
                                 [](Switcher&, GameObject& parent, Recorder& target) {
                                     // Both switches are set before any frame runs, so the next
                                     // start pass already finds the target ready.
                                     target.setEnabled(true);
                                     parent.setActive(true);
                                 }},
                      StartRoute{"EnabledLastInAnUpdate",
                                 [](Switcher& by, GameObject& parent, Recorder& target) {
                                     // The parent is on from the beginning here, so the target's
                                     // own flag is the last obstacle and falls in the middle of an
                                     // update pass.
                                     parent.setActive(true);
                                     by.on_update = [&target] { target.setEnabled(true); };
                                 }},
                      StartRoute{"ActivatedLastInAnUpdate",
                                 [](Switcher& by, GameObject& parent, Recorder& target) {
                                     // The other way round: the flag is already set, and the
                                     // parent's switch makes the target ready without touching the
                                     // target itself.
                                     target.setEnabled(true);
                                     by.on_update = [&parent] { parent.setActive(true); };
                                 }},
                      StartRoute{"ActivatedByAStartAfterItsTurn",
                                 [](Switcher& by, GameObject& parent, Recorder& target) {
                                     target.setEnabled(true);
                                     // A new behaviour, made after the target, so its start runs
                                     // later in the same pass than the target's turn.
                                     auto& late = by.gameObject().addComponent<Switcher>();
                                     // Can be set after addComponent because start waits for a
                                     // start pass. When it runs, the target has already been
                                     // passed over in that pass, so a target dropped for good at
                                     // its turn would never start.
                                     late.on_start = [&parent] { parent.setActive(true); };
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// Shows both ways to attach an object to a parent that is moved, turned and scaled: with the world
// values kept, the local ones are recomputed; with the local values kept, the object moves in the
// world.
TEST(SceneTransforms, ParentingKeepsWorldOrLocalValues) {
    Engine engine;
    GameObject& parent = engine.scene().createObject("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(Quat::euler(0, 90, 0));
    parent.transform().setLocalScale({2, 2, 2});

    GameObject& keeps_world = engine.scene().createObject("w");
    keeps_world.transform().setPosition({10, 0, 2});
    keeps_world.transform().setParent(&parent.transform(), true);
    expectNear(keeps_world.transform().position(), {10, 0, 2});
    // A yaw of 90 turns local +x onto world -z; the parent's scale halves local distances.
    expectNear(keeps_world.transform().localPosition(), {-1, 0, 0});
    // A world scale of 1 under a parent scaled by 2 needs a local scale of 0.5.
    expectNear(keeps_world.transform().localScale(), {0.5f, 0.5f, 0.5f});

    GameObject& keeps_local = engine.scene().createObject("l");
    keeps_local.transform().setPosition({1, 0, 0});
    keeps_local.transform().setParent(&parent.transform(), false);
    expectNear(keeps_local.transform().localPosition(), {1, 0, 0});
    // The local (1, 0, 0) is doubled by the parent's scale, turned onto world -z and added to the
    // parent's position: (10, 0, 0) + (0, 0, -2).
    expectNear(keeps_local.transform().position(), {10, 0, -2});
}

// Whatever can move an object in the world leaves a later mark on it, and on its children
// through it; reading its values and moving a sibling do not.
TEST(SceneTransforms, EveryMoveLeavesALaterMarkOnTheObjectAndItsChildren) {
    Engine engine;
    auto& scene = engine.scene();
    GameObject& root = scene.createObject("root");
    GameObject& other = scene.createObject("other");
    GameObject& child = scene.createObject("child", &root.transform());
    GameObject& sibling = scene.createObject("sibling", &root.transform());
    Transform& t = child.transform();

    // The moves run in this order on the same objects. Those of the parent must come while the
    // child is still under root, before the entry that takes it to other.
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"own local position", [&] { t.setLocalPosition(Vec3::right()); }},
        {"own world position", [&] { t.setPosition(2 * Vec3::right()); }},
        {"own local rotation", [&] { t.setLocalRotation(Quat::euler(0, 10, 0)); }},
        {"own world rotation", [&] { t.setRotation(Quat::euler(0, 20, 0)); }},
        {"own euler angles", [&] { t.setLocalEulerAngles(30 * Vec3::up()); }},
        {"own scale", [&] { t.setLocalScale(2 * Vec3::one()); }},
        {"parent position", [&] { root.transform().setPosition(3 * Vec3::forward()); }},
        {"parent rotation", [&] { root.transform().setLocalEulerAngles(90 * Vec3::up()); }},
        {"parent scale", [&] { root.transform().setLocalScale(3 * Vec3::one()); }},
        {"new parent, world kept", [&] { t.setParent(&other.transform(), true); }},
        {"new parent, local kept", [&] { t.setParent(&root.transform(), false); }},
        {"no parent", [&] { t.setParent(nullptr); }},
    };
    for (const auto& [what, move] : moves) {
        const std::uint64_t before = t.lastChange();
        (void)t.position();
        (void)t.rotation();
        (void)t.lossyScale();
        // The sibling shares the child's parent, so a mark kept for the whole family instead of
        // for each object would show up here.
        sibling.transform().setPosition({5, 5, 5});
        EXPECT_EQ(t.lastChange(), before) << what;
        move();
        // Only the order of marks is checked, not how far they advance. A move that keeps the
        // world position, such as the first change of parent, must leave a later mark as well.
        EXPECT_GT(t.lastChange(), before) << what;
    }
}

TEST(SceneTransforms, EulerAnglesRoundTrip) {
    const Vec3 cases[] = {{0, 0, 0},    {0, 90, 0}, {0, 180, 0},
                          {30, 45, 60}, {90, 0, 0}, {10, 270, 350}};
    for (Vec3 e : cases) {
        Quat q = Quat::euler(e);
        Quat back = Quat::euler(q.eulerAngles());
        // Compares the rotations and not the angles, since different angles can describe the same
        // turn: (180, 0, 0) and (0, 180, 180) are one example.
        EXPECT_LT(platform::angle(q, back), 0.05f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(SceneLookup, ByNameTagChildIndexAndPath) {
    Engine engine;
    GameObject& root = engine.scene().createObject("root");
    GameObject& a = engine.scene().createObject("a", &root.transform());
    GameObject& b = engine.scene().createObject("b", &a.transform());
    b.setTag("car_1");
    GameObject& hidden = engine.scene().createObject("hidden", &root.transform());
    hidden.setTag("car_1");
    hidden.setActive(false);

    EXPECT_EQ(engine.scene().find("b"), &b);
    // Searches through the scene pass over inactive objects, by name here and by tag below,
    // although hidden carries the same tag as b.
    EXPECT_EQ(engine.scene().find("hidden"), nullptr);
    EXPECT_EQ(engine.scene().findWithTag("car_1"), &b);
    EXPECT_EQ(engine.scene().findObjectsWithTag("car_1").size(), 1u);
    // Access by index does count inactive children, and an index past the last gives null.
    EXPECT_EQ(root.transform().child(1), &hidden.transform());
    EXPECT_EQ(root.transform().child(2), nullptr);
    EXPECT_EQ(root.transform().find("a/b"), &b.transform());
    // The index counts among the children of b's own parent, not of the root.
    EXPECT_EQ(b.transform().siblingIndex(), 0);
    EXPECT_EQ(hidden.transform().siblingIndex(), 1);

    // Retagged objects are found by their new tag only, whatever tags share their length.
    b.setTag("car_2");
    hidden.setActive(true);
    EXPECT_EQ(engine.scene().findWithTag("car_1"), &hidden);
    EXPECT_EQ(engine.scene().findWithTag("car_2"), &b);
    // Objects that were never given a tag answer to this one, and root was made first.
    EXPECT_EQ(engine.scene().findWithTag("Untagged"), &root);
    // A tag must match as a whole; the beginning of car_1 is not enough.
    EXPECT_EQ(engine.scene().findWithTag("car"), nullptr);

    // The first made wins, whichever was tagged first; untagged again, an object is not found.
    GameObject& later = engine.scene().createObject("later");
    later.setTag("finish");
    root.setTag("finish");
    // later was tagged before root, yet root was made first and wins.
    EXPECT_EQ(engine.scene().findWithTag("finish"), &root);
    EXPECT_EQ(engine.scene().findObjectsWithTag("finish"),
              (std::vector<GameObject*>{&root, &later}));
    root.setTag("Untagged");
    EXPECT_EQ(engine.scene().findWithTag("finish"), &later);
    // a is untagged as well, so root must have gone back to its place by creation and not to the
    // end of the list.
    EXPECT_EQ(engine.scene().findWithTag("Untagged"), &root);
    // Destroyed objects leave the search at once and the lists at the end of the frame.
    engine.scene().destroy(later);
    EXPECT_EQ(engine.scene().findWithTag("finish"), nullptr);
    engine.runFrames(1);
    GameObject& again = engine.scene().createObject("again");
    again.setTag("finish");
    // An entry left over from the destroyed object would appear here as a second element.
    EXPECT_EQ(engine.scene().findObjectsWithTag("finish"), (std::vector<GameObject*>{&again}));
}

TEST(SceneLifecycle, AThrowingBehaviourIsLoggedAndTheFrameGoesOn) {
    Engine engine;
    struct Throws : Behaviour {
        void update() override { throw std::runtime_error("boom"); }
    };
    std::vector<std::string> calls;
    // Made before the good object, so its exception comes while the good one's update is still to
    // run in the same pass.
    engine.scene().createObject("bad").addComponent<Throws>();
    addRecorder(engine.scene().createObject("good"), calls, "g");
    platform::log::Capture log;
    // Echo is switched off around the expected failure and on again afterwards, because the
    // setting is shared and would otherwise carry over to later tests.
    platform::log::setEcho(false);
    engine.runFrame(0.02);
    platform::log::setEcho(true);
    // The message names the pass, the object and the exception's own text.
    EXPECT_TRUE(log.contains("update of \"bad\" failed: boom"));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "g.update"), calls.end());
}

// Each rate runs for two seconds, and 100 steps of 0.02 s fill that time. At 30 frames a second a
// frame needs one or two steps; at 144 a frame lasts about 0.007 s, so many frames have none. Time
// left over from a frame must therefore be carried into the next.
TEST(FrameLoop, FixedStepsKeepTheirRateWhateverTheFrameRate) {
    for (double fps : {30.0, 60.0, 144.0}) {
        Engine engine;
        int steps = 0;
        struct Counts : Behaviour {
            int* n = nullptr;
            void fixedUpdate() override { ++*n; }
        };
        engine.scene().createObject("c").addComponent<Counts>().n = &steps;
        engine.runFrames(static_cast<int>(fps * 2), 1.0 / fps);
        EXPECT_EQ(steps, 100) << fps;
    }
}

}  // namespace
