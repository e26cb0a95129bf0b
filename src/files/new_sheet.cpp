#include "files/new_sheet.h"

#include <sstream>
#include <string>

#include "strip/strip_controls.h"

namespace fundolo {

namespace {

enum class Op {
  Text,       // the text (or caption) of each control
  Show,       // visible
  Left,       // the left edge, value
  Verdict,    // "判　定" in black
  NoItem,     // no item selected, then the text
  Uncheck,    // unchecked; a box that was checked runs its toggle
  Grey,       // disabled with a silver background
  IfChecked,  // the rest only while this check box is checked
};

struct Step {
  Op op;
  const char* names;  // one or more controls, separated by blanks
  const char* text = "";
  int value = 0;
};

void Run(Model& m, std::initializer_list<Step> steps) {
  for (const Step& s : steps) {
    std::istringstream in(s.names);
    std::string name;
    while (in >> name) {
      Control& c = m[name];
      switch (s.op) {
        case Op::Text:
          c.setText(s.text);
          break;
        case Op::Show:
          c.setVisible(true);
          break;
        case Op::Left:
          c.setLeft(s.value);
          break;
        case Op::Verdict:
          c.setText("判　定");
          c.setFontColor(kBlack);
          break;
        case Op::NoItem:
          c.setIndex(-1);
          c.setText(s.text);
          break;
        case Op::Uncheck:
          m.setChecked(name, false);
          break;
        case Op::Grey:
          c.setEnabled(false);
          c.setBackground(kSilver);
          break;
        case Op::IfChecked:
          if (!c.checked()) return;
          break;
      }
    }
  }
}

}  // namespace

void NewStripSheet(Model& m) {
  namespace t = strip_text;
  Run(m, {
             // title
             {Op::Text, "Edit34"},
             // formula forms
             {Op::Text, "Label11", t::kLabel11Long},
             {Op::Show, "Panel31 Panel212"},
             {Op::Left, "Panel22", "", 218},
             {Op::Text, "Label16", t::kLabel16Long},
             {Op::Text, "Label78", t::kLabel78Long},
             {Op::Show, "Panel46 Panel49 Panel228 Panel229"},
             {Op::Left, "Panel47 Panel48", "", 483},
             // ① inputs
             {Op::Text, "Edit2 Edit3 Edit6"},
             {Op::Text, "Edit7", "6"},
             {Op::Text, "Edit1 Edit4 Edit5 Edit15"},
             // ① cells
             {Op::Text, "Panel7", "W"},
             {Op::Text, "Panel8", "L"},
             {Op::Text, "Panel9", "B"},
             {Op::Text, "Panel10"},
             {Op::Text, "Panel11", "fe"},
             {Op::Text, "Panel12", "Df"},
             {Op::Text, "Panel13 Panel14"},
             {Op::Verdict, "Panel15"},
             // ②
             {Op::NoItem, "ComboBox1", "D10"},
             {Op::Text, "Edit8 Panel16"},
             {Op::Text, "Edit9", "19667"},
             {Op::Text, "Panel17", "B"},
             {Op::Text, "Panel18", "b"},
             {Op::Text, "Panel32", "σe"},
             {Op::Text, "Panel19"},
             {Op::Text, "Panel21", "d"},
             {Op::Text, "Panel31", "s"},
             {Op::Text, "Panel212", "φ"},
             {Op::Text, "Panel22"},
             {Op::Text, "Panel23", "at"},
             {Op::Text, "Panel24", "ft"},
             {Op::Text, "Panel25", "j"},
             {Op::Text, "Panel26 Panel27"},
             {Op::Verdict, "Panel28"},
             // ③ inputs
             {Op::Text, "Edit10 Edit11 Edit12 Edit13"},
             {Op::Text, "Edit14", "3"},
             {Op::Text, "Edit16", "6"},
             {Op::Text, "Edit19", "70"},
             {Op::Uncheck, "CheckBox1"},
             {Op::NoItem, "ComboBox4", "D10"},
             {Op::Text, "Edit17 Panel74 Panel200"},
             {Op::Text, "Panel214", "判　定"},  // its font colour stays
             {Op::Grey, "ComboBox4 Edit17 Panel74 Panel200 Panel214"},
             {Op::NoItem, "ComboBox2 ComboBox3", "1-D10"},
             {Op::Text, "Panel71 Panel72", "0.71"},
             {Op::Text, "Edit18", "19667"},
             // ③ cells
             {Op::Text, "Panel33", "σe"},
             {Op::Text, "Panel34", "B"},
             {Op::Text, "Panel35", "l"},
             {Op::Text, "Panel36"},
             {Op::Text, "Panel45", "h"},
             {Op::Text, "Panel46", "su"},
             {Op::Text, "Panel228", "φu"},
             {Op::Text, "Panel47"},
             {Op::Text, "Panel40", "σe"},
             {Op::Text, "Panel39", "B"},
             {Op::Text, "Panel38", "l"},
             {Op::Text, "Panel37"},
             {Op::Text, "Panel50", "h"},
             {Op::Text, "Panel49", "sd"},
             {Op::Text, "Panel229", "φd"},
             {Op::Text, "Panel48"},
             {Op::Text, "Panel51", "at"},
             {Op::Text, "Panel52", "ft"},
             {Op::Text, "Panel53", "j"},
             {Op::Text, "Panel54 Panel56"},
             {Op::Verdict, "Panel55"},
             {Op::Text, "Panel62", "at"},
             {Op::Text, "Panel61", "ft"},
             {Op::Text, "Panel60", "j"},
             {Op::Text, "Panel59 Panel58"},
             {Op::Verdict, "Panel57"},
             {Op::Text, "Panel44", "σe"},
             {Op::Text, "Panel43", "B"},
             {Op::Text, "Panel42", "l"},
             {Op::Text, "Panel41"},
             {Op::Text, "Panel63", "b"},
             {Op::Text, "Panel64", "j"},
             {Op::Text, "Panel65 Panel66 Panel67 Panel68"},
             {Op::Verdict, "Panel69"},
             // torsion, only while the eccentric footing is switched on
             {Op::IfChecked, "CheckBox5"},
             {Op::Text, "Edit43 Edit45 Edit46 Edit47"},
             {Op::Text, "Panel232", "Me左"},
             {Op::Text, "Panel233", "Mae"},
             {Op::Text, "Panel234", "Q左"},
             {Op::Text, "Panel235", "Qa"},
             {Op::Text, "Panel236", "Me右"},
             {Op::Text, "Panel237", "Mae"},
             {Op::Text, "Panel238", "Q右"},
             {Op::Text, "Panel239", "Qa"},
             {Op::Text, "Panel240", "Ma"},
             {Op::Text, "Panel242", "Me右"},
             {Op::Text, "Panel243", "Me左"},
             {Op::Text, "Panel244", "Me"},
             {Op::Text, "Label84 Label94", t::kTorsionCheckDesign},
             {Op::Text, "Label89", t::kTorsionSumDesign},
         });
}

}  // namespace fundolo
