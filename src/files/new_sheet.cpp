/*
 * Puts controls of the mat sheet back to their starting texts, layout and colours by running a
 * table of steps. Each row pairs one operation with a list of control names, and a small
 * interpreter looks each name up in the model and applies the operation to it. Rows run strictly
 * from top to bottom, so where two rows touch the same property of a control the later one wins.
 * Nothing is kept between runs; the model holds all the state.
 */
#include "files/new_sheet.h"

#include <sstream>
#include <string>

#include "mat/mat_controls.h"

namespace fundolo {

namespace {

// Text, NoItem and Left take an operand from the row; the others ignore text and value. The switch
// in Run has no default, so an operation added here without a case there silently does nothing.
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

// The pointers are borrowed, so the strings must outlive the call to Run. A Left row has to fill
// text merely to reach value in fourth place, as in {Op::Left, "Panel110", "", 54}.
struct Step {
  Op op;
  const char* names;  // one or more controls, separated by blanks
  const char* text = "";
  int value = 0;
};

// Applies a row to its names from left to right before going on to the next row, so "Panel146
// Panel147" with 483 gives both panels the same left edge.
void Run(Model& m, std::initializer_list<Step> steps) {
  for (const Step& s : steps) {
    std::istringstream in(s.names);
    std::string name;
    // Extraction skips the blanks and fails at the end of the list, so a list without names does
    // nothing.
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
        // A verdict's colour is saved on a line of its own in the mat file, so resetting the text
        // alone would carry the old colour into the next save.
        case Op::Verdict:
          c.setText("判　定");
          c.setFontColor(kBlack);
          break;
        // The text goes in after the index, so it stands whatever clearing the selection does to
        // it: ComboBox5 ends with index -1 and "D10".
        case Op::NoItem:
          c.setIndex(-1);
          c.setText(s.text);
          break;
        // Goes through the model by name, not through c, because a toggle may have to run. It runs
        // in the middle of the table, so rows for controls it may change belong after this one.
        case Op::Uncheck:
          m.setChecked(name, false);
          break;
        case Op::Grey:
          c.setEnabled(false);
          c.setBackground(kSilver);
          break;
        // Returns from Run itself, not just from the row. With several names the first unchecked
        // box ends the run, judged by its state at that moment, after earlier Uncheck rows.
        case Op::IfChecked:
          if (!c.checked()) return;
          break;
      }
    }
  }
}

// New has always written one blank less before "Nm" than step ③ does.
constexpr const char* kMatLabel49 =
    "M中=1/8 ×           ×         ×           =             Nm  ju=7/8×(        -        -        "
    "/2)=           cm";

}  // namespace

// Works on the model alone, without a MatSheet, so the long lever-arm forms are spelled out here:
// captions, visible panels and left edges belong together and go with the covers 3 and 6 filled in
// further down. Values that depend on each other are likewise plain texts; the 0.71 in Panel170
// and Panel171 must change along with "1-D10".
void NewMatSheet(Model& m) {
  Run(m, {
             // title
             {Op::Text, "Edit41"},
             // formula forms
             {Op::Text, "Label41", mat_text::kLabel41Long},
             {Op::Show, "Panel111 Panel113 Panel114 Panel115 Panel226 Panel227"},
             {Op::Left, "Panel110", "", 54},
             {Op::Left, "Panel112", "", 99},
             {Op::Left, "Label41", "", 9},
             {Op::Text, "Label49", kMatLabel49},
             {Op::Text, "Label77", mat_text::kLabel77Long},
             {Op::Show, "Panel145 Panel148 Panel230 Panel231"},
             {Op::Left, "Panel146 Panel147", "", 483},
             // ① inputs
             {Op::Uncheck, "CheckBox3"},
             {Op::Text, "Edit21 Edit22 Edit25 Edit26 Edit20 Edit23"},
             {Op::Text, "Edit24", "3"},
             {Op::Text, "Edit27", "6"},
             // ② inputs
             {Op::NoItem, "ComboBox6", mat_text::kFourFixedEdges},
             {Op::Text, "Edit29", "19667"},
             {Op::NoItem, "ComboBox5", "D10"},
             {Op::Text, "Edit28 Panel87"},
             {Op::NoItem, "ComboBox11", "D10"},
             {Op::Text, "Edit31 Panel213"},
             {Op::NoItem, "ComboBox7", "D10"},
             {Op::Text, "Edit30 Panel104"},
             {Op::NoItem, "ComboBox12", "D10"},
             {Op::Text, "Edit42 Panel217"},
             // ② cells
             {Op::Text, "Panel105", "Ly"},
             {Op::Text, "Panel106", "Lx"},
             {Op::Text, "Panel107", "Ly"},
             {Op::Text, "Panel108", "σe"},
             {Op::Text, "Panel109"},
             {Op::Text, "Panel110", "du"},
             {Op::Text, "Panel112"},
             {Op::Text, "Panel113", "dd"},
             {Op::Text, "Panel115"},
             {Op::Text, "Panel111", "du'"},
             {Op::Text, "Panel226"},
             {Op::Text, "Panel114", "dd'"},
             {Op::Text, "Panel227"},
             {Op::Text, "Panel117", "ad"},
             {Op::Text, "Panel118", "ft"},
             {Op::Text, "Panel119", "jd"},
             {Op::Text, "Panel120 Panel100"},
             {Op::Verdict, "Panel98"},
             {Op::Text, "Panel128", "au"},
             {Op::Text, "Panel127", "ft"},
             {Op::Text, "Panel126", "ju"},
             {Op::Text, "Panel125 Panel124"},
             {Op::Verdict, "Panel123"},
             {Op::Text, "Panel218", "ad'"},
             {Op::Text, "Panel219", "ft"},
             {Op::Text, "Panel220", "jd'"},
             {Op::Text, "Panel221 Panel121"},
             {Op::Verdict, "Panel122"},
             {Op::Text, "Panel222", "au'"},
             {Op::Text, "Panel223", "ft"},
             {Op::Text, "Panel224", "ju'"},
             {Op::Text, "Panel225 Panel129"},
             {Op::Verdict, "Panel130"},
             // the cells of the four support-condition formula panels
             {Op::Text, "Panel88 Panel90", "σex"},
             {Op::Text, "Panel93 Panel96", "σe"},
             {Op::Text, "Panel89 Panel92 Panel94 Panel97", "Lx"},
             {Op::Text, "Panel101 Panel99 Panel95 Panel116"},
             {Op::Text, "Panel174 Panel176", "σex"},
             {Op::Text, "Panel178 Panel181", "σe"},
             {Op::Text, "Panel175 Panel177 Panel179 Panel182", "Lx"},
             {Op::Text, "Panel186 Panel184 Panel180 Panel187"},
             {Op::Text, "Panel185 Panel189", "σex"},
             {Op::Text, "Panel191 Panel194", "σe"},
             {Op::Text, "Panel188 Panel190 Panel192 Panel195", "Lx"},
             {Op::Text, "Panel197 Panel196 Panel193 Panel198"},
             {Op::Text, "Panel202", "σex"},
             {Op::Text, "Panel207", "σe"},
             {Op::Text, "Panel203 Panel208", "Lx"},
             {Op::Text, "Panel209 Panel211"},
             // ③ inputs
             {Op::Text, "Edit33 Edit35 Edit36"},
             {Op::Text, "Edit37", "3"},
             {Op::Text, "Edit38", "6"},
             {Op::Text, "Edit40", "70"},
             {Op::Uncheck, "CheckBox2"},
             {Op::NoItem, "ComboBox10", "D10"},
             {Op::Text, "Edit39 Panel73 Panel215"},
             {Op::Verdict, "Panel216"},
             {Op::Grey, "ComboBox10 Edit39 Panel73 Panel215 Panel216"},
             {Op::NoItem, "ComboBox8 ComboBox9", "1-D10"},
             {Op::Text, "Panel170 Panel171", "0.71"},
             {Op::Text, "Edit32", "19667"},
             // ③ cells
             {Op::Text, "Panel132", "σe"},
             {Op::Text, "Panel133", "B'"},
             {Op::Text, "Panel134", "l"},
             {Op::Text, "Panel135"},
             {Op::Text, "Panel144", "h"},
             {Op::Text, "Panel145", "su"},
             {Op::Text, "Panel230", "φu"},
             {Op::Text, "Panel146"},
             {Op::Text, "Panel139", "σe"},
             {Op::Text, "Panel138", "B'"},
             {Op::Text, "Panel137", "l"},
             {Op::Text, "Panel136"},
             {Op::Text, "Panel149", "h"},
             {Op::Text, "Panel148", "sd"},
             {Op::Text, "Panel231", "φd"},
             {Op::Text, "Panel147"},
             {Op::Text, "Panel150", "at"},
             {Op::Text, "Panel151", "ft"},
             {Op::Text, "Panel152", "j"},
             {Op::Text, "Panel153 Panel155"},
             {Op::Verdict, "Panel154"},
             {Op::Text, "Panel161", "at"},
             {Op::Text, "Panel160", "ft"},
             {Op::Text, "Panel159", "j"},
             {Op::Text, "Panel158 Panel157"},
             {Op::Verdict, "Panel156"},
             {Op::Text, "Panel143", "σe"},
             {Op::Text, "Panel142", "B'"},
             {Op::Text, "Panel141", "l"},
             {Op::Text, "Panel140"},
             {Op::Text, "Panel162", "b"},
             {Op::Text, "Panel163", "j"},
             {Op::Text, "Panel164 Panel165 Panel166 Panel167"},
             {Op::Verdict, "Panel168"},
         });
}

}  // namespace fundolo
