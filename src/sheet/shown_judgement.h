#pragma once
// One judgement of a sheet as the sheet shows it: the texts of its sides, its
// relation and its verdict. A data file opened from disk carries its results only
// as the texts it shows, and a stale sheet must report what it shows; the ratio of
// a check is made from these decimal texts exactly, so they are kept as texts.
#include <optional>
#include <string>

namespace fundolo {

struct ShownJudgement {
  int step = 0;                          // the step that makes it: 1, 2, 3
  const char* verdictControl = nullptr;  // the verdict cell, or the caption saying it
  bool applies = true;  // part of the sheet as set (shear bars, stirrups, eccentric)
  bool shown = true;    // the sheet shows a verdict (a torsion side without spans: no)
  std::string name;     // "接地圧σe", "Ma中", "Lx方向：Ma2"
  std::string left, relation, right, verdict;
  // The values compared, in full, where they are finer than those shown (the
  // torsion sum Me and Ma' to 17 digits); empty otherwise.
  std::string exactLeft, exactRight;
};

// The least stirrup ratio pw of the beam check as the stirrup lines of both
// sheets print it before their arrow ("… 0.002→"). Those captions are the
// program's own in every state: no step, reset or data file writes them.
inline constexpr const char* kLeastStirrupRatio = "0.002";

struct Model;

// A judgement shown in cells: the value cell left against the text right, the
// relation and verdict cells, named by the caption of its formula line.
ShownJudgement CellJudgement(const Model& m, int step, const char* nameLine, const char* left,
                             std::string right, const char* relation, const char* verdict);

namespace shown_text {

// "接地圧σe=…" names "接地圧σe", "@  cm  pw=…" names "pw", a caption without "="
// ("左側ｽﾊﾟﾝ   cm、内法 …") its first word.
std::string NameIn(const std::string& caption);

// "Lx方向：" of "Lx方向：Ma1=…"; empty without "：".
std::string GroupIn(const std::string& caption);

// What a caption with its own verdict says: "… ≦1 → OK" gives "≦", "1" and "OK";
// "+   =   ＞   → NG" gives "＞", "" and "NG". Nothing when it has no arrow.
struct CaptionVerdict {
  std::string relation, right, verdict;
};
std::optional<CaptionVerdict> VerdictIn(const std::string& caption);

// A double to 17 significant digits, which tell every two doubles apart.
std::string Exact17(double v);

}  // namespace shown_text
}  // namespace fundolo
