#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Fills plain record structs from a JSON document by member name. A record type lists its
// members with a free function found by argument-dependent lookup:
//
//     struct dataMap { int32_t id = 0; std::string car; };
//     template <class V> void describe(V& v, dataMap& r) { v("id", r.id); v("car", r.car); }
//
// Field types: int32_t, int64_t, float, double, bool, std::string, any described record,
// and std::vector of any of these (a JSON array). A missing member keeps the field as it
// was; unknown members are ignored. A member whose JSON value does not fit the field keeps
// the field as it was and logs one error naming the context, the member path (such as
// `dataMap[3].car`) and the value; reading never throws. A mismatched array element is
// kept at the element type's default, so element indexes still match the file.
// Integer fields also take a JSON number with an integral value (3.0), since some
// exporters write every number as a float; 3.5 or an out-of-range value does not fit.

namespace platform {

// A read-only view of one value inside a JsonReader's document; valid while the reader
// lives.
class JsonNode {
  public:
    bool isObject() const;
    bool isArray() const;
    // The named member of an object; nullopt when absent or when this is not an object.
    std::optional<JsonNode> member(std::string_view name) const;
    // The names of an object's members, in key order; empty for other values.
    std::vector<std::string> memberNames() const;
    // Element count of an array (0 for anything else) and the element at `index`, which
    // must be below size().
    size_t size() const;
    JsonNode element(size_t index) const;

    // Each returns false, leaving `out` alone, when the value does not fit the type.
    bool get(int32_t& out) const;
    bool get(int64_t& out) const;
    bool get(float& out) const;
    bool get(double& out) const;
    bool get(bool& out) const;
    bool get(std::string& out) const;

    // The value as shown in the log: scalars as JSON text (long strings shortened),
    // arrays and objects by their size.
    std::string summary() const;

  private:
    friend class JsonReader;
    explicit JsonNode(const void* value) : value_(value) {}
    const void* value_;
};

namespace json_detail {

class FieldVisitor;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
concept Scalar = requires(const JsonNode& node, T& out) {
    { node.get(out) } -> std::same_as<bool>;
};

template <class T>
concept Described = requires(FieldVisitor& visitor, T& record) {
    describe(visitor, record);
};

template <class T>
constexpr std::string_view expectedKind() {
    if constexpr (std::is_same_v<T, int32_t>) return "a 32-bit integer";
    if constexpr (std::is_same_v<T, int64_t>) return "a 64-bit integer";
    if constexpr (std::is_same_v<T, float>) return "a number within float range";
    if constexpr (std::is_same_v<T, double>) return "a number";
    if constexpr (std::is_same_v<T, bool>) return "a boolean";
    if constexpr (std::is_same_v<T, std::string>) return "a string";
    return "";
}

void reportMismatch(std::string_view context, const std::string& path, const JsonNode& node,
                    std::string_view expected);
std::string memberPath(const std::string& parent, std::string_view name);
std::string elementPath(const std::string& parent, size_t index);

template <class T>
void readValue(const JsonNode& node, T& field, const std::string& path, std::string_view context);

// The `v` handed to describe(): looks each named member up in one JSON object.
class FieldVisitor {
  public:
    FieldVisitor(JsonNode object, const std::string& path, std::string_view context)
        : object_(object), path_(path), context_(context) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (std::optional<JsonNode> value = object_.member(name))
            readValue(*value, field, memberPath(path_, name), context_);
    }

  private:
    JsonNode object_;
    const std::string& path_;
    std::string_view context_;
};

template <class T>
void readValue(const JsonNode& node, T& field, const std::string& path, std::string_view context) {
    if constexpr (Scalar<T>) {
        if (!node.get(field)) reportMismatch(context, path, node, expectedKind<T>());
    } else if constexpr (IsVector<T>::value) {
        if (!node.isArray()) {
            reportMismatch(context, path, node, "an array");
            return;
        }
        T elements;
        elements.reserve(node.size());
        for (size_t i = 0; i < node.size(); ++i) {
            // Built apart and moved in, which also serves std::vector<bool>.
            typename T::value_type element{};
            readValue(node.element(i), element, elementPath(path, i), context);
            elements.push_back(std::move(element));
        }
        field = std::move(elements);
    } else if constexpr (Described<T>) {
        if (!node.isObject()) {
            reportMismatch(context, path, node, "an object");
            return;
        }
        FieldVisitor visitor(node, path, context);
        describe(visitor, field);
    } else {
        static_assert(Described<T>, "field type has no JSON reading: add describe() for it");
    }
}

}  // namespace json_detail

// Fills `record` from one value inside a document, as JsonReader::read does from the root;
// `path` (such as "dataMap[3]") starts the member paths in the log lines.
template <class T>
void readInto(const JsonNode& node, T& record, const std::string& path, std::string_view context) {
    json_detail::readValue(node, record, path, context);
}

// A parsed JSON document.
class JsonReader {
  public:
    // nullopt when `text` is not valid JSON, whatever the library's complaint (bad syntax,
    // a number past double range); `error` (when given) then holds "not valid JSON" with
    // the byte position, when there is one, and the reason.
    static std::optional<JsonReader> parse(std::string_view text, std::string* error);

    JsonReader(JsonReader&&) noexcept;
    JsonReader& operator=(JsonReader&&) noexcept;
    ~JsonReader();

    JsonNode root() const;

    // Fills `record` from the root object; `context` (a file name, say) starts every log
    // line. False, logged, when the root is not an object.
    template <class T>
    bool read(T& record, std::string_view context) const {
        static_assert(json_detail::Described<T>, "record type needs a describe() function");
        const JsonNode node = root();
        if (!node.isObject()) {
            json_detail::reportMismatch(context, "(root)", node, "an object");
            return false;
        }
        const std::string path;
        json_detail::FieldVisitor visitor(node, path, context);
        describe(visitor, record);
        return true;
    }

  private:
    struct Document;
    explicit JsonReader(std::unique_ptr<Document> document);
    std::unique_ptr<Document> document_;
};

}  // namespace platform
