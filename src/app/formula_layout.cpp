#include "app/formula_layout.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace fundolo::gui {

namespace {
constexpr int kMinGapBlanks = 4;
constexpr int kMargin = 1;
constexpr int kSpacing = 2;

std::vector<std::string> Words(const char* text) {
  std::vector<std::string> out;
  std::istringstream in(text ? text : "");
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}
}  // namespace

std::vector<Span> FindGaps(const QString& caption, const QFontMetrics& fm) {
  std::vector<Span> gaps;
  const qsizetype n = caption.size();
  qsizetype i = 0;
  while (i < n) {
    if (caption[i] != QLatin1Char(' ')) {
      ++i;
      continue;
    }
    qsizetype j = i;
    while (j < n && caption[j] == QLatin1Char(' ')) ++j;
    if (j - i >= kMinGapBlanks)
      gaps.push_back(
          {fm.horizontalAdvance(caption.left(i)), fm.horizontalAdvance(caption.left(j))});
    i = j;
  }
  return gaps;
}

int CaptionWidth(const QString& caption, const QFontMetrics& fm) {
  return fm.horizontalAdvance(caption);
}

std::vector<GapMember> ParseGapMembers(const char* extra) {
  std::vector<GapMember> out;
  for (const std::string& w : Words(extra)) {
    GapMember m;
    const size_t at = w.find('@');
    if (at != std::string::npos && at + 1 < w.size() &&
        std::all_of(w.begin() + at + 1, w.end(), [](unsigned char c) { return std::isdigit(c); })) {
      m.name = w.substr(0, at);
      m.gap = std::stoi(w.substr(at + 1));
    } else {
      m.name = w;
    }
    out.push_back(m);
  }
  return out;
}

std::vector<int> AssignGaps(const std::vector<GapMember>& members, const std::vector<bool>& visible,
                            size_t gapCount) {
  std::vector<int> out(members.size(), kNotPlaced);
  int next = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    if (i < visible.size() && !visible[i]) continue;
    const int gap = members[i].gap >= 0 ? members[i].gap : next;
    next = std::max(next, gap + 1);
    out[i] = gap < static_cast<int>(gapCount) ? gap : kAfterCaption;
  }
  return out;
}

std::vector<Span> PlaceInSpan(Span span, const std::vector<int>& widths, int minFlex) {
  std::vector<Span> out;
  if (widths.empty()) return out;
  const int n = static_cast<int>(widths.size());
  int fixed = 0, flexible = 0;
  for (int w : widths) {
    if (w > 0)
      fixed += w;
    else
      ++flexible;
  }
  const int room = span.width() - 2 * kMargin - (n - 1) * kSpacing;
  const int share = flexible ? std::max(minFlex, (room - fixed) / flexible) : 0;
  const int total = fixed + share * flexible + (n - 1) * kSpacing;
  int x = span.x0 + (span.width() - total) / 2;
  for (int w : widths) {
    const int width = w > 0 ? w : share;
    out.push_back({x, x + width});
    x += width + kSpacing;
  }
  return out;
}

AnchorList ParseAnchors(const char* extra) {
  AnchorList out;
  std::vector<std::string> words = Words(extra);
  if (words.empty()) return out;
  out.label = words.front();
  out.anchors.assign(words.begin() + 1, words.end());
  return out;
}

std::string ControlAnchor(const std::string& anchor) {
  return anchor.size() > 1 && anchor[0] == '>' ? anchor.substr(1) : std::string();
}

std::optional<int> TextAnchorOffset(const QString& caption, const std::string& anchor,
                                    const QFontMetrics& fm) {
  if (anchor.empty() || anchor[0] == '>') return std::nullopt;
  size_t digits = anchor.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(anchor[digits - 1]))) --digits;
  if (digits == 0) return std::nullopt;
  const QString mark = QString::fromStdString(anchor.substr(0, digits));
  const int count = digits < anchor.size() ? std::stoi(anchor.substr(digits)) : 1;
  if (count < 1) return std::nullopt;
  qsizetype pos = -1;
  for (int k = 0; k < count; ++k) {
    pos = caption.indexOf(mark, pos + 1);
    if (pos < 0) return std::nullopt;
  }
  return fm.horizontalAdvance(caption.left(pos + mark.size()));
}

}  // namespace fundolo::gui
