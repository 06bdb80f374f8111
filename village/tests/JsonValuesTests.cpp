/*
 * Tables of JSON texts check how whole numbers, resources and bags are read, with nullopt standing
 * for a refused value. A resource given as a value may be a name or a JSON number, while one used
 * as an object key may be a name or a string of digits. Bags take both kinds of key and add the
 * rule that a resource is named once.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "village/JsonValues.h"

namespace {

using namespace JsonValues;

TEST(JsonValues, ReadIntTakesOnlyWholeNumbersThatFit32Bits) {
  // One past either end of the 32-bit range is refused. So is 18446744073709551615, the largest
  // unsigned 64-bit number, which would become -1 if narrowed unchecked. 2.0 and 1e3 are whole in
  // value but parse as floating-point numbers, so they are refused too.
  const struct {
    const char* json;
    std::optional<int> expected;
  } cases[] = {
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"0", 0},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"18446744073709551615", std::nullopt},
      {"2.0", std::nullopt},
      {"1e3", std::nullopt},
      {"true", std::nullopt},
      {"\"1\"", std::nullopt},
      {"null", std::nullopt},
      {"[1]", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadInt(Json::parse(c.json)), c.expected) << c.json;
}

TEST(JsonValues, ResourcesReadByNameOrNumberAndKeysByNameOrDigits) {
  // Names match by exact letter case, and numbers run from 0 to 7. Digits in quotes count only as
  // a key, so the value "3" is refused.
  const struct {
    const char* json;
    std::optional<Resource> expected;
  } values[] = {
      {"\"Stone\"", Resource::Stone}, {"7", Resource::Lantern}, {"\"stone\"", std::nullopt},
      {"\"3\"", std::nullopt},        {"8", std::nullopt},      {"-1", std::nullopt},
      {"3.0", std::nullopt},          {"false", std::nullopt},  {"null", std::nullopt},
  };
  for (const auto& c : values) EXPECT_EQ(ReadResource(Json::parse(c.json)), c.expected) << c.json;

  // "07" reads as 7 while "007" is refused, and a sign or a space spoils a key, so "-0" is not
  // taken for 0.
  const struct {
    const char* key;
    std::optional<Resource> expected;
  } keys[] = {
      {"Stone", Resource::Stone}, {"1", Resource::Stone}, {"07", Resource::Lantern}, {"0", Resource::Bamboo},
      {"8", std::nullopt},        {"10", std::nullopt},   {"007", std::nullopt},     {"-0", std::nullopt},
      {"+1", std::nullopt},       {" 1", std::nullopt},   {"1 ", std::nullopt},      {"", std::nullopt},
      {"stone", std::nullopt},
  };
  for (const auto& c : keys) EXPECT_EQ(ReadResourceKey(c.key), c.expected) << '"' << c.key << '"';
}

TEST(JsonValues, ReadBagRefusesAKindNamedTwiceAndOddShapes) {
  using Counts = std::map<Resource, int>;
  // "Stone" and "1" are one resource in two spellings, so comparing the key texts alone would miss
  // the repeat. A negative count is read as it stands, and a count of 0 leaves no entry.
  const struct {
    const char* json;
    std::optional<Counts> expected;
  } cases[] = {
      {R"({})", Counts{}},
      {R"({"Counts": {}, "IsEmpty": true})", Counts{}},
      {R"({"Counts": {"Wind": 2, "0": -3, "Sun": 0}})", Counts{{Resource::Bamboo, -3}, {Resource::Wind, 2}}},
      {R"({"Counts": {"Stone": 1, "1": 2}})", std::nullopt},
      {R"({"Counts": {"07": 1, "Lantern": 2}})", std::nullopt},
      {R"({"Counts": {"Stone": 1.5}})", std::nullopt},
      {R"({"Counts": {"Stone": null}})", std::nullopt},
      {R"({"Counts": null})", std::nullopt},
      {R"({"counts": {"Stone": 1}})", Counts{}},
      {R"(null)", std::nullopt},
      {R"([])", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<ResourceBag> bag = ReadBag(Json::parse(c.json));
    // Wrapping the map in an optional keeps an empty bag apart from a refused one.
    EXPECT_EQ(bag ? std::optional<Counts>(bag->Counts) : std::nullopt, c.expected) << c.json;
  }
}

TEST(JsonValues, AValueThatIsNoMemberIsWrittenAsItsNumber) {
  EXPECT_EQ(WriteResource(Resource::Seed), "Seed");
  // 12 lies past the last member, 7. Reading it back works only through AnyNumber; ReadResource
  // takes members alone.
  const Json written = WriteResource(static_cast<Resource>(12));
  EXPECT_EQ(written, 12);
  EXPECT_EQ(ReadMember<Resource>(written, ParseMember<Resource>, AnyNumber<Resource>), static_cast<Resource>(12));
  EXPECT_EQ(ReadResource(written), std::nullopt);
}

}  // namespace
