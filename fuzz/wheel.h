#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/loop/engine.h"
#include "platform/net/http_client.h"
#include "platform/storage/key_value_store.h"
#include "screens/control_spin.h"

namespace fuzz {

// The daily wheel alone on a headless engine with an in-memory store, asking its world time
// from a file in the scratch folder.
struct Wheel {
    platform::Engine engine;
    std::unique_ptr<platform::KeyValueStore> store;
    std::unique_ptr<platform::HttpClient> http;
    game::Control_spin* spin = nullptr;

    Wheel();
    // Opens the wheel with `reply` as the world time's answer, runs frames until it has
    // dealt with it, and closes it again. Returns what it offered: "spin", "ad spin",
    // "come back", "no date" or "waiting".
    std::string open(std::string_view reply);
};

}  // namespace fuzz
