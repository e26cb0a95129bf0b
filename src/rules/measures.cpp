/*
 * Turns a sheet's fields, the chosen bars and the house settings into the Measures that rule
 * tables return. Field text passes through FieldNumber to an optional number, which Compare sets
 * against the limit; a missing value ends in ToConfirm, not in a failed verdict. The cover, rise
 * and frost rows first derive their value or decide whether the row can be judged, then join the
 * same path. Bars are compared by diameter but shown by name.
 */
#include "rules/measures.h"

#include <algorithm>

namespace fundolo::rules {

namespace {

constexpr const char* kNoNumber = "数値の入力がない";

std::string Shown(Ext v) { return FormatNumber(v); }

Measure Compare(std::optional<Ext> value, Ext limit, bool atLeast,
                const std::string& shownWithout) {
  if (!value)
    return ToConfirm(shownWithout.empty() ? "未入力" : shownWithout, Shown(limit), kNoNumber);
  Measure r;
  r.value = Shown(*value);
  r.limit = Shown(limit);
  // Symbol and verdict both follow from this one flag, so they cannot disagree: 30 against a least
  // of 30 gives "≧" and Conforms, 29 gives "＜" and Fails.
  const bool holds = atLeast ? !(*value < limit) : !(*value > limit);
  r.relation = atLeast ? (holds ? "≧" : "＜") : (holds ? "≦" : "＞");
  r.verdict = holds ? Verdict::Conforms : Verdict::Fails;
  return r;
}

}  // namespace

std::optional<Ext> FieldNumber(const Model& m, const char* name) {
  const Control* c = m.controls.find(name);
  // A control that is not found counts as no number, and ParseNumber sees only text that IsNumber
  // accepts.
  if (!c || !IsNumber(c->text())) return std::nullopt;
  return ParseNumber(c->text());
}

Measure AtLeast(std::optional<Ext> value, Ext limit, const std::string& shownWithout) {
  return Compare(value, limit, true, shownWithout);
}

Measure AtMost(std::optional<Ext> value, Ext limit, const std::string& shownWithout) {
  return Compare(value, limit, false, shownWithout);
}

Measure AtMostValue(std::optional<Ext> value, std::optional<Ext> limit) {
  // The limit is settled first because AtMost needs a real one; a missing value is left to
  // Compare.
  if (!limit) return ToConfirm(value ? Shown(*value) : "未入力", "未入力", kNoNumber);
  return AtMost(value, *limit);
}

Measure FieldAtLeast(const Model& m, const char* name, Ext limit) {
  return AtLeast(FieldNumber(m, name), limit, m.text(name));
}

Measure FieldAtMost(const Model& m, const char* name, Ext limit) {
  return AtMost(FieldNumber(m, name), limit, m.text(name));
}

Measure NotApplicable() {
  Measure r;
  r.applies = false;
  return r;
}

Measure ToConfirm(std::string value, std::string limit, std::string note) {
  Measure r;
  r.value = std::move(value);
  r.limit = std::move(limit);
  r.note = std::move(note);
  r.verdict = Verdict::ToConfirm;
  return r;
}

Measure BarAtLeast(const std::vector<ChosenBar>& bars, double leastDiameter, const char* least) {
  // bars must hold at least one entry: for an empty range min_element returns end(), and the
  // result is dereferenced below.
  const auto smallest = std::min_element(
      bars.begin(), bars.end(),
      [](const ChosenBar& a, const ChosenBar& b) { return a.diameter < b.diameter; });
  Measure r;
  r.value = smallest->name;
  r.limit = least;
  const bool holds = !(smallest->diameter < leastDiameter);
  r.relation = holds ? "≧" : "＜";
  r.verdict = holds ? Verdict::Conforms : Verdict::Fails;
  return r;
}

Measure CoverAtLeast(const Model& m, const char* cover, double stirrupDiameter, Ext limit) {
  const std::string& text = m.text(cover);
  if (!CoverGiven(text))
    return ToConfirm(text.empty() ? "未入力" : text, Shown(limit), "かぶり厚さの入力がない");
  std::optional<Ext> c = FieldNumber(m, cover);
  // The subtraction comes before the comparison: a cover of 7 with 1.0 cm stirrups leaves 6, which
  // still conforms to a limit of 6.
  if (c) *c -= stirrupDiameter;
  return AtLeast(c, limit, text);
}

Measure RiseHeight(const Model& m, const char* h, const char* df) {
  const std::optional<Ext> hv = FieldNumber(m, h), dv = FieldNumber(m, df);
  // Both fields must hold numbers: h 60 and Df 24 give 36, while one missing field makes the whole
  // row unsettled.
  return AtLeast(hv && dv ? std::optional<Ext>(*hv - *dv) : std::nullopt, 30);
}

Measure RisePitch(const Model& m, const char* stirrups, const char* spacing) {
  if (!m.controls[stirrups].checked())
    return ToConfirm("-", "30", "せん断補強筋を入れていない：図面で確認する");
  return FieldAtMost(m, spacing, 30);
}

Measure FrostDepth(const Model& m, const char* df) {
  if (!m.house.frostDepthCm) return NotApplicable();
  return AtLeast(FieldNumber(m, df), *m.house.frostDepthCm, m.text(df));
}

}  // namespace fundolo::rules
