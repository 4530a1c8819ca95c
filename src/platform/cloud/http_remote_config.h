#pragma once

#include <map>
#include <string>

#include "platform/cloud/remote_config.h"
#include "platform/net/http_client.h"

namespace platform {

// The remote configuration as a JSON object of key to value fetched by HTTP GET. Text
// values are taken as they are, numbers and booleans as their JSON text. A 429 reply is a
// throttled failure until its Retry-After (60 s without one); any other failure, a reply
// that is not a JSON object included, is an error failure and leaves the values as they were.
class HttpRemoteConfig : public RemoteConfig {
  public:
    static constexpr std::chrono::seconds kDefaultThrottle{60};

    // An empty URL leaves the service unconfigured.
    HttpRemoteConfig(HttpClient& http, std::string url);

    void checkDependencies(std::function<void(const std::string& status)> done) override;
    void fetch(std::chrono::seconds cache_expiry, std::function<void(FetchOutcome)> done) override;
    FetchInfo info() const override { return info_; }
    void activate(std::function<void()> done) override;
    std::vector<std::string> keys() const override;
    std::optional<std::string> value(const std::string& key) const override;

  private:
    void finishFetch(const HttpResponse& response, const std::function<void(FetchOutcome)>& done);
    void fail(FetchFailureReason reason, const std::string& why);

    HttpClient& http_;
    std::string url_;
    FetchInfo info_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool has_fetched_ = false;
};

}  // namespace platform
