// Where formula lines put their controls: gaps measured in the label's font,
// controls taking them in turn or by number, and anchors of small exponents.
#include "app/formula_layout.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "paint/fonts.h"

namespace fundolo::gui {
namespace {

TEST(FormulaLayoutTest, GapsAreRunsOfFourOrMoreBlanksMeasuredInTheFont) {
  const QFontMetrics fm(paint::SheetFont(12));
  const QString caption = QStringLiteral("    σe=   a          /(    )  ");
  const std::vector<Span> gaps = FindGaps(caption, fm);
  ASSERT_EQ(gaps.size(), 3u);
  EXPECT_EQ(gaps[0], (Span{0, fm.horizontalAdvance(QStringLiteral("    "))}));
  const QString before = QStringLiteral("    σe=   a");
  EXPECT_EQ(gaps[1].x0, fm.horizontalAdvance(before));
  EXPECT_EQ(gaps[1].x1, fm.horizontalAdvance(before + QString(10, QLatin1Char(' '))));
  EXPECT_EQ(gaps[2].x0, fm.horizontalAdvance(QStringLiteral("    σe=   a          /(")));
  // Full-width spaces and runs of three hold nothing.
  EXPECT_TRUE(FindGaps(QStringLiteral("M={(x) /2}　　　　×   y"), fm).empty());
}

TEST(FormulaLayoutTest, ListsNameGapsExplicitlyOrLeaveThemToTurn) {
  const std::vector<GapMember> m = ParseGapMembers("Panel20@0 ComboBox1@0  Edit8@1 Panel7 odd@x");
  ASSERT_EQ(m.size(), 5u);
  EXPECT_EQ(m[0].name, "Panel20");
  EXPECT_EQ(m[0].gap, 0);
  EXPECT_EQ(m[1].name, "ComboBox1");
  EXPECT_EQ(m[2].gap, 1);
  EXPECT_EQ(m[3].name, "Panel7");
  EXPECT_EQ(m[3].gap, -1);
  EXPECT_EQ(m[4].name, "odd@x");
  EXPECT_TRUE(ParseGapMembers("").empty());
  EXPECT_TRUE(ParseGapMembers(nullptr).empty());
}

TEST(FormulaLayoutTest, VisibleControlsTakeTheGapsInTurn) {
  struct Case {
    const char* list;
    std::vector<bool> visible;
    size_t gaps;
    std::vector<int> expected;
  };
  const int A = kAfterCaption, H = kNotPlaced;
  const Case cases[] = {
      {"a b c", {true, true, true}, 3, {0, 1, 2}},
      // A hidden control gives its gap to the next one (the short lever arm).
      {"d s phi j", {true, false, false, true}, 2, {0, H, H, 1}},
      {"a@0 b@0 c@1", {true, true, true}, 2, {0, 0, 1}},
      // After a named gap the turn goes on behind it.
      {"e p@2 r@2 v", {true, true, true, true}, 3, {0, 2, 2, A}},
      {"a b c", {true, true, true}, 2, {0, 1, A}},
      {"a b@5", {true, true}, 3, {0, A}},
      {"a b", {true, true}, 0, {A, A}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AssignGaps(ParseGapMembers(c.list), c.visible, c.gaps), c.expected) << c.list;
}

TEST(FormulaLayoutTest, ControlsShareAGapCentredWithinIt) {
  // One flexible cell fills its gap but for a pixel each side.
  EXPECT_EQ(PlaceInSpan({100, 140}, {0}), (std::vector<Span>{{101, 139}}));
  // A fixed width is centred, even where it does not fit.
  EXPECT_EQ(PlaceInSpan({100, 140}, {20}), (std::vector<Span>{{110, 130}}));
  EXPECT_EQ(PlaceInSpan({100, 140}, {50}), (std::vector<Span>{{95, 145}}));
  // A caption cell and a selector side by side, two pixels apart.
  EXPECT_EQ(PlaceInSpan({0, 130}, {30, 56}), (std::vector<Span>{{21, 51}, {53, 109}}));
  // Two flexible cells halve what is left.
  const std::vector<Span> two = PlaceInSpan({0, 62}, {0, 0});
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].width(), 29);
  EXPECT_EQ(two[1].width(), 29);
  EXPECT_EQ(two[1].x0 - two[0].x1, 2);
  EXPECT_GE(two[0].x0, 0);
  EXPECT_LE(two[1].x1, 62);
}

TEST(FormulaLayoutTest, SmallLabelsAnchorAfterACharacterOrAControl) {
  const AnchorList a = ParseAnchors("Label8 }1 )1");
  EXPECT_EQ(a.label, "Label8");
  EXPECT_EQ(a.anchors, (std::vector<std::string>{"}1", ")1"}));
  EXPECT_EQ(ControlAnchor(">Panel35"), "Panel35");
  EXPECT_EQ(ControlAnchor(")2"), "");

  const QFontMetrics fm(paint::SheetFont(12));
  const QString torsion = QStringLiteral("(    /    ) + (    /    ) ");
  EXPECT_EQ(TextAnchorOffset(torsion, ")1", fm),
            fm.horizontalAdvance(QStringLiteral("(    /    )")));
  EXPECT_EQ(TextAnchorOffset(torsion, ")2", fm),
            fm.horizontalAdvance(QStringLiteral("(    /    ) + (    /    )")));
  EXPECT_EQ(TextAnchorOffset(torsion, ")3", fm), std::nullopt);
  EXPECT_EQ(TextAnchorOffset(torsion, "}1", fm), std::nullopt);
  EXPECT_EQ(TextAnchorOffset(torsion, ">Panel1", fm), std::nullopt);
  const QString moment = QStringLiteral("M={(    -    ) /2}　×");
  EXPECT_EQ(TextAnchorOffset(moment, "}1", fm),
            fm.horizontalAdvance(QStringLiteral("M={(    -    ) /2}")));
}

}  // namespace
}  // namespace fundolo::gui
