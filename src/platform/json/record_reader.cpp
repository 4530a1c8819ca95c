/*
 * Parses text into a tree owned by JsonReader and hands out JsonNode views that point into it.
 * parse() checks the nesting depth first, then runs the library's parser and turns its exceptions
 * into an error text. Nodes carry an untyped pointer that json() casts back, which keeps the
 * library's types out of the header. The get() overloads write their output only once the value is
 * known to fit, and the json_detail helpers build the paths and log lines for values that do not.
 */
#include "platform/json/record_reader.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/json/json_depth.h"
#include "platform/log/log.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// Log lines stay readable even when a level designer pasted a whole route into a field.
constexpr size_t kSummaryLimit = 60;
constexpr size_t kReasonLimit = 160;

// The cast is unchecked, so the pointer must lead to a live Json: a value in a document's tree, or
// nullValue().
const Json& json(const void* value) {
    return *static_cast<const Json*>(value);
}

// Lives until the program exits, so a node for a missing element or document still points at a
// real value.
const Json& nullValue() {
    static const Json null_value;
    return null_value;
}

template <class Int>
bool getInteger(const Json& value, Int& out) {
    constexpr Int kMin = std::numeric_limits<Int>::min();
    constexpr Int kMax = std::numeric_limits<Int>::max();
    // This test comes first because is_number_integer() also accepts unsigned values:
    // 18446744073709551615 read as int64_t would become -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(kMax)) return false;
        out = static_cast<Int>(number);
        return true;
    }
    if (value.is_number_integer()) {
        const int64_t number = value.get<int64_t>();
        if (number < kMin || number > kMax) return false;
        out = static_cast<Int>(number);
        return true;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // kMin is a power of two, so -kMin is the first double past the range, exactly.
        if (!std::isfinite(number) || number != std::trunc(number) ||
            number < static_cast<double>(kMin) || number >= -static_cast<double>(kMin)) {
            // For int32_t, 2147483647.0 passes and 2147483648.0 ends here; casting a double
            // outside the range would be undefined behaviour.
            return false;
        }
        out = static_cast<Int>(number);
        return true;
    }
    return false;
}

// Integers pass too; beyond 2^53 they may be rounded to a neighbouring double.
bool getNumber(const Json& value, double& out) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    if (!std::isfinite(number)) return false;
    out = number;
    return true;
}

// The library's message without its "[json.exception.kind.nnn] " tag, and shortened: it
// quotes the offending token, which may be a number of a hundred thousand digits.
std::string reason(const Json::exception& e) {
    std::string_view what = e.what();
    if (what.starts_with('[')) {
        if (size_t end = what.find("] "); end != std::string_view::npos)
            what.remove_prefix(end + 2);
    }
    return log::excerpt(what, kReasonLimit);
}

std::string counted(size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

bool JsonNode::isObject() const {
    return json(value_).is_object();
}

bool JsonNode::isArray() const {
    return json(value_).is_array();
}

std::optional<JsonNode> JsonNode::member(std::string_view name) const {
    const Json& value = json(value_);
    if (!value.is_object()) return std::nullopt;
    const auto found = value.find(name);
    if (found == value.end()) return std::nullopt;
    // Points at the member inside the tree rather than at a copy, so the node depends on the
    // document staying alive.
    return JsonNode(&*found);
}

std::vector<std::string> JsonNode::memberNames() const {
    std::vector<std::string> names;
    const Json& value = json(value_);
    if (value.is_object())
        for (const auto& item : value.items()) names.push_back(item.key());
    return names;
}

size_t JsonNode::size() const {
    const Json& value = json(value_);
    // The library's own size() counts an object's members and gives 1 for a scalar, hence the
    // array test.
    return value.is_array() ? value.size() : 0;
}

JsonNode JsonNode::element(size_t index) const {
    // As size() is 0 for anything but an array, this also keeps the unchecked indexing below away
    // from objects and scalars.
    if (index >= size()) return JsonNode(&nullValue());
    return JsonNode(&json(value_)[index]);
}

bool JsonNode::get(int32_t& out) const {
    return getInteger(json(value_), out);
}

bool JsonNode::get(int64_t& out) const {
    return getInteger(json(value_), out);
}

bool JsonNode::get(float& out) const {
    double number = 0;
    // The range is checked before narrowing: 1e39 is a finite double but lies past FLT_MAX, about
    // 3.4e38.
    if (!getNumber(json(value_), number) || std::fabs(number) > FLT_MAX) return false;
    out = static_cast<float>(number);
    return true;
}

bool JsonNode::get(double& out) const {
    return getNumber(json(value_), out);
}

bool JsonNode::get(bool& out) const {
    const Json& value = json(value_);
    // The numbers 0 and 1 do not count as booleans.
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool JsonNode::get(std::string& out) const {
    const Json& value = json(value_);
    if (!value.is_string()) return false;
    out = value.get_ref<const std::string&>();
    return true;
}

std::string JsonNode::summary() const {
    const Json& value = json(value_);
    if (value.is_array()) return "an array of " + counted(value.size(), "element");
    if (value.is_object()) return "an object of " + counted(value.size(), "member");
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // The cut must fall on a character boundary, because dump() throws on broken UTF-8.
        const std::string_view cut = log::leadingPart(text, kSummaryLimit);
        // dump() adds the quotes and escapes line breaks, so the text stays on one log line; the
        // dots follow the closing quote.
        return Json(cut).dump() + (cut.size() < text.size() ? "..." : "");
    }
    return value.dump();
}

namespace json_detail {

void reportMismatch(std::string_view context, const std::string& path, const JsonNode& node,
                    std::string_view expected) {
    log::error(std::string(context) + ": " + path + " should be " + std::string(expected) +
               ", got " + node.summary());
}

std::string memberPath(const std::string& parent, std::string_view name) {
    // An empty parent is the root, whose members get no leading dot: "dataMap", then "dataMap[3]",
    // then "dataMap[3].car".
    return parent.empty() ? std::string(name) : parent + "." + std::string(name);
}

std::string elementPath(const std::string& parent, size_t index) {
    return parent + "[" + std::to_string(index) + "]";
}

}  // namespace json_detail

// Held through a pointer, so the tree stays at its address when the reader moves, and existing
// nodes remain valid.
struct JsonReader::Document {
    Json value;
};

JsonReader::JsonReader(std::unique_ptr<Document> document) : document_(std::move(document)) {}
JsonReader::JsonReader(JsonReader&&) noexcept = default;
JsonReader& JsonReader::operator=(JsonReader&&) noexcept = default;
// Defaulted here, where Document is complete, since unique_ptr needs the full type to delete it.
JsonReader::~JsonReader() = default;

std::optional<JsonReader> JsonReader::parse(std::string_view text, std::string* error) {
    if (nestsDeeperThan(text)) {
        if (error)
            *error =
                "not valid JSON: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    auto document = std::make_unique<Document>();
    try {
        document->value = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // This handler precedes the general one, which would also catch parse_error but has no
        // byte position to report.
        if (error) *error = "not valid JSON at byte " + std::to_string(e.byte) + ": " + reason(e);
        return std::nullopt;
    } catch (const Json::exception& e) {
        // A number past double range (1e400, or an integer of thousands of digits) is
        // thrown as out_of_range rather than parse_error, but it is the same bad text.
        if (error) *error = "not valid JSON: " + reason(e);
        return std::nullopt;
    }
    return JsonReader(std::move(document));
}

JsonNode JsonReader::root() const {
    // A moved-from reader has no document; its root is then null, which read() reports as a
    // mismatch.
    return JsonNode(document_ ? &document_->value : &nullValue());
}

}  // namespace platform
