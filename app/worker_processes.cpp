#include "worker_processes.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <thread>
#include <vector>

namespace app {

namespace {

// All bits set, which no job index reaches because indices stay below the job count.
constexpr std::uint64_t kNoJob = ~std::uint64_t{0};

// A pipe may take only part of the data, so the rest is written in further rounds, and a call
// interrupted by a signal is repeated. A size of 0 succeeds at once, which an outcome with empty
// text relies on.
bool writeAll(int fd, const void* data, size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, at, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool readAll(int fd, void* data, size_t size) {
    char* at = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = ::read(fd, at, size);
        if (n < 0 && errno == EINTR) continue;
        // Zero means the other end has closed. An end in the middle of a value therefore fails
        // just like an error.
        if (n <= 0) return false;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A worker reads job indices until its job pipe closes and answers each with
// index, ok, length and text.
[[noreturn]] void serve(int jobs, int results, const std::function<JobOutcome(size_t)>& job) {
    std::uint64_t index = 0;
    while (readAll(jobs, &index, sizeof index)) {
        JobOutcome outcome = job(static_cast<size_t>(index));
        const std::uint8_t ok = outcome.ok ? 1 : 0;
        const std::uint64_t length = outcome.text.size();
        // The order and the widths must match what receive reads, since nothing in the stream
        // marks where an outcome starts.
        if (!writeAll(results, &index, sizeof index) || !writeAll(results, &ok, sizeof ok) ||
            !writeAll(results, &length, sizeof length) ||
            !writeAll(results, outcome.text.data(), outcome.text.size()))
            break;
    }
    // Skips the parent's exit handlers and stream buffers, which are not this copy's to run.
    ::_exit(0);
}

// The parent's side of one child. There is no destructor, so copying a Worker into the pool closes
// nothing, and the descriptors stay open until they are closed explicitly; -1 marks one that is
// closed.
struct Worker {
    pid_t pid = -1;
    int jobs = -1;     // parent writes job indices
    int results = -1;  // parent reads outcomes
    std::uint64_t busy_with = kNoJob;

    void closeJobs() {
        if (jobs >= 0) ::close(jobs);
        jobs = -1;
    }
    void finish() {
        // The job pipe must close before the wait: an idle child sits in readAll until it sees the
        // end, and waitpid would otherwise block forever.
        closeJobs();
        if (results >= 0) ::close(results);
        results = -1;
        if (pid > 0) ::waitpid(pid, nullptr, 0);
        pid = -1;
    }
};

// The child gets `job` through the memory copied by fork, so it sees the caller's data as it was
// at that moment. Only the outcome sent through the pipe comes back.
std::optional<Worker> spawn(const std::function<JobOutcome(size_t)>& job,
                            const std::vector<Worker>& others) {
    int to_child[2], from_child[2];
    if (::pipe(to_child) != 0) return std::nullopt;
    if (::pipe(from_child) != 0) {
        ::close(to_child[0]);
        ::close(to_child[1]);
        return std::nullopt;
    }
    pid_t pid = ::fork();
    if (pid < 0) {
        for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1]}) ::close(fd);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(to_child[1]);
        ::close(from_child[0]);
        // Another worker's job pipe held open here would keep that worker from ever
        // seeing its end.
        for (const Worker& w : others) {
            if (w.jobs >= 0) ::close(w.jobs);
            if (w.results >= 0) ::close(w.results);
        }
        serve(to_child[0], from_child[1], job);
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    // The parent has closed its copies of the child's ends by now. If it kept the writing end of
    // the result pipe, a child's death would never show as an end of data.
    return Worker{pid, to_child[1], from_child[0], kNoJob};
}

// Reads one outcome; false when the worker is gone (died or closed its end).
bool receive(Worker& w, std::uint64_t& index, JobOutcome& outcome) {
    std::uint8_t ok = 0;
    std::uint64_t length = 0;
    if (!readAll(w.results, &index, sizeof index) || !readAll(w.results, &ok, sizeof ok) ||
        !readAll(w.results, &length, sizeof length))
        return false;
    outcome.ok = ok != 0;
    outcome.text.assign(static_cast<size_t>(length), '\0');
    return readAll(w.results, outcome.text.data(), outcome.text.size());
}

// This also reaps the child, so the caller has to clear the pid afterwards to keep finish from
// waiting for it again.
std::string deathOf(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return "its worker process stopped without a report";
    if (WIFSIGNALED(status))
        return "its worker process was killed by signal " + std::to_string(WTERMSIG(status)) +
               " (" + ::strsignal(WTERMSIG(status)) + ")";
    return "its worker process exited with status " + std::to_string(WEXITSTATUS(status)) +
           " before reporting it";
}

void runHere(size_t count, const std::function<JobOutcome(size_t)>& job,
             const std::function<void(size_t, const JobOutcome&)>& done) {
    for (size_t i = 0; i < count; ++i) done(i, job(i));
}

}  // namespace

size_t workerCount() {
    // hardware_concurrency may return 0 when the number is unknown, and then one worker is used.
    return std::max(1u, std::thread::hardware_concurrency());
}

void runInWorkerProcesses(size_t count, size_t workers,
                          const std::function<JobOutcome(size_t)>& job,
                          const std::function<void(size_t, const JobOutcome&)>& done,
                          const std::vector<size_t>& order) {
    workers = std::min(workers, count);
    if (workers <= 1) return runHere(count, job, done);
    // A worker that died must not stop the parent with a broken pipe.
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);

    size_t next_job = 0;  // the next to hand out, counted in hand-out order
    size_t next_done = 0;
    std::map<size_t, JobOutcome> waiting;  // finished, but an earlier job is still out
    auto hand = [&](size_t index, JobOutcome outcome) {
        waiting.emplace(index, std::move(outcome));
        for (auto it = waiting.find(next_done); it != waiting.end(); it = waiting.find(next_done)) {
            done(next_done, it->second);
            waiting.erase(it);
            ++next_done;
        }
    };
    auto give = [&](Worker& w) {
        if (next_job >= count) {
            w.closeJobs();  // nothing more: the worker exits once it reads the end
            return;
        }
        const std::uint64_t index = order.empty() ? next_job : order[next_job];
        if (writeAll(w.jobs, &index, sizeof index)) {
            w.busy_with = index;
            ++next_job;
        }
    };
    // Each worker starts on its first job while the next ones are forked.
    std::vector<Worker> pool;
    for (size_t i = 0; i < workers; ++i)
        if (auto w = spawn(job, pool)) {
            pool.push_back(*w);
            give(pool.back());
        }
    if (pool.empty()) {
        ::sigaction(SIGPIPE, &previous, nullptr);
        return runHere(count, job, done);
    }

    while (next_done < count) {
        std::vector<pollfd> fds;
        std::vector<size_t> owners;
        for (size_t i = 0; i < pool.size(); ++i)
            if (pool[i].results >= 0) {
                fds.push_back({pool[i].results, POLLIN, 0});
                owners.push_back(i);
            }
        if (fds.empty()) break;
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (size_t f = 0; f < fds.size(); ++f) {
            if (fds[f].revents == 0) continue;
            Worker& w = pool[owners[f]];
            std::uint64_t index = 0;
            JobOutcome outcome;
            if (receive(w, index, outcome)) {
                w.busy_with = kNoJob;
                hand(static_cast<size_t>(index), std::move(outcome));
                give(w);
                continue;
            }
            // The worker is gone: its job fails, and a fresh one takes over what is left.
            const std::uint64_t lost = w.busy_with;
            w.closeJobs();
            ::close(w.results);
            w.results = -1;
            const std::string why = deathOf(w.pid);
            w.pid = -1;
            if (lost != kNoJob) hand(static_cast<size_t>(lost), {false, why + "\n", true});
            if (next_job < count)
                if (auto fresh = spawn(job, pool)) {
                    w = *fresh;
                    give(w);
                }
        }
    }
    for (Worker& w : pool) w.finish();
    ::sigaction(SIGPIPE, &previous, nullptr);
    // Whatever no worker could take runs here.
    for (; next_done < count; ++next_done) {
        if (auto it = waiting.find(next_done); it != waiting.end()) {
            done(next_done, it->second);
            waiting.erase(it);
        } else {
            done(next_done, job(next_done));
        }
    }
}

}  // namespace app
