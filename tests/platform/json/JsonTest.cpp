/*
 * Checks how JSON text becomes typed C++ values, and what error comes back when it cannot. Text
 * goes through Json::ParseDocument to an nlohmann::json value or through Json::Parse to a typed
 * one, while Json::From starts from a value already parsed. The result converts to true on success
 * and otherwise carries a message, which many tests match by wording, so rewording an error breaks
 * them. The record tests share the structs below, whose defaults show whether a member was read or
 * left alone. The document tests cover syntax, the nesting limit and large inputs.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace json_test {

// These defaults differ from the ones DataLevelRow gives its Bonus, so a test can tell which of
// the two a missing member fell back to.
struct DataReward {
    int Amount = 10;
    std::string Kind = "gem";
};
VAULTER_JSON_RECORD(DataReward, Amount, Kind)

struct DataLevelRow {
    // The scalar defaults are neither zero, false nor empty, so a member wrongly reset by the
    // reader would show.
    int Level = 7;
    float Speed = 1.5f;
    double Scale = 2.0;
    bool Boss = true;
    std::string Name = "default";
    // The narrowest integer here: 255 must be read, while 256 and -1 must be refused instead of
    // wrapping.
    std::uint8_t Lives = 3;
    std::vector<int> Gems{1, 2};
    std::vector<DataReward> Rewards;
    // The owner's own defaults for a nested record. {"Kind": "chest"} must leave Amount at 99, not
    // at DataReward's 10.
    DataReward Bonus{.Amount = 99, .Kind = "key"};
};
VAULTER_JSON_RECORD(DataLevelRow, Level, Speed, Scale, Boss, Name, Lives, Gems, Rewards, Bonus)

struct DataTable {
    std::vector<DataLevelRow> levelData;
};
VAULTER_JSON_RECORD(DataTable, levelData)

}  // namespace json_test

using engine::Json;
using json_test::DataLevelRow;
using json_test::DataTable;

namespace {
// `depth` arrays, each the only element of its parent: [[[]]] is 3.
std::string Nested(int depth) {
    // The depth must not be negative, as the cast would turn it into an enormous length.
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

// `depth` objects, each the only member of its parent: {"k":{"k":{}}} is 3.
std::string NestedObjects(int depth) {
    std::string text;
    // Starts at 1 because the innermost {} is itself a level: depth 3 writes two openings, then
    // {}, then two closings.
    for (int i = 1; i < depth; ++i) text += R"({"k":)";
    text += "{}";
    for (int i = 1; i < depth; ++i) text += "}";
    return text;
}
}  // namespace

// --- records -------------------------------------------------------------------------------

TEST(JsonRecord, MissingMembersKeepDefaults) {
    auto row = Json::Parse<DataLevelRow>(R"({"Level": 3})");
    ASSERT_TRUE(row) << row.error;
    EXPECT_EQ(row->Level, 3);
    EXPECT_FLOAT_EQ(row->Speed, 1.5f);
    EXPECT_TRUE(row->Boss);
    EXPECT_EQ(row->Name, "default");
    EXPECT_EQ(row->Lives, 3);
    EXPECT_EQ(row->Gems, (std::vector<int>{1, 2}));
    EXPECT_TRUE(row->Rewards.empty());
    EXPECT_EQ(row->Bonus.Amount, 99);

    auto empty = Json::Parse<DataLevelRow>("{}");
    ASSERT_TRUE(empty) << empty.error;
    EXPECT_EQ(empty->Level, 7);
}

// Names match by exact case. If "level" were taken for Level, its string value would make the
// parse fail. An unknown member is skipped whole, with all that is nested in it.
TEST(JsonRecord, UnknownMembersAreIgnored) {
    auto row = Json::Parse<DataLevelRow>(
        R"({"Level": 4, "Extra": [1, {"deep": true}], "level": "not the same name", "Name": "Rooftops"})");
    ASSERT_TRUE(row) << row.error;
    EXPECT_EQ(row->Level, 4);
    EXPECT_EQ(row->Name, "Rooftops");
}

TEST(JsonRecord, AllMemberKindsRead) {
    auto row = Json::Parse<DataLevelRow>(R"({
        "Level": -2, "Speed": 0.25, "Scale": 1e-3, "Boss": false, "Name": "Docks", "Lives": 255,
        "Gems": [], "Rewards": [{"Amount": 5}, {"Kind": "coin"}], "Bonus": {"Kind": "chest"}})");
    ASSERT_TRUE(row) << row.error;
    EXPECT_EQ(row->Level, -2);
    EXPECT_FLOAT_EQ(row->Speed, 0.25f);
    EXPECT_DOUBLE_EQ(row->Scale, 1e-3);
    EXPECT_FALSE(row->Boss);
    EXPECT_EQ(row->Name, "Docks");
    EXPECT_EQ(row->Lives, 255);
    // An array in the text replaces the default list {1, 2}; it is not appended to it.
    EXPECT_TRUE(row->Gems.empty());
    ASSERT_EQ(row->Rewards.size(), 2u);
    // Elements of Rewards have no owner defaults, so members they lack come from DataReward
    // itself: 10 and "gem".
    EXPECT_EQ(row->Rewards[0].Amount, 5);
    EXPECT_EQ(row->Rewards[0].Kind, "gem");
    EXPECT_EQ(row->Rewards[1].Amount, 10);
    EXPECT_EQ(row->Rewards[1].Kind, "coin");
    // A nested record keeps the defaults its owner gave it.
    EXPECT_EQ(row->Bonus.Amount, 99);
    EXPECT_EQ(row->Bonus.Kind, "chest");
}

// What counts is the value, not how it is spelled: 5.0 is a whole number and fits an int, while
// 2.5 is refused in the wrong-type cases below.
TEST(JsonRecord, IntegersAreAcceptedForRealsAndWholeRealsForIntegers) {
    auto row = Json::Parse<DataLevelRow>(R"({"Speed": 3, "Scale": -4, "Level": 5.0, "Gems": [1.0, 2]})");
    ASSERT_TRUE(row) << row.error;
    EXPECT_FLOAT_EQ(row->Speed, 3.0f);
    EXPECT_DOUBLE_EQ(row->Scale, -4.0);
    EXPECT_EQ(row->Level, 5);
    EXPECT_EQ(row->Gems, (std::vector<int>{1, 2}));
}

TEST(JsonRecord, TableOfRows) {
    auto table = Json::Parse<DataTable>(R"({"levelData": [{"Level": 1}, {"Level": 2, "Name": "b"}]})");
    ASSERT_TRUE(table) << table.error;
    ASSERT_EQ(table->levelData.size(), 2u);
    EXPECT_EQ(table->levelData[1].Level, 2);
    EXPECT_EQ(table->levelData[1].Name, "b");
    EXPECT_EQ(table->levelData[0].Name, "default");
}

// A round trip without text: the record converts to an nlohmann::json value, and Json::From reads
// that value back.
TEST(JsonRecord, WritesItsMembers) {
    DataLevelRow row;
    row.Level = 12;
    const nlohmann::json written = row;
    EXPECT_EQ(written.at("Level"), 12);
    EXPECT_EQ(written.at("Bonus").at("Kind"), "key");
    auto back = Json::From<DataLevelRow>(written);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back->Level, 12);
}

struct WrongTypeCase {
    const char* text;
    // Looked for inside the message, so a case may give just the start or the part that matters.
    const char* errorFragment;
};

class JsonRecordWrongType : public testing::TestWithParam<WrongTypeCase> {};

TEST_P(JsonRecordWrongType, IsAnErrorNamingTheMember) {
    const WrongTypeCase& c = GetParam();
    // Declared outside the macro so that the assignment inside ASSERT_NO_THROW can still be
    // examined afterwards.
    engine::JsonResult<DataLevelRow> row;
    ASSERT_NO_THROW(row = Json::Parse<DataLevelRow>(c.text));
    EXPECT_FALSE(row);
    EXPECT_NE(row.error.find(c.errorFragment), std::string::npos) << "error was: " << row.error;
}

// A message starts with the path to the bad value: member names joined by dots, with array indexes
// from 0 in brackets, as in Rewards[1].Amount. An error at the top level has no path and starts
// with "expected". Range errors quote the number: 5000000000 is above the 32-bit maximum of
// 2147483647, and 1e300 is a valid double but too large for a float.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRecordWrongType,
    testing::Values(
        WrongTypeCase{R"({"Level": "3"})", "Level: expected an integer, got string \"3\""},
        WrongTypeCase{R"({"Level": true})", "Level: expected an integer, got true"},
        WrongTypeCase{R"({"Level": null})", "Level: expected an integer, got null"},
        WrongTypeCase{R"({"Level": 2.5})", "Level: expected an integer, got 2.5"},
        WrongTypeCase{R"({"Level": [1]})", "Level: expected an integer, got array"},
        WrongTypeCase{R"({"Level": 5000000000})", "Level: 5000000000 does not fit in a 32-bit integer"},
        WrongTypeCase{R"({"Level": -3000000000})", "Level: -3000000000 does not fit"},
        WrongTypeCase{R"({"Lives": 256})", "Lives: 256 does not fit in an unsigned 8-bit integer"},
        WrongTypeCase{R"({"Lives": -1})", "Lives: -1 does not fit"},
        WrongTypeCase{R"({"Speed": "fast"})", "Speed: expected a number, got string"},
        WrongTypeCase{R"({"Speed": 1e300})", "Speed: 1e+300 does not fit in a float"},
        WrongTypeCase{R"({"Boss": 1})", "Boss: expected a boolean, got 1"},
        WrongTypeCase{R"({"Name": 12})", "Name: expected a string, got 12"},
        WrongTypeCase{R"({"Gems": {"a": 1}})", "Gems: expected an array, got object"},
        WrongTypeCase{R"({"Gems": [1, "two"]})", "Gems[1]: expected an integer, got string"},
        WrongTypeCase{R"({"Rewards": [{}, {"Amount": "x"}]})", "Rewards[1].Amount: expected an integer"},
        WrongTypeCase{R"({"Rewards": [{}, 3]})", "Rewards[1]: expected an object (DataReward), got 3"},
        WrongTypeCase{R"({"Bonus": {"Kind": false}})", "Bonus.Kind: expected a string, got false"},
        WrongTypeCase{R"([1, 2])", "expected an object (DataLevelRow), got array"},
        WrongTypeCase{R"("row")", "expected an object (DataLevelRow), got string"}));

// Compared whole, unlike the cases above: the path runs through the outer record, the second row
// and its member, and nothing may precede or follow the message.
TEST(JsonRecord, WrongTypeInsideATable) {
    auto table = Json::Parse<DataTable>(R"({"levelData": [{"Level": 1}, {"Speed": "x"}]})");
    EXPECT_FALSE(table);
    EXPECT_EQ(table.error, "levelData[1].Speed: expected a number, got string \"x\"");
}

TEST(JsonRecord, DirectGetThrowsANlohmannException) {
    // Outside Json::From the error is still one of nlohmann's exceptions.
    const auto document = nlohmann::json::parse(R"({"Level": "x"})");
    EXPECT_THROW(document.get<DataLevelRow>(), nlohmann::json::exception);
}

// The error text must be in plain words, without the "[json.exception" prefix that nlohmann puts
// on its own messages.
TEST(JsonRecord, OtherTypesErrorWithoutThrowing) {
    auto wrongTop = Json::Parse<std::vector<int>>(R"({"a": 1})");
    EXPECT_FALSE(wrongTop);
    EXPECT_EQ(wrongTop.error.find("[json.exception"), std::string::npos) << wrongTop.error;
    EXPECT_NE(wrongTop.error.find("array"), std::string::npos) << wrongTop.error;
}

// A top-level vector or integer is checked like a member: [1,-32.5] into unsigned was undefined
// behaviour when it went through nlohmann's own conversion.
TEST(JsonRecord, TopLevelValuesAreCheckedLikeMembers) {
    auto negativeFraction = Json::Parse<std::vector<unsigned>>("[1,-32.5]");
    EXPECT_FALSE(negativeFraction);
    EXPECT_NE(negativeFraction.error.find("[1]: expected an integer, got -32.5"), std::string::npos)
        << negativeFraction.error;
    auto negative = Json::Parse<std::vector<unsigned>>("[-1]");
    EXPECT_FALSE(negative);
    EXPECT_NE(negative.error.find("[0]"), std::string::npos) << negative.error;
    // 4294967296 is 2^32, which would become 0 if it were simply cut down to 32 bits.
    EXPECT_FALSE(Json::Parse<int>("4294967296"));
    // A boolean is not taken for 1 or 0.
    EXPECT_FALSE(Json::Parse<std::vector<int>>("[true]"));
    auto fine = Json::Parse<std::vector<unsigned>>("[1,2.0]");
    ASSERT_TRUE(fine) << fine.error;
    EXPECT_EQ(*fine, (std::vector<unsigned>{1, 2}));
}

// --- documents -----------------------------------------------------------------------------

struct MalformedCase {
    // Becomes the end of the test's name, so it must be unique and hold just letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    // A std::string, not a char pointer, because one case has a NUL byte in the middle and its
    // length must survive.
    std::string text;
};

class JsonMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(JsonMalformed, IsAReadableError) {
    engine::JsonResult<nlohmann::json> document;
    ASSERT_NO_THROW(document = Json::ParseDocument(GetParam().text));
    EXPECT_FALSE(document);
    EXPECT_FALSE(document.error.empty());
    EXPECT_EQ(document.error.find("[json.exception"), std::string::npos) << document.error;
    // Either form of position will do; the spaces keep the match to whole words.
    const bool saysWhere = document.error.find(" line ") != std::string::npos ||
                           document.error.find(" byte ") != std::string::npos;
    EXPECT_TRUE(saysWhere) << document.error;

    // And the record reader passes it on.
    auto row = Json::Parse<DataLevelRow>(GetParam().text);
    EXPECT_FALSE(row);
    // The typed reader must hand on the document error unchanged, without adding a path or a
    // record name.
    EXPECT_EQ(row.error, document.error);
}

// The length 7 for EmbeddedNul counts the NUL byte; without it the string would end after the
// comma. The space after \0 also keeps the 2 from joining the octal escape. 1e400 is well-formed
// but beyond the range of a double, and it counts as an error, not as infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonMalformed,
    testing::Values(MalformedCase{"Empty", ""}, MalformedCase{"Blank", "  \n\t "},
                    MalformedCase{"Unclosed", R"({"Level": 1)"}, MalformedCase{"TrailingComma", "[1, 2,]"},
                    MalformedCase{"MissingValue", R"({"a":})"}, MalformedCase{"BadLiteral", "tru"},
                    MalformedCase{"TrailingText", "{} {}"}, MalformedCase{"SingleQuotes", "{'a': 1}"},
                    MalformedCase{"Comment", "// c\n{}"}, MalformedCase{"BadEscape", R"(["\x"])"},
                    MalformedCase{"UnterminatedString", R"(["abc)"}, MalformedCase{"BadUtf8", "[\"\xff\"]"},
                    MalformedCase{"EmbeddedNul", std::string("[1,\0 2]", 7)},
                    MalformedCase{"NumberOverflow", "[1e400]"}, MalformedCase{"UnbalancedClose", "[1]]"},
                    MalformedCase{"LoneClose", "}"}),
    [](const testing::TestParamInfo<MalformedCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(JsonDocument, ErrorSaysWhere) {
    auto document = Json::ParseDocument("{\n  \"a\": 1,\n  \"b\": nope\n}");
    ASSERT_FALSE(document);
    EXPECT_NE(document.error.find("line 3"), std::string::npos) << document.error;
}

TEST(JsonDocument, ParsesValues) {
    auto document = Json::ParseDocument(R"( {"a": [1, -2, 3.5, "s", true, null, {}], "b": {"c": "d"}} )");
    ASSERT_TRUE(document) << document.error;
    EXPECT_EQ(document->at("a").size(), 7u);
    EXPECT_EQ(document->at("a")[1], -2);
    EXPECT_EQ(document->at("b").at("c"), "d");
    // A document that is accepted must equal what nlohmann's own parser makes of the same text.
    EXPECT_EQ(*document, nlohmann::json::parse(R"({"a": [1, -2, 3.5, "s", true, null, {}], "b": {"c": "d"}})"));

    // The top level need not be an object or array.
    auto scalar = Json::ParseDocument("42");
    ASSERT_TRUE(scalar) << scalar.error;
    EXPECT_EQ(*scalar, 42);

    auto duplicate = Json::ParseDocument(R"({"a": 1, "a": 2})");
    ASSERT_TRUE(duplicate) << duplicate.error;
    EXPECT_EQ(duplicate->at("a"), 2);  // the last wins, as in nlohmann::json::parse
}

TEST(JsonDocument, AcceptsMaxDepthOfArraysAndObjects) {
    auto arrays = Json::ParseDocument(Nested(Json::kMaxDepth));
    ASSERT_TRUE(arrays) << arrays.error;
    const nlohmann::json* inner = &*arrays;
    // The outermost array is already level 1. Each step goes into the sole element, and the loop
    // ends at the empty innermost array, so the count proves that no level was lost.
    int depth = 1;
    while (!inner->empty()) {
        inner = &(*inner)[0];
        ++depth;
    }
    EXPECT_EQ(depth, Json::kMaxDepth);

    auto objects = Json::ParseDocument(NestedObjects(Json::kMaxDepth));
    ASSERT_TRUE(objects) << objects.error;
}

// Arrays and objects share one count, so an array around 64 objects is too deep as well. In the
// last text the limit is passed before the garbage is reached, so the depth error is the one
// reported. The expected message spells out 64, so changing kMaxDepth means changing it here too.
TEST(JsonDocument, RejectsOneLevelTooDeep) {
    for (const auto& text : {Nested(Json::kMaxDepth + 1), NestedObjects(Json::kMaxDepth + 1),
                             "[" + NestedObjects(Json::kMaxDepth) + "]",
                             Nested(Json::kMaxDepth + 1) + "garbage"}) {
        auto document = Json::ParseDocument(text);
        EXPECT_FALSE(document) << text;
        EXPECT_EQ(document.error, "document nested deeper than 64 levels");
    }
}

TEST(JsonDocument, MixedNestingAtTheLimit) {
    // 32 objects each holding an array: 64 levels, with a value at the bottom.
    std::string text;
    for (int i = 0; i < 32; ++i) text += R"({"a":[)";
    text += "1";
    for (int i = 0; i < 32; ++i) text += "]}";
    auto document = Json::ParseDocument(text);
    ASSERT_TRUE(document) << document.error;
    // One more array around the same text makes 65 levels.
    auto deeper = Json::ParseDocument("[" + text + "]");
    EXPECT_FALSE(deeper);
}

// Whichever problem comes first in the text is reported. The x stands at level 1, ahead of the
// hundred brackets that would break the limit.
TEST(JsonDocument, SyntaxErrorBeforeTheLimitIsReportedAsSuch) {
    auto document = Json::ParseDocument("[x" + Nested(100));
    ASSERT_FALSE(document);
    EXPECT_NE(document.error.find("syntax error"), std::string::npos) << document.error;
}

// Ten thousand brackets in a string would far exceed the limit if they were counted. The escaped
// quote must not end the string either, or the [{ after it would be taken for structure.
TEST(JsonDocument, BracketsInsideStringsDoNotCount) {
    const std::string brackets(10000, '[');
    auto document = Json::ParseDocument(R"({"text": ")" + brackets + R"(\"[{", "more": ["]]]]"]})");
    ASSERT_TRUE(document) << document.error;
    // The three extra characters are the unescaped quote, [ and {.
    EXPECT_EQ(document->at("text").get<std::string>().size(), brackets.size() + 3);
}

TEST(JsonDocument, FiftyMegabytesOfOpenBracketsAreRejectedQuickly) {
    const std::string text(50u * 1024 * 1024, '[');
    // Started after the text is built, so that filling 50 MB does not count towards the time.
    const auto start = std::chrono::steady_clock::now();
    auto document = Json::ParseDocument(text);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(document);
    EXPECT_EQ(document.error, "document nested deeper than 64 levels");
    EXPECT_LT(elapsed, std::chrono::milliseconds(200));  // it stops at byte 65

    std::string objects;
    // Each append adds 5 bytes and the loop stops at the first size of 25 MB or more, so 8 spare
    // bytes are enough to avoid a reallocation.
    objects.reserve(25u * 1024 * 1024 + 8);
    while (objects.size() < 25u * 1024 * 1024) objects += R"({"a":)";
    auto objectsDocument = Json::ParseDocument(objects);
    EXPECT_FALSE(objectsDocument);
    EXPECT_EQ(objectsDocument.error, "document nested deeper than 64 levels");
}

// The limit is on depth, not on size: a million elements side by side are still one level.
TEST(JsonDocument, HugeFlatArrayParses) {
    constexpr int kCount = 1'000'000;
    std::string text = "[";
    for (int i = 0; i < kCount; ++i) {
        if (i) text += ',';
        text += std::to_string(i % 1000);
    }
    text += "]";
    auto document = Json::ParseDocument(text);
    ASSERT_TRUE(document) << document.error;
    ASSERT_EQ(document->size(), static_cast<std::size_t>(kCount));
    // The last element is 999999 % 1000, which is 999.
    EXPECT_EQ((*document)[kCount - 1], (kCount - 1) % 1000);

    // Reads the parsed value again as a typed vector, so the element checks also run over a
    // million entries.
    auto numbers = Json::From<std::vector<int>>(*document);
    ASSERT_TRUE(numbers) << numbers.error;
    EXPECT_EQ(numbers->size(), static_cast<std::size_t>(kCount));
}

// Each member holds a small array, so level 2 is entered and left 100,000 times. Closing a bracket
// must lower the count again, or the limit would be hit after a few dozen members.
TEST(JsonDocument, HugeFlatObjectParses) {
    std::string text = "{";
    for (int i = 0; i < 100'000; ++i) {
        if (i) text += ',';
        // The keys are all different; repeated ones would collapse into one member and make the
        // size check fail.
        text += "\"k" + std::to_string(i) + "\":[" + std::to_string(i) + "]";
    }
    text += "}";
    auto document = Json::ParseDocument(text);
    ASSERT_TRUE(document) << document.error;
    EXPECT_EQ(document->size(), 100'000u);
    EXPECT_EQ(document->at("k99999")[0], 99999);
}
