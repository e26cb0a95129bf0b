// The two "新　規" buttons: the slab band (with the basic data of step ①) and the
// beam band start over with their default texts and design texts.
#include "mat/mat_controls.h"
#include "mat/mat_sheet.h"

namespace fundolo {

namespace {

struct CellText {
  const char* name;
  const char* text;
};

constexpr const char* kVerdict = "判　定";

// clang-format off
// The cells of step ② as designed; the cells of step ① keep their results.
const CellText kSlabCells[] = {
    {"Panel105", "Ly"}, {"Panel106", "Lx"}, {"Panel107", "Ly"}, {"Panel108", "σe"}, {"Panel109", ""},
    {"Panel110", "du"}, {"Panel112", ""}, {"Panel113", "dd"}, {"Panel115", ""},
    {"Panel111", "du'"}, {"Panel226", ""}, {"Panel114", "dd'"}, {"Panel227", ""},
    {"Panel117", "ad"}, {"Panel118", "ft"}, {"Panel119", "jd"}, {"Panel120", ""}, {"Panel100", ""},
    {"Panel98", kVerdict},
    {"Panel128", "au"}, {"Panel127", "ft"}, {"Panel126", "ju"}, {"Panel125", ""}, {"Panel124", ""},
    {"Panel123", kVerdict},
    {"Panel218", "ad'"}, {"Panel219", "ft"}, {"Panel220", "jd'"}, {"Panel221", ""}, {"Panel121", ""},
    {"Panel122", kVerdict},
    {"Panel222", "au'"}, {"Panel223", "ft"}, {"Panel224", "ju'"}, {"Panel225", ""}, {"Panel129", ""},
    {"Panel130", kVerdict},
};
const char* const kSlabVerdicts[] = {"Panel98", "Panel123", "Panel122", "Panel130"};

// The cells of the four moment blocks, shown or not.
const CellText kMomentCells[] = {
    {"Panel88", "σex"}, {"Panel90", "σex"}, {"Panel93", "σe"}, {"Panel96", "σe"},
    {"Panel89", "Lx"}, {"Panel92", "Lx"}, {"Panel94", "Lx"}, {"Panel97", "Lx"},
    {"Panel101", ""}, {"Panel99", ""}, {"Panel95", ""}, {"Panel116", ""},
    {"Panel174", "σex"}, {"Panel176", "σex"}, {"Panel178", "σe"}, {"Panel181", "σe"},
    {"Panel175", "Lx"}, {"Panel177", "Lx"}, {"Panel179", "Lx"}, {"Panel182", "Lx"},
    {"Panel186", ""}, {"Panel184", ""}, {"Panel180", ""}, {"Panel187", ""},
    {"Panel185", "σex"}, {"Panel189", "σex"}, {"Panel191", "σe"}, {"Panel194", "σe"},
    {"Panel188", "Lx"}, {"Panel190", "Lx"}, {"Panel192", "Lx"}, {"Panel195", "Lx"},
    {"Panel197", ""}, {"Panel196", ""}, {"Panel193", ""}, {"Panel198", ""},
    {"Panel202", "σex"}, {"Panel207", "σe"}, {"Panel203", "Lx"}, {"Panel208", "Lx"},
    {"Panel209", ""}, {"Panel211", ""},
};

// The cells of step ③.
const CellText kBeamCells[] = {
    {"Panel132", "σe"}, {"Panel133", "B'"}, {"Panel134", "l"}, {"Panel135", ""},
    {"Panel144", "h"}, {"Panel145", "su"}, {"Panel230", "φu"}, {"Panel146", ""},
    {"Panel139", "σe"}, {"Panel138", "B'"}, {"Panel137", "l"}, {"Panel136", ""},
    {"Panel149", "h"}, {"Panel148", "sd"}, {"Panel231", "φd"}, {"Panel147", ""},
    {"Panel150", "at"}, {"Panel151", "ft"}, {"Panel152", "j"}, {"Panel153", ""}, {"Panel155", ""},
    {"Panel154", kVerdict},
    {"Panel161", "at"}, {"Panel160", "ft"}, {"Panel159", "j"}, {"Panel158", ""}, {"Panel157", ""},
    {"Panel156", kVerdict},
    {"Panel143", "σe"}, {"Panel142", "B'"}, {"Panel141", "l"}, {"Panel140", ""},
    {"Panel162", "b"}, {"Panel163", "j"}, {"Panel164", ""}, {"Panel165", ""}, {"Panel166", ""},
    {"Panel167", ""}, {"Panel168", kVerdict},
};
const char* const kBeamVerdicts[] = {"Panel154", "Panel156", "Panel168"};
// clang-format on

template <size_t N>
void SetTexts(Model& m, const CellText (&cells)[N]) {
  for (const CellText& c : cells) m[c.name].setText(c.text);
}

// "No item, then the text": dropping a chosen item empties the text first.
void Unselect(Model& m, const char* selector, const char* text) {
  m[selector].setIndex(-1);
  m[selector].setText(text);
}

}  // namespace

void MatSheet::ResetSlab() {
  Model& m = m_;
  ShowSlabLeverForm(true);
  m.setChecked("CheckBox3", false);
  for (const char* e : {"Edit21", "Edit22", "Edit25", "Edit26", "Edit20", "Edit23"})
    m[e].setText("");
  m["Edit24"].setText("3");
  m["Edit27"].setText("6");
  // Set in code, so the moment block shown stays as it is.
  Unselect(m, "ComboBox6", mat_text::kFourFixedEdges);
  m["Edit29"].setText("20000");
  const char* const bars[][3] = {{"ComboBox5", "Edit28", "Panel87"},
                                 {"ComboBox11", "Edit31", "Panel213"},
                                 {"ComboBox7", "Edit30", "Panel104"},
                                 {"ComboBox12", "Edit42", "Panel217"}};
  for (const auto& bar : bars) {
    Unselect(m, bar[0], "D10");
    m[bar[1]].setText("");
    m[bar[2]].setText("");
  }
  SetTexts(m, kSlabCells);
  for (const char* v : kSlabVerdicts) m[v].setFontColor(kBlack);
  SetTexts(m, kMomentCells);
}

void MatSheet::ResetBeam() {
  Model& m = m_;
  ShowSlabLeverForm(true);
  ShowBeamLeverForm(true);
  for (const char* e : {"Edit33", "Edit35", "Edit36"}) m[e].setText("");
  m["Edit37"].setText("3");
  m["Edit38"].setText("6");
  m["Edit40"].setText("70");

  m.setChecked("CheckBox2", false);
  Unselect(m, "ComboBox10", "D10");
  for (const char* c : {"Edit39", "Panel73", "Panel215"}) m[c].setText("");
  m["Panel216"].setText(kVerdict);
  m["Panel216"].setFontColor(kBlack);
  // Greyed out whatever the check box was.
  for (const char* c : {"ComboBox10", "Edit39", "Panel73", "Panel215", "Panel216"}) {
    m[c].setBackground(kSilver);
    m[c].setEnabled(false);
  }

  Unselect(m, "ComboBox8", "1-D10");
  Unselect(m, "ComboBox9", "1-D10");
  m["Panel170"].setText("0.71");
  m["Panel171"].setText("0.71");
  m["Edit32"].setText("20000");

  SetTexts(m, kBeamCells);
  for (const char* v : kBeamVerdicts) m[v].setFontColor(kBlack);
}

}  // namespace fundolo
