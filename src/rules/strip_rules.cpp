// The rules of the strip footing sheet: the notice's rules for a strip footing
// (布基礎) and the checks the sheet leaves out, one row each.
#include "rules/measures.h"
#include "rules/rule_tables.h"
#include "sheet/concrete.h"
#include "strip/rebar.h"
#include "strip/strip_names.h"

namespace fundolo::rules {

namespace {

namespace n = strip_names;

constexpr const char* kStripClause = "平成12年建設省告示第1347号 第1第4項";
constexpr const char* kShearClause =
    "日本建築学会「鉄筋コンクリート構造計算規準」長期許容せん断力（Q ≦ fs・b・j）";

// The stirrups the beam has, or none (0 cm): the outermost bar of the rise.
double StirrupDiameter(const Model& m) {
  if (!m.controls[n::kShearRebar].checked()) return 0;
  return strip_rebar::Chosen(strip_rebar::kShear, m.controls[n::kStirrupBar]).diameter;
}

ChosenBar BeamBar(const Model& m, const char* selector) {
  const strip_rebar::Bar& b = strip_rebar::Chosen(strip_rebar::kBeam, m.controls[selector]);
  return {b.item, b.diameter};
}

// The band of the notice's table of footing widths the bearing capacity falls in.
std::string WidthBand(std::optional<Ext> fe) {
  if (!fe) return "地耐力の入力がない";
  if (*fe < 30) return "30kN/㎡未満（布基礎は不可）";
  if (*fe < 50) return "30以上50kN/㎡未満";
  if (*fe < 70) return "50以上70kN/㎡未満";
  return "70kN/㎡以上";
}

Measure FootingWidth(const Model& m) {
  const std::optional<Ext> B = FieldNumber(m, n::kFootingWidthB);
  const std::string limit = std::string("告示の表（") + WidthBand(FieldNumber(m, n::kBearingFe)) +
                            "・" + StoreysText(m.house.storeys) + "）";
  return ToConfirm(B ? FormatNumber(*B) : "未入力", limit, "表の数値と照らして確認する");
}

// The footing slab's shear per metre of footing: the soil pressure over the
// cantilever, (B − b)/2 (all of B − b for the eccentric footing, as the sheet's
// moment takes it), against fs × j × 100 cm with the footing's own lever arm.
Measure FootingShear(const Model& m) {
  const auto W = FieldNumber(m, n::kLoadW), L = FieldNumber(m, n::kLengthL);
  const auto B = FieldNumber(m, n::kFootingWidthB), b = FieldNumber(m, n::kRiseWidthB);
  const auto d = FieldNumber(m, n::kFootingThicknessD), fc = FieldNumber(m, n::kConcreteFc);
  // The cover s as the footing step reads it: "-" takes j = 7/8 (d − 7).
  const bool cover = m.text(n::kCoverS) != "-";
  const auto sValue = FieldNumber(m, n::kCoverS);
  if (!W || !L || !B || !b || !d || !fc || (cover && !sValue) || *L <= 0 || *B <= 0)
    return ToConfirm("未入力", "未入力", "W・L・B・b・d・s・Fc の入力がない");
  const double phi =
      strip_rebar::Chosen(strip_rebar::kFooting, m.controls[n::kFootingBar]).diameter;
  // σe as step ① takes it, in kN/㎡, from the values it stores.
  const double Wd = Store(*W), Ld = Store(*L / 100), Bd = Store(*B / 100);
  const double sigmaE = Round2(Div(Wd, static_cast<Ext>(Ld) * Bd));
  const bool eccentric = m.controls[n::kEccentric].checked();
  const Ext cantilever = (*B - *b) / 100 / (eccentric ? 1 : 2);  // m
  const double q = Round0(sigmaE * cantilever * 1000);           // N per m
  // The lever arm as step ② takes it, from the stored d and s.
  const double dd = Store(*d), sd = cover ? Store(*sValue) : 0.0;
  const double j = Round3(cover ? (static_cast<Ext>(dd) - sd - static_cast<Ext>(phi) / 2) * 0.875L
                                : (static_cast<Ext>(dd) - 7) * 0.875L);
  const double qa = Round0(ConcreteShearStress(*fc) * j * 100);
  return AtMost(q, qa);
}

const std::vector<Rule> kStripRules = {
    {"strip.bearing",
     "許容地耐力 fe（布基礎は30kN/㎡以上、未満はべた基礎か基礎ぐい）",
     kBearingClause,
     {n::kBearingFe},
     [](const Model& m) { return FieldAtLeast(m, n::kBearingFe, 30); }},
    {"strip.width",
     "底盤の幅 B（地耐力と階数による告示の表の数値以上）",
     kStripClause,
     {n::kFootingWidthB, n::kBearingFe},
     FootingWidth},
    {"strip.thickness",
     "底盤の厚さ d（15cm以上）",
     kStripClause,
     {n::kFootingThicknessD},
     [](const Model& m) { return FieldAtLeast(m, n::kFootingThicknessD, 15); }},
    {"strip.df",
     "根入れの深さ Df（24cm以上）",
     kStripClause,
     {n::kDepthDf},
     [](const Model& m) { return FieldAtLeast(m, n::kDepthDf, 24); }},
    {"strip.frost",
     words::kFrost,
     kStripClause,
     {n::kDepthDf},
     [](const Model& m) { return FrostDepth(m, n::kDepthDf); }},
    {"strip.riseWidth",
     words::kRiseWidth,
     kStripClause,
     {n::kRiseWidthB},
     [](const Model& m) { return FieldAtLeast(m, n::kRiseWidthB, 12); }},
    {"strip.riseHeight",
     words::kRiseHeight,
     kStripClause,
     {n::kBeamHeightH, n::kDepthDf},
     [](const Model& m) { return RiseHeight(m, n::kBeamHeightH, n::kDepthDf); }},
    {"strip.topBar",
     words::kTopBar,
     kStripClause,
     {n::kTopBar},
     [](const Model& m) { return BarAtLeast({BeamBar(m, n::kTopBar)}, 1.3, "D13"); }},
    {"strip.bottomBar",
     words::kBottomBar,
     kStripClause,
     {n::kBottomBar},
     [](const Model& m) { return BarAtLeast({BeamBar(m, n::kBottomBar)}, 1.3, "D13"); }},
    {"strip.footingPitch",
     "底盤の補強筋の間隔（30cm以下）",
     kStripClause,
     {n::kFootingBarPitch},
     [](const Model& m) { return FieldAtMost(m, n::kFootingBarPitch, 30); }},
    {"strip.risePitch",
     words::kRisePitch,
     kStripClause,
     {n::kStirrupPitch, n::kShearRebar},
     [](const Model& m) { return RisePitch(m, n::kShearRebar, n::kStirrupPitch); }},
    {"strip.footingShear",
     "フーチングのせん断力 Q ≦ 許容せん断力 Qa（N、1m当り）",
     kShearClause,
     {n::kFootingThicknessD, n::kFootingWidthB, n::kRiseWidthB, n::kCoverS, n::kFootingBar,
      n::kLoadW, n::kLengthL, n::kConcreteFc},
     FootingShear},
    {"strip.coverFooting",
     "底盤のかぶり厚さ s（6cm以上）",
     kCoverClause,
     {n::kCoverS},
     [](const Model& m) { return CoverAtLeast(m, n::kCoverS, 0, 6); }},
    {"strip.coverBottom",
     words::kCoverBottom,
     kCoverClause,
     {n::kBeamCoverSd, n::kShearRebar},
     [](const Model& m) { return CoverAtLeast(m, n::kBeamCoverSd, StirrupDiameter(m), 6); }},
    {"strip.coverTop",
     words::kCoverTop,
     kCoverClause,
     {n::kBeamCoverSu, n::kShearRebar},
     [](const Model& m) { return CoverAtLeast(m, n::kBeamCoverSu, StirrupDiameter(m), 4); }},
};

}  // namespace

const std::vector<Rule>& StripRuleTable() { return kStripRules; }

}  // namespace fundolo::rules
