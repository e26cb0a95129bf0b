// The mat sheet's control table: design state, and formula lines whose gaps hold
// exactly the cells they list, in every form a step can give them.
#include <set>
#include <sstream>

#include "mat/mat_controls.h"
#include "mat_fixture.h"

namespace fundolo::test {
namespace {

// Counts the runs of four or more spaces in a caption; shorter runs are ordinary spacing. "j=7/8×(
// -7 )=    cm" has two gaps, as the single space before ")" does not count. A run that reaches the
// end of the caption counts too.
int Gaps(const std::string& caption) {
  int gaps = 0;
  for (size_t i = 0; i < caption.size();) {
    if (caption[i] != ' ') {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < caption.size() && caption[j] == ' ') ++j;
    if (j - i >= 4) ++gaps;
    i = j;
  }
  return gaps;
}

// Splits at whitespace, so an empty string gives no words and no word is ever empty. The pointer
// must not be null.
std::vector<std::string> Words(const char* s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

using MatControls = MatTest;

// Visible members take the gaps in turn ("@k" puts one into gap k); only the last
// may sit after the caption, and a gap holds two only when both ask for it.
void CheckLine(const Model& m, const Control& label, const std::string& caption) {
  SCOPED_TRACE(label.name() + ": " + caption);
  const int gaps = Gaps(caption);
  // The member list comes from the design table even when the caption is one a step has set; the
  // hidden members are what make the list fit a shorter caption.
  std::vector<std::string> members = Words(label.spec().extra);
  std::vector<int> placed;
  // A multiset, because the sharing rule below needs to know how many members asked for the same
  // gap.
  std::multiset<int> explicitGaps;
  int next = 0;
  for (const std::string& w : members) {
    const size_t at = w.find('@');
    const std::string name = w.substr(0, at);
    const Control* c = m.controls.find(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_STREQ(c->spec().parent, label.spec().parent) << name;
    // A hidden member takes no gap and does not advance the count: with B hidden, "A B C" puts A
    // into gap 0 and C into gap 1.
    if (!c->visible()) continue;
    const int gap = at == std::string::npos ? next : std::stoi(w.substr(at + 1));
    if (at != std::string::npos) {
      EXPECT_LT(gap, gaps) << name;
      explicitGaps.insert(gap);
    }
    // Plain members go on after the furthest gap used so far: "A B@2 C" gives 0, 2, 3, while "A B
    // C@0 D" gives 0, 1, 0, 2, since going back does not lower the count.
    next = std::max(next, gap + 1);
    placed.push_back(gap);
  }
  for (size_t i = 0; i < placed.size(); ++i) {
    // Gaps count from 0, so an index equal to the number of gaps lies behind the last one.
    if (placed[i] >= gaps) {
      EXPECT_EQ(i + 1, placed.size()) << "only the last member may follow the caption";
    }
    for (size_t j = 0; j < i; ++j) {
      if (placed[i] == placed[j]) {
        EXPECT_GE(explicitGaps.count(placed[i]), 2u) << "gap " << placed[i];
      }
    }
  }
  // Gaps that nobody was sent to explicitly must not be skipped by the members.
  if (explicitGaps.empty()) {
    // Without "@" the members sit in 0, 1, 2 and so on, so having at least as many members as gaps
    // means that no gap stays empty.
    EXPECT_GE(static_cast<int>(placed.size()), gaps);
  }
}

TEST_F(MatControls, FormulaLinesHoldTheirCells) {
  int lines = 0;
  for (size_t i = 0; i < kMatControlCount; ++i) {
    const ControlSpec& s = kMatControls[i];
    // Small labels are left out because their extra text has another format, which
    // ExponentsFollowTheirCells reads.
    if (s.kind != ControlKind::Label || !*s.extra || (s.flags & kSmall)) continue;
    CheckLine(m(), c(s.name), s.text);
    ++lines;
  }
  // Keeps the test from passing with few or no lines checked, should the filter above stop
  // matching.
  EXPECT_GT(lines, 20);
  // The short forms, as the steps leave them.
  click("Panel246");
  click("Panel248");
  // Runs after the cover buttons: Panel246 only writes "-" into the fields, and it is Button6 in
  // here that gives Label41 its short form.
  step1();
  c("Panel76").setText("3");
  typeAll({{"Edit33", "364"}, {"Edit35", "30"}, {"Edit36", "60"}, {"Edit44", "150"}});
  click("Button10");
  // Makes sure the short captions are really in place; otherwise the last loop would only check
  // the full forms again.
  ASSERT_EQ(text("Label41"), mat_text::kSlabLeverArmWithoutCovers);
  ASSERT_EQ(text("Label49"), mat_text::kBeamMidMomentWithoutCovers);
  for (const char* l : {"Label41", "Label49", "Label77"}) CheckLine(m(), c(l), text(l));
}

TEST_F(MatControls, ExponentsFollowTheirCells) {
  for (size_t i = 0; i < kMatControlCount; ++i) {
    const ControlSpec& s = kMatControls[i];
    if (!(s.flags & kSmall)) continue;
    std::vector<std::string> w = Words(s.extra);
    // Must hold before the two words are indexed: the first names the formula line, the second is
    // ">" and the cell the exponent follows.
    ASSERT_EQ(w.size(), 2u) << s.name;
    const Control& line = c(w[0].c_str());
    EXPECT_STREQ(line.spec().parent, s.parent) << s.name;
    ASSERT_EQ(w[1][0], '>') << s.name;
    const std::string cell = w[1].substr(1);
    EXPECT_NE(std::string(line.spec().extra).find(cell), std::string::npos)
        << s.name << " " << cell;
  }
}

TEST_F(MatControls, DesignState) {
  EXPECT_EQ(c("Panel2").width(), 560);
  EXPECT_EQ(c("Panel2").height(), 675);
  EXPECT_TRUE(c("CheckBox4").checked());
  EXPECT_FALSE(c("CheckBox3").checked());
  EXPECT_FALSE(c("CheckBox2").checked());
  EXPECT_TRUE(c("Panel86").visible());
  for (const char* b : {"Panel173", "Panel183", "Panel199"}) EXPECT_FALSE(c(b).visible()) << b;
  for (const char* p : {"ComboBox10", "Edit39", "Panel73", "Panel215", "Panel216"}) {
    EXPECT_FALSE(c(p).enabled()) << p;
    EXPECT_EQ(c(p).background(), kSilver) << p;
  }
  // ComboBox6 starts with a full-width digit here, whereas the slab reset writes "四辺固定".
  expectTexts({{"Edit24", "3"},           {"Edit27", "6"},        {"ComboBox14", "21"},
               {"ComboBox6", "４辺固定"}, {"Edit29", "19667"},    {"ComboBox5", "D10"},
               {"Edit40", "70"},          {"Edit37", "3"},        {"Edit38", "6"},
               {"ComboBox10", "1-D10"},   {"ComboBox8", "1-D10"}, {"Edit32", "19667"},
               {"Panel170", "0.71"},      {"Panel83", "判　定"},  {"Panel75", "W"},
               {"Panel76", "Lx"},         {"Panel77", "Ly"},      {"Panel78", ""},
               {"Panel110", "du"},        {"Edit41", ""},         {"~m5", "ｽﾗﾌﾞ厚d"}});
  EXPECT_EQ(c("ComboBox6").items().size(), 4u);
  // Item order matters, since the tests choose bars by index.
  EXPECT_EQ(c("ComboBox5").items()[1], "D10,D13");
  EXPECT_EQ(c("ComboBox8").items().size(), 12u);
  EXPECT_EQ(c("ComboBox8").items()[11], "3-D19");
  EXPECT_EQ(c("ComboBox10").items()[3], "2-D13");
  for (const char* p : {"Label41", "Panel110", "Panel112", "Panel146", "Panel147"})
    EXPECT_TRUE(c(p).movable()) << p;
  // Starting positions of the full form; the short form moves Label41 from 9 to 20.
  EXPECT_EQ(c("Label41").left(), 9);
  EXPECT_EQ(c("Panel146").left(), 483);
}

TEST_F(MatControls, PlacedControlsFitTheirParents) {
  for (size_t i = 0; i < kMatControlCount; ++i) {
    const ControlSpec& s = kMatControls[i];
    if (s.w == 0 || std::string(s.parent) == "TForm1") continue;
    const ControlSpec* parent = nullptr;
    for (size_t j = 0; j < kMatControlCount; ++j)
      if (std::string(kMatControls[j].name) == s.parent) parent = &kMatControls[j];
    ASSERT_NE(parent, nullptr) << s.name;
    if (s.x == 0 && s.y == 0) continue;  // sits in a gap of a formula line
    // Positions are relative to the parent, so the right edge is compared with its width; touching
    // the edge is allowed.
    EXPECT_LE(s.x + s.w, parent->w) << s.name;
    EXPECT_LE(s.y + s.h, parent->h) << s.name;
  }
}

}  // namespace
}  // namespace fundolo::test
