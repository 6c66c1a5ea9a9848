#include <gtest/gtest.h>

#include "scenario/Json.h"

namespace torvin {
namespace {

TEST(Json, QuotesTextAsAJsonString) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\" \\o/", "\"say \\\"hi\\\" \\\\o/\""},
      {"0. Alpha\r1. Beta\r", "\"0. Alpha\\r1. Beta\\r\""},
      {"tab\tnew\nline", "\"tab\\tnew\\nline\""},
      {std::string("nul\0bell\a", 9), "\"nul\\u0000bell\\u0007\""},
      {"\x7F", "\"\\u007f\""},
      {"\xE2\x80\x93\xE2\x80\xA2\xC2\xB4) \xC2\xB7 \xF0\x9F\x98\x80",
       "\"\xE2\x80\x93\xE2\x80\xA2\xC2\xB4) \xC2\xB7 \xF0\x9F\x98\x80\""},
      {"bad \xE9 byte", "\"bad \\ufffd byte\""},
      {"cut \xE2\x80", "\"cut \\ufffd\\ufffd\""},
      {"surrogate \xED\xA0\x80", "\"surrogate \\ufffd\\ufffd\\ufffd\""},
      {"overlong \xC0\xAF", "\"overlong \\ufffd\\ufffd\""},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonText(c.text), c.json) << c.text;
}

TEST(Json, BuildsObjectsInOrder) {
  const std::string text =
      JsonEventLine(Micros{12345600}, "mail",
                    {{"to", {"a", "b\"c"}}, {"cc", Json::array()}, {"n", -3}, {"ok", true}, {"inner", Json::object()}});
  EXPECT_EQ(text, R"({"t":12.346,"event":"mail","to":["a","b\"c"],"cc":[],"n":-3,"ok":true,"inner":{}})");
}

}  // namespace
}  // namespace torvin
