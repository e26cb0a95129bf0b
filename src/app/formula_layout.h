#pragma once
// Where the controls of a formula line go. A formula label prints its formula
// with blank gaps; the cells, fields and selectors named in the label's table
// row sit in those gaps, so their places follow the caption as it is drawn in
// the current font and move with it when a step switches the caption. Small
// exponent labels are anchored the same way, just after a character of a
// caption or just after a control.
#include <QFontMetrics>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fundolo::gui {

// A horizontal pixel range [x0, x1).
struct Span {
  int x0 = 0, x1 = 0;
  int width() const { return x1 - x0; }
  bool operator==(const Span&) const = default;
};

// The gaps of a caption, runs of four or more ASCII blanks, as ranges of the
// caption's characters [from, to).
struct GapRange {
  qsizetype from = 0, to = 0;
  bool operator==(const GapRange&) const = default;
};
std::vector<GapRange> FindGapRanges(const QString& caption);

// The same gaps in pixels from the caption's left edge.
std::vector<Span> FindGaps(const QString& caption, const QFontMetrics& fm);

// The width the caption takes, which is where left-over controls start.
int CaptionWidth(const QString& caption, const QFontMetrics& fm);

// One entry of a formula label's list: "Name" takes the next gap, "Name@k" gap k.
struct GapMember {
  std::string name;
  int gap = -1;
};
std::vector<GapMember> ParseGapMembers(const char* extra);

inline constexpr int kAfterCaption = -1;  // no gap left: after the caption's end
inline constexpr int kNotPlaced = -2;     // hidden: takes no gap

// The gap of each member. The visible members take the gaps in turn; an explicit
// gap also moves the turn on to the gap after it, so a later plain entry never
// takes a gap before one that was named.
std::vector<int> AssignGaps(const std::vector<GapMember>& members, const std::vector<bool>& visible,
                            size_t gapCount);

// Room opened in a caption where its controls need more than its blanks give:
// `pixels` more before the character at `index`, which moves the rest of the
// caption to the right. The order of the caption's pieces never changes.
struct Room {
  qsizetype index = 0;
  int pixels = 0;
};

// Where the characters of a caption stand once its rooms are opened. A place is
// measured when it is first asked for, not before: most captions are only ever
// asked for their width, a formula line for the ends of its gaps.
class CaptionFlow {
 public:
  CaptionFlow() = default;
  CaptionFlow(const QString& caption, const QFontMetrics& fm, std::vector<Room> rooms = {});
  // The same places, measured all at once in one layout of the caption in `font`.
  CaptionFlow(const QString& caption, const QFont& font, std::vector<Room> rooms = {});

  const QString& caption() const { return caption_; }
  const std::vector<Room>& rooms() const { return rooms_; }  // by index, merged
  // The x just before caption[index]: ahead of the room opened there, or behind it.
  int x(qsizetype index, bool behindRoom = false) const;
  int width() const { return x(caption_.size(), true); }
  // The caption's own width, without the rooms: CaptionWidth of it.
  int plainWidth() const { return advance(caption_.size()); }
  // A gap as drawn: from its first blank to its end, with the room opened there.
  Span gap(const GapRange& g) const { return {x(g.from, true), x(g.to, true)}; }

  // The pieces the caption is drawn in, each at its own x.
  struct Run {
    QString text;
    int x = 0;
  };
  std::vector<Run> runs() const;

 private:
  // The width of the first k characters.
  int advance(qsizetype k) const;
  QString FontPrint() const;

  QString caption_;
  std::optional<QFontMetrics> fm_;
  std::optional<QFont> font_;  // when known, every place is measured in one go
  // advance_[k]: the width of the first k characters, -1 until measured; shared
  // by the flows of one font and caption, and looked up when first needed.
  mutable std::shared_ptr<std::vector<int>> advance_;
  std::vector<Room> rooms_;
};

// One control in a gap: a fixed width, or (width 0) flexible, taking a share of
// the gap but never less than what its text needs.
struct Slot {
  int width = 0;
  int need = 0;
};
// What the slots take side by side at the least.
int SlotsWidth(const std::vector<Slot>& parts);

// Controls side by side, centred in a span with a pixel of margin; a width of 0
// takes an equal share of what the others leave (at least `minFlex`), or, in
// PlaceSlots, what its text needs where that is more.
std::vector<Span> PlaceSlots(Span span, const std::vector<Slot>& parts, int minFlex = 12);
std::vector<Span> PlaceInSpan(Span span, const std::vector<int>& widths, int minFlex = 12);

// The anchors of a small exponent label: "LabelN ANCHOR...".
struct AnchorList {
  std::string label;
  std::vector<std::string> anchors;
};
AnchorList ParseAnchors(const char* extra);

// ">PanelN" anchors a label just after a control; this gives that name or "".
std::string ControlAnchor(const std::string& anchor);

// The index just after the anchor in the caption: ")2" is the second ")", "}1"
// the first "}". Nothing when the caption has no such character.
std::optional<qsizetype> TextAnchorIndex(const QString& caption, const std::string& anchor);
// The same place as a pixel offset in the plain caption.
std::optional<int> TextAnchorOffset(const QString& caption, const std::string& anchor,
                                    const QFontMetrics& fm);

// The room an exponent of `width` pixels needs just after caption[index - 1]:
// what the blanks standing there do not already give. Blanks of a gap do not
// count; controls may sit in them.
int ExponentRoom(const QString& caption, qsizetype index, int width, const QFontMetrics& fm);

}  // namespace fundolo::gui
