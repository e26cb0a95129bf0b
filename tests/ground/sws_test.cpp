// The bearing capacity of a screw-weight sounding test, worked by hand: every
// expected N̄sw is the sum of capped Nsw × the row's cm inside the 2 m band, over the
// band's length, written as the long double formula it is, then stored.
#include "ground/sws.h"

#include <gtest/gtest.h>

namespace fundolo {
namespace {

SwsRow R(double depth, double wsw, double na, std::string feel = {}) {
  return {depth, wsw, na, std::move(feel)};
}

SwsPoint Point(std::string name, std::vector<SwsRow> rows) {
  return {std::move(name), std::move(rows)};
}

// Rows of 25 cm: Nsw = 4 Na; 160, 200 and 240 are taken as 150.
SwsPoint PointA() {
  return Point("A", {R(0.25, 1.00, 10), R(0.50, 1.00, 8), R(0.75, 1.00, 4), R(1.00, 1.00, 6),
                     R(1.25, 1.00, 10), R(1.50, 1.00, 12), R(1.75, 1.00, 20), R(2.00, 1.00, 40),
                     R(2.25, 1.00, 50), R(2.50, 1.00, 30), R(2.75, 1.00, 5)});
}

// Rows of 15, 10, 50, 30 and 120 cm, a 0.75 kN self-sinking row at 0.40-0.50 m and
// a 0.50 kN one at 2.50-3.00 m.
SwsPoint PointB() {
  return Point("B",
               {R(0.25, 1.00, 6), R(0.40, 1.00, 3), R(0.50, 0.75, 0, "自沈"), R(1.00, 1.00, 10),
                R(1.30, 1.00, 90), R(2.50, 1.00, 60), R(3.00, 0.50, 0, "急激な自沈")});
}

// Rows of 25 cm with a self-sinking row under the full 1.00 kN at 0.75-1.00 m, and
// below 2 m under the base rows sinking at 0.50, 0.75 and 1.00 kN.
SwsPoint PointC() {
  std::vector<SwsRow> rows = {R(0.25, 1.00, 4), R(0.50, 1.00, 8), R(0.75, 1.00, 8),
                              R(1.00, 1.00, 0)};
  for (double d = 1.25; d <= 2.75; d += 0.25) rows.push_back(R(d, 1.00, 8));
  rows.push_back(R(3.00, 0.50, 0));
  rows.push_back(R(3.25, 0.75, 0));
  rows.push_back(R(3.50, 1.00, 0));
  return Point("C", rows);
}

double Mean(long double weighted, long double cm) { return static_cast<double>(weighted / cm); }
double Qa(double mean) { return static_cast<double>(30 + 0.6L * mean); }

TEST(SwsRows, NswIsHalfTurnsPerMetreOfTheRowsOwnLength) {
  const auto b = SwsRows(PointB());
  ASSERT_EQ(b.size(), 7u);
  const double lengths[] = {25, 15, 10, 50, 30, 120, 50};
  const double nsw[] = {24, 20, 0, 20, 300, 50, 0};
  for (std::size_t i = 0; i < b.size(); ++i) {
    EXPECT_EQ(b[i].lengthCm, lengths[i]) << i;
    EXPECT_EQ(b[i].nsw, nsw[i]) << i;  // uncapped: the cap is the mean's
  }
  EXPECT_EQ(b[1].top, 0.25);
  EXPECT_FALSE(b[1].selfSinking);
  EXPECT_TRUE(b[2].selfSinking);
  EXPECT_TRUE(b[6].selfSinking);
  // Na = 0 under the full load is self-sinking too.
  EXPECT_TRUE(SwsRows(PointC())[3].selfSinking);
}

struct MeanCase {
  const char* what;
  SwsPoint (*point)();
  double base;
  double mean;
};

TEST(SwsMean, OverTheTwoMetresBelowTheBaseWithNswCappedAt150) {
  const MeanCase cases[] = {
      // 0.50-2.50 m: 16 24 40 48 80 150 150 120, eight rows of 25 cm.
      {"A at 0.5 m", PointA, 0.5, Mean((16 + 24 + 40 + 48 + 80 + 150 + 150 + 120) * 25.0L, 200)},
      // 0.24-2.24 m: 1 cm of the first row, the next seven whole, 24 cm of 2.00-2.25.
      {"A at 0.24 m", PointA, 0.24,
       Mean(40 * 1.0L + (32 + 16 + 24 + 40 + 48 + 80 + 150) * 25.0L + 150 * 24.0L, 200)},
      {"B at 0.5 m", PointB, 0.5, Mean(20 * 50.0L + 150 * 30.0L + 50 * 120.0L, 200)},
      {"B at 0.24 m", PointB, 0.24,
       Mean(24 * 1.0L + 20 * 15.0L + 0 * 10.0L + 20 * 50.0L + 150 * 30.0L + 50 * 94.0L, 200)},
      {"C at 0.5 m", PointC, 0.5, Mean(32 * 7 * 25.0L, 200)},
  };
  for (const MeanCase& c : cases) {
    const SwsResult r = ComputeSws({c.point()}, c.base);
    ASSERT_TRUE(r.points[0].meanNsw) << c.what;
    EXPECT_EQ(r.points[0].coveredCm, 200) << c.what;
    EXPECT_EQ(*r.points[0].meanNsw, c.mean) << c.what;
    EXPECT_EQ(*r.points[0].qa, Qa(c.mean)) << c.what;
  }
  // The shown values: A at 0.5 m is 78.5 and qa 77.1, B at 0.24 m 52.6 and 61.6.
  EXPECT_EQ(FormatSwsValue(*ComputeSws({PointA()}, 0.5).points[0].qa), "77.1");
  const SwsPointResult b = ComputeSws({PointB()}, 0.24).points[0];
  EXPECT_EQ(SwsPointSummary(b), "N̄sw = 52.6 回/m, qa = 61.6 kN/㎡");
}

TEST(SwsWarnings, SelfSinkingRowsBelowTheBaseWithTheirDepths) {
  struct Case {
    const char* what;
    SwsPoint (*point)();
    double base;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"A has none", PointA, 0.5, {}},
      // 0.40-0.50 m lies above a base at 0.5 m and within 2 m of one at 0.24 m.
      {"B at 0.5 m",
       PointB,
       0.5,
       {"沈下の検討が必要: 基礎底面下2mを超え5m以内に荷重 0.50 kN で自沈する層 (深さ 2.50〜3.00 "
        "m)"}},
      {"B at 0.24 m",
       PointB,
       0.24,
       {"沈下の検討が必要: 基礎底面下2m以内に荷重 0.75 kN で自沈する層 (深さ 0.40〜0.50 m)",
        "沈下の検討が必要: 基礎底面下2mを超え5m以内に荷重 0.50 kN で自沈する層 (深さ 2.50〜3.00 "
        "m)"}},
      // Below 2 m only 0.50 kN or less counts: 0.75 and 1.00 kN at 3.0-3.5 m do not.
      {"C at 0.5 m",
       PointC,
       0.5,
       {"沈下の検討が必要: 基礎底面下2m以内に荷重 1.00 kN で自沈する層 (深さ 0.75〜1.00 m)",
        "沈下の検討が必要: 基礎底面下2mを超え5m以内に荷重 0.50 kN で自沈する層 (深さ 2.75〜3.00 "
        "m)"}},
      // With the base at 1.0 m the 0.50 kN row at 2.75-3.00 m lies within 2 m of
      // it, the 0.75-1.00 m row above the base counts no more, and the 0.75 kN row
      // from 3.00 m lies beyond 2 m, where only 0.50 kN or less counts.
      {"C at 1.0 m",
       PointC,
       1.0,
       {"沈下の検討が必要: 基礎底面下2m以内に荷重 0.50 kN で自沈する層 (深さ 2.75〜3.00 m)"}},
  };
  for (const Case& c : cases) {
    const SwsResult r = ComputeSws({c.point()}, c.base);
    std::vector<std::string> texts;
    for (const SwsWarning& w : r.points[0].warnings) texts.push_back(SwsWarningText(w));
    EXPECT_EQ(texts, c.texts) << c.what;
    EXPECT_EQ(r.settlementToExamine, !c.texts.empty()) << c.what;
  }
}

TEST(SwsGoverning, TheLeastQaOfThePointsWithItsPoint) {
  const SwsResult r = ComputeSws({PointA(), PointB(), PointC()}, 0.5);
  ASSERT_EQ(r.governing, 2);
  EXPECT_EQ(*r.qa(), Qa(28));
  EXPECT_EQ(SwsGoverningText(r), "採用 qa = 46.8 kN/㎡ (地点 C)");
  EXPECT_EQ(SwsBearingForSheet(*r.qa()), 46);
  // Ties go to the first point.
  EXPECT_EQ(ComputeSws({PointA(), PointA()}, 0.5).governing, 0);
  // A point that ends above the base gives no qa and does not govern.
  const SwsResult shallow = ComputeSws({Point("浅", {R(0.25, 1.00, 2)}), PointA()}, 0.5);
  EXPECT_FALSE(shallow.points[0].qa);
  EXPECT_EQ(shallow.governing, 1);
  EXPECT_FALSE(ComputeSws({}, 0.5).qa());
}

TEST(SwsGoverning, RowsStoppingShortOfTwoMetresAreAveragedOverWhatTheyCover) {
  SwsPoint p = PointA();
  p.rows.resize(6);  // to 1.50 m
  const SwsPointResult r = ComputeSws({p}, 0.5).points[0];
  EXPECT_EQ(r.coveredCm, 100);
  EXPECT_EQ(*r.meanNsw, Mean((16 + 24 + 40 + 48) * 25.0L, 100));
  EXPECT_EQ(SwsCoverageNote(r, 0.5),
            "試験は基礎底面下 1.00 m (深さ 1.50 m) までです。N̄sw はその範囲の平均です");
  EXPECT_EQ(SwsCoverageNote(ComputeSws({PointA()}, 0.5).points[0], 0.5), "");
}

TEST(SwsBase, DfBelowTheDesignGroundLevelAboveTheSurveys) {
  EXPECT_EQ(SwsBaseDepth(24, 0), 0.24);
  EXPECT_EQ(SwsBaseDepth(50, 0.3L), static_cast<double>(50 / 100.0L - 0.3L));
  EXPECT_EQ(SwsBaseDepth(30, -0.2L), 0.5);
  EXPECT_FALSE(SwsBaseDepth(1e400L, 0));  // too large to hold: none rather than a failure
  // qa rounded down from its shown value: 70.17 shows 70.2 and gives 70; 49.96 shows 50.0.
  EXPECT_EQ(SwsBearingForSheet(70.17), 70);
  EXPECT_EQ(SwsBearingForSheet(49.96), 50);
  EXPECT_EQ(SwsBearingForSheet(49.94), 49);
}

TEST(SwsFaults, NameTheRowAndWhatIsWrong) {
  struct Case {
    std::vector<SwsRow> rows;
    std::string fault;
  };
  const Case cases[] = {
      {{R(0.25, 1.00, 4), R(0.50, 1.00, 4)}, ""},
      {{}, "行がありません"},
      {{R(0.25, 1.00, 4), R(0.25, 1.00, 4)},
       "2 行目: 深さ 0.25 m が上の行 (0.25 m) より深くありません"},
      {{R(0, 1.00, 4)}, "1 行目: 深さ 0.00 m が地表 (0 m) より深くありません"},
      {{R(0.25, 0.6, 0)},
       "1 行目: 荷重 Wsw 0.6 kN は 0.05, 0.15, 0.25, 0.50, 0.75, 1.00 のどれでもありません"},
      {{R(0.25, 1.00, -1)}, "1 行目: 半回転数 Na が負です"},
      {{R(0.25, 0.50, 3)}, "1 行目: 荷重 0.50 kN では半回転数は 0 です (1.00 kN で回転します)"},
      // Values too large to compute with are a fault of their row, not a failure.
      {{R(1e308, 1.00, 4)}, "1 行目: 数値が大きすぎて計算できません"},
      {{R(0.25, 1.00, 1e308)}, "1 行目: 数値が大きすぎて計算できません"},
  };
  for (const Case& c : cases) EXPECT_EQ(SwsPointFault({"P", c.rows}), c.fault);
  EXPECT_EQ(SwsPointFault({"P", {R(0.25, 1.00, 4), R(0.2, 1.00, 4)}}, {7, 9}),
            "9 行目: 深さ 0.20 m が上の行 (0.25 m) より深くありません");
  EXPECT_EQ(SwsSurveyFault({PointA(), {"X", {R(0.25, 0.6, 0)}}}).substr(0, 10), "地点 X: ");
}

}  // namespace
}  // namespace fundolo
