// Level loading costs: parsing the shipped level files (against a bare nlohmann parse of
// the same text) and building a board from a level record.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "level/control_level.h"
#include "level/game_controller.h"
#include "level/level_files.h"
#include "platform/json/record_reader.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/storage/key_value_store.h"
#include "scene/game_scene.h"

namespace {

const game::LevelTexts& texts() {
    static const game::LevelTexts t = [] {
        std::string error;
        auto loaded = game::readLevelFiles(game::defaultLevelDirectory(), &error);
        if (!loaded) throw std::runtime_error(error);
        return *loaded;
    }();
    return t;
}

void BM_ParseLevelFiles(benchmark::State& state) {
    for (auto _ : state) {
        game::dataJson normal;
        game::dataJson_Mode second;
        platform::JsonReader::parse(texts().normal, nullptr)->read(normal, "normal.json");
        platform::JsonReader::parse(texts().second, nullptr)->read(second, "second.json");
        benchmark::DoNotOptimize(normal.dataMap.data());
        benchmark::DoNotOptimize(second.dataMap.data());
    }
}
BENCHMARK(BM_ParseLevelFiles);

void BM_PlainNlohmannParse(benchmark::State& state) {
    for (auto _ : state) {
        auto normal = nlohmann::json::parse(texts().normal);
        auto second = nlohmann::json::parse(texts().second);
        benchmark::DoNotOptimize(normal);
        benchmark::DoNotOptimize(second);
    }
}
BENCHMARK(BM_PlainNlohmannParse);

// actionCreateLevel through Load_Level to the built board: the frame that destroys the old
// board, the frame that builds the new one.
void BM_CreateLevel(benchmark::State& state) {
    platform::log::setEcho(false);
    auto store = platform::KeyValueStore::open(":memory:", nullptr);
    store->setInt("Pip_vale_cur_level", static_cast<int>(state.range(0)));
    platform::Engine engine(1);
    engine.setStore(store.get());
    auto refs = game::scene::buildGameScene(engine, texts());
    engine.runFrame(platform::Engine::kHeadlessFrameTime);
    refs.controller->mode_game = 0;
    for (auto _ : state) {
        refs.controller->actionCreateLevel();
        engine.runFrames(2);
    }
}
BENCHMARK(BM_CreateLevel)->Arg(0)->Arg(12)->Arg(19);

}  // namespace
