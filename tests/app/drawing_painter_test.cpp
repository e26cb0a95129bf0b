// Painting a drawing as the toolkit's canvas does: exclusive right and bottom
// edges, lines that stop before their last point, texts on the fill colour.
#include "paint/drawing_painter.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "paint/fonts.h"

namespace fundolo::paint {
namespace {

QColor At(const QImage& img, int x, int y) { return img.pixelColor(x, y); }

// The two special colours have no RGB value of their own: the default text colour resolves to the
// fallback passed as second argument, and no colour becomes an invalid QColor, which callers can
// test with isValid().
TEST(DrawingPainterTest, ModelColoursBecomeQColors) {
  EXPECT_EQ(ToQColor(Rgb(174, 253, 220)), QColor(174, 253, 220));
  EXPECT_EQ(ToQColor(kBlue), QColor(0, 0, 255));
  EXPECT_EQ(ToQColor(kDefaultTextColor, QColor(1, 2, 3)), QColor(1, 2, 3));
  EXPECT_FALSE(ToQColor(kNoColor).isValid());
}

TEST(DrawingPainterTest, RectanglesAndFillsLeaveTheirRightAndBottomEdgesOut) {
  Drawing d;
  d.width = 20;
  d.height = 20;
  // Items are painted in the order they were added, so the white ground has to come before the
  // shapes that cover it.
  d.fill(0, 0, 20, 20, kWhite);
  d.rect(2, 3, 10, 8, kRed, kBlue);  // covers x 2..9, y 3..7
  d.fill(12, 12, 15, 14, kBlack);    // covers x 12..14, y 12..13
  const QImage img = RenderDrawing(d, SheetFont());
  EXPECT_EQ(At(img, 2, 3), QColor(255, 0, 0));  // outline corner
  EXPECT_EQ(At(img, 9, 7), QColor(255, 0, 0));  // last covered pixel is outline
  EXPECT_EQ(At(img, 5, 5), QColor(0, 0, 255));  // inside
  // x = 10 is the rectangle's right coordinate and y = 8 its bottom one; both still show the
  // ground.
  EXPECT_EQ(At(img, 10, 5), QColor(255, 255, 255));
  EXPECT_EQ(At(img, 5, 8), QColor(255, 255, 255));
  EXPECT_EQ(At(img, 14, 13), QColor(0, 0, 0));
  EXPECT_EQ(At(img, 15, 13), QColor(255, 255, 255));
  EXPECT_EQ(At(img, 14, 14), QColor(255, 255, 255));
}

TEST(DrawingPainterTest, DotsAreFilledInTheirBoundingBox) {
  Drawing d;
  d.width = 12;
  d.height = 12;
  // No ground is filled here, so the white expected at x = 7 and y = 7 is that of the bare image.
  d.ellipse(2, 2, 7, 7, kRed, kRed);  // a 5 x 5 dot: pixels 2..6
  const QImage img = RenderDrawing(d, SheetFont());
  EXPECT_EQ(At(img, 4, 4), QColor(255, 0, 0));
  EXPECT_EQ(At(img, 4, 2), QColor(255, 0, 0));
  EXPECT_EQ(At(img, 4, 6), QColor(255, 0, 0));
  EXPECT_EQ(At(img, 4, 7), QColor(255, 255, 255));
  EXPECT_EQ(At(img, 7, 4), QColor(255, 255, 255));
}

TEST(DrawingPainterTest, PolylinesStopBeforeTheirLastPointAndDotsAlternate) {
  Drawing d;
  d.width = 30;
  d.height = 10;
  d.polyline({{2, 2}, {12, 2}, {12, 6}}, kRed);
  d.polyline({{0, 8}, {30, 8}}, kBlue, PenStyle::Dot);
  const QImage img = RenderDrawing(d, SheetFont());
  EXPECT_EQ(At(img, 2, 2), QColor(255, 0, 0));
  EXPECT_EQ(At(img, 12, 2), QColor(255, 0, 0));  // inner points are drawn
  EXPECT_EQ(At(img, 12, 5), QColor(255, 0, 0));
  EXPECT_EQ(At(img, 12, 6), QColor(255, 255, 255));  // the last one is not
  int blue = 0, white = 0;
  // The conditional picks which counter to increment, and anything not pure blue counts as white.
  // Counting leaves the test independent of where the dot pattern starts.
  for (int x = 0; x < 29; ++x) (At(img, x, 8) == QColor(0, 0, 255) ? blue : white)++;
  EXPECT_GT(blue, 5);
  EXPECT_GT(white, 5);
}

TEST(DrawingPainterTest, PolygonsAreFilledAndOutlined) {
  Drawing d;
  d.width = 20;
  d.height = 20;
  d.fill(0, 0, 20, 20, Rgb(174, 253, 220));
  // Unlike a rectangle's right edge, the outline runs on its coordinates: x = 17 is red. The first
  // point is repeated at the end to close the shape.
  d.polygon({{2, 2}, {17, 2}, {17, 17}, {2, 17}, {2, 2}}, kRed, kWhite);
  const QImage img = RenderDrawing(d, SheetFont());
  EXPECT_EQ(At(img, 2, 10), QColor(255, 0, 0));
  EXPECT_EQ(At(img, 17, 10), QColor(255, 0, 0));
  EXPECT_EQ(At(img, 10, 10), QColor(255, 255, 255));
  EXPECT_EQ(At(img, 1, 1), QColor(174, 253, 220));
}

TEST(DrawingPainterTest, TextsSitByTheirTopLeftOnTheCurrentFillColour) {
  const QColor fill(174, 253, 220);
  Drawing d;
  d.width = 100;
  d.height = 60;
  d.rect(0, 0, 100, 60, Rgb(4, 162, 95), Rgb(174, 253, 220));
  d.text(10, 12, "GL");  // on the frame's fill
  d.polygon({{60, 40}, {90, 40}, {90, 55}}, kBlack, kWhite);
  // The polygon lies well away from this text, so the pixels under it were green from the frame.
  // White is expected because a text paints its own box in the fill colour last set.
  d.text(50, 20, "45");  // on the polygon's white, the fill colour it left
  const QFont font = SheetFont();
  const QImage img = RenderDrawing(d, font);
  const QFontMetrics fm(font);
  // The box is measured with the same font that paints the text. Pixels differing from the ground
  // count as ink, and the top left pixel must be ground, which shows that the box was filled from
  // its very corner.
  auto checkBox = [&](QPoint at, const QString& text, const QColor& ground) {
    const QRect box(at, QSize(fm.horizontalAdvance(text), fm.height()));
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) {
        const QColor c = At(img, x, y);
        if (c != ground) ++ink;
        // Smoothed glyph edges may only darken the ground. On the green, a white pixel of
        // lightness 255 would fail.
        EXPECT_LT(c.lightness(), ground.lightness() + 1) << x << "," << y;
      }
    EXPECT_GT(ink, 10);
    EXPECT_EQ(At(img, box.left(), box.top()), ground);
  };
  checkBox({10, 12}, QStringLiteral("GL"), fill);
  checkBox({50, 20}, QStringLiteral("45"), QColor(Qt::white));
  // Nothing above or left of the top-left point.
  for (int x = 5; x < 40; ++x) EXPECT_EQ(At(img, x, 11), fill) << x;
  // Column 9 is the one just left of the text's x = 10.
  for (int y = 12; y < 25; ++y) EXPECT_EQ(At(img, 9, y), fill) << y;
}

TEST(DrawingPainterTest, AnImageTakesTheDrawingsSize) {
  Drawing d;
  d.width = 120;
  d.height = 90;
  d.rect(0, 0, 120, 90, kBlack, kWhite);
  EXPECT_EQ(RenderDrawing(d, SheetFont()).size(), QSize(120, 90));
  Drawing bare;
  // With no width or height set, the size comes from the points: the largest x of 40 and y of 10
  // give 41 x 11, counting the last point although the line stops before it.
  bare.polyline({{0, 0}, {40, 10}}, kBlack);
  EXPECT_EQ(RenderDrawing(bare, SheetFont()).size(), QSize(41, 11));
}

}  // namespace
}  // namespace fundolo::paint
