/*
 * Names the field to mend after a step's error box. Each sheet and step has a list of inputs in
 * reading order, each with a rule for which texts pass, and the first field on the list whose text
 * breaks its rule is returned. The lists are built from the live model, because check boxes and
 * enabled states decide whether certain fields count. Nothing is written and no step is pressed.
 */
#include "checks/step_inputs.h"

#include "mat/mat_names.h"
#include "sheet/numbers.h"
#include "strip/strip_names.h"

namespace fundolo {

namespace {

enum class Read {
  Number,       // read as a number
  Cover,        // a number, or "-" for an omitted cover
  CoverOrNone,  // the same, and empty counts as omitted
};

struct Input {
  const char* field;
  Read read = Read::Number;
};

// A "-" passes under both cover rules, but an empty text that is no number passes only under
// CoverOrNone: the strip's step 2 cover stops on an empty field, its step 3 covers do not.
bool Readable(const Control& c, Read read) {
  const std::string& t = c.text();
  if (IsNumber(t)) return true;
  if (read == Read::Number) return false;
  if (t == "-") return true;
  return read == Read::CoverOrNone && t.empty();
}

std::vector<Input> StripInputs(const Model& m, int step) {
  using namespace strip_names;
  switch (step) {
    case 1:
      return {{kLoadW},   {kLengthL},    {kFootingWidthB}, {kBearingFe},
              {kDepthDf}, {kConcreteFc}, {kRiseWidthB}};
    case 2:
      return {{kFootingWidthB},     {kFootingBarPitch},     {kRiseWidthB},
              {kFootingThicknessD}, {kCoverS, Read::Cover}, {kFootingFt}};
    case 3: {
      std::vector<Input> in = {{kBeamFt}, {kBeamWidthB}};
      // The pitch counts only while the box is checked; otherwise leftover text in it would be
      // named ahead of the field that really stopped the step.
      if (m.controls[kShearRebar].checked()) in.push_back({kStirrupPitch});
      for (const char* f : {kBeamSpanL, kBeamLoadWidthB, kBeamHeightH}) in.push_back({f});
      in.push_back({kBeamCoverSu, Read::CoverOrNone});
      in.push_back({kBeamCoverSd, Read::CoverOrNone});
      in.push_back({kBeamFs});
      return in;
    }
  }
  return {};
}

std::vector<Input> MatInputs(const Model& m, int step) {
  using namespace mat_names;
  switch (step) {
    case 1:
      return {{kLoadW}, {kLx}, {kLy}, {kQa}, {kDf}, {kFc}, {kSlabD}};
    case 2: {
      std::vector<Input> in = {
          {kSlabD}, {kSlabSd, Read::CoverOrNone}, {kTopSpacingLx}, {kTopSpacingLy}};
      if (!m.controls[kSingleMesh].checked()) {
        in.push_back({kBottomSpacingLx});
        in.push_back({kBottomSpacingLy});
      }
      in.push_back({kSlabSu, Read::CoverOrNone});
      in.push_back({kSlabFt});
      return in;
    }
    case 3: {
      std::vector<Input> in = {
          {kBeamL}, {kBeamB}, {kBeamH}, {kBeamSu, Read::CoverOrNone}, {kBeamSd, Read::CoverOrNone},
          {kFs},    {kBeamFt}};
      // Here the control's enabled state decides, not a check box, so a greyed-out spacing is
      // never reported.
      if (m.controls[kStirrupSpacing].enabled()) in.push_back({kStirrupSpacing});
      in.push_back({kBPrime});
      return in;
    }
  }
  return {};
}

}  // namespace

std::optional<std::string> FirstUnreadableInput(const Form& f, int step) {
  const Model& m = f.model;
  // The start screen, like a step outside 1 to 3, yields an empty list and so no field.
  const std::vector<Input> inputs = f.screen() == Screen::Strip ? StripInputs(m, step)
                                    : f.screen() == Screen::Mat ? MatInputs(m, step)
                                                                : std::vector<Input>{};
  for (const Input& i : inputs) {
    const Control* c = m.controls.find(i.field);
    // A name without a control on the form is passed over, not reported.
    if (c && !Readable(*c, i.read)) return std::string(i.field);
  }
  return std::nullopt;
}

bool IsNumericField(const std::string& name) {
  // The titles of the two sheets are free text.
  return name.rfind("Edit", 0) == 0 && name != strip_names::kTitle && name != mat_names::kTitle;
}

}  // namespace fundolo
