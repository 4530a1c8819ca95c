/*
 * Builds a wheel object with one child per possible offer, then reports which offer shows once a
 * canned time reply has been dealt with. The constructor points the wheel's time server at the
 * scratch folder, and each open() puts the reply there before activating the wheel. One instance
 * can be opened many times, since open() leaves the wheel inactive as it found it.
 */
#include "wheel.h"

#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>

#include "fuzz_support.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace fuzz {

Wheel::Wheel() {
    std::string error;
    store = platform::KeyValueStore::open(":memory:", &error);
    if (!store) fail("no store: " + error);
    engine.setStore(store.get());
    http = std::make_unique<platform::HttpClient>(engine);
    platform::Scene& scene = engine.scene();
    game::GameObject& wheel = scene.createObject("wheel");
    // Kept inactive while its parts and time server are still unset; open() activates it once the
    // reply is on disk.
    wheel.setActive(false);
    spin = &wheel.addComponent<game::Control_spin>();
    auto part = [&](const char* name) { return &scene.createObject(name, &wheel.transform()); };
    spin->btn_spin = part("btn_spin");
    spin->btn_reward_spin = part("btn_reward_spin");
    spin->txt_comeback = part("txt_comeback");
    spin->txt_waiting = part("txt_waiting");
    spin->txt_no_date = part("txt_no_date");
    spin->Rotate_Circle = part("Rotate_Circle");
    spin->http = http.get();
    spin->time_server = "file://" + scratchFolder();
    // The time path is appended straight to the folder, so it has to begin with a slash, and its
    // parent folders must exist before open() writes the reply.
    std::filesystem::create_directories(
        std::filesystem::path(scratchFolder() + std::string(game::Control_spin::kTimePath))
            .parent_path());
}

std::string Wheel::open(std::string_view reply) {
    // The leading slash is dropped because writeScratch takes a name relative to the folder.
    writeScratch(std::string(game::Control_spin::kTimePath).substr(1), reply);
    spin->gameObject().setActive(true);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // After ten seconds without an outcome the loop gives up, and "waiting" is returned for the
    // caller to judge.
    while (spin->txt_waiting->activeSelf() && std::chrono::steady_clock::now() < give_up) {
        engine.runFrame(platform::Engine::kHeadlessFrameTime);
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    std::string shown;
    // Counting catches offers shown together: with both spin buttons active the name would be just
    // "ad spin", but the count of 2 ends the run.
    int count = 0;
    for (auto [object, name] : {std::pair{spin->btn_spin, "spin"},
                                {spin->btn_reward_spin, "ad spin"},
                                {spin->txt_comeback, "come back"},
                                {spin->txt_waiting, "waiting"},
                                {spin->txt_no_date, "no date"}})
        if (object->activeSelf()) shown = name, ++count;
    spin->gameObject().setActive(false);
    if (count != 1) fail("the wheel shows " + std::to_string(count) + " offers");
    return shown;
}

}  // namespace fuzz
