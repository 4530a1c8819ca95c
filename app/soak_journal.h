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
//   {"run":"started"}                      a soak began on the store
//   {"key":"Pip_vale_coin","int":120}      a set the store has committed
//   {"key":"Pip_vale_my_baby","text":"0_2,3_2"}
//   {"events":7}                           the run's analytics events logged so far
// Each line goes out with one write after what it records is done, so the store or the
// analytics record may be one step ahead of it, never behind.
class SoakJournal {
  public:
    // No path: nothing is written.
    explicit SoakJournal(const std::string& path);
    SoakJournal(const SoakJournal&) = delete;
    SoakJournal& operator=(const SoakJournal&) = delete;
    ~SoakJournal();

    bool open() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }

    // Every commit of `store` from now on.
    void follow(platform::KeyValueStore& store);
    void committed(std::string_view key, const std::variant<std::int32_t, std::string_view>& value);
    void eventsLogged(std::size_t count);

  private:
    void append(const std::string& line);

    int fd_ = -1;
    std::string error_;
    std::size_t events_ = 0;
};

}  // namespace app
