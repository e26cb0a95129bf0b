// Reading the parts of a judgement out of the captions that show them.
#include "sheet/shown_judgement.h"

#include <cstdio>
#include <utility>

#include "sheet/model.h"

namespace fundolo {

// The name, left side, relation and verdict are copied as shown at this moment, so later changes
// to the sheet do not reach the result. Only the verdict control's pointer is kept, so that name
// must outlive it.
ShownJudgement CellJudgement(const Model& m, int step, const char* nameLine, const char* left,
                             std::string right, const char* relation, const char* verdict) {
  ShownJudgement j;
  j.step = step;
  j.verdictControl = verdict;
  j.name = shown_text::NameIn(m.text(nameLine));
  j.left = m.text(left);
  j.relation = m.text(relation);
  j.right = std::move(right);
  j.verdict = m.text(verdict);
  return j;
}

namespace shown_text {

namespace {

// Strips only the ASCII blank; tabs and full-width blanks stay.
std::string Trim(std::string s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The last blank-separated word of a text.
std::string LastWord(const std::string& s) {
  const std::string t = Trim(s);
  const auto blank = t.find_last_of(' ');
  return blank == std::string::npos ? t : t.substr(blank + 1);
}

}  // namespace

// Cuts at the first "=": "@  cm  pw=…" leaves "@  cm  pw", whose last word is "pw".
std::string NameIn(const std::string& caption) {
  const auto eq = caption.find('=');
  if (eq != std::string::npos) return LastWord(caption.substr(0, eq));
  const std::string t = Trim(caption);
  return t.substr(0, t.find(' '));
}

std::string GroupIn(const std::string& caption) {
  const std::string colon = "：";
  const auto at = caption.find(colon);
  return at == std::string::npos ? std::string() : caption.substr(0, at + colon.size());
}

std::optional<CaptionVerdict> VerdictIn(const std::string& caption) {
  const std::string arrow = "→";
  // The last arrow counts, so an earlier one stays in the text before the verdict.
  const auto at = caption.rfind(arrow);
  if (at == std::string::npos) return std::nullopt;
  CaptionVerdict v;
  v.verdict = Trim(caption.substr(at + arrow.size()));
  const std::string word = LastWord(caption.substr(0, at));
  for (const char* rel : {"≦", "＞", "≧", "＜"}) {
    const std::string r = rel;
    // A relation counts only at the start of the word: "≦1" splits into "≦" and "1", while "0.002"
    // matches none and becomes the right side whole.
    if (word.compare(0, r.size(), r) == 0) {
      v.relation = r;
      v.right = word.substr(r.size());
      return v;
    }
  }
  v.right = word;
  return v;
}

std::string Exact17(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

}  // namespace shown_text
}  // namespace fundolo
