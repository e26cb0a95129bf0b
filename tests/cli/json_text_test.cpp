// JSON lines of fundolo-cli: texts that are not UTF-8 shown as \xNN instead of an
// abort, and ratios as numbers, null where there is none to give.
#include "cli/json_text.h"

#include <gtest/gtest.h>

namespace fundolo {
namespace {

using json = nlohmann::ordered_json;

TEST(JsonTextTest, InvalidBytesInValuesAndKeysAreEscaped) {
  const json j{{"file", "a\xFF.nuk"}, {"list", {"ok", "\xE3\x81"}}, {"k\xFE", 1}};
  EXPECT_EQ(JsonText(j), R"({"file":"a\\xFF.nuk","list":["ok","\\xE3\\x81"],"k\\xFE":1})");
  EXPECT_EQ(JsonText(json{{"file", "山田邸.nuk"}}), R"({"file":"山田邸.nuk"})");
}

TEST(JsonTextTest, RatiosAreNumbersOrNull) {
  EXPECT_EQ(RatioJson<json>("2.14").dump(), "2.14");
  EXPECT_EQ(RatioJson<json>("-0.19").dump(), "-0.19");
  EXPECT_TRUE(RatioJson<json>("-").is_null());
  EXPECT_TRUE(RatioJson<json>("∞").is_null());
  EXPECT_TRUE(RatioJson<json>("1" + std::string(400, '0') + ".00").is_null());
  EXPECT_EQ(RatioJson<json>("1" + std::string(40, '0') + ".00").get<double>(), 1e40);
}

}  // namespace
}  // namespace fundolo
