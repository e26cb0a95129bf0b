// Formula lines that make room for their controls: rooms opened in a caption
// move the rest of it on, flexible cells take what their text needs, and an
// exponent gets the room the blanks after its character do not give.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "app/formula_layout.h"
#include "paint/fonts.h"

namespace fundolo::gui {
namespace {

TEST(CaptionFlowTest, RoomsMoveTheRestOfTheCaptionOn) {
  const QFontMetrics fm(paint::SheetFont(12));
  const QString caption = QStringLiteral("σe=          /(          )=");
  const std::vector<GapRange> gaps = FindGapRanges(caption);
  ASSERT_EQ(gaps.size(), 2u);
  EXPECT_EQ(gaps[0], (GapRange{3, 13}));

  const CaptionFlow plain(caption, fm);
  EXPECT_EQ(plain.width(), fm.horizontalAdvance(caption));
  EXPECT_EQ(plain.gap(gaps[1]), FindGaps(caption, fm)[1]);
  ASSERT_EQ(plain.runs().size(), 1u);
  EXPECT_EQ(plain.runs()[0].text, caption);

  // Seven more pixels at the end of the first gap, and two rooms at one place merge.
  const CaptionFlow flow(caption, fm, {{gaps[0].to, 4}, {gaps[0].to, 3}, {gaps[1].to, 0}});
  ASSERT_EQ(flow.rooms().size(), 1u);
  EXPECT_EQ(flow.rooms()[0].pixels, 7);
  EXPECT_EQ(flow.width(), plain.width() + 7);
  EXPECT_EQ(flow.x(gaps[0].from), plain.x(gaps[0].from));
  EXPECT_EQ(flow.x(gaps[0].to), plain.x(gaps[0].to));  // ahead of the room
  EXPECT_EQ(flow.x(gaps[0].to, true), plain.x(gaps[0].to) + 7);
  EXPECT_EQ(flow.gap(gaps[0]).width(), plain.gap(gaps[0]).width() + 7);
  EXPECT_EQ(flow.gap(gaps[1]), (Span{plain.gap(gaps[1]).x0 + 7, plain.gap(gaps[1]).x1 + 7}));
  // The caption is drawn in two pieces, the second where the room ends.
  const std::vector<CaptionFlow::Run> runs = flow.runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text + runs[1].text, caption);
  EXPECT_EQ(runs[0].x, 0);
  EXPECT_EQ(runs[1].x, flow.x(gaps[0].to, true));
  // Rooms outside the caption open nothing.
  EXPECT_TRUE(CaptionFlow(caption, fm, {{-1, 5}, {caption.size() + 1, 5}}).rooms().empty());
}

TEST(CaptionFlowTest, FlexibleCellsTakeWhatTheirTextNeeds) {
  // Everything fits: equal shares, as before.
  EXPECT_EQ(PlaceSlots({0, 62}, {{0, 10}, {0, 10}}), PlaceInSpan({0, 62}, {0, 0}));
  // pw and its relation share a gap: the long value takes its width, the other the rest.
  const std::vector<Span> pw = PlaceSlots({0, 57}, {{0, 52}, {0, 14}});
  ASSERT_EQ(pw.size(), 2u);
  EXPECT_EQ(pw[0].width(), 52);
  EXPECT_EQ(pw[1].width(), 14);  // more than the twelve pixels it would share
  // A fixed control keeps its width next to a needy cell; too little room overflows
  // the span evenly on both sides.
  const std::vector<Span> over = PlaceSlots({100, 130}, {{20, 0}, {0, 30}});
  ASSERT_EQ(over.size(), 2u);
  EXPECT_EQ(over[0].width(), 20);
  EXPECT_EQ(over[1].width(), 30);
  EXPECT_EQ(over[1].x0 - over[0].x1, 2);
  EXPECT_EQ(over[0].x0 - 100, 130 - over[1].x1);
  EXPECT_EQ(SlotsWidth({{20, 0}, {0, 30}}), 52);
  EXPECT_EQ(SlotsWidth({}), 0);
}

TEST(CaptionFlowTest, AnExponentGetsTheRoomItsBlanksDoNotGive) {
  const QFontMetrics fm(paint::SheetFont(12));
  const int blank = fm.horizontalAdvance(QLatin1Char(' '));
  const QString torsion = QStringLiteral("(    /    ) + (    /    ) ≦1");
  const qsizetype first = *TextAnchorIndex(torsion, ")1");
  EXPECT_EQ(torsion[first], QLatin1Char(' '));
  EXPECT_EQ(ExponentRoom(torsion, first, 7, fm), 7 - blank);
  EXPECT_EQ(ExponentRoom(torsion, first, blank, fm), 0);
  // A full-width space leaves room enough; blanks of a gap belong to its controls.
  const QString moment = QStringLiteral("M={(    -    ) /2}　×    /2");
  EXPECT_EQ(ExponentRoom(moment, *TextAnchorIndex(moment, "}1"), 7, fm), 0);
  const QString gap = QStringLiteral("x)    y");
  EXPECT_EQ(ExponentRoom(gap, 2, 7, fm), 7);
  EXPECT_EQ(ExponentRoom(gap, gap.size(), 7, fm), 7);
  // The index just after the anchor, or nothing.
  EXPECT_EQ(TextAnchorIndex(torsion, ")2"), torsion.indexOf(QStringLiteral(") ≦")) + 1);
  EXPECT_EQ(TextAnchorIndex(torsion, ")3"), std::nullopt);
  EXPECT_EQ(TextAnchorIndex(torsion, ">Panel1"), std::nullopt);
}

}  // namespace
}  // namespace fundolo::gui
