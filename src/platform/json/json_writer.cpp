/*
 * Appends JSON text to one string as the calls arrive, while a stack of open containers decides
 * what each call may add. Values and opening brackets pass through beforeValue(), which checks
 * their place and writes the comma between array items; inside an object key() writes the comma
 * and leaves after_key_ set until the value comes. Misplaced calls throw before they append
 * anything, so the text so far stays a valid beginning of a document.
 */
#include "platform/json/json_writer.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

// Length of the well-formed UTF-8 sequence starting at text[at], or 0 when there is none
// (stray continuation byte, truncated sequence, overlong form, surrogate, past U+10FFFF).
size_t utf8Length(std::string_view text, size_t at) {
    // `at` must be below text.size(); the byte is read unchecked.
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint32_t code = 0;
    // The lowest code point that needs this many bytes. C0 AF decodes to 0x2F, which is below
    // 0x80, so it is refused as overlong.
    uint32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    // Keeps the loop below inside the text.
    if (text.size() - at < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

void appendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (size_t at = 0; at < text.size();) {
        // Unsigned, because a plain char may be negative for bytes from 0x80 up and would fail the
        // comparisons below.
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            const size_t length = utf8Length(text, at);
            if (length == 0) {
                out += "\\ufffd";
                // Skips just the one bad byte, so a good sequence right behind it survives. A lone
                // E2 82 gives two replacements.
                ++at;
            } else {
                out.append(text.substr(at, length));
                at += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++at;
    }
    out += '"';
}

// A template so that a float is formatted as a float; widened to double first, 0.36f would print
// many more digits. The longest shortest-form double takes 24 characters, so the buffer always
// suffices.
template <class Number>
std::string shortest(Number number) {
    if (!std::isfinite(number)) return "null";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

template <class Integer>
std::string decimal(Integer number) {
    // The longest 64-bit values, sign included, take 20 characters.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

}  // namespace

// Must run before the text of a value is appended. In an object it only uses up the pending key,
// as key() has already written the comma; in an array the first item gets no comma and later ones
// do.
void JsonWriter::beforeValue() {
    if (frames_.empty()) {
        if (root_started_) throw std::logic_error("JsonWriter: a document has one root value");
        root_started_ = true;
        return;
    }
    Frame& top = frames_.back();
    if (top.object) {
        if (!after_key_) throw std::logic_error("JsonWriter: an object member needs a key");
        after_key_ = false;
        return;
    }
    if (top.has_items) out_ += ',';
    top.has_items = true;
}

JsonWriter& JsonWriter::raw(std::string_view token) {
    beforeValue();
    out_ += token;
    return *this;
}

JsonWriter& JsonWriter::beginObject() {
    raw("{");
    // Pushed after raw(), because the bracket itself counts as a value of the enclosing container,
    // or as the root.
    frames_.push_back({true, false});
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    raw("[");
    frames_.push_back({false, false});
    return *this;
}

void JsonWriter::close(bool object) {
    // A pending key also blocks closing, which would otherwise leave {"a":} behind.
    if (frames_.empty() || frames_.back().object != object || after_key_) {
        throw std::logic_error(object ? "JsonWriter: no open object to end here"
                                      : "JsonWriter: no open array to end here");
    }
    frames_.pop_back();
    out_ += object ? '}' : ']';
}

JsonWriter& JsonWriter::endObject() {
    close(true);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    close(false);
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    if (frames_.empty() || !frames_.back().object || after_key_) {
        throw std::logic_error("JsonWriter: a key belongs directly inside an object");
    }
    Frame& top = frames_.back();
    if (top.has_items) out_ += ',';
    // Read only by the next key() in this object, which then starts with a comma.
    top.has_items = true;
    appendEscaped(out_, name);
    out_ += ':';
    after_key_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    beforeValue();
    appendEscaped(out_, text);
    return *this;
}

JsonWriter& JsonWriter::value(const char* text) {
    // The nullptr literal picks the nullptr_t overload, so this does not call itself.
    return text ? value(std::string_view(text)) : value(nullptr);
}

JsonWriter& JsonWriter::value(bool flag) {
    return raw(flag ? "true" : "false");
}
JsonWriter& JsonWriter::value(double number) {
    return raw(shortest(number));
}
JsonWriter& JsonWriter::value(float number) {
    return raw(shortest(number));
}
JsonWriter& JsonWriter::value(std::nullptr_t) {
    return raw("null");
}
JsonWriter& JsonWriter::signedValue(int64_t number) {
    return raw(decimal(number));
}
JsonWriter& JsonWriter::unsignedValue(uint64_t number) {
    return raw(decimal(number));
}

const std::string& JsonWriter::str() const {
    // An empty stack alone is not enough: it is also empty before the first value.
    if (!root_started_ || !frames_.empty()) {
        throw std::logic_error("JsonWriter: the document is not finished");
    }
    return out_;
}

}  // namespace platform
