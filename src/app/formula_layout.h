#pragma once
// Where the controls of a formula line go. A formula label prints its formula
// with blank gaps; the cells, fields and selectors named in the label's table
// row sit in those gaps, so their places follow the caption as it is drawn in
// the current font and move with it when a step switches the caption. Small
// exponent labels are anchored the same way, just after a character of a
// caption or just after a control.
#include <QFontMetrics>
#include <QString>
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

// The gaps of a caption, runs of four or more ASCII blanks, in pixels from the
// caption's left edge.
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

// Controls side by side, centred in a span with a pixel of margin; a width of 0
// takes an equal share of what the others leave (at least `minFlex`).
std::vector<Span> PlaceInSpan(Span span, const std::vector<int>& widths, int minFlex = 12);

// The anchors of a small exponent label: "LabelN ANCHOR...".
struct AnchorList {
  std::string label;
  std::vector<std::string> anchors;
};
AnchorList ParseAnchors(const char* extra);

// ">PanelN" anchors a label just after a control; this gives that name or "".
std::string ControlAnchor(const std::string& anchor);

// The pixel offset just after the anchor in the caption: ")2" is the second ")",
// "}1" the first "}". Nothing when the caption has no such character.
std::optional<int> TextAnchorOffset(const QString& caption, const std::string& anchor,
                                    const QFontMetrics& fm);

}  // namespace fundolo::gui
