/*
 * Lists, for each step of the sheet shown, the controls whose text the step reads as numbers, each
 * with its label and the kinds of non-number it accepts. InputsOf picks the strip or mat table
 * from the form's screen, and both public lookups go through it. FirstUnreadableInput stops at the
 * first bad text, so the order of the rows decides which field is reported. Some rows depend on
 * the state of other controls, so a list holds only for the form as it stands at the call.
 */
#include "checks/step_inputs.h"

#include <algorithm>

#include "mat/mat_names.h"
#include "sheet/numbers.h"
#include "strip/strip_names.h"

namespace fundolo {

namespace {

enum class Read {
  Number,         // read as a number
  Cover,          // a number, or "-" for an omitted cover
  CoverOrNone,    // the same, and empty counts as omitted
  NumberOrEmpty,  // a number, or empty for none (a torsion span)
};

// Holds bare pointers, so field and label must be constants that outlive the list.
struct Input {
  const char* field;
  const char* label;  // its name on the sheet, as the messages say it
  Read read = Read::Number;
};

// A number passes for every kind; the kinds differ only in what else they let through. "-" passes
// for both cover kinds but not for NumberOrEmpty, and an empty text passes for CoverOrNone and
// NumberOrEmpty but not for Cover.
bool Readable(const Control& c, Read read) {
  const std::string& t = c.text();
  if (IsNumber(t)) return true;
  if (read == Read::NumberOrEmpty) return t.empty();
  if (read == Read::Number) return false;
  if (t == "-") return true;
  return read == Read::CoverOrNone && t.empty();
}

// Rows stand in reading order, not grouped by meaning; moving one changes which field is reported
// first. A step outside 1 to 3 gives an empty list.
std::vector<Input> StripInputs(const Model& m, int step) {
  using namespace strip_names;
  const Input b{kRiseWidthB, "立上り幅b"}, B{kFootingWidthB, "ﾌｰﾁﾝｸﾞ幅B"};
  switch (step) {
    case 1:
      return {{kLoadW, "鉛直荷重W"},   {kLengthL, "基礎長さL"},   B, {kBearingFe, "許容地耐力fe"},
              {kDepthDf, "根入深さDf"}, {kConcreteFc, "ｺﾝｸﾘｰﾄFc"}, b};
    case 2:
      return {B,
              {kFootingBarPitch, "主筋の間隔@"},
              b,
              {kFootingThicknessD, "ﾌｰﾁﾝｸﾞ厚d"},
              {kCoverS, "ｶﾌﾞﾘs", Read::Cover},
              {kFootingFt, "ﾌｰﾁﾝｸﾞ主筋のft"}};
    case 3: {
      std::vector<Input> in = {{kBeamFt, "基礎梁主筋のft"}, {kBeamWidthB, "梁幅b"}};
      // With the box clear the pitch is left out, so unreadable text in it is not reported.
      if (m.controls[kShearRebar].checked())
        in.push_back({kStirrupPitch, "せん断補強筋の間隔@"});
      in.insert(in.end(), {{kBeamSpanL, "開口幅の最大スパンl"},
                           {kBeamLoadWidthB, "負担幅B"},
                           {kBeamHeightH, "梁せいh"},
                           {kBeamCoverSu, "上端主筋かぶり厚su", Read::CoverOrNone},
                           {kBeamCoverSd, "下端主筋かぶり厚sd", Read::CoverOrNone},
                           {kBeamFs, "ｺﾝｸﾘｰﾄのfs"}});
      // The torsion rows of the eccentric footing come last; an empty span is none.
      if (m.controls[kEccentric].checked())
        in.insert(in.end(), {{kLeftSpan, "左側ｽﾊﾟﾝ", Read::NumberOrEmpty},
                             {kLeftClearSpan, "左側の内法", Read::NumberOrEmpty},
                             {kRightSpan, "右側ｽﾊﾟﾝ", Read::NumberOrEmpty},
                             {kRightClearSpan, "右側の内法", Read::NumberOrEmpty}});
      return in;
    }
  }
  return {};
}

std::vector<Input> MatInputs(const Model& m, int step) {
  using namespace mat_names;
  const Input d{kSlabD, "ｽﾗﾌﾞ厚d"};
  switch (step) {
    case 1:
      return {{kLoadW, "鉛直荷重W"}, {kLx, "短辺Lx"},       {kLy, "長辺Ly"}, {kQa, "許容応力度qa"},
              {kDf, "根入深さDf"},   {kFc, "ｺﾝｸﾘｰﾄFc"}, d};
    case 2: {
      std::vector<Input> in = {d,
                               {kSlabSd, "下端ｶﾌﾞﾘsd", Read::CoverOrNone},
                               {kTopSpacingLx, "上端筋Lx方向の間隔@"},
                               {kTopSpacingLy, "上端筋Ly方向の間隔@"}};
      // A single mesh has no bottom bars, so their spacings count only while its box is clear.
      if (!m.controls[kSingleMesh].checked())
        in.insert(in.end(), {{kBottomSpacingLx, "下端筋Lx方向の間隔@"},
                             {kBottomSpacingLy, "下端筋Ly方向の間隔@"}});
      in.insert(in.end(),
                {{kSlabSu, "上端ｶﾌﾞﾘsu", Read::CoverOrNone}, {kSlabFt, "ｽﾗﾌﾞ筋のft"}});
      return in;
    }
    case 3: {
      std::vector<Input> in = {{kBeamL, "開口幅の最大スパンl"},
                               {kBeamB, "梁幅b"},
                               {kBeamH, "梁せいh"},
                               {kBeamSu, "上端主筋かぶり厚su", Read::CoverOrNone},
                               {kBeamSd, "下端主筋かぶり厚sd", Read::CoverOrNone},
                               {kFs, "ｺﾝｸﾘｰﾄのfs"},
                               {kBeamFt, "基礎梁主筋のft"}};
      // Here the enabled state of the spacing control itself decides, not a check box.
      if (m.controls[kStirrupSpacing].enabled())
        in.push_back({kStirrupSpacing, "あばら筋の間隔@"});
      in.push_back({kBPrime, "負担幅B'"});
      return in;
    }
  }
  return {};
}

// The start screen has no inputs, so callers get an empty list there.
std::vector<Input> InputsOf(const Form& f, int step) {
  return f.screen() == Screen::Strip ? StripInputs(f.model, step)
         : f.screen() == Screen::Mat ? MatInputs(f.model, step)
                                     : std::vector<Input>{};
}

}  // namespace

// A row whose control is not on the form is passed over as if it were readable.
std::optional<std::string> FirstUnreadableInput(const Form& f, int step) {
  for (const Input& i : InputsOf(f, step)) {
    const Control* c = f.model.controls.find(i.field);
    if (c && !Readable(*c, i.read)) return std::string(i.field);
  }
  return std::nullopt;
}

// Steps are visited in ascending order, so the first entry kept for a field carries its lowest
// step. The strip footing's B and b are read by steps 1 and 2, for example, and appear once, under
// step 1.
std::vector<StepInput> StepInputs(const Form& f) {
  std::vector<StepInput> out;
  for (int step = 1; step <= 3; ++step)
    for (const Input& i : InputsOf(f, step)) {
      // A field two steps read belongs to the first.
      if (std::none_of(out.begin(), out.end(),
                       [&](const StepInput& o) { return o.field == i.field; }))
        out.push_back({step, i.field, i.label});
    }
  return out;
}

// Goes by the name alone: "Edit9" passes, while a selector such as "ComboBox13" does not, although
// StepInputs may list it.
bool IsNumericField(const std::string& name) {
  // The titles of the two sheets are free text.
  return name.rfind("Edit", 0) == 0 && name != strip_names::kTitle && name != mat_names::kTitle;
}

}  // namespace fundolo
