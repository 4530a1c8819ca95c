#include "services/remote_config.h"

#include "core/text.h"

namespace game {

std::int64_t ConfigValue::LongValue() const {
    auto v = parseInt(text);
    return v ? *v : 0;
}

void init::GetValueRemoteAsync(const std::string& key,
                               std::function<void(const ConfigValue&)> callback) {
    pending_.push_back({key, std::move(callback)});
}

}  // namespace game
