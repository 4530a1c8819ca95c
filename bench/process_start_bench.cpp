// A whole process start, loader included: what the in-process start benchmarks cannot see.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

extern char** environ;

namespace {

double milliseconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// One start of the game to the lobby's first frame in a process of its own: each repetition
// is one start, so the median is the median of the starts. `cpu_ms` is the process's user
// and system time, `libraries` the shared objects it mapped.
void BM_ProcessStartToLobby(benchmark::State& state) {
    for (auto _ : state) {
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char* argv[] = {const_cast<char*>(TOYTRAILS_FIRST_LOBBY_FRAME), nullptr};
        const auto begin = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        std::string printed;
        char buffer[64];
        for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;)
            printed.append(buffer, static_cast<size_t>(n));
        close(out[0]);
        int status = 0;
        rusage usage{};
        if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the start did not reach the lobby");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        state.counters["cpu_ms"] = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
        state.counters["libraries"] = std::stod(printed);
    }
}
BENCHMARK(BM_ProcessStartToLobby)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(40)
    ->ReportAggregatesOnly(true);

}  // namespace
