#pragma once
// The ways a rule takes its value and its limit from a sheet, shared by the
// tables of both sheets (strip_rules.cpp, mat_rules.cpp).
#include <optional>
#include <string>
#include <vector>

#include "rules/rules.h"
#include "sheet/numbers.h"

namespace fundolo::rules {

// What both sheets' tables say alike: the clauses and the rows of the rise.
inline constexpr const char* kBearingClause = "平成12年建設省告示第1347号 第1第1項";
inline constexpr const char* kCoverClause = "建築基準法施行令第79条";
namespace words {
inline constexpr const char* kFrost = "根入れの深さ Df（凍結深度以上）";
inline constexpr const char* kRiseWidth = "立上りの幅 b（12cm以上）";
inline constexpr const char* kRiseHeight = "立上りの地上部分の高さ h-Df（30cm以上）";
inline constexpr const char* kTopBar = "立上りの上端の主筋（D13以上）";
inline constexpr const char* kBottomBar = "立上りの下部の主筋（D13以上）";
inline constexpr const char* kRisePitch = "立上りの補強筋の間隔（30cm以下）";
inline constexpr const char* kCoverBottom =
    "基礎梁の下端のかぶり厚さ sd（最も外側の鉄筋まで、6cm以上）";
inline constexpr const char* kCoverTop =
    "立上りの上端のかぶり厚さ su（最も外側の鉄筋まで、4cm以上）";
}  // namespace words

// The number a field holds, or none when it is empty or holds no number.
std::optional<Ext> FieldNumber(const Model& m, const char* name);

// value ≧ limit (a tie conforms); without a value the row asks to be confirmed,
// showing what the field holds.
Measure AtLeast(std::optional<Ext> value, Ext limit, const std::string& shownWithout = "");
// value ≦ limit (a tie conforms).
Measure AtMost(std::optional<Ext> value, Ext limit, const std::string& shownWithout = "");
// value ≦ limit, the limit taken from the sheet too (Lx ≦ Ly reads both fields).
Measure AtMostValue(std::optional<Ext> value, std::optional<Ext> limit);

// A field's number at least `limit`.
Measure FieldAtLeast(const Model& m, const char* name, Ext limit);
Measure FieldAtMost(const Model& m, const char* name, Ext limit);

// A row that does not apply to this sheet as it stands (the frost depth unset).
Measure NotApplicable();
// A row the inputs do not settle: the engineer confirms it.
Measure ToConfirm(std::string value, std::string limit, std::string note);

// A bar chosen in a selector: its name as the selector counts it and its diameter.
struct ChosenBar {
  std::string name;
  double diameter;  // cm
};
// The smallest of the bars against the least bar (D10 is 1.0 cm, D13 1.3 cm).
Measure BarAtLeast(const std::vector<ChosenBar>& bars, double leastDiameter, const char* least);

// A cover to the outermost bar: the sheet's cover (to the main bar's surface) less
// the diameter of the stirrups around it; "-" (the lever arm without covers) or
// an empty field asks to be confirmed.
Measure CoverAtLeast(const Model& m, const char* cover, double stirrupDiameter, Ext limit);

// Df against the frost depth of the house, where one is set.
Measure FrostDepth(const Model& m, const char* df);

// h − Df of the two fields, at least 30 cm.
Measure RiseHeight(const Model& m, const char* h, const char* df);
// The stirrups' spacing at most 30 cm; without stirrups the sheet holds no bars of
// the rise, and the row asks to be confirmed.
Measure RisePitch(const Model& m, const char* stirrups, const char* spacing);

}  // namespace fundolo::rules
