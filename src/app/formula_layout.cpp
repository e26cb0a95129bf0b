/*
 * Turns a caption and the lists in a label's table row into pixel places. FindGapRanges finds the
 * blank runs, ParseGapMembers reads who wants one, AssignGaps pairs the two and PlaceSlots divides
 * a gap's span among its controls. Where controls need more than the blanks give, a CaptionFlow
 * built with rooms shifts the later text to the right and answers where each piece then stands.
 * The anchor functions find the place of an exponent label, and ExponentRoom how much room it
 * needs. Apart from the static caches of CaptionFlow, nothing is kept between calls.
 */
#include "app/formula_layout.h"

#include <QHash>
#include <QTextLayout>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace fundolo::gui {

namespace {
// Shorter runs are ordinary word spacing. ExponentRoom uses the same limit, so both agree on which
// blanks belong to a gap.
constexpr int kMinGapBlanks = 4;
constexpr int kMargin = 1;
constexpr int kSpacing = 2;

// Splits at whitespace, so repeated blanks give no empty words; a null text gives an empty list.
std::vector<std::string> Words(const char* text) {
  std::vector<std::string> out;
  std::istringstream in(text ? text : "");
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}
}  // namespace

// Each run of blanks is measured as a whole: "ab    c" gives {2, 6}, while three blanks in the
// same place give nothing.
std::vector<GapRange> FindGapRanges(const QString& caption) {
  std::vector<GapRange> gaps;
  const qsizetype n = caption.size();
  qsizetype i = 0;
  while (i < n) {
    if (caption[i] != QLatin1Char(' ')) {
      ++i;
      continue;
    }
    qsizetype j = i;
    while (j < n && caption[j] == QLatin1Char(' ')) ++j;
    if (j - i >= kMinGapBlanks) gaps.push_back({i, j});
    // Goes on behind the run whether it was kept or not, so a run is judged once.
    i = j;
  }
  return gaps;
}

// Both ends are widths of the text before them, so they share the caption's left edge as origin.
std::vector<Span> FindGaps(const QString& caption, const QFontMetrics& fm) {
  std::vector<Span> gaps;
  for (const GapRange& g : FindGapRanges(caption))
    gaps.push_back(
        {fm.horizontalAdvance(caption.left(g.from)), fm.horizontalAdvance(caption.left(g.to))});
  return gaps;
}

// The delegated constructor measures nothing, so setting the font afterwards is early enough:
// advance() looks at it on the first question.
CaptionFlow::CaptionFlow(const QString& caption, const QFont& font, std::vector<Room> rooms)
    : CaptionFlow(caption, QFontMetrics(font), std::move(rooms)) {
  font_ = font;
}

// Brings the rooms into the form x() and runs() count on: sorted by index, one per index, with
// positive pixels. {5, 3}, {2, 4}, {5, 6} become {2, 4}, {5, 9}. An index equal to the caption's
// length is kept and opens room behind the last character.
CaptionFlow::CaptionFlow(const QString& caption, const QFontMetrics& fm, std::vector<Room> rooms)
    : caption_(caption), fm_(fm) {
  std::sort(rooms.begin(), rooms.end(),
            [](const Room& a, const Room& b) { return a.index < b.index; });
  for (const Room& r : rooms) {
    if (r.pixels <= 0 || r.index < 0 || r.index > caption.size()) continue;
    if (!rooms_.empty() && rooms_.back().index == r.index)
      rooms_.back().pixels += r.pixels;
    else
      rooms_.push_back(r);
  }
}

// What tells the fonts of the kept advances apart: the height and the width of a
// sample. Measuring the sample shapes it, so it is kept per font where the font is
// known: the same font measures the same.
QString CaptionFlow::FontPrint() const {
  auto measure = [this] {
    return QString::number(fm_->height()) + QLatin1Char('/') +
           QString::number(fm_->horizontalAdvance(QStringLiteral("M0 ㎡")));
  };
  // Bare metrics offer no key to keep the sample under, so it is measured at each call.
  if (!font_) return measure();
  static QHash<QString, QString> prints;
  const QString font = font_->key();
  auto hit = prints.constFind(font);
  if (hit == prints.constEnd()) hit = prints.insert(font, measure());
  return *hit;
}

int CaptionFlow::advance(qsizetype k) const {
  // A default-constructed flow has no metrics and answers 0 for any place.
  if (k == 0 || !fm_) return 0;
  if (!advance_) {
    // Measuring a prefix shapes the whole caption, and the same captions are laid
    // out again at every step: the advances are kept per font and caption (the
    // window's thread is the only one that lays out).
    static QHash<QString, std::shared_ptr<std::vector<int>>> cache;
    const QString key = FontPrint() + QLatin1Char('/') + caption_;
    auto hit = cache.constFind(key);
    if (hit != cache.constEnd()) {
      advance_ = *hit;
    } else {
      // One entry more than there are characters, because k runs from 0 to the full length. Once
      // the cache is full, the vector is still held by this flow but not shared with later ones.
      advance_ = std::make_shared<std::vector<int>>(static_cast<size_t>(caption_.size()) + 1, -1);
      if (cache.size() < 4096) cache.insert(key, advance_);
    }
  }
  std::vector<int>& advance = *advance_;
  if (advance[static_cast<size_t>(k)] >= 0) return advance[static_cast<size_t>(k)];
  if (!font_) return advance[static_cast<size_t>(k)] =
                  fm_->horizontalAdvance(caption_, static_cast<int>(k));
  // The caption shaped once, as the font's metrics shape it for each prefix, and
  // every prefix read from that one line.
  QTextLayout layout(caption_, *font_);
  QTextOption option;
  // Wrapping would put the tail on a second line, and the one line read below would not reach it.
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  // Fills the entries from 1 to the end in one go; later questions return at the check above.
  for (qsizetype i = 1; i <= caption_.size(); ++i)
    advance[static_cast<size_t>(i)] = qRound(line.cursorToX(static_cast<int>(i)));
  return advance[static_cast<size_t>(k)];
}

// The sorted rooms let the loop stop at the first one past the index. With rooms {2, 4} and {5,
// 9}, x(5) adds 4 and x(5, true) adds 13.
int CaptionFlow::x(qsizetype index, bool behindRoom) const {
  index = std::clamp<qsizetype>(index, 0, caption_.size());
  int x = advance(index);
  for (const Room& r : rooms_) {
    if (r.index < index || (behindRoom && r.index == index))
      x += r.pixels;
    else
      break;
  }
  return x;
}

std::vector<CaptionFlow::Run> CaptionFlow::runs() const {
  std::vector<Run> out;
  qsizetype from = 0;
  auto cut = [&](qsizetype to) {
    // A piece starts behind the room at its own index. A room at index 0 makes no empty piece; it
    // just moves the first one.
    if (to > from) out.push_back({caption_.mid(from, to - from), x(from, true)});
    from = to;
  };
  for (const Room& r : rooms_) cut(r.index);
  cut(caption_.size());
  return out;
}

int CaptionWidth(const QString& caption, const QFontMetrics& fm) {
  return fm.horizontalAdvance(caption);
}

std::vector<GapMember> ParseGapMembers(const char* extra) {
  std::vector<GapMember> out;
  for (const std::string& w : Words(extra)) {
    GapMember m;
    const size_t at = w.find('@');
    // The length check keeps "Name@" away from stoi, since all_of is true for an empty range. Such
    // a word, like "Name@x", is taken whole as the name and waits for its turn.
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

// For A, B@2, C and three gaps the result is 0, 2 and kAfterCaption. A hidden member does not move
// the turn, so the next visible one takes the gap it would have had. Members beyond the end of
// `visible` count as visible.
std::vector<int> AssignGaps(const std::vector<GapMember>& members, const std::vector<bool>& visible,
                            size_t gapCount) {
  std::vector<int> out(members.size(), kNotPlaced);
  int next = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    if (i < visible.size() && !visible[i]) continue;
    const int gap = members[i].gap >= 0 ? members[i].gap : next;
    // The maximum keeps an explicit gap further left from turning the count back.
    next = std::max(next, gap + 1);
    out[i] = gap < static_cast<int>(gapCount) ? gap : kAfterCaption;
  }
  return out;
}

// Leaves out the margins: a fixed 40 beside a flexible slot needing 25 gives 40 + 25 + 2 = 67.
int SlotsWidth(const std::vector<Slot>& parts) {
  if (parts.empty()) return 0;
  int total = (static_cast<int>(parts.size()) - 1) * kSpacing;
  for (const Slot& s : parts) total += s.width > 0 ? s.width : s.need;
  return total;
}

// Span 0 to 100 with a fixed 30, a flexible slot needing 0 and one needing 40: 64 pixels are left,
// 32 each. The last takes its 40, the other gets the remaining 24, and the row of 98 starts at 1:
// {1, 31}, {33, 57}, {59, 99}.
std::vector<Span> PlaceSlots(Span span, const std::vector<Slot>& parts, int minFlex) {
  std::vector<Span> out;
  if (parts.empty()) return out;
  const int n = static_cast<int>(parts.size());
  int fixed = 0;
  for (const Slot& s : parts)
    if (s.width > 0) fixed += s.width;
  // The flexible parts share what is left equally; one whose text needs more
  // takes that, and the others share the rest.
  std::vector<int> width(parts.size(), 0);
  std::vector<bool> settled(parts.size(), false);
  for (size_t i = 0; i < parts.size(); ++i)
    if (parts[i].width > 0) {
      width[i] = parts[i].width;
      settled[i] = true;
    }
  int left = span.width() - 2 * kMargin - (n - 1) * kSpacing - fixed;
  for (;;) {
    int open = 0;
    for (size_t i = 0; i < parts.size(); ++i) open += settled[i] ? 0 : 1;
    if (open == 0) break;
    // What is left can be negative when the fixed parts overfill the span; the minimum still holds
    // then.
    const int share = std::max(minFlex, left / open);
    bool changed = false;
    for (size_t i = 0; i < parts.size(); ++i)
      if (!settled[i] && parts[i].need > share) {
        width[i] = parts[i].need;
        settled[i] = true;
        left -= parts[i].need;
        changed = true;
      }
    // Settling a slot shrinks the share, which may now be too small for another, so the rest is
    // checked again. Each such pass settles at least one slot, so the loop ends.
    if (changed) continue;
    for (size_t i = 0; i < parts.size(); ++i)
      if (!settled[i]) width[i] = share;
    break;
  }
  int total = (n - 1) * kSpacing;
  for (int w : width) total += w;
  // A row wider than the span sticks out on both sides: 40 pixels in a span from 0 to 20 start at
  // -10.
  int x = span.x0 + (span.width() - total) / 2;
  for (int w : width) {
    out.push_back({x, x + w});
    x += w + kSpacing;
  }
  return out;
}

std::vector<Span> PlaceInSpan(Span span, const std::vector<int>& widths, int minFlex) {
  std::vector<Slot> parts;
  // With a need of 0 the flexible parts stay equal.
  for (int w : widths) parts.push_back({w, 0});
  return PlaceSlots(span, parts, minFlex);
}

AnchorList ParseAnchors(const char* extra) {
  AnchorList out;
  std::vector<std::string> words = Words(extra);
  if (words.empty()) return out;
  out.label = words.front();
  out.anchors.assign(words.begin() + 1, words.end());
  return out;
}

// A lone ">" gives the empty name. TextAnchorIndex turns away a leading ">", so an anchor is read
// in one way or the other.
std::string ControlAnchor(const std::string& anchor) {
  return anchor.size() > 1 && anchor[0] == '>' ? anchor.substr(1) : std::string();
}

// In "(a)+(b)" the anchor ")2" finds the second ")" at 6 and gives 7. Trailing digits are the
// count, 1 when there are none, so a mark cannot itself end in a digit.
std::optional<qsizetype> TextAnchorIndex(const QString& caption, const std::string& anchor) {
  if (anchor.empty() || anchor[0] == '>') return std::nullopt;
  size_t digits = anchor.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(anchor[digits - 1]))) --digits;
  // Digits alone name no mark to look for.
  if (digits == 0) return std::nullopt;
  const QString mark = QString::fromStdString(anchor.substr(0, digits));
  const int count = digits < anchor.size() ? std::stoi(anchor.substr(digits)) : 1;
  if (count < 1) return std::nullopt;
  qsizetype pos = -1;
  for (int k = 0; k < count; ++k) {
    pos = caption.indexOf(mark, pos + 1);
    if (pos < 0) return std::nullopt;
  }
  return pos + mark.size();
}

std::optional<int> TextAnchorOffset(const QString& caption, const std::string& anchor,
                                    const QFontMetrics& fm) {
  const std::optional<qsizetype> index = TextAnchorIndex(caption, anchor);
  if (!index) return std::nullopt;
  return fm.horizontalAdvance(caption.left(*index));
}

// For a width of 10, a blank 4 pixels wide leaves 6 to open and blanks of 12 leave 0. Four ASCII
// blanks right at the index ask for the full 10.
int ExponentRoom(const QString& caption, qsizetype index, int width, const QFontMetrics& fm) {
  const QChar ideographicSpace(0x3000);
  qsizetype end = index;
  while (end < caption.size() &&
         (caption[end] == QLatin1Char(' ') || caption[end] == ideographicSpace))
    ++end;
  // A run that begins with a gap's blanks is the gap's, not the exponent's.
  qsizetype blanks = index;
  while (blanks < end && caption[blanks] == QLatin1Char(' ')) ++blanks;
  if (blanks - index >= kMinGapBlanks) return width;
  const int free = fm.horizontalAdvance(caption.mid(index, end - index));
  return std::max(0, width - free);
}

}  // namespace fundolo::gui
