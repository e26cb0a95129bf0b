#include "mat/mat_sheet.h"

#include <iterator>

#include "mat/mat_bars.h"
#include "mat/mat_controls.h"
#include "sheet/numbers.h"

namespace fundolo {

namespace {

const std::vector<std::string> kMatMemory = {
    // step ①
    "MatW", "MatLx", "MatLy", "MatQa", "MatDf", "MatSigmaE", "MatFeEff", "MatD",
    // step ②
    "MatSd", "MatSu", "MatAu", "MatAd", "MatAuPrime", "MatAdPrime", "MatPhiU", "MatPhiUPrime",
    "MatPhiD", "MatPhiDPrime", "MatFt", "MatSigmaEx", "MatDu", "MatDd", "MatDuPrime", "MatDdPrime",
    "MatJu", "MatJd", "MatJuPrime", "MatJdPrime", "MatM1x", "MatM2x", "MatM1y", "MatM2y", "MatMa1x",
    "MatMa2x", "MatMa1y", "MatMa2y",
    // step ③
    "MatBeamL", "MatBeamB", "MatBeamH", "MatBeamSu", "MatBeamSd", "MatFs", "MatBeamFt", "MatPwB",
    "MatPw", "MatWftTerm", "MatAtTop", "MatAtBottom", "MatBeamPhiU", "MatBeamPhiD", "MatBeamJu",
    "MatBeamJd", "MatBPrime", "MatMMid", "MatMEnd", "MatMaMid", "MatMaEnd", "MatShearQ",
    "MatShearQa", "MatAlpha", "MatAlphaFs"};

// What single mesh greys out, and the stirrup fields.
const char* const kSingleMeshFields[] = {"Edit24",   "ComboBox7", "ComboBox12", "Edit30",
                                         "Panel104", "Edit42",    "Panel217"};
const char* const kStirrupFields[] = {"ComboBox10", "Edit39", "Panel73", "Panel215", "Panel216"};

void SetUsable(Model& m, const char* const* names, size_t n, bool usable) {
  for (size_t i = 0; i < n; ++i) {
    m[names[i]].setBackground(usable ? kWhite : kSilver);
    m[names[i]].setEnabled(usable);
  }
}

}  // namespace

MatSheet::MatSheet(Model& m) : m_(m) {
  m_.controls.addProgramTable(kMatControls, kMatControlCount);
  // Slabs on both sides is the usual case: the box starts checked.
  m_["CheckBox4"].setChecked(true);
  m_.memory.declareProgramList(kMatMemory);
  m_.onClick["Button6"] = [this] { Button6Click(); };
  m_.onClick["Panel246"] = [this] { Panel246Click(); };
  m_.onClick["Button7"] = [this] { Button7Click(); };
  m_.onClick["CheckBox3"] = [this] { CheckBox3Click(); };
  m_.onChange["ComboBox6"] = [this] { ComboBox6Change(); };
  m_.onClick["Button10"] = [this] { Button10Click(); };
  m_.onClick["CheckBox4"] = [this] { CheckBox4Click(); };
  m_.onClick["CheckBox2"] = [this] { CheckBox2Click(); };
  m_.onChange["ComboBox8"] = [this] { ComboBox8Change(); };
  m_.onChange["ComboBox9"] = [this] { ComboBox9Change(); };
  m_.onClick["Panel248"] = [this] { Panel248Click(); };
  m_.onClick["Button8"] = [this] { Button8Click(); };
  m_.onClick["Button9"] = [this] { Button9Click(); };
}

bool MatSheet::slabCoversGiven() const {
  return CoverGiven(m_.text("Edit24")) && CoverGiven(m_.text("Edit27"));
}

bool MatSheet::beamCoversGiven() const {
  return CoverGiven(m_.text("Edit37")) && CoverGiven(m_.text("Edit38"));
}

void MatSheet::ShowSlabLeverForm(bool coversGiven) {
  const MatSlabLeverForm& f = coversGiven ? kMatSlabLong : kMatSlabShort;
  m_["Label41"].setText(f.label41);
  for (const char* p : {"Panel111", "Panel113", "Panel114", "Panel115", "Panel226", "Panel227"})
    m_[p].setVisible(coversGiven);
  m_["Panel110"].setLeft(f.panel110Left);
  m_["Panel112"].setLeft(f.panel112Left);
  m_["Label41"].setLeft(f.label41Left);
}

void MatSheet::ShowBeamLeverForm(bool coversGiven) {
  m_["Label49"].setText(coversGiven ? mat_text::kLabel49Long : mat_text::kLabel49Short);
  m_["Label77"].setText(coversGiven ? mat_text::kLabel77Long : mat_text::kLabel77Short);
  for (const char* p : {"Panel145", "Panel148", "Panel230", "Panel231"})
    m_[p].setVisible(coversGiven);
  const int left = coversGiven ? kMatBeamJLeftLong : kMatBeamJLeftShort;
  m_["Panel146"].setLeft(left);
  m_["Panel147"].setLeft(left);
}

void MatSheet::Panel246Click() {
  m_["Edit24"].setText("-");
  m_["Edit27"].setText("-");
}

void MatSheet::Panel248Click() {
  m_["Edit37"].setText("-");
  m_["Edit38"].setText("-");
}

void MatSheet::ComboBox6Change() {
  const char* blocks[] = {"Panel86", "Panel173", "Panel183", "Panel199"};
  const int shown = m_["ComboBox6"].effectiveIndex();
  for (int i = 0; i < 4; ++i) m_[blocks[i]].setVisible(i == shown);
}

void MatSheet::CheckBox3Click() {
  SetUsable(m_, kSingleMeshFields, std::size(kSingleMeshFields), !m_["CheckBox3"].checked());
}

void MatSheet::CheckBox2Click() {
  SetUsable(m_, kStirrupFields, std::size(kStirrupFields), m_["CheckBox2"].checked());
}

void MatSheet::CheckBox4Click() {
  if (m_["CheckBox4"].checked()) {
    // Slabs on both sides: B' has to be typed.
    m_["Edit44"].setText("");
  } else if (!m_.text("Edit21").empty()) {
    // One side only: half the short span.
    m_["Edit44"].setText(FormatNumber(Checked(ParseNumber(m_.text("Edit21")) / 2)));
  }
}

void MatSheet::ComboBox8Change() {
  const Control& c = m_["ComboBox8"];
  if (c.index() >= 0) m_["Panel170"].setText(FormatNumber(MatPick(kMatBeamBars, c).area));
}

void MatSheet::ComboBox9Change() {
  const Control& c = m_["ComboBox9"];
  if (c.index() >= 0) m_["Panel171"].setText(FormatNumber(MatPick(kMatBeamBars, c).area));
}

}  // namespace fundolo
