#include "files/mat_file.h"

#include "mat/mat_names.h"
#include "mat/mat_sheet.h"
#include "sheet/window.h"
#include "strip/strip_names.h"

namespace fundolo {

namespace {
using K = LineKind;
using A = AfterLine;
}  // namespace

// Line by line; the comment is the line number and what the sheet shows there.
const FileLine kMatFile[] = {
    {"Edit41", K::Text},                       // 1 title
    {"Edit21", K::Text},                       // 2 ① Lx
    {"Edit22", K::Text},                       // 3 ① Ly
    {"Edit25", K::Text},                       // 4 ① d
    {"Edit26", K::Text},                       // 5 ① Df
    {"CheckBox3", K::Check},                   // 6 ① single mesh
    {"Edit20", K::Text},                       // 7 ① W
    {"Edit23", K::Text},                       // 8 ① qa
    {"Edit24", K::Text},                       // 9 ① su
    {"Edit27", K::Text, A::SlabCover},         // 10 ① sd
    {"Panel75", K::Text},                      // 11 ① W
    {"Panel76", K::Text},                      // 12 ① Lx
    {"Panel77", K::Text},                      // 13 ① Ly
    {"Panel78", K::Text},                      // 14 ① σe
    {"Panel79", K::Text},                      // 15 ① qa
    {"Panel80", K::Text},                      // 16 ① d
    {"Panel81", K::Text},                      // 17 ① fe'
    {"Panel82", K::Text},                      // 18 ① relation
    {"Panel83", K::Text},                      // 19 ① verdict
    {"ComboBox6", K::Index, A::SupportPanel},  // 20 ② support condition
    {"Edit29", K::Text},                       // 21 ② ft
    {"ComboBox5", K::Index},                   // 22 ② bars Lx top, au
    {"Edit28", K::Text},                       // 23 @
    {"Panel87", K::Text},                      // 24 au
    {"ComboBox11", K::Index},                  // 25 ② bars Ly top, au'
    {"Edit31", K::Text},                       // 26 @
    {"Panel213", K::Text},                     // 27 au'
    {"ComboBox7", K::Index},                   // 28 ② bars Lx bottom, ad
    {"Edit30", K::Text},                       // 29 @
    {"Panel104", K::Text},                     // 30 ad
    {"ComboBox12", K::Index},                  // 31 ② bars Ly bottom, ad'
    {"Edit42", K::Text},                       // 32 @
    {"Panel217", K::Text},                     // 33 ad'
    {"Panel105", K::Text},                     // 34 ② σex: Ly
    {"Panel106", K::Text},                     // 35 Lx
    {"Panel107", K::Text},                     // 36 Ly
    {"Panel108", K::Text},                     // 37 σe
    {"Panel109", K::Text},                     // 38 σex
    {"Panel110", K::Text},                     // 39 ② lever arms: du
    {"Panel112", K::Text},                     // 40 ju
    {"Panel113", K::Text},                     // 41 dd
    {"Panel115", K::Text},                     // 42 jd
    {"Panel111", K::Text},                     // 43 du'
    {"Panel226", K::Text},                     // 44 ju'
    {"Panel114", K::Text},                     // 45 dd'
    {"Panel227", K::Text},                     // 46 jd'
    {"Panel88", K::Text},                      // 47 ② Panel86 (condition 0)
    {"Panel89", K::Text},                      // 48
    {"Panel101", K::Text},                     // 49
    {"Panel90", K::Text},                      // 50
    {"Panel92", K::Text},                      // 51
    {"Panel99", K::Text},                      // 52
    {"Panel93", K::Text},                      // 53
    {"Panel94", K::Text},                      // 54
    {"Panel95", K::Text},                      // 55
    {"Panel96", K::Text},                      // 56
    {"Panel97", K::Text},                      // 57
    {"Panel116", K::Text},                     // 58
    {"Panel174", K::Text},                     // 59 ② Panel173 (condition 1)
    {"Panel175", K::Text},                     // 60
    {"Panel186", K::Text},                     // 61
    {"Panel176", K::Text},                     // 62
    {"Panel177", K::Text},                     // 63
    {"Panel184", K::Text},                     // 64
    {"Panel178", K::Text},                     // 65
    {"Panel179", K::Text},                     // 66
    {"Panel180", K::Text},                     // 67
    {"Panel181", K::Text},                     // 68
    {"Panel182", K::Text},                     // 69
    {"Panel187", K::Text},                     // 70
    {"Panel185", K::Text},                     // 71 ② Panel183 (condition 2)
    {"Panel188", K::Text},                     // 72
    {"Panel197", K::Text},                     // 73
    {"Panel189", K::Text},                     // 74
    {"Panel190", K::Text},                     // 75
    {"Panel196", K::Text},                     // 76
    {"Panel191", K::Text},                     // 77
    {"Panel192", K::Text},                     // 78
    {"Panel193", K::Text},                     // 79
    {"Panel194", K::Text},                     // 80
    {"Panel195", K::Text},                     // 81
    {"Panel198", K::Text},                     // 82
    {"Panel202", K::Text},                     // 83 ② Panel199 (condition 3)
    {"Panel203", K::Text},                     // 84
    {"Panel209", K::Text},                     // 85
    {"Panel207", K::Text},                     // 86
    {"Panel208", K::Text},                     // 87
    {"Panel211", K::Text},                     // 88
    {"Panel117", K::Text},                     // 89 ② Lx Ma1: ad, ft, jd, Ma1, relation, verdict
    {"Panel118", K::Text},                     // 90
    {"Panel119", K::Text},                     // 91
    {"Panel120", K::Text},                     // 92
    {"Panel100", K::Text},                     // 93
    {"Panel98", K::Text},                      // 94
    {"Panel128", K::Text},                     // 95 ② Lx Ma2
    {"Panel127", K::Text},                     // 96
    {"Panel126", K::Text},                     // 97
    {"Panel125", K::Text},                     // 98
    {"Panel124", K::Text},                     // 99
    {"Panel123", K::Text},                     // 100
    {"Panel218", K::Text},                     // 101 ② Ly Ma1
    {"Panel219", K::Text},                     // 102
    {"Panel220", K::Text},                     // 103
    {"Panel221", K::Text},                     // 104
    {"Panel121", K::Text},                     // 105
    {"Panel122", K::Text},                     // 106
    {"Panel222", K::Text},                     // 107 ② Ly Ma2
    {"Panel223", K::Text},                     // 108
    {"Panel224", K::Text},                     // 109
    {"Panel225", K::Text},                     // 110
    {"Panel129", K::Text},                     // 111
    {"Panel130", K::Text},                     // 112
    {"Edit33", K::Text},                       // 113 ③ l
    {"Edit35", K::Text},                       // 114 ③ b
    {"Edit36", K::Text},                       // 115 ③ h
    {"Edit37", K::Text},                       // 116 ③ su
    {"Edit38", K::Text, A::MatBeamCover},      // 117 ③ sd
    {"Edit40", K::Text},                       // 118 ③ fs
    {"CheckBox2", K::Check},                   // 119 ③ stirrups with hooks
    {"ComboBox10", K::Index},                  // 120 ③ stirrups
    {"Edit39", K::Text},                       // 121 ③ @
    {"Panel73", K::Text},                      // 122 ③ pw
    {"Panel215", K::Text},                     // 123 ③ relation to 0.002
    {"Panel216", K::Text},                     // 124 ③ verdict
    {"ComboBox8", K::Index},                   // 125 ③ top main bars
    {"Panel170", K::Text},                     // 126 ③ at top
    {"ComboBox9", K::Index},                   // 127 ③ bottom main bars
    {"Panel171", K::Text},                     // 128 ③ at bottom
    {"Edit32", K::Text},                       // 129 ③ ft
    {"Panel132", K::Text},                     // 130 ③ M中: σe, B', l, M中; ju: h, su, φu, ju
    {"Panel133", K::Text},                     // 131
    {"Panel134", K::Text},                     // 132
    {"Panel135", K::Text},                     // 133
    {"Panel144", K::Text},                     // 134
    {"Panel145", K::Text},                     // 135
    {"Panel230", K::Text},                     // 136
    {"Panel146", K::Text},                     // 137
    {"Panel139", K::Text},                     // 138 ③ M端: σe, B', l, M端; jd: h, sd, φd, jd
    {"Panel138", K::Text},                     // 139
    {"Panel137", K::Text},                     // 140
    {"Panel136", K::Text},                     // 141
    {"Panel149", K::Text},                     // 142
    {"Panel148", K::Text},                     // 143
    {"Panel231", K::Text},                     // 144
    {"Panel147", K::Text},                     // 145
    {"Panel150", K::Text},      // 146 ③ Ma中: at, ft, ju, Ma中, relation, verdict
    {"Panel151", K::Text},      // 147
    {"Panel152", K::Text},      // 148
    {"Panel153", K::Text},      // 149
    {"Panel155", K::Text},      // 150
    {"Panel154", K::Text},      // 151
    {"Panel161", K::Text},      // 152 ③ Ma端
    {"Panel160", K::Text},      // 153
    {"Panel159", K::Text},      // 154
    {"Panel158", K::Text},      // 155
    {"Panel157", K::Text},      // 156
    {"Panel156", K::Text},      // 157
    {"Panel143", K::Text},      // 158 ③ Q: σe, B', l, Q
    {"Panel142", K::Text},      // 159
    {"Panel141", K::Text},      // 160
    {"Panel140", K::Text},      // 161
    {"Panel162", K::Text},      // 162 ③ Qa: b, j, αfs, 0.5ft(pw-0.002), Qa, relation, verdict
    {"Panel163", K::Text},      // 163
    {"Panel164", K::Text},      // 164
    {"Panel165", K::Text},      // 165
    {"Panel166", K::Text},      // 166
    {"Panel167", K::Text},      // 167
    {"Panel168", K::Text},      // 168
    {"Panel83", K::Colour},     // 169 verdict colours
    {"Panel98", K::Colour},     // 170
    {"Panel122", K::Colour},    // 171
    {"Panel123", K::Colour},    // 172
    {"Panel130", K::Colour},    // 173
    {"Panel216", K::Colour},    // 174
    {"Panel154", K::Colour},    // 175
    {"Panel156", K::Colour},    // 176
    {"Panel168", K::Colour},    // 177
    {"MatPhiUPrime", K::Real},  // 178 φu'
    {"MatPhiD", K::Real},       // 179 φd
    {"MatPhiDPrime", K::Real},  // 180 φd'
    {"MatAlpha", K::Real},      // 181 α of step ③
    {"MatPhiU", K::Real},       // 182 φu
    {"MatSu", K::Real},         // 183 su of step ②
    {"CheckBox4", K::Check},    // 184 ③ slabs on both sides
    {"Edit44 ComboBox14", K::Pair},  // 185 ③ B', ① Fc
};
const std::size_t kMatFileLines = sizeof(kMatFile) / sizeof(kMatFile[0]);
static_assert(sizeof(kMatFile) / sizeof(kMatFile[0]) == kMatLineCount);

namespace {

void ShowMatSheet(Model& m) {
  m[strip_names::kTextViewButton].setText("txt→");
  m[strip_names::kSheet].setVisible(false);
  m[mat_names::kSheet].setVisible(true);
  WindowSize size;
  if (WindowSizeFor(WindowScreen::Mat, m.version, size)) {
    // On version 5.1 opening a file has always made the window 8 pixels lower than
    // switching to the sheet does.
    if (m.version.major == 5 && m.version.minor == 1) size.height = 700;
    m[kMainWindow].setWidth(size.width);
    m[kMainWindow].setHeight(size.height);
  }
  if (m.centerWindow) m.centerWindow();
}

void SlabCoverForm(Model& m, MatSheet& sheet) {
  const bool given = sheet.slabCoversGiven();
  sheet.ShowSlabLeverForm(given);
  if (!given) {
    // One missing cover switches both off.
    m[mat_names::kSlabSu].setText("-");
    m[mat_names::kSlabSd].setText("-");
  }
}

}  // namespace

std::vector<std::string> MatFileLines(const Model& m) {
  std::vector<std::string> lines;
  lines.reserve(kMatFileLines);
  for (const FileLine& line : kMatFile) lines.push_back(WriteLine(m, line));
  return lines;
}

void WriteMatFile(const Model& m, const std::filesystem::path& path) {
  WriteDataFile(path, MatFileLines(m), kMatFile);
}

void ReadMatFile(Model& m, MatSheet& sheet, const std::vector<std::string>& lines,
                 const std::string& name) {
  ShowMatSheet(m);
  LineCursor cursor(lines);
  for (const FileLine& line : kMatFile) {
    try {
      ReadLine(m, line, cursor.next());
      switch (line.then) {
        case AfterLine::SlabCover:
          SlabCoverForm(m, sheet);
          break;
        case AfterLine::MatBeamCover:
          sheet.ShowBeamLeverForm(sheet.beamCoversGiven());
          break;
        // Setting the index runs no change handler; the panel of the condition is
        // shown here as the handler would show it.
        case AfterLine::SupportPanel:
          m.runChange(mat_names::kSupportCondition);
          break;
        default:
          break;
      }
    } catch (const StepFailure& f) {
      FailAtLine(name, cursor.number(), f);
    }
  }
}

}  // namespace fundolo
