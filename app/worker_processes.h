#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace app {

struct JobOutcome {
    bool ok = false;
    std::string text;
    // The job's worker died before reporting it; `text` is then the line saying how.
    bool worker_died = false;
};

// Runs `job(0)` .. `job(count - 1)` in up to `workers` forked worker processes and hands each
// outcome to `done` in index order, each as soon as it and every one before it are in. A job
// whose worker died before reporting it comes back failed, with a line saying so. With one
// worker, or when no process can be forked, the jobs run here, in order. Workers take the
// jobs in `order` (every index once; empty: index order) as each finishes its last: the
// longest first, so that no worker is left running one at the end while the others idle.
//
// Workers are copies of this process: call it only while no other thread runs, and keep
// the jobs off the standard streams (their output belongs in the outcome's text).
void runInWorkerProcesses(size_t count, size_t workers,
                          const std::function<JobOutcome(size_t)>& job,
                          const std::function<void(size_t, const JobOutcome&)>& done,
                          const std::vector<size_t>& order = {});

// How many workers make use of this machine: one per core.
size_t workerCount();

}  // namespace app
