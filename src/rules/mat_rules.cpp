// The rules of the mat foundation sheet: the notice's rules for a mat foundation
// (べた基礎) and the checks the sheet leaves out, one row each.
#include "mat/mat_bars.h"
#include "mat/mat_names.h"
#include "rules/measures.h"
#include "rules/rule_tables.h"

namespace fundolo::rules {

namespace {

namespace n = mat_names;

constexpr const char* kMatClause = "平成12年建設省告示第1347号 第1第3項";
constexpr const char* kSpanClause =
    "日本建築学会「鉄筋コンクリート構造計算規準」長方形スラブの応力（Lx は短辺）";

// The item a selector counts (no item: its first).
std::string ItemName(const Control& c) {
  // An index past the end, as any index is for an empty list, falls back to the control's own
  // text.
  const auto& items = c.items();
  const int i = c.effectiveIndex();
  return i < static_cast<int>(items.size()) ? items[i] : c.text();
}

// The stirrup's diameter in cm, handed to the beam's cover rules; 0 when no stirrups are used. It
// rests on the order of the selector's items, where D10 and D13 alternate: index 2 (2-D10) is even
// and gives 1.0, index 3 (2-D13) gives 1.3. An item added out of that pattern would get the wrong
// diameter.
double StirrupDiameter(const Model& m) {
  if (!m.controls[n::kStirrupHooks].checked()) return 0;
  // "1-D10", "1-D13", "2-D10", "2-D13".
  return m.controls[n::kStirrup].effectiveIndex() % 2 == 0 ? 1.0 : 1.3;
}

// Pairs the name to show with the diameter in cm, so that D13 is compared as 1.3. Beam selectors
// go with kMatBeamBars and slab selectors with kMatSlabBars.
ChosenBar BeamBar(const Model& m, const char* selector) {
  return {ItemName(m.controls[selector]), MatPick(kMatBeamBars, m.controls[selector]).diameter};
}

// The slab's bars both ways; with a single mesh only the top layer is laid.
std::vector<const char*> SlabBars(const Model& m) {
  if (m.controls[n::kSingleMesh].checked()) return {n::kTopBarLx, n::kTopBarLy};
  return {n::kTopBarLx, n::kTopBarLy, n::kBottomBarLx, n::kBottomBarLy};
}
// Has to choose the same layers as SlabBars, or the size row and the spacing row would judge
// different meshes.
std::vector<const char*> SlabSpacings(const Model& m) {
  if (m.controls[n::kSingleMesh].checked()) return {n::kTopSpacingLx, n::kTopSpacingLy};
  return {n::kTopSpacingLx, n::kTopSpacingLy, n::kBottomSpacingLx, n::kBottomSpacingLy};
}

Measure SlabBarSizes(const Model& m) {
  std::vector<ChosenBar> bars;
  for (const char* s : SlabBars(m))
    bars.push_back({ItemName(m.controls[s]), MatPick(kMatSlabBars, m.controls[s]).diameter});
  return BarAtLeast(bars, 1.0, "D10");
}

// The widest spacing governs; an empty one asks to be confirmed.
Measure SlabSpacing(const Model& m) {
  // Spacings of 20, 25, 30 and 15 leave 30 to be held against the limit of 30. The first field
  // without a number ends the search, even if an earlier one was already over the limit, and its
  // text goes along with the empty value. Both lists from SlabSpacings have entries, so widest is
  // set once the loop runs through.
  std::optional<Ext> widest;
  for (const char* s : SlabSpacings(m)) {
    const std::optional<Ext> x = FieldNumber(m, s);
    if (!x) return AtMost(std::nullopt, 30, m.text(s));
    if (!widest || *x > *widest) widest = x;
  }
  return AtMost(widest, 30);
}

// Each row holds an id, the label, the clause, the fields it concerns and the function that
// measures the sheet. Lengths are in cm. Many limits stand twice, in the label and in the
// function, so a change to the 12 of mat.thickness needs both. The slab rows name all four fields
// though a single mesh measures only the top two. The slab's cover is taken with a stirrup
// diameter of 0, the beam's covers with StirrupDiameter.
const std::vector<Rule> kMatRules = {
    {"mat.bearing",
     "許容応力度 qa（べた基礎は20kN/㎡以上、未満は基礎ぐい）",
     kBearingClause,
     {n::kQa},
     [](const Model& m) { return FieldAtLeast(m, n::kQa, 20); }},
    {"mat.thickness",
     "底盤の厚さ d（12cm以上）",
     kMatClause,
     {n::kSlabD},
     [](const Model& m) { return FieldAtLeast(m, n::kSlabD, 12); }},
    {"mat.df",
     "根入れの深さ Df（12cm以上）",
     kMatClause,
     {n::kDf},
     [](const Model& m) { return FieldAtLeast(m, n::kDf, 12); }},
    {"mat.frost",
     words::kFrost,
     kMatClause,
     {n::kDf},
     [](const Model& m) { return FrostDepth(m, n::kDf); }},
    {"mat.slabBars",
     "底盤の補強筋の径（縦横ともD10以上）",
     kMatClause,
     {n::kTopBarLx, n::kTopBarLy, n::kBottomBarLx, n::kBottomBarLy},
     SlabBarSizes},
    {"mat.slabPitch",
     "底盤の補強筋の間隔（縦横とも30cm以下）",
     kMatClause,
     {n::kTopSpacingLx, n::kTopSpacingLy, n::kBottomSpacingLx, n::kBottomSpacingLy},
     SlabSpacing},
    {"mat.riseWidth",
     words::kRiseWidth,
     kMatClause,
     {n::kBeamB},
     [](const Model& m) { return FieldAtLeast(m, n::kBeamB, 12); }},
    {"mat.riseHeight",
     words::kRiseHeight,
     kMatClause,
     {n::kBeamH, n::kDf},
     [](const Model& m) { return RiseHeight(m, n::kBeamH, n::kDf); }},
    {"mat.topBar",
     words::kTopBar,
     kMatClause,
     {n::kTopMainBars},
     [](const Model& m) { return BarAtLeast({BeamBar(m, n::kTopMainBars)}, 1.3, "D13"); }},
    {"mat.bottomBar",
     words::kBottomBar,
     kMatClause,
     {n::kBottomMainBars},
     [](const Model& m) { return BarAtLeast({BeamBar(m, n::kBottomMainBars)}, 1.3, "D13"); }},
    {"mat.risePitch",
     words::kRisePitch,
     kMatClause,
     {n::kStirrupSpacing, n::kStirrupHooks},
     [](const Model& m) { return RisePitch(m, n::kStirrupHooks, n::kStirrupSpacing); }},
    {"mat.span",
     "短辺 Lx ≦ 長辺 Ly（cm）",
     kSpanClause,
     {n::kLx, n::kLy},
     [](const Model& m) { return AtMostValue(FieldNumber(m, n::kLx), FieldNumber(m, n::kLy)); }},
    {"mat.coverSlab",
     "底盤の下端のかぶり厚さ sd（6cm以上）",
     kCoverClause,
     {n::kSlabSd},
     [](const Model& m) { return CoverAtLeast(m, n::kSlabSd, 0, 6); }},
    {"mat.coverBottom",
     words::kCoverBottom,
     kCoverClause,
     {n::kBeamSd, n::kStirrupHooks},
     [](const Model& m) { return CoverAtLeast(m, n::kBeamSd, StirrupDiameter(m), 6); }},
    {"mat.coverTop",
     words::kCoverTop,
     kCoverClause,
     {n::kBeamSu, n::kStirrupHooks},
     [](const Model& m) { return CoverAtLeast(m, n::kBeamSu, StirrupDiameter(m), 4); }},
};

}  // namespace

// The table is filled during static initialisation, so the static initialisers of other source
// files must not count on it being ready. After that the reference holds until the program ends.
const std::vector<Rule>& MatRuleTable() { return kMatRules; }

}  // namespace fundolo::rules
