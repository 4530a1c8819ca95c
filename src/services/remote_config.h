#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/engine_types.h"
#include "platform/cloud/remote_config.h"
#include "platform/loop/routine.h"
#include "platform/scene/component.h"

namespace game {

// A value of the remote configuration, readable as an integer or as text.
struct ConfigValue {
    std::string text;
    // 0 (and a log line) when the text is not an integer.
    std::int64_t LongValue() const;
    // LongValue held to the 32-bit range of the game's counters, so a huge value reads as
    // the largest counter instead of wrapping round to a small or negative one.
    std::int32_t IntValue() const;
    const std::string& StringValue() const { return text; }
};

// Remote configuration start-up: checks the service, fetches anew, activates the values and
// answers each key once the fetch is done, or gives up after six minutes. The first copy is
// the singleton; a later copy destroys its object, though the fetch it started still runs.
class init : public Behaviour {
  public:
    // Polls of one second each before a request for a value gives up.
    static constexpr int kFetchWaitPolls = 360;

    // The registered component, or the first one found in the scene.
    static init* Instance();

    std::vector<std::string> _keyConfigs;
    bool isFetchDOne() const { return _isFetchDone.load(); }

    void awake() override;
    ~init() override;

    void GetValueRemoteAsync(const std::string& key,
                             std::function<void(const ConfigValue&)> callback);
    void FetchRemoteConfig();

  private:
    using Self = std::weak_ptr<init*>;
    static void InitializeServices(platform::RemoteConfig& remote, Self self);
    static void onFetchCompleted(platform::RemoteConfig& remote, Self self,
                                 platform::FetchOutcome outcome);
    Routine AwaitValue(std::string key, std::function<void(const ConfigValue&)> callback);

    static inline init* _instant = nullptr;
    // Set after the key list is complete: a routine that sees it true sees the whole list.
    std::atomic<bool> _isFetchDone{false};
    // Completions that outlive this component find it gone.
    std::shared_ptr<init*> self_ = std::make_shared<init*>(this);
};

}  // namespace game
