#include "worker_processes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

namespace app {
namespace {

struct Handed {
    size_t index;
    JobOutcome outcome;
};

std::vector<Handed> runAll(size_t count, size_t workers,
                           const std::function<JobOutcome(size_t)>& job) {
    std::vector<Handed> handed;
    runInWorkerProcesses(count, workers, job, [&](size_t i, const JobOutcome& o) {
        handed.push_back({i, o});
    });
    return handed;
}

// Jobs finish out of order (later ones are quicker), yet come back in order, each with
// its own text, whatever the number of workers.
TEST(WorkerProcesses, OutcomesComeBackInJobOrder) {
    const size_t count = 23;
    for (size_t workers : {1u, 2u, 4u, 40u}) {
        SCOPED_TRACE(workers);
        auto handed = runAll(count, workers, [&](size_t i) {
            ::usleep(static_cast<useconds_t>((count - i) * 300));
            return JobOutcome{i % 3 != 0,
                              "job " + std::to_string(i) + "\n" + std::string(i * 5000, 'x')};
        });
        ASSERT_EQ(handed.size(), count);
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(handed[i].index, i);
            EXPECT_EQ(handed[i].outcome.ok, i % 3 != 0);
            EXPECT_EQ(handed[i].outcome.text,
                      "job " + std::to_string(i) + "\n" + std::string(i * 5000, 'x'));
        }
    }
}

// A job that kills its worker fails with a line saying how; the others still run, in
// workers (the jobs queued behind it go to another), not here.
TEST(WorkerProcesses, AJobThatKillsItsWorkerFailsAlone) {
    const pid_t here = ::getpid();
    auto handed = runAll(9, 3, [here](size_t i) {
        if (i == 2) std::raise(SIGKILL);
        if (i == 5) ::_exit(7);
        return JobOutcome{true, std::to_string(i) + (::getpid() == here ? " here" : "")};
    });
    ASSERT_EQ(handed.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(handed[i].index, i);
        EXPECT_EQ(handed[i].outcome.ok, i != 2 && i != 5);
        EXPECT_EQ(handed[i].outcome.worker_died, i == 2 || i == 5);
        if (handed[i].outcome.ok) {
            EXPECT_EQ(handed[i].outcome.text, std::to_string(i));
        }
    }
    EXPECT_NE(handed[2].outcome.text.find("killed by signal 9"), std::string::npos)
        << handed[2].outcome.text;
    EXPECT_NE(handed[5].outcome.text.find("exited with status 7"), std::string::npos)
        << handed[5].outcome.text;
    EXPECT_EQ(handed[8].outcome.text, "8");
}

// Jobs handed out in another order still come back in index order, and each runs once.
TEST(WorkerProcesses, AHandOutOrderKeepsTheOutcomesInIndexOrder) {
    const std::vector<size_t> order = {5, 0, 3, 6, 1, 2, 4};
    for (size_t workers : {1u, 3u}) {
        SCOPED_TRACE(workers);
        std::vector<Handed> handed;
        runInWorkerProcesses(
            order.size(), workers,
            [](size_t i) {
                ::usleep(static_cast<useconds_t>(i * 500));
                return JobOutcome{true, std::to_string(i) + " by " + std::to_string(::getpid())};
            },
            [&](size_t i, const JobOutcome& o) {
                handed.push_back({i, o});
            },
            order);
        ASSERT_EQ(handed.size(), order.size());
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(handed[i].index, i);
            EXPECT_EQ(handed[i].outcome.text.substr(0, handed[i].outcome.text.find(' ')),
                      std::to_string(i));
        }
    }
}

TEST(WorkerProcesses, NoJobsHandNothing) {
    EXPECT_TRUE(runAll(0, 4, [](size_t) { return JobOutcome{true, ""}; }).empty());
}

}  // namespace
}  // namespace app
