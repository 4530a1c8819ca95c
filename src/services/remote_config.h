#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/engine_types.h"
#include "platform/scene/component.h"

namespace game {

// A value of the remote configuration, readable as an integer or as text.
struct ConfigValue {
    std::string text;
    std::int64_t LongValue() const;
    const std::string& StringValue() const { return text; }
};

// Remote configuration start-up. Until the fetch service exists no configuration ever
// arrives: requests stay pending and the stored and built-in values stay in force.
class init : public Behaviour {
  public:
    static init* Instance() { return instance_; }

    void awake() override { instance_ = this; }
    ~init() override {
        if (instance_ == this) instance_ = nullptr;
    }

    void GetValueRemoteAsync(const std::string& key,
                             std::function<void(const ConfigValue&)> callback);
    size_t pendingRequests() const { return pending_.size(); }

  private:
    struct Request {
        std::string key;
        std::function<void(const ConfigValue&)> callback;
    };
    static inline init* instance_ = nullptr;
    std::vector<Request> pending_;
};

}  // namespace game
