#pragma once
// The screw-weight sounding test (スクリューウエイト貫入試験, JIS A 1221) and the
// long-term allowable bearing capacity it gives by notice No. 1113 of 2001
// (平13国交告第1113号) 第2 第三号:
//   qa = 30 + 0.6 × N̄sw (kN/㎡),
// N̄sw the mean number of half-turns per metre of the ground within 2 m below the
// foundation's base, each Nsw taken at most 150. Where the rod sinks under a load of
// 1 kN or less within 2 m below the base, or of 0.5 kN or less more than 2 m and
// within 5 m below it, the same clause asks that settlement be examined; the program
// only says so, with the depths.
//
// Depths are in metres below the survey's ground level, measured to the bottom of
// each row; the first row starts at 0. Lengths are taken to 0.01 cm (the depths of a
// report are given to the centimetre), so 0.30 − 0.20 m is a row of 10 cm exactly.
#include <optional>
#include <string>
#include <vector>

namespace fundolo {

// The loads of the test (kN), the weights the rod carries step by step.
inline constexpr double kSwsLoads[] = {0.05, 0.15, 0.25, 0.50, 0.75, 1.00};
inline constexpr double kSwsNswCap = 150;  // 第2 第三号: Nsw over 150 is taken as 150

struct SwsRow {
  double depth = 0;  // the row's bottom, m below the survey's ground level
  double wsw = 0;    // load Wsw, kN
  double na = 0;     // half-turns Na over the row
  std::string feel;  // 貫入状況: ジャリジャリ, 自沈, 急激な自沈 …
};

struct SwsPoint {
  std::string name;
  std::vector<SwsRow> rows;
};

using SwsSurvey = std::vector<SwsPoint>;

// The first fault of a point's rows, as a text naming the row, or empty: depths
// increase from above 0, Wsw is one of kSwsLoads, Na is 0 or more, and a load below
// 1 kN turns nothing (the rod only sinks under it). A row is named by its number in
// `lines` (the lines of a file) when given, else by its place in the point from 1.
std::string SwsPointFault(const SwsPoint& point, const std::vector<std::size_t>& lines = {});
// The first fault of a survey ("地点 NAME: …"), or empty.
std::string SwsSurveyFault(const SwsSurvey& survey);

struct SwsRowResult {
  double top = 0, bottom = 0;  // m
  double lengthCm = 0;         // the row's length, to 0.01 cm
  double nsw = 0;              // Na × 100 / length in cm, half-turns per metre
  bool selfSinking = false;    // Na = 0 under a load of 1 kN or less
};

enum class SwsBand {
  Within2m,   // a self-sinking row under 1 kN or less within 2 m below the base
  From2To5m,  // one under 0.5 kN or less more than 2 m and within 5 m below it
};

struct SwsWarning {
  SwsBand band;
  double top = 0, bottom = 0;  // the row, m below the survey's ground level
  double wsw = 0;
};

struct SwsPointResult {
  std::string name;
  std::vector<SwsRowResult> rows;
  double coveredCm = 0;  // how much of the 2 m below the base the rows cover
  // N̄sw and qa, when a row reaches below the base.
  std::optional<double> meanNsw, qa;
  std::vector<SwsWarning> warnings;
};

struct SwsResult {
  double baseDepth = 0;  // m below the survey's ground level
  std::vector<SwsPointResult> points;
  int governing = -1;  // the point of the least qa, -1 when no point gives one
  bool settlementToExamine = false;
  std::optional<double> qa() const;
};

// The row results of one point, without a base.
std::vector<SwsRowResult> SwsRows(const SwsPoint& point);

// The survey evaluated for a base `baseDepth` m below the survey's ground level. The
// points must be free of faults (SwsSurveyFault).
SwsResult ComputeSws(const SwsSurvey& survey, double baseDepth);

// The base below the survey's ground: Df (cm) below the design ground level, which
// stands `groundLevel` m above the survey's ground (negative when below it); none
// when the values are too large to hold.
std::optional<double> SwsBaseDepth(long double dfCm, long double groundLevel);

// qa as the sheet's bearing field takes it: the shown value (0.1 kN/㎡) rounded
// down to a whole kN/㎡.
double SwsBearingForSheet(double qa);

// The texts shown and printed: one decimal for Nsw, N̄sw and qa, two for depths.
std::string FormatSwsValue(double value);   // "45.0"
std::string FormatSwsDepth(double metres);  // "0.25"
std::string FormatSwsLoad(double kn);       // "0.75"

// "N̄sw = 45.0 回/m, qa = 57.0 kN/㎡" or the reason there is none.
std::string SwsPointSummary(const SwsPointResult& point);
// "沈下の検討が必要: 基礎底面下2m以内に荷重 0.75 kN で自沈する層 (深さ 0.75〜1.00 m)"
std::string SwsWarningText(const SwsWarning& warning);
// "採用 qa = 57.0 kN/㎡ (地点 2)" or the reason there is none.
std::string SwsGoverningText(const SwsResult& result);
// A note when the rows stop above 2 m below the base, else empty.
std::string SwsCoverageNote(const SwsPointResult& point, double baseDepth);

// The clause the rule comes from, as the texts cite it.
inline constexpr const char* kSwsSource = "平13国交告第1113号 第2 第三号";

}  // namespace fundolo
