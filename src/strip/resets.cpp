// The two "新　規" buttons of the strip sheet: a part of the sheet back to its design
// state for a new footing or a new beam. No remembered value changes.
#include <initializer_list>

#include "strip/strip_controls.h"
#include "strip/strip_sheet.h"

namespace fundolo {

namespace {

struct TextOf {
  const char* name;
  const char* text;
};

void SetTexts(Model& m, std::initializer_list<TextOf> list) {
  for (const TextOf& t : list) m[t.name].setText(t.text);
}

// A verdict cell waits for its next check in black.
void ResetVerdict(Model& m, const char* name) {
  m[name].setText("判　定");
  m[name].setFontColor(kBlack);
}

// No item selected, then the design text: the selection would otherwise show its item.
void ResetSelector(Model& m, const char* name, const char* text) {
  m[name].setIndex(-1);
  m[name].setText(text);
}

// The long form of the lever-arm line of step ②.
void ResetFootingLeverArm(Model& m) {
  m["Label11"].setText(strip_text::kLabel11Long);
  m["Panel31"].setVisible(true);
  m["Panel212"].setVisible(true);
  m["Panel22"].setLeft(218);
}

}  // namespace

// clang-format off
void StripSheet::Button2Click() {
  Model& m = m_;
  ResetFootingLeverArm(m);

  SetTexts(m, {{"Edit2", ""}, {"Edit3", ""}, {"Edit6", ""}, {"Edit7", "6"}, {"Edit1", ""},
               {"Edit4", ""}, {"Edit5", ""}, {"Edit15", ""}});

  SetTexts(m, {{"Panel7", "W"}, {"Panel8", "L"}, {"Panel9", "B"}, {"Panel10", ""},
               {"Panel11", "fe"}, {"Panel12", "Df"}, {"Panel13", ""}, {"Panel14", ""}});
  ResetVerdict(m, "Panel15");

  ResetSelector(m, "ComboBox1", "D10");
  SetTexts(m, {{"Edit8", ""}, {"Panel16", ""}, {"Edit9", "20000"}});

  SetTexts(m, {{"Panel17", "B"}, {"Panel18", "b"}, {"Panel32", "σe"}, {"Panel19", ""},
               {"Panel21", "d"}, {"Panel31", "s"}, {"Panel212", "φ"}, {"Panel22", ""},
               {"Panel23", "at"}, {"Panel24", "ft"}, {"Panel25", "j"}, {"Panel26", ""},
               {"Panel27", ""}});
  ResetVerdict(m, "Panel28");

  // Back to the ordinary footing: the switch runs when the box was checked.
  m.setChecked("CheckBox5", false);
}

void StripSheet::Button4Click() {
  Model& m = m_;
  ResetFootingLeverArm(m);

  m["Label16"].setText(strip_text::kLabel16Long);
  m["Label78"].setText(strip_text::kLabel78Long);
  for (const char* cell : {"Panel46", "Panel49", "Panel228", "Panel229"}) m[cell].setVisible(true);
  m["Panel47"].setLeft(483);
  m["Panel48"].setLeft(483);

  SetTexts(m, {{"Edit10", ""}, {"Edit11", ""}, {"Edit12", ""}, {"Edit13", ""}, {"Edit14", "3"},
               {"Edit16", "6"}, {"Edit19", "70"}});

  // Unchecking runs the option's own handler; the five controls are greyed again
  // afterwards in any case. Panel214 keeps its font colour.
  m.setChecked("CheckBox1", false);
  ResetSelector(m, "ComboBox4", "D10");
  SetTexts(m, {{"Edit17", ""}, {"Panel74", ""}, {"Panel200", ""}, {"Panel214", "判　定"}});
  for (const char* name : {"ComboBox4", "Edit17", "Panel74", "Panel200", "Panel214"}) {
    m[name].setBackground(kSilver);
    m[name].setEnabled(false);
  }

  SetTexts(m, {{"Panel8", "L"}, {"Panel9", "B"}, {"Panel10", ""}});

  ResetSelector(m, "ComboBox2", "1-D10");
  m["Panel71"].setText("0.71");
  ResetSelector(m, "ComboBox3", "1-D10");
  m["Panel72"].setText("0.71");
  m["Edit18"].setText("20000");

  SetTexts(m, {{"Panel33", "σe"}, {"Panel34", "B"}, {"Panel35", "l"}, {"Panel36", ""},
               {"Panel45", "h"}, {"Panel46", "su"}, {"Panel228", "φu"}, {"Panel47", ""}});
  SetTexts(m, {{"Panel40", "σe"}, {"Panel39", "B"}, {"Panel38", "l"}, {"Panel37", ""},
               {"Panel50", "h"}, {"Panel49", "sd"}, {"Panel229", "φd"}, {"Panel48", ""}});
  SetTexts(m, {{"Panel51", "at"}, {"Panel52", "ft"}, {"Panel53", "j"}, {"Panel54", ""}, {"Panel56", ""}});
  ResetVerdict(m, "Panel55");
  SetTexts(m, {{"Panel62", "at"}, {"Panel61", "ft"}, {"Panel60", "j"}, {"Panel59", ""}, {"Panel58", ""}});
  ResetVerdict(m, "Panel57");
  SetTexts(m, {{"Panel44", "σe"}, {"Panel43", "B"}, {"Panel42", "l"}, {"Panel41", ""}});
  SetTexts(m, {{"Panel63", "b"}, {"Panel64", "j"}, {"Panel65", ""}, {"Panel66", ""},
               {"Panel67", ""}, {"Panel68", ""}});
  ResetVerdict(m, "Panel69");

  // The torsion rows are reset only where they can be seen.
  if (m["CheckBox5"].checked()) {
    SetTexts(m, {{"Edit43", ""}, {"Edit45", ""}, {"Edit46", ""}, {"Edit47", ""}});
    SetTexts(m, {{"Panel232", "Me左"}, {"Panel233", "Mae"}, {"Panel234", "Q左"}, {"Panel235", "Qa"},
                 {"Panel236", "Me右"}, {"Panel237", "Mae"}, {"Panel238", "Q右"}, {"Panel239", "Qa"},
                 {"Panel240", "Ma"}, {"Panel242", "Me右"}, {"Panel243", "Me左"}, {"Panel244", "Me"}});
    m["Label84"].setText(strip_text::kTorsionCheckDesign);
    m["Label94"].setText(strip_text::kTorsionCheckDesign);
    m["Label89"].setText(strip_text::kTorsionSumDesign);
  }
}
// clang-format on

}  // namespace fundolo
