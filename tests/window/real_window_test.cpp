// The game in a real window on a virtual X display: the mouse taps the lobby's play
// button and drags the first level's solution, the log tells the level was won and a
// screenshot of the display shows the win panel.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/board_point.h"
#include "core/hint_paths.h"
#include "core/text.h"
#include "level/level_files.h"
#include "level/level_records.h"
#include "platform/ads/ad_types.h"
#include "platform/json/record_reader.h"
#include "programs.h"
#include "scene/builders.h"
#include "tool_files.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The window shows the game's 540 x 960 picture at its own size; the board camera looks
// straight down on (0, 0) and shows 6 units above and below the centre. While the banner
// is up the board is drawn smaller about its top edge, so that its bottom edge clears the
// lifted button row.
constexpr int kWidth = 540, kHeight = 960;

struct Pixel {
    int x, y;
};

Pixel onScreen(BoardPoint p) {
    using namespace game::scene;
    const float banner = static_cast<float>(platform::AdSize::anchoredAdaptive(kWidth).height);
    const float top = kHeight / 2 + kBoardLength / 2 * kHeight / (2 * kBoardCameraSize);
    const float bottom = kHeight - top;
    const float clear = kButtonRowY + banner + kButtonRowHeight / 2 + kButtonRowGap;
    const float scale = std::min(1.0f, (top - clear) / (top - bottom));
    const float pixels_per_unit = kHeight / (2 * kBoardCameraSize) * scale;
    // Picture y grows downwards; the board's centre sits `scale` of the way down from its top.
    const float centre_y = kHeight - (top - (top - kHeight / 2) * scale);
    return {static_cast<int>(kWidth / 2 + p.x * pixels_per_unit + 0.5f),
            static_cast<int>(centre_y - p.z * pixels_per_unit + 0.5f)};
}

// A child process that is stopped when the test ends, whatever happens.
class Child {
  public:
    Child(std::vector<std::string> argv, const std::string& display, const std::string& output) {
        pid_ = fork();
        if (pid_ != 0) return;
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (FILE* out = std::fopen(output.c_str(), "w")) {
            dup2(fileno(out), STDOUT_FILENO);
            dup2(fileno(out), STDERR_FILENO);
        }
        std::vector<char*> args;
        for (auto& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    ~Child() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 50 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(100ms);
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    bool running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

  private:
    pid_t pid_ = -1;
};

template <class Condition>
bool within(std::chrono::seconds limit, Condition done) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return done();
}

std::string readAll(const std::string& path) {
    return testkit::slurp(path);
}

// The display number a server writes on a pipe once it accepts clients (Xvfb -displayfd);
// empty when none comes within the limit.
std::string announcedDisplay(int fd, std::chrono::seconds limit) {
    std::string number;
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) continue;
        char c;
        if (read(fd, &c, 1) != 1) break;
        if (c == '\n') return number.empty() ? "" : ":" + number;
        number += c;
    }
    return "";
}

// The whole display as 8-bit RGB, read from the X window dump format (ZPixmap, 32 bits
// per pixel, as Xvfb writes it at depth 24).
struct Screenshot {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    static std::optional<Screenshot> read(const std::string& path) {
        std::string d = readAll(path);
        auto word = [&](size_t i) {
            const auto* b = reinterpret_cast<const unsigned char*>(d.data()) + 4 * i;
            return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
                   (std::uint32_t{b[2]} << 8) | b[3];
        };
        if (d.size() < 100) return std::nullopt;
        std::uint32_t header = word(0), format = word(2), bits = word(11), line = word(12);
        std::uint32_t byte_order = word(7), colours = word(19);
        Screenshot s{static_cast<int>(word(4)), static_cast<int>(word(5)), {}};
        size_t start = header + 12 * size_t{colours};
        if (format != 2 || bits != 32 || d.size() < start + line * size_t(s.height))
            return std::nullopt;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                const auto* p =
                    reinterpret_cast<const unsigned char*>(d.data()) + start + y * line + 4 * x;
                bool lsb = byte_order == 0;
                s.rgb.push_back(lsb ? p[2] : p[1]);
                s.rgb.push_back(lsb ? p[1] : p[2]);
                s.rgb.push_back(lsb ? p[0] : p[3]);
            }
        return s;
    }
    // The share of pixels in a box that are close to a colour.
    double share(int x0, int y0, int x1, int y1, int r, int g, int b) const {
        int near = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) {
                const unsigned char* p = &rgb[3 * (size_t(y) * width + x)];
                near += std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b) < 40;
            }
        return all ? static_cast<double>(near) / all : 0;
    }
};

// The first level's car and its stored solution, from the shipped level file.
std::optional<std::vector<BoardPoint>> firstSolution() {
    std::string error;
    auto texts = readLevelFiles(defaultLevelDirectory(), &error);
    if (!texts) return std::nullopt;
    dataJson levels;
    auto reader = platform::JsonReader::parse(texts->normal, &error);
    if (!reader) return std::nullopt;
    reader->read(levels, "normal.json");
    if (levels.dataMap.empty()) return std::nullopt;
    auto car = parseInt(split(levels.dataMap[0].car, ',')[0]);
    auto paths = parseHintPaths(levels.dataMap[0].hint, "normal.json[0]");
    if (!car || static_cast<size_t>(*car) >= paths.size()) return std::nullopt;
    return paths[static_cast<size_t>(*car)];
}

class RealWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::path(::testing::TempDir()) / ("toytrails_window_" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    int xdotool(const std::string& args) const {
        return std::system(
            ("DISPLAY=" + display_ + " " + xdotool_ + " " + args + " >/dev/null 2>&1").c_str());
    }
    void moveTo(Pixel p) const {
        xdotool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y));
    }
    std::optional<Screenshot> screenshot() const {
        std::string dump = (folder_ / "display.xwd").string();
        std::string command = "DISPLAY=" + display_ + " " + xwd_ + " -root -silent > " + dump;
        if (std::system(command.c_str()) != 0) return std::nullopt;
        return Screenshot::read(dump);
    }
    bool logSays(const std::string& line) const {
        return readAll(log_).find(line) != std::string::npos;
    }

    fs::path folder_;
    const std::string xdotool_ = testkit::program("xdotool");
    const std::string xwd_ = testkit::program("xwd");
    std::string display_;
    std::string log_;
};

TEST_F(RealWindowTest, TheMouseDrawsTheFirstLevelsSolutionAndTheLevelIsWon) {
    auto solution = firstSolution();
    ASSERT_TRUE(solution && solution->size() >= 3) << "no solution stored for the first level";

    // Xvfb takes a display no other server holds and names it, so tests running side by
    // side never share one.
    int announce[2];
    ASSERT_EQ(pipe(announce), 0);
    Child xvfb({testkit::program("Xvfb"), "-displayfd", std::to_string(announce[1]), "-screen", "0",
                "540x960x24", "-nolisten", "tcp"},
               "", (folder_ / "xvfb.log").string());
    close(announce[1]);
    display_ = announcedDisplay(announce[0], 20s);
    close(announce[0]);
    ASSERT_FALSE(display_.empty())
        << "Xvfb did not start: " << readAll((folder_ / "xvfb.log").string());
    log_ = (folder_ / "game.log").string();
    Child game({TOYTRAILS_BINARY, "play", "--store", (folder_ / "store.db").string()}, display_,
               log_);
    ASSERT_TRUE(within(30s, [&] { return xdotool("search --name \"Toy Trails\"") == 0; }))
        << readAll(log_);

    // The loading screen ends with the app-open advertisement; its "Continue to app" leads
    // to the lobby, and the banner comes up a second later.
    ASSERT_TRUE(within(30s, [&] { return logSays("App open ad opened."); })) << readAll(log_);
    std::this_thread::sleep_for(500ms);
    moveTo({kWidth / 2, 838});
    xdotool("click 1");
    ASSERT_TRUE(within(30s, [&] { return logSays("Banner ad loaded."); })) << readAll(log_);
    // The middle of the lobby's play button, 78 pixels below the middle of the picture.
    std::this_thread::sleep_for(500ms);
    moveTo({kWidth / 2, 558});
    xdotool("click 1");
    ASSERT_TRUE(within(30s, [&] { return logSays("analytics event: start_level_nomal_1"); }))
        << readAll(log_);
    std::this_thread::sleep_for(1s);

    // Drag like a finger: a few pixels at a time along the stored route.
    Pixel at = onScreen(solution->front());
    moveTo(at);
    xdotool("mousedown 1");
    std::this_thread::sleep_for(100ms);
    for (size_t i = 1; i < solution->size(); ++i) {
        Pixel next = onScreen((*solution)[i]);
        int steps = std::max(1, std::max(std::abs(next.x - at.x), std::abs(next.y - at.y)) / 4);
        for (int s = 1; s <= steps; ++s) {
            moveTo({at.x + (next.x - at.x) * s / steps, at.y + (next.y - at.y) * s / steps});
            std::this_thread::sleep_for(16ms);
        }
        at = next;
    }
    std::this_thread::sleep_for(100ms);
    xdotool("mouseup 1");

    ASSERT_TRUE(within(60s, [&] { return logSays("analytics event: win_level_nomal_"); }))
        << readAll(log_);
    EXPECT_FALSE(logSays("car contact:")) << readAll(log_);
    // The win panel: a white card across the middle with the green reward button on it.
    std::optional<Screenshot> shot;
    bool panel = within(20s, [&] {
        shot = screenshot();
        return shot && shot->width == kWidth && shot->height == kHeight &&
               shot->share(60, 220, 100, 420, 255, 255, 255) > 0.9 &&
               shot->share(160, 460, 380, 500, 88, 190, 92) > 0.5;
    });
    EXPECT_TRUE(panel) << "the screenshot shows no win panel";
    EXPECT_TRUE(game.running()) << readAll(log_);
}

}  // namespace
}  // namespace game
