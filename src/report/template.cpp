/*
 * Describes the three report layouts as constant tables and finds one by name. In each row the
 * last string is what gets printed: a parameter name, a fixed text or a picture field, depending
 * on the kind. That string, not the item name, ties a row to a run: "DataText2" prints n2 on page
 * 1 and n30 on the torsion page. Build joins the tables with declared parameter names and page
 * setups, Reports keeps the one result, and FindReport searches it. Renaming a parameter here
 * needs the same change in the branch that sets it.
 */
#include "report/template.h"

#include <cctype>
#include <string>

namespace fundolo::report {
namespace {

using K = ItemKind;
// Used in the column just before the last string of a row. Fixed texts and pictures carry P as
// well; only parameter rows use U.
constexpr bool U = true;   // underlined
constexpr bool P = false;  // plain

// Page 1 of Reportn, and item for item page 1 of Report_hn. No item prints n23
// to n28, which the strip run sets all the same.
constexpr TemplateItem kStripPage1[] = {
    {"DataText2", K::Parameter, 33.0, 40.0, 110.0, 0, 10, P, "n2"},
    {"DataText3", K::Parameter, 33.0, 45.0, 110.0, 0, 10, P, "n3"},
    {"DataText4", K::Parameter, 40.0, 77.0, 110.0, 0, 10, P, "n4"},
    {"DataText5", K::Parameter, 40.0, 82.0, 110.0, 0, 10, U, "n5"},
    {"DataText6", K::Parameter, 40.0, 109.0, 152.4, 0, 10, P, "n6"},
    {"DataText7", K::Parameter, 45.0, 114.0, 152.4, 0, 10, P, "n7"},
    {"DataText8", K::Parameter, 40.0, 124.0, 152.4, 0, 10, P, "n8"},
    {"DataText9", K::Parameter, 45.0, 134.0, 152.4, 0, 10, U, "n9"},
    {"DataText10", K::Parameter, 35.0, 161.0, 150.0, 0, 10, P, "n10"},
    {"DataText11", K::Parameter, 35.0, 166.0, 150.0, 0, 10, P, "n11"},
    {"DataText12", K::Parameter, 35.0, 171.0, 150.0, 0, 10, P, "n12"},
    {"DataText13", K::Parameter, 35.0, 176.0, 150.0, 0, 10, P, "n13"},
    {"DataText14", K::Parameter, 40.0, 186.0, 152.4, 0, 10, P, "n14"},
    {"DataText15", K::Parameter, 40.0, 191.0, 152.4, 0, 10, P, "n15"},
    {"DataText16", K::Parameter, 40.0, 201.0, 152.4, 0, 10, U, "n16"},
    {"DataText17", K::Parameter, 40.0, 206.0, 152.4, 0, 10, U, "n17"},
    {"DataText18", K::Parameter, 35.0, 216.0, 100.0, 0, 10, P, "n18"},
    {"DataText19", K::Parameter, 35.0, 221.0, 100.0, 0, 10, P, "n19"},
    {"DataText20", K::Parameter, 40.0, 231.0, 115.0, 0, 10, P, "n20"},
    {"DataText21", K::Parameter, 40.0, 236.0, 115.0, 0, 10, U, "n21"},
    {"DataText22", K::Parameter, 120.0, 273.0, 77.3, 0, 10, P, "k1"},
    {"DataText1", K::Parameter, 25.0, 20.0, 153.1, 0, 11, P, "n1"},
    {"Text1", K::FixedText, 30.0, 30.0, 56.1, 0, 11, P, "概要"},
    {"Text3", K::FixedText, 30.0, 67.0, 60.7, 0, 11, P, "接地圧σeの検討"},
    {"Text2", K::FixedText, 30.0, 99.0, 71.6, 0, 11, P, "フーチングの検討"},
    {"Text4", K::FixedText, 30.0, 151.0, 75.1, 0, 11, P, "基礎梁の検討"},
    {"DataText23", K::Parameter, 33.0, 50.0, 110.0, 0, 10, P, "n22"},
    {"MetaFile1", K::Picture, 150.0, 31.0, 45.0, 39.0, 0, P, "chart1"},
    {"MetaFile2", K::Picture, 150.0, 230.0, 45.0, 39.0, 0, P, "chart2"},
};

// Page 2 of Report_hn: the torsion check.
constexpr TemplateItem kTorsionPage[] = {
    {"DataText2", K::Parameter, 33.0, 30.0, 110.0, 0, 10, P, "n30"},
    {"DataText3", K::Parameter, 40.0, 40.0, 159.0, 0, 10, P, "n31"},
    {"DataText4", K::Parameter, 40.0, 50.0, 158.0, 0, 10, P, "n32"},
    {"DataText5", K::Parameter, 40.0, 55.0, 159.0, 0, 10, P, "n33"},
    {"DataText6", K::Parameter, 40.0, 65.0, 152.4, 0, 10, P, "n34"},
    {"DataText7", K::Parameter, 40.0, 80.0, 152.4, 0, 10, P, "n35"},
    {"DataText8", K::Parameter, 40.0, 85.0, 152.4, 0, 10, P, "n36"},
    {"DataText9", K::Parameter, 33.0, 105.0, 152.4, 0, 10, P, "n37"},
    {"DataText10", K::Parameter, 40.0, 115.0, 162.0, 0, 10, U, "n38"},
    {"DataText11", K::Parameter, 33.0, 140.0, 150.0, 0, 10, P, "n40"},
    {"DataText12", K::Parameter, 40.0, 150.0, 163.0, 0, 10, U, "n41"},
    {"DataText22", K::Parameter, 120.0, 273.0, 77.3, 0, 10, P, "k1"},
    {"DataText1", K::Parameter, 30.0, 20.0, 153.1, 0, 11, P, "n29"},
    {"DataText13", K::Parameter, 40.0, 120.0, 162.0, 0, 10, U, "n39"},
};

// Page 1 of Reportb. No item prints b32 to b35.
constexpr TemplateItem kMatPage1[] = {
    {"DataText3", K::Parameter, 33.0, 42.0, 110.0, 0, 10, P, "b3"},
    {"DataText4", K::Parameter, 40.0, 66.0, 152.4, 0, 10, P, "b4"},
    {"DataText5", K::Parameter, 40.0, 71.0, 152.4, 0, 10, U, "b5"},
    {"DataText6", K::Parameter, 35.0, 90.0, 152.4, 0, 10, P, "b6"},
    {"DataText7", K::Parameter, 35.0, 95.0, 152.4, 0, 10, P, "b7"},
    {"DataText8", K::Parameter, 35.0, 100.0, 152.4, 0, 10, P, "b8"},
    {"DataText9", K::Parameter, 40.0, 107.0, 152.4, 0, 10, P, "b9"},
    {"DataText10", K::Parameter, 40.0, 114.0, 152.4, 0, 10, P, "b10"},
    {"DataText11", K::Parameter, 40.0, 119.0, 152.4, 0, 10, P, "b11"},
    {"DataText12", K::Parameter, 40.0, 126.0, 152.4, 0, 10, P, "b12"},
    {"DataText13", K::Parameter, 40.0, 131.0, 152.4, 0, 10, P, "b13"},
    {"DataText14", K::Parameter, 40.0, 138.0, 152.4, 0, 10, U, "b14"},
    {"DataText15", K::Parameter, 40.0, 143.0, 152.4, 0, 10, U, "b15"},
    {"DataText16", K::Parameter, 40.0, 148.0, 152.4, 0, 10, U, "b16"},
    {"DataText17", K::Parameter, 40.0, 153.0, 152.4, 0, 10, U, "b17"},
    {"DataText18", K::Parameter, 35.0, 172.0, 150.0, 0, 10, P, "b18"},
    {"DataText19", K::Parameter, 35.0, 177.0, 150.0, 0, 10, P, "b19"},
    {"DataText20", K::Parameter, 35.0, 182.0, 150.0, 0, 10, P, "b20"},
    {"DataText21", K::Parameter, 35.0, 189.0, 150.0, 0, 10, P, "b21"},
    {"DataText22", K::Parameter, 35.0, 194.0, 150.0, 0, 10, P, "b22"},
    {"DataText23", K::Parameter, 40.0, 201.0, 152.4, 0, 10, P, "b23"},
    {"DataText24", K::Parameter, 40.0, 206.0, 152.4, 0, 10, P, "b24"},
    {"DataText25", K::Parameter, 40.0, 213.0, 152.4, 0, 10, U, "b25"},
    {"DataText26", K::Parameter, 40.0, 218.0, 152.4, 0, 10, U, "b26"},
    {"DataText27", K::Parameter, 35.0, 225.0, 100.0, 0, 10, P, "b27"},
    {"DataText28", K::Parameter, 35.0, 230.0, 100.0, 0, 10, P, "b28"},
    {"DataText29", K::Parameter, 40.0, 237.0, 115.0, 0, 10, P, "b29"},
    {"DataText30", K::Parameter, 40.0, 242.0, 115.0, 0, 10, U, "b30"},
    {"DataText31", K::Parameter, 120.0, 273.0, 73.9, 0, 10, P, "k1"},
    {"DataText1", K::Parameter, 25.0, 20.0, 117.8, 0, 11, P, "b1"},
    {"DataText2", K::Parameter, 33.0, 37.0, 110.0, 0, 10, P, "b2"},
    {"Text2", K::FixedText, 30.0, 59.0, 49.4, 0, 11, P, "接地圧σeの検討"},
    {"Text3", K::FixedText, 30.0, 83.0, 49.0, 0, 11, P, "スラブの検討"},
    {"Text4", K::FixedText, 30.0, 165.0, 55.0, 0, 11, P, "基礎梁の検討"},
    {"Text1", K::FixedText, 30.0, 30.0, 30.5, 0, 11, P, "概要"},
    {"DataText32", K::Parameter, 33.0, 47.0, 110.0, 0, 10, P, "b31"},
    {"MetaFile1", K::Picture, 150.0, 31.0, 45.0, 39.0, 0, P, "chart1"},
    {"MetaFile2", K::Picture, 150.0, 230.0, 45.0, 39.0, 0, P, "chart2"},
};

// Both ends are included: Names("b", 1, 35) gives 35 names, "b1" to "b35". A first above last
// gives an empty list.
std::vector<std::string> Names(const char* prefix, int first, int last) {
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// kStripPage1 goes into two reports, so a change to that table alters page 1 of both the ordinary
// and the eccentric footing. The pages are listed in order, and ReportJob::pageCount counts them:
// 1 for "Reportn" and "Reportb", 2 for "Report_hn".
std::vector<TemplateReport> Build() {
  constexpr PageSetup kA4{210.0, 297.0, 9};
  // The same sheet size as kA4, only the last value differs. The sizes are in millimetres: 210 /
  // 25.4 = 8.26772 and 297 / 25.4 = 11.6929 inches.
  constexpr PageSetup kCustom{210.0, 297.0, 0};  // 8.26772 x 11.6929 in
  std::vector<TemplateReport> r;
  // The names are declarations only; ReportProject::SetParam does not consult them and stores
  // whatever name it is given. The footer k1 is printed by a row of the table without being in
  // this list.
  r.push_back({"Reportn", {{"Page1", kStripPage1}}, Names("n", 1, 28), kA4});
  // n41 is not declared, but the strip run sets it and page 2 prints it.
  r.push_back(
      {"Report_hn", {{"Page1", kStripPage1}, {"Page2", kTorsionPage}}, Names("n", 1, 40), kA4});
  // b1 to b35 are declared together, though the mat branch sets them in another order, with b31 to
  // b33 between b3 and b4.
  r.push_back({"Reportb", {{"Page1", kMatPage1}}, Names("b", 1, 35), kCustom});
  return r;
}

}  // namespace

const std::vector<TemplateReport>& Reports() {
  // Built on the first call and never changed afterwards, so pointers to its elements stay valid
  // until the program ends. ReportJob relies on this: its layout still points here after the
  // project has been closed.
  static const std::vector<TemplateReport> reports = Build();
  return reports;
}

// Returns a pointer into the shared list, which the caller must not delete, or nullptr for an
// unknown name. An empty name matches nothing, as no report has one.
const TemplateReport* FindReport(std::string_view name) {
  for (const TemplateReport& r : Reports()) {
    std::string_view n = r.name;
    // Rejects mere beginnings, such as "report" with 6 characters against "Reportn" with 7. It
    // also keeps name[i] in range below, since the loop runs to the length of n.
    if (n.size() != name.size()) continue;
    bool same = true;
    // Stops at the first difference: "reportb" against "Reportn" agrees for six characters and
    // fails at the seventh, "Report_hn" is skipped by its length, and "Reportb" matches. The casts
    // are needed because std::tolower is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    for (size_t i = 0; i < n.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(n[i])) ==
             std::tolower(static_cast<unsigned char>(name[i]));
    if (same) return &r;
  }
  return nullptr;
}

}  // namespace fundolo::report
