/*
 * Fixes the exact text that enums, numbers and records are saved as, and checks that it reads back
 * and that a mistake is reported with its place. Basket, a record that can hold further baskets,
 * carries most of the JSON cases. The last tests cover raw compression with a size limit, MD5 and
 * fresh identifiers.
 */
#include <bit>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/storage/deflate.h"
#include "platform/storage/digest.h"
#include "platform/storage/record_json.h"

namespace Chainkeep {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class EFruit { apple, bloodOrange, quince = 90 };

// The defaults matter to the tests: a field that the JSON leaves out keeps them, and an empty
// Basket is written with them.
struct Basket {
  std::string name = "plain";
  float weight = 2;
  std::vector<EFruit> fruits;
  std::array<int, 2> size{3, 4};
  std::optional<bool> isGift;
  std::vector<std::shared_ptr<Basket>> inner;
};
CHAINKEEP_RECORD(Basket, name, weight, fruits, size, isGift, inner)

TEST(EnumName, NamesAndParses) {
  EXPECT_EQ(EnumName(EFruit::quince), "quince");
  EXPECT_EQ(EnumName(static_cast<EFruit>(5)), "5");
  EXPECT_EQ(EnumName(static_cast<EFruit>(-1)), "-1");
  EXPECT_EQ(ParseEnum<EFruit>("BLOODorange", ELetterCase::ignored), EFruit::bloodOrange);
  EXPECT_EQ(ParseEnum<EFruit>("BLOODorange"), std::nullopt);
  EXPECT_EQ(ParseEnum<EFruit>(""), std::nullopt);
}

TEST(RecordJson, WritesFieldsInOrderAndReadsThemBack) {
  const Basket basket{"籠\"", 0.1f, {EFruit::quince}, {1, -2}, true, {std::make_shared<Basket>()}};
  const std::string text =
      R"({"name":"籠\"","weight":0.1,"fruits":[90],"size":[1,-2],"isGift":true,"inner":[)"
      R"({"name":"plain","weight":2.0,"fruits":[],"size":[3,4],"isGift":null,"inner":[]}]})";
  EXPECT_EQ(ToJson(basket), text);
  // Compares texts because Basket has no equality and inner holds pointers.
  EXPECT_EQ(ToJson(FromJson<Basket>(text)), text);
  EXPECT_EQ(FromJson<std::string>(ToJson(std::string("a\xff"))), "a\uFFFD");
  for (const float number : {1e-30f, 3e30f, -16777216.f}) EXPECT_EQ(FromJson<float>(ToJson(number)), number);
}

// Saves written before and after must be the same bytes, so that the checksum and older games agree.
TEST(RecordJson, WritesNumbersAndTextsAsEverBefore) {
  constexpr float INF = std::numeric_limits<float>::infinity();
  const std::pair<float, const char*> floats[] = {
      {0.1f, "0.1"},
      {1.0f, "1.0"},
      {-0.0f, "0.0"},
      {-2.5f, "-2.5"},
      {1e-7f, "1e-07"},
      {3.4e38f, "3.4e+38"},
      {16777215.f, "16777215.0"},
      {16777216.f, "16777216"},
      {-1e8f, "-100000000"},
      {123456.79f, "123456.79"},
      {0.0001f, "0.0001"},
      {0.00001f, "1e-05"},
      {1e-45f, "1e-45"},
      {INF, "null"},
      {-INF, "null"},
      {std::nanf(""), "null"},
  };
  // Whole numbers below 2^24 = 16777216 end in .0 and larger ones do not, minus zero loses its
  // sign, and infinities and NaN become null, as JSON has no form for them.
  for (const auto& [number, text] : floats) EXPECT_EQ(ToJson(number), text) << number;
  EXPECT_EQ(ToJson(std::vector<std::int64_t>{INT64_MIN, -1, 0, 7, INT64_MAX}),
            "[-9223372036854775808,-1,0,7,9223372036854775807]");
  const std::pair<std::string, const char*> texts[] = {
      {"", R"("")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"C:\\dir\\", R"("C:\\dir\\")"},
      {"tab\tline\nbell\x07\x1f\x7f", "\"tab\\tline\\nbell\\u0007\\u001f\x7f\""},
      {"籠と🍎", R"("籠と🍎")"},
      {"cut \xe7\xb1", "\"cut \xef\xbf\xbd\""},
  };
  // Bytes below 0x20 are escaped while 0x7f stays as it is, and a character cut short after two
  // bytes becomes one replacement character.
  for (const auto& [text, json] : texts) EXPECT_EQ(ToJson(text), json) << text;
  const std::map<std::string, std::vector<int>> empty{{"", {}}, {"a\"b", {}}};
  EXPECT_EQ(ToJson(empty), R"({"":[],"a\"b":[]})");
  EXPECT_EQ(ToJson(std::map<std::string, int>{}), "{}");
  // As a map key an enum is written by name, though in a list it is written as its number.
  EXPECT_EQ(ToJson(std::map<EFruit, int>{{EFruit::bloodOrange, 1}}), R"({"bloodOrange":1})");
}

// Every float that is not zero or a small whole number, in fmt's "{}", as saves were written before; the
// step strides over every exponent and many digits.
TEST(RecordJson, WritesOtherFloatsInTheirEarlierForm) {
  // The counter has 64 bits, as one of 32 would wrap before reaching the limit and never end. Each
  // exponent has 2^23 patterns, so the step tests about 512 of them.
  for (std::uint64_t bits = 1; bits < (std::uint64_t{1} << 32); bits += 16381) {
    const auto number = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    if (!std::isfinite(number) || (std::abs(number) < 1 << 24 && number == std::trunc(number))) continue;
    ASSERT_EQ(ToJson(number), fmt::format("{}", number)) << bits;
  }
}

// The writer's CRC covers the bytes of the text wherever its buffer happened to grow, also where a comma
// written before the growth was then taken back.
TEST(RecordJson, ChecksumsWhatItWrites) {
  Basket basket;
  for (int i = 0; i < 300; ++i) {
    basket.inner.push_back(
        std::make_shared<Basket>(Basket{.name = std::string(i % 37, 'x') + "\"\n", .weight = 0.1f * i}));
    basket.inner.back()->fruits.assign(i % 5, EFruit::quince);
  }
  for (int padding = 0; padding < 40; ++padding) {
    // Each padding moves the text on by one byte, so a buffer of the same size grows at another
    // character.
    basket.name.assign(padding, 'p');
    for (const size_t expectedSize : {size_t{0}, size_t{100}}) {
      const ChecksummedText json = ToChecksummedJson(basket, expectedSize);
      EXPECT_EQ(json.text, ToJson(basket));
      EXPECT_EQ(json.crc, Crc32(json.text)) << padding;
    }
  }
}

TEST(RecordJson, OnlyStrictReadingRejectsWhatAnotherVersionMightWrite) {
  for (const char* text : {R"({"colour":1})", R"({"size":[3]})", R"({"fruits":["apple",7]})"}) {
    // In the second text the missing entry keeps its default 4; a list that is too long is refused
    // even when reading is not strict.
    EXPECT_EQ(FromJson<Basket>(text).size, (std::array{3, 4}));
    EXPECT_THROW(FromJson<Basket>(text, EJsonMode::strict), RecordError) << text;
  }
}

TEST(RecordJson, NamesThePlaceOfAMistake) {
  const std::pair<std::string, const char*> cases[] = {
      {R"({"inner":[{},{"name":4}]})", "inner[1].name: not a text"},
      {R"({"inner":[null]})", "inner[0]: not an object"},
      {R"({"size":[4294967296]})", "size[0]: out of range"},
      {R"({"size":[18446744073709551615]})", "size[0]: out of range"},
      {R"({"size":[1,2,3]})", "size: needs 2 entries"},
      {R"({"weight":1e99})", "weight: out of range"},
      {R"({"fruits":["pear"]})", "fruits[0]: unknown name \"pear\""},
      {R"({"name":)", "parse error"},
      {std::string(100000, '['), "nested too deeply"},
  };
  // The two large integers are 2^32 and 2^64 - 1, which must not wrap to 0 and -1, and the deep
  // nesting must end in an error before it uses up the stack.
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { FromJson<Basket>(text); }, ThrowsMessage<RecordError>(HasSubstr(message)));
  }
  // Brackets inside a text are no nesting, and the escaped quote does not end it: one quote and 99
  // brackets make 100.
  EXPECT_EQ(FromJson<std::string>("\"\\\"" + std::string(99, '[') + '"').size(), 100);
}

TEST(Deflate, IsRawAndBounded) {
  const std::vector<std::uint8_t> storedBlock{1, 2, 0, 0xfd, 0xff, 'h', 'i'};
  EXPECT_EQ(Inflate(storedBlock, 2), "hi");

  const std::string text = "ねこ" + std::string(100000, 'z');
  std::vector<std::uint8_t> bytes = Deflate(text);
  EXPECT_EQ(Inflate(bytes, text.size()), text);
  // A limit one byte too small gives nothing rather than a cut text, and so does half of the
  // packed bytes.
  EXPECT_EQ(Inflate(bytes, text.size() - 1), std::nullopt);
  bytes.resize(bytes.size() / 2);
  EXPECT_EQ(Inflate(bytes, text.size()), std::nullopt);
}

TEST(Digest, GivesMd5AndGuids) {
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_THAT(NewGuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace Chainkeep
