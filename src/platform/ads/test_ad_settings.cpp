/*
 * Builds test ad settings from JSON, starting from the built-in defaults and overwriting them
 * member by member, so one bad member leaves the others in force. The file reader passes its text
 * to the same parser, with the path as the context for log lines. Problems are logged and not
 * handed back, so a caller gets complete settings either way but cannot tell from them that
 * something was refused.
 */
#include "platform/ads/test_ad_settings.h"

#include <cmath>
#include <optional>

#include "platform/file/read_file.h"
#include "platform/json/record_reader.h"
#include "platform/log/log.h"

namespace platform {

namespace {

// Nobody writes ad settings this long; a bigger file is a wrong path.
constexpr std::size_t kMaxFileBytes = 1024 * 1024;

// Each method writes to its output only after a value has passed its checks. An absent member is
// skipped without a log line, and top-level members that the parser does not ask for go unnoticed.
class SettingsReader {
  public:
    explicit SettingsReader(std::string_view context) : context_(context) {}

    // The pieces form one sentence, so `what` has to read on from the member's name, as in
    // "fill_delay must be a number of seconds".
    void problem(std::string_view member, std::string_view what) const {
        log::error(std::string(context_) + ": " + std::string(member) + " " + std::string(what) +
                   "; keeping its default");
    }

    void seconds(const JsonNode& root, std::string_view name, double& out) const {
        std::optional<JsonNode> node = root.member(name);
        if (!node) return;
        double value = 0;
        // The finite check is needed beside the range: NaN compares false with both bounds and
        // would pass them. Both 0 and 3600 are accepted.
        if (!node->get(value) || !std::isfinite(value) || value < 0 ||
            value > TestAdSettings::kMaxSeconds) {
            problem(name, "must be a number of seconds from 0 to 3600, not " + node->summary());
            return;
        }
        out = value;
    }

    // Entries are judged one by one. From {"banner": "No fill.", "tv": "x"} the banner message is
    // stored and fail_to_load.tv is logged. Empty messages are refused because
    // TestAdNetwork::show() takes an empty error to mean success.
    void failures(const JsonNode& root, std::string_view name,
                  std::map<AdFormat, std::string>& out) const {
        std::optional<JsonNode> node = root.member(name);
        if (!node) return;
        if (!node->isObject()) {
            problem(name, "must be an object of format -> message, not " + node->summary());
            return;
        }
        for (const std::string& key : node->memberNames()) {
            std::string member = std::string(name) + "." + key;
            std::optional<AdFormat> format = adFormatFromKey(key);
            std::string message;
            if (!format)
                problem(member,
                        "is no ad format (banner, mrec, interstitial, rewarded, app_open, "
                        "rewarded_interstitial)");
            else if (!node->member(key)->get(message) || message.empty())
                problem(member, "must be a non-empty message, not " + node->member(key)->summary());
            else
                out[*format] = message;
        }
    }

    // Reads an object of one text and one number. The two are judged separately, so a bad currency
    // still lets a good value through. Number takes the type of the field being filled.
    template <class Number>
    void pair(const JsonNode& root, std::string_view name, std::string_view text_name,
              std::string& text, std::string_view number_name, Number& number) const {
        std::optional<JsonNode> node = root.member(name);
        if (!node) return;
        if (!node->isObject()) {
            problem(name, "must be an object, not " + node->summary());
            return;
        }
        std::string member = std::string(name) + ".";
        if (auto t = node->member(text_name)) {
            std::string value;
            if (t->get(value) && !value.empty())
                text = value;
            else
                problem(member + std::string(text_name), "must be a non-empty text");
        }
        if (auto n = node->member(number_name)) {
            Number value{};
            // The cast lets the same finite check serve whole and fractional types. Zero is
            // allowed and there is no upper limit here.
            if (n->get(value) && std::isfinite(static_cast<double>(value)) && value >= 0)
                number = value;
            else
                problem(member + std::string(number_name),
                        "must be a number from 0 up, not " + n->summary());
        }
    }

  private:
    // Only a view: the caller's text must outlive the reader.
    std::string_view context_;
};

}  // namespace

// Sets how long showing() ads count down in the network. Formats that are neither rewarded nor
// app-open fall through to the interstitial length.
double TestAdSettings::length(AdFormat format) const {
    if (isRewarded(format)) return rewarded_length;
    if (format == AdFormat::AppOpen) return app_open_length;
    return interstitial_length;
}

TestAdSettings parseTestAdSettings(std::string_view text, std::string_view context) {
    TestAdSettings settings;
    std::string error;
    std::optional<JsonReader> json = JsonReader::parse(text, &error);
    if (!json) {
        log::error(std::string(context) + ": not valid JSON (" + error +
                   "); using the built-in test ad settings");
        return settings;
    }
    JsonNode root = json->root();
    // Text such as [1] is valid JSON but has no named members, so it is refused as a whole.
    if (!root.isObject()) {
        log::error(std::string(context) + ": must hold a JSON object, not " + root.summary() +
                   "; using the built-in test ad settings");
        return settings;
    }
    SettingsReader reader(context);
    reader.seconds(root, "fill_delay", settings.fill_delay);
    reader.seconds(root, "rewarded_length", settings.rewarded_length);
    reader.seconds(root, "interstitial_length", settings.interstitial_length);
    reader.seconds(root, "app_open_length", settings.app_open_length);
    reader.failures(root, "fail_to_load", settings.fail_to_load);
    reader.failures(root, "fail_to_show", settings.fail_to_show);
    reader.pair(root, "paid", "currency", settings.paid.currency_code, "value",
                settings.paid.value);
    reader.pair(root, "reward", "type", settings.reward.type, "amount", settings.reward.amount);
    return settings;
}

TestAdSettings readTestAdSettings(const std::string& path) {
    std::string error;
    // The size limit is handed to the read itself, so an oversized file never reaches the parser.
    std::optional<std::string> text = readFile(path, "ad settings file", &error, kMaxFileBytes);
    if (!text) {
        log::error(error + "; using the built-in test ad settings");
        return {};
    }
    return parseTestAdSettings(*text, path);
}

}  // namespace platform
