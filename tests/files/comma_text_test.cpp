// Comma text as the files read and write it.
#include "files/comma_text.h"

#include <gtest/gtest.h>

namespace fundolo {
namespace {

using Fields = std::vector<std::string>;

// Both members are std::string or hold it, so a row can carry a NUL byte inside the line and
// inside a field.
struct SplitCase {
  std::string line;
  Fields fields;
};

TEST(SplitCommaText, FollowsTheToolkitRules) {
  using namespace std::string_literals;
  // In the row "a"" the doubled quote stands for one quote character and closes nothing, so the
  // field runs to the end of the line and comes out as a".
  const SplitCase cases[] = {
      {"", {}},
      {"   ", {}},
      {"a", {"a"}},
      {"a,b,c", {"a", "b", "c"}},
      {"a,,b", {"a", "", "b"}},
      {",,", {"", "", ""}},
      {",", {"", ""}},
      {"a,", {"a", ""}},
      {"a, ", {"a"}},  // the comma is not the last character
      {",a", {"", "a"}},
      {"a b,c", {"a", "b", "c"}},
      {"  a ,  b", {"a", "b"}},
      {"a\tb", {"a", "b"}},
      {"\x01\x1F"
       "a",
       {"a"}},
      {"1F,2.5,10", {"1F", "2.5", "10"}},
      {"1F 床,2.5,10", {"1F", "床", "2.5", "10"}},
      {"判　定,x", {"判　定", "x"}},  // the full-width blank is ordinary
      {"\"a b\",c", {"a b", "c"}},
      {"\"a,b\"", {"a,b"}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"\"\"", {""}},
      {"\"\"\"\"", {"\""}},
      {"\"\",\"\"", {"", ""}},
      {"\"ab\"cd,e", {"ab", "cd", "e"}},  // text after the closing quote is a field
      {"ab\"cd", {"ab\"cd"}},             // a quote inside a field is ordinary
      {"\"a b", {"a b"}},                 // an unclosed quote runs to the end
      {"\"a\"\"", {"a\""}},
      {"x,\"\",", {"x", "", ""}},
      {"(,/,),+", {"(", "/", ")", "+"}},
      {"a\0b,c"s, {"a\0b"s, "c"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(SplitCommaText(c.line), c.fields);
  }
}

struct JoinCase {
  Fields fields;
  std::string line;
};

TEST(JoinCommaText, WritesPlainTextsAsTheyStandAndQuotesTheRest) {
  // A list of one empty field has to be written as "", because an empty line splits into no
  // fields. With three empty fields the two commas already tell the count, so no quotes are
  // needed.
  const JoinCase cases[] = {
      {{"1F", "2.5", "10"}, "1F,2.5,10"},
      {{"", "", ""}, ",,"},
      {{"0", "false"}, "0,false"},
      {{"判　定", "≦1"}, "判　定,≦1"},
      {{"1F 床", "2.5", "10"}, "\"1F 床\",2.5,10"},
      {{"a,b", ""}, "\"a,b\","},
      {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
      {{"\"", "x"}, "\"\"\"\",x"},
      {{"tab\there"}, "\"tab\there\""},
      {{""}, "\"\""},
      {{}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(JoinCommaText(c.fields), c.line);
  }
}

TEST(JoinCommaText, EveryJoinedListSplitsBackUnchanged) {
  // The lists hold what an unquoted field would lose: blanks at either end, commas, quotes, a line
  // break and a control character, which the splitter takes for a blank.
  const Fields lists[] = {
      {"1F 床", "2.5", "10"},
      {" lead", "trail ", "  "},
      {"a,b,c", "\"\"", "\"x"},
      {"", "", ""},
      {"a", ""},
      {""},
      {"", "a"},
      {"x\"y", "改行\r\nあり", "\x01"},
      {"(          /          ) + (          /          ) ≦1 → OK"},
  };
  // The trace shows the joined line, so a failure tells whether the writing or the reading went
  // wrong.
  for (const auto& fields : lists) {
    const std::string line = JoinCommaText(fields);
    SCOPED_TRACE(line);
    EXPECT_EQ(SplitCommaText(line), fields);
  }
}

}  // namespace
}  // namespace fundolo
