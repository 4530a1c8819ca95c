#include "validate_levels.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string_view>
#include <vector>

#include "level/level_files.h"
#include "level/level_index.h"
#include "platform/log/log.h"
#include "scene/game_scene.h"
#include "simulate.h"
#include "worker_processes.h"

namespace app {

namespace {

constexpr std::string_view kContentError = "level content error";

// What is wrong with one record, as the log names it.
using Problems = std::vector<std::string>;

struct LevelFile {
    const char* name;
    int mode;
    std::vector<Problems> records;  // the problems of reading each record's fields
};

// The levels the game can reach in a file of `count` records, and what it cannot use. Records
// it never plays are a note, not a problem.
size_t playableLevels(const LevelFile& file, int needed, Problems& problems, std::string& note) {
    const size_t count = file.records.size();
    const std::string name = file.name;
    if (count == 0) {
        problems.push_back(name + " has no level records");
    } else if (count < static_cast<size_t>(needed)) {
        const std::string plays = file.mode == 0
                                      ? "plays its first " + std::to_string(needed) +
                                            " in order, then replays records " +
                                            std::to_string(game::kReplayCycleStart) + " on"
                                      : "plays " + std::to_string(needed) + " second-mode levels";
        problems.push_back(name + " holds " + std::to_string(count) +
                           (count == 1 ? " record" : " records") + ", but the game " + plays +
                           ": it needs at least " + std::to_string(needed));
    } else if (count > static_cast<size_t>(needed)) {
        note = name + ": records " + std::to_string(needed) + " to " + std::to_string(count - 1) +
               " are never played\n";
    }
    return std::min(count, static_cast<size_t>(std::max(needed, 0)));
}

struct LevelJob {
    const LevelFile* file;
    size_t level;
};

// The start of the line of a level that could not be played; the reason follows it.
std::string unplayedHead(const LevelJob& job) {
    return "mode " + std::to_string(job.file->mode) + " level " + std::to_string(job.level) +
           " error ";
}

// A level's line followed by each problem of its record, indented.
std::string withProblems(std::string line, const Problems& problems) {
    for (const std::string& problem : problems) line += "  " + problem + "\n";
    return line;
}

// Plays one level and says how it went: its line and each problem of its record below it.
JobOutcome playLevel(const GameOptions& run, const LevelJob& job) {
    const LevelFile& file = *job.file;
    SimulateArgs args;
    args.mode = file.mode;
    args.level = static_cast<int>(job.level);
    std::string error;
    platform::log::Capture capture;
    auto result = simulate(run, args, &error);
    Problems problems = file.records[job.level];
    for (const std::string& line : capture.texts())
        if (line.starts_with(kContentError)) problems.push_back(line);
    if (!result) return {false, withProblems(unplayedHead(job) + error + "\n", problems)};
    char head[160];
    std::snprintf(head, sizeof head, "mode %d level %zu record %d %s %.2f s\n", file.mode,
                  job.level, result->record, result->result.c_str(), result->sim_seconds);
    return {result->result == "won" && problems.empty(), withProblems(head, problems)};
}

}  // namespace

int validateLevels(const GameOptions& options, size_t workers) {
    std::string error;
    GameOptions run = options;
    run.store_path = ":memory:";
    // Each field that does not fit its type is charged to its record.
    game::RecordLogs record_problems;
    auto texts =
        game::readLevelFiles(run.data_dir.empty() ? game::defaultLevelDirectory() : run.data_dir,
                             &error, &record_problems);
    if (!texts) {
        std::fprintf(stderr, "toytrails: %s\n", error.c_str());
        return 1;
    }
    const LevelFile files[] = {{"normal.json", 0, std::move(record_problems.normal)},
                               {"second.json", 1, std::move(record_problems.second)}};
    const int needed[] = {game::scene::kNormalLevelsInOrder, game::scene::kSecondModeLevels};
    // Read once here: every level's game, and every worker forked from here, plays these.
    run.levels = std::make_shared<const game::LevelTexts>(std::move(*texts));

    Problems file_problems;
    std::string notes[2];
    std::vector<LevelJob> jobs;
    size_t first_job[2];
    for (const LevelFile& file : files) {
        const size_t levels =
            playableLevels(file, needed[file.mode], file_problems, notes[file.mode]);
        first_job[file.mode] = jobs.size();
        for (size_t i = 0; i < levels; ++i) jobs.push_back({&file, i});
    }
    // A level plays about as long as its stored routes take to draw and drive.
    auto routePoints = [&](const LevelJob& job) {
        const std::string& hint = job.file->mode == 0
                                      ? run.levels->normal_records.dataMap[job.level].hint
                                      : run.levels->second_records.dataMap[job.level].hint;
        return std::count(hint.begin(), hint.end(), ',') +
               std::count(hint.begin(), hint.end(), '/');
    };
    std::vector<std::ptrdiff_t> points(jobs.size());
    std::transform(jobs.begin(), jobs.end(), points.begin(), routePoints);
    std::vector<size_t> longest_first(jobs.size());
    std::iota(longest_first.begin(), longest_first.end(), size_t{0});
    std::stable_sort(longest_first.begin(), longest_first.end(),
                     [&](size_t a, size_t b) { return points[a] > points[b]; });
    // Each file's note comes before its first level, as if the levels were played in turn.
    size_t noted = 0;
    auto noteUpTo = [&](size_t job) {
        for (; noted < 2 && first_job[noted] <= job; ++noted)
            std::fputs(notes[noted].c_str(), stdout);
    };
    int passed = 0, failed = 0;
    std::fflush(stdout);
    runInWorkerProcesses(
        jobs.size(), workers, [&](size_t i) { return playLevel(run, jobs[i]); },
        [&](size_t i, const JobOutcome& outcome) {
            noteUpTo(i);
            (outcome.ok ? passed : failed) += 1;
            // A worker that died can only say how: the line names the level it was playing.
            const LevelJob& job = jobs[i];
            const std::string text =
                outcome.worker_died
                    ? withProblems(unplayedHead(job) + outcome.text, job.file->records[job.level])
                    : outcome.text;
            std::fputs(text.c_str(), stdout);
            std::fflush(stdout);
        },
        longest_first);
    noteUpTo(jobs.size());
    for (const std::string& problem : file_problems) std::printf("%s\n", problem.c_str());
    std::printf("%d passed, %d failed", passed, failed);
    if (!file_problems.empty())
        std::printf(", %zu level file problem%s", file_problems.size(),
                    file_problems.size() == 1 ? "" : "s");
    std::printf("\n");
    return failed == 0 && file_problems.empty() ? 0 : 1;
}

}  // namespace app
