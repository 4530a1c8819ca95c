// One level record, played the way validate-levels plays it: shipped as the only record of
// a level file, built, its hint shown, its stored solution dragged and driven. A record
// with item needs is played in the second mode.
#include <string>

#include "fuzz_support.h"
#include "screens/control_ui.h"
#include "simulate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view record = fuzz::text(data, size);
    std::string file = "{\"dataMap\": [" + std::string(record) + "]}";
    fuzz::writeScratch("normal.json", file);
    fuzz::writeScratch("second.json", file);

    app::GameOptions options;
    options.data_dir = fuzz::scratchFolder();
    options.store_path = ":memory:";
    app::SimulateArgs args;
    args.mode = record.find("\"item_need\"") != std::string_view::npos ? 1 : 0;
    args.max_seconds = 6;
    app::SimulateWatch watch;
    watch.attach = [](app::HeadlessGame& game) {
        if (game.scene().ui) game.scene().ui->onShowHintSuccess();
    };
    std::string error;
    auto result = app::simulate(options, args, &error, watch);
    if (!result && error.empty()) fuzz::fail("a level that could not be played gave no message");
    return 0;
}
