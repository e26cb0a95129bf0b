// The survey plot: Nsw bars, self-sinking rows in their own colours (red where
// settlement is to be examined), the 2 m band below the base, bars over 150 apart.
#include "paint/sws_plot.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

namespace fundolo::paint {
namespace {

SwsRow R(double depth, double wsw, double na) { return {depth, wsw, na, {}}; }

const SwsSurvey kSurvey = {
    {"1",
     {R(0.25, 1.00, 8), R(0.50, 0.75, 0), R(1.00, 1.00, 10), R(1.25, 1.00, 50), R(2.50, 1.00, 60),
      R(3.00, 0.50, 0), R(3.25, 1.00, 20)}},
    {"2", {R(0.25, 1.00, 4), R(0.50, 1.00, 8), R(2.75, 1.00, 40)}},
};

// The rows (y) of the plot area, below the titles and above the legend, where `colour` shows in a
// column range [x0, x1).
std::vector<int> RowsWith(const QImage& img, const QColor& colour, int x0, int x1) {
  std::vector<int> ys;
  for (int y = 50; y < img.height() - 40; ++y)
    for (int x = x0; x < x1; ++x)
      if (img.pixelColor(x, y) == colour) {
        ys.push_back(y);
        break;
      }
  return ys;
}

TEST(SwsPlotTest, RowsAreDrawnInTheirColoursAtTheirDepths) {
  const SwsResult r = ComputeSws(kSurvey, 0.5);
  const QImage img = RenderSwsPlot(kSurvey, r, 640, 480);
  if (const char* dir = std::getenv("FUNDOLO_SHOTS")) img.save(QString(dir) + "/sws-plot.png");
  const int half = img.width() / 2;
  // Point 1: the 0.75 kN row lies above the base (no warning), the 0.50 kN row at
  // 2.5-3.0 m asks for settlement; point 2 has neither.
  const auto sinking = RowsWith(img, kSwsSinkingColour, 0, half);
  const auto warned = RowsWith(img, kSwsWarnedColour, 0, half);
  const auto band = RowsWith(img, kSwsBandColour, 0, half);
  ASSERT_FALSE(sinking.empty());
  ASSERT_FALSE(warned.empty());
  ASSERT_FALSE(band.empty());
  EXPECT_LT(sinking.back(), band.front());  // above the base
  EXPECT_GT(warned.front(), band.back());   // below the band
  // Depths in proportion: the 0.25 m of 0.25-0.50 m and the 0.5 m of 2.5-3.0 m.
  EXPECT_NEAR((warned.back() - warned.front()) / double(sinking.back() - sinking.front()), 2.0,
              0.15);
  EXPECT_TRUE(RowsWith(img, kSwsSinkingColour, half, img.width()).empty());
  EXPECT_TRUE(RowsWith(img, kSwsWarnedColour, half, img.width()).empty());
  // Nsw 200 of 1.00-1.25 m is drawn as capped; 240 of the next row too.
  EXPECT_FALSE(RowsWith(img, kSwsCappedColour, 0, half).empty());
  EXPECT_TRUE(RowsWith(img, kSwsCappedColour, half, img.width()).empty());
  EXPECT_FALSE(RowsWith(img, kSwsNswColour, half, img.width()).empty());
}

}  // namespace
}  // namespace fundolo::paint
