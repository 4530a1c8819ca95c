/*
 * Checks JSON reading and writing against small records: text is parsed and read into them, and a
 * writer's output is compared as text or read back. Each record has a describe() that hands its
 * member names and fields to a visitor, which ties JSON keys to fields. readPack() serves the
 * reader tests and the round trip, which gets its text from writePack(). A log capture made before
 * reading shows whether members were refused, and defaulted equality compares whole packs, so one
 * changed field fails a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/json/json_depth.h"
#include "platform/json/json_writer.h"
#include "platform/json/record_reader.h"
#include "platform/log/log.h"

namespace json_test {
namespace {

// Defaults are not zero, so a test can tell "kept" from "reset".
struct Point {
    float x = -1;
    float z = -1;
    friend bool operator==(const Point&, const Point&) = default;
};
// The strings passed here are the JSON keys, so a renamed key must also change in the test texts
// and in writePack().
template <class V>
void describe(V& v, Point& r) {
    v("x", r.x);
    v("z", r.z);
}

// Holds one field of each kind the reader is tested on: both integer widths, text, boolean,
// double, lists of numbers and of records, and a nested record.
struct Level {
    int32_t id = -7;
    std::string car = "none";
    bool locked = true;
    double weight = 0.5;
    int64_t big = -1;
    std::vector<int32_t> codes;
    std::vector<Point> hint;
    Point finish;
    friend bool operator==(const Level&, const Level&) = default;
};
template <class V>
void describe(V& v, Level& r) {
    v("id", r.id);
    v("car", r.car);
    v("locked", r.locked);
    v("weight", r.weight);
    v("big", r.big);
    v("codes", r.codes);
    v("hint", r.hint);
    v("finish", r.finish);
}

struct Pack {
    std::vector<Level> dataMap;
    std::string name = "unnamed";
    friend bool operator==(const Pack&, const Pack&) = default;
};
template <class V>
void describe(V& v, Pack& r) {
    v("dataMap", r.dataMap);
    v("name", r.name);
}

// GoogleTest prints a Pack through this when a comparison fails, instead of dumping its raw bytes.
std::ostream& operator<<(std::ostream& out, const Pack& pack) {
    return out << "Pack of " << pack.dataMap.size() << " levels, name " << pack.name;
}

// Text that does not parse fails the calling test but still returns a default Pack, so the caller
// goes on. read() is expected to return true even when a member has the wrong type; only the log
// tells of it. The name passed to it begins each expected log line.
Pack readPack(const std::string& text) {
    std::string error;
    auto reader = platform::JsonReader::parse(text, &error);
    EXPECT_TRUE(reader.has_value()) << error;
    Pack pack;
    if (reader) {
        EXPECT_TRUE(reader->read(pack, "levels.json"));
    }
    return pack;
}

TEST(JsonReaderTest, FillsNestedRecordsByMemberName) {
    platform::log::Capture capture;
    const Pack pack = readPack(R"({
        "unknown": {"deep": [1, 2]},
        "dataMap": [
            {"car": "0,1", "id": 1, "locked": false, "weight": 2, "big": 9007199254740993,
             "codes": [3, 4.0, -5], "hint": [{"x": 1.5, "z": -2}, {"z": 0.25}],
             "finish": {"x": 3}, "extra": null},
            {"id": 2}
        ]
    })");
    Level first;
    first.id = 1;
    first.car = "0,1";
    first.locked = false;
    first.weight = 2;
    // This is 2^53 + 1, which a double cannot hold: a detour through double would give
    // 9007199254740992.
    first.big = 9007199254740993;
    // The 4.0 in the text counts as an integer because it has no fraction; 2.5 is refused in the
    // next test.
    first.codes = {3, 4, -5};
    // The second point has no x in the text, so x stays at its default of -1.
    first.hint = {{1.5f, -2}, {-1, 0.25f}};
    first.finish = {3, -1};
    Level second;
    second.id = 2;
    EXPECT_EQ(pack, (Pack{{first, second}, "unnamed"}));
    // Unknown members, even a null one, and absent members are passed over without a log line.
    EXPECT_TRUE(capture.lines().empty());
}

// The expected result for a text with one level and no name.
Pack onePack(Level level) {
    return Pack{{std::move(level)}, "unnamed"};
}

TEST(JsonReaderTest, AMemberOfTheWrongTypeKeepsItsDefaultAndIsLoggedOnce) {
    // A refused list element keeps its place. In [1, "x", 3] the middle entry becomes 0, and a
    // refused record becomes a default Point, so later elements do not shift.
    Level with_codes;
    with_codes.codes = {1, 0, 3};
    Level with_hint;
    with_hint.hint = {Point{}, Point{2, -1}};
    struct Case {
        std::string json;
        std::string line;
        Pack expected;
    };
    // The large integers are each one past the limit: 2147483648 for 32 bits and
    // 9223372036854775808 for 64. 1e300 is a valid double but too big for a float. The last case
    // shows that reading goes on to the next member after a refusal.
    const Case cases[] = {
        {R"({"dataMap": [{"car": 5}]})", "levels.json: dataMap[0].car should be a string, got 5",
         onePack({})},
        {R"({"dataMap": [{"id": "abc"}]})",
         R"(levels.json: dataMap[0].id should be a 32-bit integer, got "abc")", onePack({})},
        {R"({"dataMap": [{"id": 2147483648}]})",
         "levels.json: dataMap[0].id should be a 32-bit integer, got 2147483648", onePack({})},
        {R"({"dataMap": [{"id": 2.5}]})",
         "levels.json: dataMap[0].id should be a 32-bit integer, got 2.5", onePack({})},
        {R"({"dataMap": [{"id": true}]})",
         "levels.json: dataMap[0].id should be a 32-bit integer, got true", onePack({})},
        {R"({"dataMap": [{"big": 9223372036854775808}]})",
         "levels.json: dataMap[0].big should be a 64-bit integer, got 9223372036854775808",
         onePack({})},
        {R"({"dataMap": [{"locked": 1}]})",
         "levels.json: dataMap[0].locked should be a boolean, got 1", onePack({})},
        {R"({"dataMap": [{"weight": null}]})",
         "levels.json: dataMap[0].weight should be a number, got null", onePack({})},
        {R"({"dataMap": [{"finish": [1, 2]}]})",
         "levels.json: dataMap[0].finish should be an object, got an array of 2 elements",
         onePack({})},
        {R"({"dataMap": [{"codes": "1,2"}]})",
         R"(levels.json: dataMap[0].codes should be an array, got "1,2")", onePack({})},
        {R"({"dataMap": [{"codes": [1, "x", 3]}]})",
         R"(levels.json: dataMap[0].codes[1] should be a 32-bit integer, got "x")",
         onePack(with_codes)},
        {R"({"dataMap": [{"hint": [7, {"x": 2}]}]})",
         "levels.json: dataMap[0].hint[0] should be an object, got 7", onePack(with_hint)},
        {R"({"dataMap": [{"hint": [{"z": 1e300}]}]})",
         "levels.json: dataMap[0].hint[0].z should be a number within float range, got 1e+300",
         onePack([] {
             Level level;
             // Only z was refused, so the point itself is still added, with both coordinates at
             // their defaults.
             level.hint = {Point{}};
             return level;
         }())},
        {R"({"dataMap": {"id": 1}, "name": "kept"})",
         "levels.json: dataMap should be an array, got an object of 1 member", Pack{{}, "kept"}},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the count of one line from including earlier cases.
        platform::log::Capture capture;
        EXPECT_EQ(readPack(c.json), c.expected) << c.json;
        const auto lines = capture.lines();
        ASSERT_EQ(lines.size(), 1u) << c.json;
        EXPECT_EQ(lines[0].level, platform::log::Level::Error);
        EXPECT_EQ(lines[0].text, c.line);
    }
}

TEST(JsonReaderTest, ALongOffendingValueIsShortenedWithoutSplittingACharacter) {
    platform::log::Capture capture;
    // The two bytes of the accented letter straddle the cut.
    readPack(R"({"dataMap": [{"id": ")" + std::string(59, 'a') + "\u00e9" + std::string(200, 'b') +
             R"("}]})");
    const auto lines = capture.texts();
    ASSERT_EQ(lines.size(), 1u);
    // The accented letter is dropped whole, leaving 59 letters, and the closing quote comes before
    // the dots.
    EXPECT_EQ(lines[0], "levels.json: dataMap[0].id should be a 32-bit integer, got \"" +
                            std::string(59, 'a') + "\"...");
}

TEST(JsonReaderTest, ARootThatIsNotAnObjectIsRefused) {
    for (const char* text : {"[1, 2]", "\"text\"", "3", "null"}) {
        platform::log::Capture capture;
        auto reader = platform::JsonReader::parse(text, nullptr);
        // Any valid JSON value parses, even a bare number; it is read() that insists on an object
        // at the root. A null error pointer is accepted too.
        ASSERT_TRUE(reader.has_value()) << text;
        Pack pack;
        EXPECT_FALSE(reader->read(pack, "levels.json")) << text;
        // A refused root leaves the record as it was.
        EXPECT_EQ(pack, Pack{});
        EXPECT_EQ(capture.lines().size(), 1u) << text;
    }
}

TEST(JsonReaderTest, InvalidTextReportsThePosition) {
    struct Case {
        std::string text;
        std::string position;
    };
    // Positions count bytes from 1. In the first text the stray x follows seven bytes, so it is
    // reported at byte 8; empty text fails at byte 1. The last text is refused at the byte that is
    // not UTF-8.
    const Case cases[] = {
        {R"({"id": x})", "byte 8"},
        {R"({"id": 1,})", "byte 10"},
        {"", "byte 1"},
        {"{\"car\": \"\xff\"}", "byte 10"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(platform::JsonReader::parse(c.text, &error).has_value()) << c.text;
        EXPECT_NE(error.find(c.position), std::string::npos) << error;
        EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    }
}

TEST(JsonReaderTest, NumbersPastDoubleRangeAreNotValidJsonEither) {
    // The library throws these as out_of_range, not as a parse error.
    const std::string cases[] = {
        R"({"dataMap": [{"id": 1e400}]})",
        "[-1e400]",
        R"({"id": )" + std::string(100000, '9') + "}",
    };
    for (const std::string& text : cases) {
        std::string error;
        // One text is over a hundred thousand characters long, so only its start goes into a
        // failure message.
        EXPECT_FALSE(platform::JsonReader::parse(text, &error).has_value()) << text.substr(0, 40);
        EXPECT_TRUE(error.starts_with("not valid JSON")) << error.substr(0, 200);
        EXPECT_NE(error.find("number overflow"), std::string::npos) << error.substr(0, 200);
        // The offending token is quoted, but not a hundred thousand digits of it.
        EXPECT_LT(error.size(), 300u);
    }
}

TEST(JsonReaderTest, NestingPastTheLimitIsRefusedBeforeItIsParsed) {
    struct Case {
        std::string text;
        int limit;
        bool deeper;
    };
    const Case cases[] = {
        {"[[1]]", 2, false},
        {R"([{"a": [1]}])", 2, true},
        {R"({"a": "[[[[", "b": {}})", 2, false},
        {R"({"a": "\"[[[[", "b": 1})", 1, false},
        {R"(["\\", [[1]]])", 2, true},
        {"]]]][[1]]", 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::nestsDeeperThan(c.text, c.limit), c.deeper) << c.text;

    // Builds well-formed text, such as [[[]]] for 3, so depth is the only reason to refuse it.
    auto nested = [](int depth) {
        return std::string(static_cast<size_t>(depth), '[') +
               std::string(static_cast<size_t>(depth), ']');
    };
    std::string error;
    // The limit itself is still allowed.
    EXPECT_TRUE(platform::JsonReader::parse(nested(platform::kMaxJsonDepth), &error)) << error;
    EXPECT_FALSE(platform::JsonReader::parse(nested(100000), &error));
    EXPECT_EQ(error, "not valid JSON: nested deeper than 512 levels");
}

TEST(JsonWriterTest, EscapesStringsAndKeys) {
    platform::JsonWriter w;
    w.beginObject()
        .key("a\"b")
        .value("quote\" back\\ line\n tab\t bell\x07 del\x7f caf\xc3\xa9 car \xf0\x9f\x9a\x97")
        .key("bad")
        .value(std::string_view("\xff x \xc3 \xed\xa0\x80 \xc0\xaf"))
        .endObject();
    // Valid UTF-8 and the DEL byte pass through as they are, while the bell is escaped. Bytes that
    // are not valid UTF-8 become one replacement character each: the encoded surrogate
    // \xed\xa0\x80 gives three and the overlong \xc0\xaf gives two. The space after the cut-off
    // \xc3 survives.
    EXPECT_EQ(w.str(),
              "{\"a\\\"b\":\"quote\\\" back\\\\ line\\n tab\\t bell\\u0007 del\x7f caf\xc3\xa9 "
              "car \xf0\x9f\x9a\x97\",\"bad\":\"\\ufffd x \\ufffd \\ufffd\\ufffd\\ufffd "
              "\\ufffd\\ufffd\"}");
}

TEST(JsonWriterTest, WritesNumbersInTheirShortestForm) {
    platform::JsonWriter w;
    w.beginArray()
        .value(0.36f)
        .value(-1.98f)
        .value(1.0f)
        .value(0.1f)
        .value(0.1)
        .value(1e20f)
        .value(std::numeric_limits<float>::quiet_NaN())
        .value(-std::numeric_limits<double>::infinity())
        .value(0)
        .value(INT32_MIN)
        .value(INT64_MAX)
        .value(UINT64_MAX)
        .value(size_t{3})
        .value(true)
        .value(nullptr)
        .value(static_cast<const char*>(nullptr))
        .endArray();
    // Floats are shortened as floats: 0.36f widened to double first would come out as
    // 0.36000001430511475. JSON has no NaN or infinity, so both become null, as does a null
    // character pointer.
    EXPECT_EQ(w.str(),
              "[0.36,-1.98,1,0.1,0.1,1e+20,null,null,0,-2147483648,9223372036854775807,"
              "18446744073709551615,3,true,null,null]");
}

TEST(JsonWriterTest, MisuseThatWouldBreakTheDocumentThrows) {
    // Covers a value without a key, a key in an array or after another key, a key left without its
    // value, a closer that does not match or has nothing to close, a second root, and taking the
    // text while it is unfinished or empty.
    const std::vector<std::function<void(platform::JsonWriter&)>> misuses = {
        [](auto& w) { w.beginObject().value(1); },
        [](auto& w) { w.beginArray().key("k"); },
        [](auto& w) { w.beginObject().key("k").key("j"); },
        [](auto& w) { w.beginObject().key("k").endObject(); },
        [](auto& w) { w.beginObject().endArray(); },
        [](auto& w) { w.endObject(); },
        [](auto& w) { w.value(1).value(2); },
        [](auto& w) { w.beginArray().str(); },
        [](auto& w) { w.str(); },
    };
    for (size_t i = 0; i < misuses.size(); ++i) {
        // Each misuse gets a new writer, so the state left by one refused call cannot make the
        // next one throw.
        platform::JsonWriter w;
        EXPECT_THROW(misuses[i](w), std::logic_error) << "misuse " << i;
    }
}

std::string writePack(const Pack& pack) {
    platform::JsonWriter w;
    // The name goes first here but last in describe(), so the round trip also shows that member
    // order does not matter.
    w.beginObject().key("name").value(pack.name).key("dataMap").beginArray();
    for (const Level& level : pack.dataMap) {
        w.beginObject().key("id").value(level.id).key("car").value(level.car);
        w.key("locked").value(level.locked).key("weight").value(level.weight);
        w.key("big").value(level.big).key("codes").beginArray();
        for (int32_t code : level.codes) w.value(code);
        w.endArray().key("hint").beginArray();
        for (const Point& p : level.hint)
            w.beginObject().key("x").value(p.x).key("z").value(p.z).endObject();
        w.endArray();
        // Only x is written for finish, so a pack reads back equal only if finish.z has its
        // default of -1.
        w.key("finish").beginObject().key("x").value(level.finish.x).endObject();
        w.endObject();
    }
    w.endArray().endObject();
    return w.str();
}

TEST(JsonWriterTest, WhatItWritesReadsBackUnchanged) {
    Level level;
    level.id = INT32_MIN;
    // Mixes a quote, a backslash, a newline, a control character and multi-byte letters, so
    // escaping and unescaping must agree.
    level.car = "\"0,1\"\\\n\x01 é 🚗";
    level.locked = false;
    // The sum is 0.30000000000000004, not 0.3, so a writer that rounded to fewer digits would fail
    // the comparison.
    level.weight = 0.1 + 0.2;
    level.big = INT64_MIN;
    level.codes = {0, -1, INT32_MAX};
    // 3.4e38f lies just under the largest float, so the reader's float range check must let it
    // through.
    level.hint = {{0.36f, -1.98f}, {1e-30f, 3.4e38f}};
    level.finish = {-0.0f, -1};
    const Pack pack{{level, Level{}}, "tab\there"};

    const std::string text = writePack(pack);
    // The newline in car must appear as an escape, and the writer adds no line breaks of its own.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    platform::log::Capture capture;
    EXPECT_EQ(readPack(text), pack) << text;
    EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
}  // namespace json_test
