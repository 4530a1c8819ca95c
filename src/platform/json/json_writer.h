#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Builds one compact JSON document on a single line, for the command-line tools:
//
//     JsonWriter w;
//     w.beginObject().key("mode").value(0).key("cars").beginArray().value(1).endArray();
//     w.endObject();
//     std::string text = w.str();
//
// Misuse that would produce invalid JSON (a value without its key, a key in an array,
// closing the wrong container, a second root, str() on an unfinished document) throws
// std::logic_error. Floats print in their shortest exact form (0.36f as 0.36); NaN and
// infinities, which JSON cannot hold, print as null. Strings are escaped, and bytes that
// are not well-formed UTF-8 become U+FFFD so the output is always valid.
class JsonWriter {
  public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    // Without it a string literal would pick the bool overload. A null pointer is null.
    JsonWriter& value(const char* text);
    JsonWriter& value(bool flag);
    JsonWriter& value(double number);
    JsonWriter& value(float number);
    JsonWriter& value(std::nullptr_t);
    template <std::integral T>
    requires(!std::same_as<T, bool>) JsonWriter& value(T number) {
        if constexpr (std::signed_integral<T>) {
            return signedValue(number);
        } else {
            return unsignedValue(number);
        }
    }

    const std::string& str() const;

  private:
    struct Frame {
        bool object;
        bool has_items;
    };

    JsonWriter& signedValue(int64_t number);
    JsonWriter& unsignedValue(uint64_t number);
    JsonWriter& raw(std::string_view token);
    void beforeValue();
    void close(bool object);

    std::string out_;
    std::vector<Frame> frames_;
    bool after_key_ = false;
    bool root_started_ = false;
};

}  // namespace platform
