#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace platform {
class KeyValueStore;
}

namespace app {

// A JSON-lines record of a soak's history, appended to across runs, for whoever checks the
// store after the soak was killed:
//   {"run":"started"}                                 a soak began on the store
//   {"key":"Pip_vale_coin","int":120,"writing":true}  a set begins
//   {"key":"Pip_vale_coin","int":120}                 the store has committed it
//   {"key":"Pip_vale_my_baby","text":"0_2,3_2"}
//   {"events":7}                                      the run's analytics events so far
// Each line goes out with one write, a set's second line once the store has committed it:
// a kill leaves at most the last set begun and not known committed, and the analytics
// record at most a step ahead of the last count.
class SoakJournal {
  public:
    // No path: nothing is written.
    explicit SoakJournal(const std::string& path);
    SoakJournal(const SoakJournal&) = delete;
    SoakJournal& operator=(const SoakJournal&) = delete;
    ~SoakJournal();

    bool open() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }

    // Every set of `store` from now on.
    void follow(platform::KeyValueStore& store);
    void set(std::string_view key, const std::variant<std::int32_t, std::string_view>& value,
             bool committed);
    void eventsLogged(std::size_t count);

  private:
    void append(const std::string& line);

    int fd_ = -1;
    std::string error_;
    std::size_t events_ = 0;
};

}  // namespace app
