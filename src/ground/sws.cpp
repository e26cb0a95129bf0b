/*
 * Checks a sounding survey row by row and turns it into a bearing value. ComputeSws gets each
 * point's lengths and Nsw from SwsRows, averages Nsw over the 2 m below the base, derives qa from
 * the mean and keeps the point with the least. Rows are divided by their length, so a survey has
 * to pass SwsSurveyFault before it is computed. The other functions word the results or convert
 * between the survey's depths and the sheet's values.
 */
#include "ground/sws.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "sheet/failure.h"
#include "sheet/numbers.h"

namespace fundolo {

namespace {

// A length in cm between two depths in metres, to 0.01 cm. A length beyond any
// survey (a base typed absurdly deep or high) is left unrounded rather than fail.
Ext LengthCm(Ext from, Ext to) {
  // Negative when `to` lies above `from`; ComputeSws uses the sign to tell on which side of the
  // base a depth lies.
  const Ext cm = (to - from) * 100;
  return std::fabs(cm) < 1e15L ? static_cast<Ext>(Round2(cm)) : cm;
}

// The match is exact, with no tolerance: 0.5 is a load of the test, 0.51 is not.
bool IsSwsLoad(double wsw) {
  return std::find(std::begin(kSwsLoads), std::end(kSwsLoads), wsw) != std::end(kSwsLoads);
}

// `decimals` is 1 or 2; any other count would still be rounded to two places first.
std::string Fixed(double value, int decimals) {
  // The value is rounded half up first, so that the text shows the rounded number.
  const double r = decimals == 1 ? Round1(value) : Round2(value);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
  return buf;
}

}  // namespace

std::string SwsPointFault(const SwsPoint& point, const std::vector<std::size_t>& lines) {
  if (point.rows.empty()) return "行がありません";
  double top = 0;
  for (std::size_t i = 0; i < point.rows.size(); ++i) {
    const SwsRow& r = point.rows[i];
    const std::string row = std::to_string(i < lines.size() ? lines[i] : i + 1) + " 行目: ";
    try {
      // The negated comparison also refuses a NaN depth. The second test refuses a row whose
      // length rounds to nothing, such as 0.25 to 0.25003 m (0.003 cm), which would otherwise
      // become a zero divisor for Nsw.
      if (!(r.depth > top) || LengthCm(top, r.depth) <= 0)
        return row + "深さ " + FormatSwsDepth(r.depth) + " m が" +
               (i == 0 ? std::string("地表 (0 m)") : "上の行 (" + FormatSwsDepth(top) + " m)") +
               " より深くありません";
      if (!IsSwsLoad(r.wsw))
        return row + "荷重 Wsw " + FormatNumber(r.wsw) +
               " kN は 0.05, 0.15, 0.25, 0.50, 0.75, 1.00 のどれでもありません";
      if (!(r.na >= 0) || !std::isfinite(r.na)) return row + "半回転数 Na が負です";
      if (r.wsw < 1 && r.na > 0)
        return row + "荷重 " + FormatSwsLoad(r.wsw) +
               " kN では半回転数は 0 です (1.00 kN で回転します)";
      // The row's length and Nsw must be numbers the program can hold.
      Store(Div(static_cast<Ext>(r.na) * 100, Store(LengthCm(top, r.depth))));
    } catch (const StepFailure&) {
      return row + "数値が大きすぎて計算できません";
    }
    top = r.depth;
  }
  return {};
}

std::string SwsSurveyFault(const SwsSurvey& survey) {
  for (const SwsPoint& p : survey)
    if (std::string f = SwsPointFault(p); !f.empty()) return "地点 " + p.name + ": " + f;
  return {};
}

std::optional<double> SwsResult::qa() const {
  if (governing < 0) return std::nullopt;
  return points[static_cast<std::size_t>(governing)].qa;
}

std::vector<SwsRowResult> SwsRows(const SwsPoint& point) {
  std::vector<SwsRowResult> out;
  double top = 0;
  for (const SwsRow& r : point.rows) {
    SwsRowResult x;
    x.top = top;
    x.bottom = r.depth;
    x.lengthCm = Store(LengthCm(top, r.depth));
    // 12 half-turns over a row of 25 cm give 12 × 100 / 25 = 48 per metre.
    x.nsw = Store(Div(static_cast<Ext>(r.na) * 100, x.lengthCm));
    x.selfSinking = r.na == 0 && r.wsw <= 1;
    out.push_back(x);
    top = r.depth;
  }
  return out;
}

SwsResult ComputeSws(const SwsSurvey& survey, double baseDepth) {
  SwsResult result;
  result.baseDepth = baseDepth;
  for (std::size_t p = 0; p < survey.size(); ++p) {
    SwsPointResult pr;
    pr.name = survey[p].name;
    pr.rows = SwsRows(survey[p]);
    Ext weighted = 0, covered = 0;
    for (std::size_t i = 0; i < pr.rows.size(); ++i) {
      const SwsRowResult& r = pr.rows[i];
      // The row's part within the 2 m below the base, and the row relative to the base.
      const Ext inside =
          LengthCm(std::max<Ext>(r.top, baseDepth), std::min<Ext>(r.bottom, baseDepth + 2.0L));
      // Zero or negative when the row misses the 2 m zone. With the base at 0.50 m, a row from
      // 0.25 to 0.75 m counts for its lower 25 cm only.
      if (inside > 0) {
        weighted += std::min(r.nsw, kSwsNswCap) * inside;
        covered += inside;
      }
      if (!r.selfSinking) continue;
      const Ext topCm = LengthCm(baseDepth, r.top), bottomCm = LengthCm(baseDepth, r.bottom);
      const double wsw = survey[p].rows[i].wsw;
      // A row gets one warning at most, the nearer band first: one from 1.5 to 2.5 m below the
      // base is reported as within 2 m. A row ending exactly at the base gives none, and one
      // starting exactly 2 m below it falls to the second band, where a 0.75 kN load no longer
      // counts.
      if (bottomCm > 0 && topCm < 200)
        pr.warnings.push_back({SwsBand::Within2m, r.top, r.bottom, wsw});
      else if (wsw <= 0.5 && bottomCm > 200 && topCm < 500)
        pr.warnings.push_back({SwsBand::From2To5m, r.top, r.bottom, wsw});
    }
    pr.coveredCm = Store(covered);
    if (covered > 0) {
      // Weighted by length: Nsw 48 over 25 cm and 20 over 75 cm give (1200 + 1500) / 100 = 27,
      // hence qa = 30 + 0.6 × 27 = 46.2.
      pr.meanNsw = Store(weighted / covered);
      pr.qa = Store(30 + 0.6L * *pr.meanNsw);
      const auto g = static_cast<std::size_t>(result.governing);
      // While no point governs, `g` is no valid index, so the sign test must come first. The
      // strict comparison keeps the earlier point on a tie.
      if (result.governing < 0 || *pr.qa < *result.points[g].qa)
        result.governing = static_cast<int>(p);
    }
    if (!pr.warnings.empty()) result.settlementToExamine = true;
    result.points.push_back(std::move(pr));
  }
  return result;
}

std::optional<double> SwsBaseDepth(long double dfCm, long double groundLevel) {
  try {
    // Df 60 cm with the design ground 0.3 m above the survey's ground gives 0.6 − 0.3 = 0.3 m.
    return Store(dfCm / 100 - groundLevel);
  } catch (const StepFailure&) {
    return std::nullopt;
  }
}

// Rounding to the shown decimal comes first: 57.96 is shown as 58.0 and gives 58, where flooring
// alone would give 57.
double SwsBearingForSheet(double qa) { return std::floor(Round1(qa)); }

std::string FormatSwsValue(double value) { return Fixed(value, 1); }
std::string FormatSwsDepth(double metres) { return Fixed(metres, 2); }
std::string FormatSwsLoad(double kn) { return Fixed(kn, 2); }

std::string SwsPointSummary(const SwsPointResult& point) {
  // ComputeSws sets qa and meanNsw together, so testing one covers both.
  if (!point.qa) return "基礎底面より下の行がありません";
  return "N̄sw = " + FormatSwsValue(*point.meanNsw) + " 回/m, qa = " + FormatSwsValue(*point.qa) +
         " kN/㎡";
}

std::string SwsWarningText(const SwsWarning& w) {
  const std::string depth =
      " (深さ " + FormatSwsDepth(w.top) + "〜" + FormatSwsDepth(w.bottom) + " m)";
  if (w.band == SwsBand::Within2m)
    return "沈下の検討が必要: 基礎底面下2m以内に荷重 " + FormatSwsLoad(w.wsw) + " kN で自沈する層" +
           depth;
  return "沈下の検討が必要: 基礎底面下2mを超え5m以内に荷重 " + FormatSwsLoad(w.wsw) +
         " kN で自沈する層" + depth;
}

std::string SwsGoverningText(const SwsResult& result) {
  if (result.governing < 0) return "qa を求められる地点がありません";
  const SwsPointResult& p = result.points[static_cast<std::size_t>(result.governing)];
  return "採用 qa = " + FormatSwsValue(*p.qa) + " kN/㎡ (地点 " + p.name + ")";
}

std::string SwsCoverageNote(const SwsPointResult& point, double baseDepth) {
  // A point without qa gets no note here, since SwsPointSummary already gives the reason.
  if (!point.qa || point.coveredCm >= 200) return {};
  return "試験は基礎底面下 " + FormatSwsDepth(Store(static_cast<Ext>(point.coveredCm) / 100)) +
         " m (深さ " +
         FormatSwsDepth(
             Store(static_cast<Ext>(baseDepth) + static_cast<Ext>(point.coveredCm) / 100)) +
         " m) までです。N̄sw はその範囲の平均です";
}

}  // namespace fundolo
