// The formula lines of both sheets, said once in the sheets' formula tables: the
// captions built from them are the captions the sheets have always drawn, their
// cells sit in the gaps the control tables name, and the listing and the report
// write the same cells in the same order as the caption shows them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "desk.h"
#include "form/form.h"
#include "listing/listing.h"
#include "mat/mat_controls.h"
#include "mat/mat_formulas.h"
#include "mat/mat_layout.h"
#include "report/mat_report.h"
#include "report/project.h"
#include "report/strip_report.h"
#include "strip/strip_controls.h"
#include "strip/strip_formulas.h"

namespace fundolo::test {
namespace {

using formula::Line;
using formula::Piece;
namespace sf = strip_formulas;
namespace mf = mat_formulas;

// Spec treats any value other than Strip as the mat sheet, so a third sheet would need its own
// branch there as well as a value here.
enum class Sheet { Strip, Mat };

// Finds a control by exact, case-sensitive name with a linear search, and the first match wins.
// The result points into the sheet's own table, so the caller does not own it. An unknown name
// gives nullptr.
const ControlSpec* Spec(Sheet sheet, const char* name) {
  // The table and its count are chosen by the same test on the sheet. They have to stay paired,
  // since the loop trusts n and would read past the end of a shorter table.
  const ControlSpec* table = sheet == Sheet::Strip ? kStripControls : kMatControls;
  const size_t n = sheet == Sheet::Strip ? kStripControlCount : kMatControlCount;
  for (size_t i = 0; i < n; ++i)
    if (std::strcmp(table[i].name, name) == 0) return &table[i];
  return nullptr;
}

// A caption as the sheet shows it, with the lines it is built from, and the text
// it has always had (written out once here, so that an edit of a formula that
// changes what the sheet draws fails).
struct Caption {
  Sheet sheet;
  // The name Spec looks up. Several captions may share one label: Label84 has four rows, of which
  // one is its design caption.
  const char* label;
  // Borrowed from a caption object of static lifetime, never freed here. A caption built in a
  // plain local variable would leave this pointer dangling once Captions returns.
  const char* built;
  // The lines in the order they are joined in the caption. Cells are read across all of them as
  // one sequence, so swapping two lines changes the expected order.
  std::vector<Line> lines;
  // Compared byte for byte with the built caption, so the number of blanks, the full-width signs
  // and a trailing blank all count. The design and neutral forms of Label84 differ only in the
  // blank at the end.
  const char* always;
  // True asks for the control table's text to equal the caption too. A label has one text in that
  // table, so its other forms carry false: Label11 is designed with the cover form and switches to
  // the one with -7.
  bool design;  // the label's design caption (otherwise a form a step switches to)
};

// clang-format off
const std::vector<Caption>& Captions() {
  // The right side's checks draw the caption built from the left side's line.
  static constexpr auto kRightDesign = formula::Caption<sf::kTorsionRatioRight, sf::kTorsionUnjudged>();
  // Static, like the design form above it, because the rows below keep only the c_str() pointer
  // and are read long after this call has ended.
  static constexpr auto kRightOk = formula::Caption<sf::kTorsionRatioRight, sf::kTorsionHolds>();
  // Built on the first call and shared by the tests that walk it. Near twins among the rows are
  // deliberate: the stirrup caption has "cm" on the strip sheet and "㎝" on the mat sheet, and the
  // mat's Label49 without covers takes kBeamMidMomentBesideShortArm because that form has one
  // blank fewer before Nm. Copying a row from one sheet to the other therefore needs its text
  // checked character by character.
  static const std::vector<Caption> captions = {
      {Sheet::Strip, "Label3", sf::kContactPressureCaption.c_str(), {sf::kContactPressure},
       "接地圧σe=          /(          ×          )=           kN/㎡", true},
      {Sheet::Strip, "Label4", sf::kEffectiveBearingCaption.c_str(), {sf::kEffectiveBearing},
       "有効地耐力fe'=          -20×          =            kN/㎡        σe→", true},
      {Sheet::Strip, "Label8", sf::kFootingMomentOrdinaryCaption.c_str(), {sf::kFootingMomentOrdinary},
       "M={(          -         ) /2}　×          /2×1000=           Nm", true},
      {Sheet::Strip, "Label8", sf::kFootingMomentEccentricCaption.c_str(), {sf::kFootingMomentEccentric},
       "M= (          -         ) 　 ×            /2×1000=           Nm", false},
      {Sheet::Strip, "Label11", sf::kFootingLeverArmWithCoverCaption.c_str(), {sf::kFootingLeverArmWithCover},
       "j=7/8×(          -          -          /2)=           cm", true},
      {Sheet::Strip, "Label11", sf::kFootingLeverArmWithoutCoverCaption.c_str(), {sf::kFootingLeverArmWithoutCover},
       "j=7/8×(           -7 )=           cm", false},
      {Sheet::Strip, "Label12", sf::kFootingAllowableMomentCaption.c_str(), {sf::kFootingAllowableMoment},
       "Ma=          ×          ×          /100=            Nm         M→", true},
      {Sheet::Strip, "Label25", sf::kBeamStirrupsCaption.c_str(), {sf::kBeamStirrups},
       "@          cm     pw=                   0.002→", true},
      {Sheet::Strip, "Label16", sf::kBeamMidMomentWithCoversCaption.c_str(),
       {sf::kBeamMidMoment, sf::kBeamMomentToLeverArm, sf::kBeamTopLeverArmWithCovers},
       "M中=1/8 ×           ×         ×           =            Nm   ju=7/8×(        -        -        /2)=           cm", true},
      {Sheet::Strip, "Label16", sf::kBeamMidMomentWithoutCoversCaption.c_str(),
       {sf::kBeamMidMoment, sf::kBeamMomentToLeverArm, sf::kBeamTopLeverArmWithoutCovers},
       "M中=1/8 ×           ×         ×           =            Nm   ju=7/8×(         - 7 )=           cm", false},
      {Sheet::Strip, "Label17", sf::kBeamEndMomentCaption.c_str(), {sf::kBeamEndMoment},
       "M端=1/12×           ×         ×           =            Nm", true},
      {Sheet::Strip, "Label78", sf::kBeamBottomLeverArmWithCoversCaption.c_str(), {sf::kBeamBottomLeverArmWithCovers},
       "jd=7/8×(        -        -        /2)=           cm", true},
      {Sheet::Strip, "Label78", sf::kBeamBottomLeverArmWithoutCoversCaption.c_str(), {sf::kBeamBottomLeverArmWithoutCovers},
       "jd=7/8×(         - 7 )=           cm", false},
      {Sheet::Strip, "Label22", sf::kBeamMidAllowableMomentCaption.c_str(), {sf::kBeamMidAllowableMoment},
       "Ma中=          ×            ×          /100=            Nm          M中→", true},
      {Sheet::Strip, "Label23", sf::kBeamEndAllowableMomentCaption.c_str(), {sf::kBeamEndAllowableMoment},
       "Ma端=          ×            ×          /100=            Nm          M端→", true},
      {Sheet::Strip, "Label18", sf::kBeamShearCaption.c_str(), {sf::kBeamShear},
       "Q=1/2×          ×          ×          =            N ", true},
      {Sheet::Strip, "Label21", sf::kBeamAllowableShearCaption.c_str(), {sf::kBeamAllowableShear},
       "Qa=         ×           ×(           +          )=              N         Q→", true},

      {Sheet::Strip, "Label84", sf::kTorsionCheckDesignCaption.c_str(), {sf::kTorsionRatioLeft, sf::kTorsionUnjudged},
       "(          /          ) + (          /          ) ", true},
      {Sheet::Strip, "Label94", kRightDesign.c_str(), {sf::kTorsionRatioRight, sf::kTorsionUnjudged},
       "(          /          ) + (          /          ) ", true},
      {Sheet::Strip, "Label84", sf::kTorsionCheckNeutralCaption.c_str(), {sf::kTorsionRatioLeft},
       "(          /          ) + (          /          )", false},
      {Sheet::Strip, "Label84", sf::kTorsionCheckOkCaption.c_str(), {sf::kTorsionRatioLeft, sf::kTorsionHolds},
       "(          /          ) + (          /          ) ≦1 → OK", false},
      {Sheet::Strip, "Label94", kRightOk.c_str(), {sf::kTorsionRatioRight, sf::kTorsionHolds},
       "(          /          ) + (          /          ) ≦1 → OK", false},
      {Sheet::Strip, "Label84", sf::kTorsionCheckNgCaption.c_str(), {sf::kTorsionRatioLeft, sf::kTorsionFails},
       "(          /          ) + (          /          ) ＞1 → NG", false},
      {Sheet::Strip, "Label89", sf::kTorsionSumOkCaption.c_str(), {sf::kTorsionSumOfBoth, sf::kTorsionSumHolds},
       "+            =           ≦           → OK", false},
      {Sheet::Strip, "Label89", sf::kTorsionSumNgCaption.c_str(), {sf::kTorsionSumOfBoth, sf::kTorsionSumFails},
       "+            =           ＞           → NG", false},

      {Sheet::Mat, "Label27", mf::kContactPressureCaption.c_str(), {mf::kContactPressure},
       "接地圧σe=          /(          ×          )=           kN/㎡", true},
      {Sheet::Mat, "Label28", mf::kEffectiveBearingCaption.c_str(), {mf::kEffectiveBearing},
       "有効地耐力fe'=          -24×          =            kN/㎡        σe →", true},
      {Sheet::Mat, "Label41", mf::kSlabLeverArmWithoutCoversCaption.c_str(), {mf::kSlabLeverArmWithoutCovers},
       "j=7/8×(           -7 )=           cm", false},
      {Sheet::Mat, "Label37", mf::kSlabPressureShareCaption.c_str(), {mf::kSlabPressureShare},
       "σex=            /(            +            )×           ×1000=            N/㎡", true},
      {Sheet::Mat, "~m30", mf::kSlabLxMomentsFixedCaption.c_str(), {mf::kSlabLxMomentsFixed},
       "Lx方向：両端M1=            ×           /12=            Nm     中央M2=            ×           /18=            Nm", true},
      {Sheet::Mat, "~m33", mf::kSlabLyMomentsFixedCaption.c_str(), {mf::kSlabLyMomentsFixed},
       "Ly方向：両端M1=            ×           /24=            Nm     中央M2=            ×           /36=            Nm", true},
      {Sheet::Mat, "~m40", mf::kSlabLxMomentsOneEdgePinnedCaption.c_str(), {mf::kSlabLxMomentsOneEdgePinned},
       "Lx方向：端部M1=            ×           / 9=            Nm     中央M2=            ×           /18=            Nm", true},
      {Sheet::Mat, "~m43", mf::kSlabLyEndMomentOneEdgePinnedCaption.c_str(), {mf::kSlabLyEndMomentOneEdgePinned},
       "Ly方向：両端M1=            ×           /14=", true},
      {Sheet::Mat, "~m45", mf::kSlabLyMidMomentOneEdgePinnedCaption.c_str(), {mf::kSlabLyMidMomentOneEdgePinned},
       "Nm     中央M2=            ×           /36=            Nm", true},
      {Sheet::Mat, "~m50", mf::kSlabLxMomentsTwoEdgesPinnedCaption.c_str(), {mf::kSlabLxMomentsTwoEdgesPinned},
       "Lx方向：端部M1=            ×           / 8=            Nm     中央M2=            ×           /18=            Nm", true},
      {Sheet::Mat, "~m53", mf::kSlabLyEndMomentTwoEdgesPinnedCaption.c_str(), {mf::kSlabLyEndMomentTwoEdgesPinned},
       "Ly方向：端部M1=            ×           /12=", true},
      {Sheet::Mat, "~m55", mf::kSlabLyMidMomentTwoEdgesPinnedCaption.c_str(), {mf::kSlabLyMidMomentTwoEdgesPinned},
       "Nm     中央M2=            ×           /36=            Nm", true},
      {Sheet::Mat, "~m60", mf::kSlabLxMomentsAllPinnedCaption.c_str(), {mf::kSlabLxMomentsAllPinned},
       "Lx方向：端部M1=0 Nm     中央M2=             ×           / 8=             Nm", true},
      {Sheet::Mat, "~m62", mf::kSlabLyMomentsAllPinnedCaption.c_str(), {mf::kSlabLyMomentsAllPinned},
       "Ly方向：端部M1=0 Nm     中央M2=             ×           /27=             Nm", true},
      {Sheet::Mat, "Label35", mf::kSlabLxEndAllowableMomentCaption.c_str(), {mf::kSlabLxEndAllowableMoment},
       "Lx方向：Ma1=          ×          ×          /100=            Nm        端部M1→", true},
      {Sheet::Mat, "Label46", mf::kSlabLxMidAllowableMomentCaption.c_str(), {mf::kSlabLxMidAllowableMoment},
       "Ma2=          ×          ×          /100=            Nm        中央M2→", true},
      {Sheet::Mat, "Label45", mf::kSlabLyEndAllowableMomentCaption.c_str(), {mf::kSlabLyEndAllowableMoment},
       "Ly方向：Ma1=          ×          ×          /100=            Nm    　　端部M1→", true},
      {Sheet::Mat, "Label47", mf::kSlabLyMidAllowableMomentCaption.c_str(), {mf::kSlabLyMidAllowableMoment},
       "Ma2=          ×          ×          /100=            Nm        中央M2→", true},
      {Sheet::Mat, "Label60", mf::kBeamStirrupsCaption.c_str(), {mf::kBeamStirrups},
       "@          ㎝     pw=                   0.002→", true},
      {Sheet::Mat, "Label49", mf::kBeamMidMomentWithCoversCaption.c_str(),
       {mf::kBeamMidMoment, mf::kBeamMomentToLeverArm, mf::kBeamTopLeverArmWithCovers},
       "M中=1/8 ×           ×         ×           =              Nm  ju=7/8×(        -        -        /2)=           cm", true},
      {Sheet::Mat, "Label49", mf::kBeamMidMomentWithoutCoversCaption.c_str(),
       {mf::kBeamMidMomentBesideShortArm, mf::kBeamMomentToLeverArm, mf::kBeamTopLeverArmWithoutCovers},
       "M中=1/8 ×           ×         ×           =             Nm  ju=7/8×(         - 7 )=           cm", false},
      {Sheet::Mat, "Label50", mf::kBeamEndMomentCaption.c_str(), {mf::kBeamEndMoment},
       "M端=1/12×           ×         ×           =             Nm", true},
      {Sheet::Mat, "Label77", mf::kBeamBottomLeverArmWithCoversCaption.c_str(), {mf::kBeamBottomLeverArmWithCovers},
       "jd=7/8×(        -        -        /2)=           cm", true},
      {Sheet::Mat, "Label77", mf::kBeamBottomLeverArmWithoutCoversCaption.c_str(), {mf::kBeamBottomLeverArmWithoutCovers},
       "jd=7/8×(         - 7 )=           cm", false},
      {Sheet::Mat, "Label54", mf::kBeamMidAllowableMomentCaption.c_str(), {mf::kBeamMidAllowableMoment},
       "Ma中=          ×           ×           /100=             Nm         M中→", true},
      {Sheet::Mat, "Label55", mf::kBeamEndAllowableMomentCaption.c_str(), {mf::kBeamEndAllowableMoment},
       "Ma端=          ×           ×           /100=             Nm         M端→", true},
      {Sheet::Mat, "Label51", mf::kBeamShearCaption.c_str(), {mf::kBeamShear},
       "Q=1/2×          ×          ×          =             N ", true},
      {Sheet::Mat, "Label56", mf::kBeamAllowableShearCaption.c_str(), {mf::kBeamAllowableShear},
       "Qa=          ×           ×(          +          )=             N          Q→", true},
  };
  // The reference stays good until the program ends, so the tests may keep pointers and references
  // into the rows.
  return captions;
}
// clang-format on

TEST(FormulaCaptions, AreTheCaptionsTheSheetsHaveAlwaysDrawn) {
  for (const Caption& c : Captions()) {
    // A mismatch is recorded and the loop goes on, so one run reports each caption that has
    // changed, not just the first.
    EXPECT_STREQ(c.built, c.always) << c.label;
    const ControlSpec* spec = Spec(c.sheet, c.label);
    // Stops the whole test at an unknown label, because the next check reads through spec. Rows
    // after it are then not compared.
    ASSERT_NE(spec, nullptr) << c.label;
    if (c.design) {
      EXPECT_STREQ(spec->text, c.always) << c.label << " in the control table";
    }
  }
}

// Ties the texts held in the sheets' own constants to the captions built from the formulas. The
// test above pins those built captions to their written-out text, so the two together fix what a
// switched label shows. A new switched text needs a line here as well as a row in Captions.
TEST(FormulaCaptions, TheSwitchedCaptionsAreTheFormulaCaptions) {
  EXPECT_STREQ(strip_text::kFootingLeverArmWithoutCover,
               sf::kFootingLeverArmWithoutCoverCaption.c_str());
  EXPECT_STREQ(strip_text::kBeamMidMomentWithoutCovers,
               sf::kBeamMidMomentWithoutCoversCaption.c_str());
  EXPECT_STREQ(strip_text::kBeamBottomLeverArmWithoutCovers,
               sf::kBeamBottomLeverArmWithoutCoversCaption.c_str());
  EXPECT_STREQ(kStripEccentric.footingMomentCaption, sf::kFootingMomentEccentricCaption.c_str());
  EXPECT_STREQ(kMatSlabShort.caption, mf::kSlabLeverArmWithoutCoversCaption.c_str());
  EXPECT_STREQ(mat_text::kBeamMidMomentWithoutCovers,
               mf::kBeamMidMomentWithoutCoversCaption.c_str());
  EXPECT_STREQ(mat_text::kBeamBottomLeverArmWithoutCovers,
               mf::kBeamBottomLeverArmWithoutCoversCaption.c_str());
}

// The blanks of each cell are a gap of its own (four blanks or more, no blank of a
// literal beside it), and the cells come in the order of the label's gap list.
TEST(FormulaCaptions, EachCellIsAGapOfTheLabelInItsOrder) {
  for (const Caption& c : Captions()) {
    // All lines of a caption are flattened into one sequence, so that the last piece of one line
    // and the first of the next count as neighbours, as they do on the sheet. The pointers are
    // used after the loop's copy of the Line is gone, which relies on Line being a view of pieces
    // stored elsewhere and not their owner.
    std::vector<const Piece*> pieces;
    for (Line l : c.lines)
      for (const Piece& p : l) pieces.push_back(&p);
    std::vector<std::string> gapCells;
    for (size_t i = 0; i < pieces.size(); ++i) {
      const Piece& p = *pieces[i];
      // Literals are looked at only as neighbours of a cell. A cell with no blanks takes up no gap
      // of its own, so it is left out of the order check too.
      if (p.kind != Piece::Kind::Cell || p.blanks <= 0) continue;
      EXPECT_GE(p.blanks, 4) << c.label << " " << p.name << ": too few blanks for a gap";
      // Tells whether a text ends (end true) or begins (end false) with an ASCII blank. The length
      // test comes first because n - 1 would wrap around for an empty text. A full-width space
      // does not count, as its bytes differ from ' '.
      auto blankAt = [](const char* s, bool end) {
        const size_t n = std::strlen(s);
        return n > 0 && s[end ? n - 1 : 0] == ' ';
      };
      // A blank at the end of the literal would run into the cell's own: one such blank before a
      // cell of 10 makes a gap of 11 on the label, and the cell's count would no longer describe
      // it. The index test guards the first piece, which has nothing before it.
      if (i > 0 && pieces[i - 1]->kind == Piece::Kind::Literal) {
        EXPECT_FALSE(blankAt(pieces[i - 1]->caption, true)) << c.label << " before " << p.name;
      }
      // The same rule on the other side; here the index test guards the last piece.
      if (i + 1 < pieces.size() && pieces[i + 1]->kind == Piece::Kind::Literal) {
        EXPECT_FALSE(blankAt(pieces[i + 1]->caption, false)) << c.label << " after " << p.name;
      }
      // The name recorded is what shownInGap gives, not p.name, since this is what gets matched
      // with the members of the label's list.
      gapCells.push_back(p.shownInGap());
    }
    // The label's list, without the "@k" of an explicit gap.
    std::vector<std::string> members;
    // The list is a run of names parted by blanks, each with an optional "@k" suffix. It is copied
    // into a string so that it can be cut up.
    std::string extra = Spec(c.sheet, c.label)->extra;
    for (size_t at = 0; at < extra.size();) {
      // For the last word find gives npos, and the min turns that into the end of the text. With
      // "A B@2" the first pass takes "A" and moves to 2; the second takes "B@2", keeps "B", and
      // moves to 6, past the end, so the loop stops.
      const size_t end = std::min(extra.find(' ', at), extra.size());
      std::string w = extra.substr(at, end - at);
      // Two blanks in a row give an empty word, which is dropped. Without an '@' the inner find
      // returns npos and substr keeps the whole word.
      if (!w.empty()) members.push_back(w.substr(0, w.find('@')));
      at = end + 1;
    }
    // Walks the label's list once and moves k on at each match, so the gap cells must appear in
    // list order but other members may stand between them. With a list A B C, the cells A C reach
    // k = 2 and pass; the cells C A match C only, stop at k = 1 and fail.
    size_t k = 0;
    for (const std::string& m : members)
      if (k < gapCells.size() && m == gapCells[k]) ++k;
    EXPECT_EQ(k, gapCells.size()) << c.label << ": the cells are not in the order of its gaps";
  }
}

// The cells a line reads, in order, as the marker texts the test gives them.
std::vector<std::string> Markers(const std::vector<Line>& lines) {
  // Only cells whose name begins with "Panel" are taken; other cells and the literals are passed
  // over. A cell Panel240 gives "<Panel240>", and a cell read twice gives two entries, so repeats
  // are part of the comparison.
  std::vector<std::string> out;
  for (Line l : lines)
    for (const Piece& p : l)
      if (p.kind == Piece::Kind::Cell && std::strncmp(p.name, "Panel", 5) == 0)
        out.push_back("<" + std::string(p.name) + ">");
  return out;
}

// The markers a text shows, in order.
std::vector<std::string> MarkersIn(const std::string& text) {
  std::vector<std::string> out;
  // Each search starts one character after the last '<', so "<Panel1>/<Panel2>" gives both markers
  // in reading order.
  for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    const size_t end = text.find('>', at);
    // A '<' with no '>' after it ends the scan, and the markers found so far are returned.
    if (end == std::string::npos) break;
    // The + 1 keeps the closing bracket, so that the entry can be compared directly with those
    // from Markers.
    out.push_back(text.substr(at, end - at + 1));
  }
  return out;
}

// True when part stands in all as one unbroken run. In A B C D, the part B C is found but B D is
// not, so a foreign cell between two expected ones makes the check fail.
bool Contains(const std::vector<std::string>& all, const std::vector<std::string>& part) {
  if (part.empty()) return true;
  // Written as a sum because sizes are unsigned: all.size() - part.size() would wrap when part is
  // the longer. With 5 and 2 entries, i runs from 0 to 3.
  for (size_t i = 0; i + part.size() <= all.size(); ++i)
    if (std::equal(part.begin(), part.end(), all.begin() + static_cast<long>(i))) return true;
  return false;
}

// A line the listing and the report both write: the listing as a line of its
// own, the report within the parameter `param`.
struct Written {
  // One listing line must show exactly the cells of these lines, joined in this order.
  std::vector<Line> listing;
  const char* param;
  // May name more than the listing does: n14 holds the moment and the lever arm together, while
  // the listing has a line for the lever arm alone. mark fills cells from this list, so it must
  // cover the listing's cells too.
  std::vector<Line> report;
};

// Puts each cell's own name into the model as its text, lets the listing and the report write from
// that model, and reads the names back out of both. The order is to set the options, mark, build
// the report, then compare. Each test gets a fresh fixture, so options and markers do not pass
// from one test to another.
class FormulaUses : public ::testing::Test {
 protected:
  // FormCreate runs before a test touches the model, so the tests start from the state it leaves
  // and change only what they need.
  FormulaUses() : form(std::make_unique<Form>(desk, desk)) { form->FormCreate(); }
  Model& m() { return form->model; }

  // Every cell a line reads shows its own name as a marker.
  void mark(const std::vector<Written>& lines) {
    // Strips the brackets to get the control's name: "<Panel240>" has 10 characters, and substr(1,
    // 8) leaves Panel240. The text set keeps its brackets.
    for (const Written& w : lines)
      for (const std::string& k : Markers(w.report)) m()[k.substr(1, k.size() - 2)].setText(k);
  }

  // The two outputs are held to different rules: a listing line must match in full, while the
  // report parameter need only contain the run. Markers must already be in the model when both are
  // built, or neither text will show them.
  void expectInStep(const std::vector<Written>& lines, const std::vector<std::string>& listing,
                    const report::Parameters& params) {
    for (const Written& w : lines) {
      const std::vector<std::string> cells = Markers(w.listing);
      bool found = false;
      // Any line of the listing may match, so the order of the lines among themselves is not
      // checked. An entry should read at least one Panel cell, since an empty list would equal any
      // line without markers.
      for (const std::string& l : listing) found = found || MarkersIn(l) == cells;
      EXPECT_TRUE(found) << "no listing line shows " << cells.front();
      const std::string* p = report::FindParam(params, w.param);
      // Leaves this helper only, not the calling test: the remaining entries of this list are
      // skipped, and the test continues after the call.
      ASSERT_NE(p, nullptr) << w.param;
      EXPECT_TRUE(Contains(MarkersIn(*p), Markers(w.report))) << w.param << ": " << *p;
    }
  }

  // Declared before form because the constructor hands it to Form: members are built in order of
  // declaration and destroyed in reverse, so the desk exists before the form and outlasts it.
  Desk desk;
  std::unique_ptr<Form> form;
};

TEST_F(FormulaUses, StripListingAndReportWriteTheCellsOfTheCaption) {
  // Lines expected whatever the options are; they are checked again in both runs below.
  const std::vector<Written> always = {
      {{sf::kContactPressure}, "n4", {sf::kContactPressure}},
      {{sf::kEffectiveBearing}, "n5", {sf::kEffectiveBearing}},
      {{sf::kFootingAllowableMoment}, "n9", {sf::kFootingAllowableMoment}},
      {{sf::kBeamMidMoment}, "n14", {sf::kBeamMidMoment}},
      {{sf::kBeamEndMoment}, "n15", {sf::kBeamEndMoment}},
      {{sf::kBeamMidAllowableMoment}, "n16", {sf::kBeamMidAllowableMoment}},
      {{sf::kBeamEndAllowableMoment}, "n17", {sf::kBeamEndAllowableMoment}},
      {{sf::kBeamAlphaFs}, "n18", {sf::kBeamAlphaFs}},
      {{sf::kBeamShear}, "n20", {sf::kBeamShear}},
      {{sf::kBeamAllowableShear}, "n21", {sf::kBeamAllowableShear}},
  };
  // Expected in the state FormCreate leaves, as the first run sets no options.
  const std::vector<Written> withCovers = {
      {{sf::kFootingMomentOrdinary}, "n7", {sf::kFootingMomentOrdinary}},
      {{sf::kFootingLeverArmWithCover}, "n8", {sf::kFootingLeverArmWithCover}},
      {{sf::kBeamTopLeverArmWithCovers},
       "n14",
       {sf::kBeamMidMoment, sf::kBeamTopLeverArmWithCovers}},
      {{sf::kBeamBottomLeverArmWithCovers},
       "n15",
       {sf::kBeamEndMoment, sf::kBeamBottomLeverArmWithCovers}},
  };
  // Also holds the eccentric and stirrup lines, because the second run switches those on together
  // with emptying the covers. n7 and n8 take the other form of the same parameter.
  const std::vector<Written> withoutCovers = {
      {{sf::kFootingMomentEccentric}, "n7", {sf::kFootingMomentEccentric}},
      {{sf::kFootingLeverArmWithoutCover}, "n8", {sf::kFootingLeverArmWithoutCover}},
      {{sf::kBeamTopLeverArmWithoutCovers},
       "n14",
       {sf::kBeamMidMoment, sf::kBeamTopLeverArmWithoutCovers}},
      {{sf::kBeamBottomLeverArmWithoutCovers},
       "n15",
       {sf::kBeamEndMoment, sf::kBeamBottomLeverArmWithoutCovers}},
      {{sf::kBeamStirrupShare}, "n19", {sf::kBeamStirrupShare}},
      {{sf::kBeamStirrups}, "n12", {sf::kBeamStirrups}},
  };
  // Marks the cells first, so that the report and both listings are written from the same model.
  // Each run opens a project of its own, so parameters from the first run cannot satisfy the
  // second.
  auto run = [&](const std::vector<Written>& lines) {
    mark(always);
    mark(lines);
    report::ReportProject p;
    p.Open();
    report::StripBranch(m(), p);
    expectInStep(always, BuildStripListing(m(), ListingForm::Saving), p.params());
    expectInStep(lines, BuildStripListing(m(), ListingForm::Saving), p.params());
  };
  // Must come first: the lines after it empty the covers and set options, and nothing puts them
  // back.
  run(withCovers);
  // Without covers, eccentric, with stirrups.
  for (const char* cover : {"Edit7", "Edit14", "Edit16"}) m()[cover].setText("");
  // Goes together with eccentricMode below; the torsion test sets the same pair.
  m()["CheckBox5"].setChecked(true);
  m().eccentricMode = "1";
  m()["CheckBox1"].setChecked(true);
  run(withoutCovers);
}

TEST_F(FormulaUses, MatListingAndReportWriteTheCellsOfTheCaption) {
  const std::vector<Written> always = {
      {{mf::kContactPressure}, "b4", {mf::kContactPressure}},
      {{mf::kEffectiveBearing}, "b5", {mf::kEffectiveBearing}},
      {{mf::kSlabPressureShare}, "b9", {mf::kSlabPressureShare}},
      {{mf::kSlabLxEndAllowableMoment}, "b14", {mf::kSlabLxEndAllowableMoment}},
      {{mf::kSlabLxMidAllowableMoment}, "b15", {mf::kSlabLxMidAllowableMoment}},
      {{mf::kSlabLyEndAllowableMoment}, "b16", {mf::kSlabLyEndAllowableMoment}},
      {{mf::kSlabLyMidAllowableMoment}, "b17", {mf::kSlabLyMidAllowableMoment}},
      {{mf::kBeamMidMoment}, "b23", {mf::kBeamMidMoment}},
      {{mf::kBeamEndMoment}, "b24", {mf::kBeamEndMoment}},
      {{mf::kBeamMidAllowableMoment}, "b25", {mf::kBeamMidAllowableMoment}},
      {{mf::kBeamEndAllowableMoment}, "b26", {mf::kBeamEndAllowableMoment}},
      {{mf::kBeamAlphaFs}, "b27", {mf::kBeamAlphaFs}},
      {{mf::kBeamShear}, "b29", {mf::kBeamShear}},
      {{mf::kBeamAllowableShear}, "b30", {mf::kBeamAllowableShear}},
  };
  // No entry for b10 here: the forms it takes depend on the mesh and are checked in the slab lever
  // arm test.
  const std::vector<Written> withCovers = {
      {{mf::kBeamTopLeverArmWithCovers},
       "b23",
       {mf::kBeamMidMoment, mf::kBeamTopLeverArmWithCovers}},
      {{mf::kBeamBottomLeverArmWithCovers},
       "b24",
       {mf::kBeamEndMoment, mf::kBeamBottomLeverArmWithCovers}},
  };
  const std::vector<Written> withoutCovers = {
      {{mf::kSlabLeverArmWithoutCovers}, "b10", {mf::kSlabLeverArmWithoutCovers}},
      {{mf::kBeamTopLeverArmWithoutCovers},
       "b23",
       {mf::kBeamMidMoment, mf::kBeamTopLeverArmWithoutCovers}},
      {{mf::kBeamBottomLeverArmWithoutCovers},
       "b24",
       {mf::kBeamEndMoment, mf::kBeamBottomLeverArmWithoutCovers}},
      {{mf::kBeamStirrupShare}, "b28", {mf::kBeamStirrupShare}},
      {{mf::kBeamStirrups}, "b21", {mf::kBeamStirrups}},
  };
  auto run = [&](const std::vector<Written>& lines) {
    mark(always);
    mark(lines);
    report::ReportProject p;
    p.Open();
    report::MatBranch(m(), p);
    expectInStep(always, BuildMatListing(m()), p.params());
    expectInStep(lines, BuildMatListing(m()), p.params());
  };
  run(withCovers);
  for (const char* cover : {"Edit24", "Edit27", "Edit37", "Edit38"}) m()[cover].setText("");
  // The stirrup entries b28 and b21 are expected only in the run after this.
  m()["CheckBox2"].setChecked(true);
  run(withoutCovers);
}

// The lines only the listing and the report write: the same cells in both.
TEST_F(FormulaUses, TorsionLinesOfTheListingAndTheReportInStep) {
  // The last entry joins two lines, so the listing must show the cells of the sum and of its
  // verdict in a single line.
  const std::vector<Written> both = {
      {{sf::kTorsionMomentLeft}, "n32", {sf::kTorsionMomentLeft}},
      {{sf::kTorsionMomentRight}, "n33", {sf::kTorsionMomentRight}},
      {{sf::kTorsionAllowable}, "n34", {sf::kTorsionAllowable}},
      {{sf::kTorsionShearLeft}, "n35", {sf::kTorsionShearLeft}},
      {{sf::kTorsionShearRight}, "n36", {sf::kTorsionShearRight}},
      {{sf::kTorsionRatioLeft}, "n38", {sf::kTorsionRatioLeft}},
      {{sf::kTorsionRatioRight}, "n39", {sf::kTorsionRatioRight}},
      {{sf::kTorsionSumOfBoth, sf::kTorsionSumHolds},
       "n41",
       {sf::kTorsionSumOfBoth, sf::kTorsionSumHolds}},
  };
  mark(both);
  m()["Panel240"].setText("<Panel240>");
  m()["CheckBox5"].setChecked(true);
  m().eccentricMode = "1";
  for (const char* span : {"StripLeftSpan", "StripLeftClear", "StripRightSpan", "StripRightClear"})
    m().memory[span] = 1;
  report::ReportProject p;
  p.Open();
  report::StripBranch(m(), p);
  // The torsion lines are looked for in the View form of the listing, whereas the strip test above
  // reads the Saving form.
  expectInStep(both, BuildStripListing(m(), ListingForm::View), p.params());
}

TEST_F(FormulaUses, SlabLeverArmsOfTheListingAndTheReportInStep) {
  const std::vector<Written> doubleMesh = {
      {{mf::kSlabLeverArmsDouble}, "b10", {mf::kSlabLeverArmsDouble}},
      {{mf::kSlabPrimeLeverArmsDouble}, "b11", {mf::kSlabPrimeLeverArmsDouble}},
  };
  const std::vector<Written> singleMesh = {
      {{mf::kSlabLeverArmsSingle}, "b10", {mf::kSlabLeverArmsSingle}},
      {{mf::kSlabPrimeLeverArmsSingle}, "b11", {mf::kSlabPrimeLeverArmsSingle}},
  };
  // Both states are set outright, so the test does not depend on how the box starts. The
  // parameters b10 and b11 are the same each time; only the lines expected in them change.
  for (bool single : {false, true}) {
    const auto& lines = single ? singleMesh : doubleMesh;
    m()["CheckBox3"].setChecked(single);
    mark(lines);
    report::ReportProject p;
    p.Open();
    report::MatBranch(m(), p);
    expectInStep(lines, BuildMatListing(m()), p.params());
  }
}

// Goes through the four choices of ComboBox6, with b12 for the Lx line and b13 for the Ly line
// each time. For items 1 and 2 the sheet splits the Ly moments over two labels, but the listing
// and the report write them as one text, hence two lines in one entry. For item 3 the end moments
// are a fixed 0 in the caption.
TEST_F(FormulaUses, SlabMomentsOfEachSupportConditionInStep) {
  struct Case {
    int item;
    std::vector<Written> lines;
  } cases[] = {
      {0,
       {{{mf::kSlabLxMomentsFixed}, "b12", {mf::kSlabLxMomentsFixed}},
        {{mf::kSlabLyMomentsFixed}, "b13", {mf::kSlabLyMomentsFixed}}}},
      {1,
       {{{mf::kSlabLxMomentsOneEdgePinned}, "b12", {mf::kSlabLxMomentsOneEdgePinned}},
        {{mf::kSlabLyEndMomentOneEdgePinned, mf::kSlabLyMidMomentOneEdgePinned},
         "b13",
         {mf::kSlabLyEndMomentOneEdgePinned, mf::kSlabLyMidMomentOneEdgePinned}}}},
      {2,
       {{{mf::kSlabLxMomentsTwoEdgesPinned}, "b12", {mf::kSlabLxMomentsTwoEdgesPinned}},
        {{mf::kSlabLyEndMomentTwoEdgesPinned, mf::kSlabLyMidMomentTwoEdgesPinned},
         "b13",
         {mf::kSlabLyEndMomentTwoEdgesPinned, mf::kSlabLyMidMomentTwoEdgesPinned}}}},
      {3,
       {{{mf::kSlabLxMomentsAllPinned}, "b12", {mf::kSlabLxMomentsAllPinned}},
        {{mf::kSlabLyMomentsAllPinned}, "b13", {mf::kSlabLyMomentsAllPinned}}}},
  };
  for (const Case& c : cases) {
    // Adds the item to each failure message; the checks sit in a shared helper, whose own position
    // would not tell which case failed.
    SCOPED_TRACE(c.item);
    // Set anew in each pass and before the writers run, so the cases do not depend on their order.
    m()["ComboBox6"].setIndex(c.item);
    mark(c.lines);
    report::ReportProject p;
    p.Open();
    report::MatBranch(m(), p);
    expectInStep(c.lines, BuildMatListing(m()), p.params());
  }
}

}  // namespace
}  // namespace fundolo::test
