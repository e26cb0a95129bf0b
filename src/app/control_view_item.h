#pragma once
// What the parts of ControlView share: one control with its widget and its place
// in the layout, and the sizes the layout gives controls the tables leave open.
// Only the control_view*.cpp files include it.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "app/control_view.h"
#include "app/formula_layout.h"
#include "form/form.h"
#include "paint/drawing_painter.h"

namespace fundolo::gui {

inline constexpr int kCellHeight = 18;
inline constexpr int kFieldHeight = 21;
inline constexpr int kCellWidth = 60;
inline constexpr int kLeftoverCellWidth = 56;
inline constexpr int kLeftoverSpacing = 4;
inline constexpr int kSpacingInGap = 2;  // between controls sharing a gap, as PlaceSlots puts them
inline constexpr int kRowTolerance = 8;  // inputs whose centres lie this close share a reading row

struct ControlItem {
  Control* control = nullptr;
  QWidget* widget = nullptr;
  bool formula = false;                 // a formula label that places controls in its gaps
  bool small = false;                   // a small exponent label placed by its anchors
  std::string holder;                   // the formula label that places this control
  std::vector<GapMember> members;       // a formula label's controls
  AnchorList anchors;                   // a small label's anchors
  std::vector<std::string> dependents;  // small labels anchored to this control
  ControlItem* screen = nullptr;  // the screen it lies on, or the control of the window it lies in
  Color appliedFont = 0, appliedBackground = 0;
  bool colorsApplied = false;
  int minLeft = 0;  // a formula line before it on its row has grown up to here
};

// The controls a formula line places, in the order of its table row: each placed
// by this line and made already (null otherwise), and the gap it takes
// (kAfterCaption: after the caption's end; kNotPlaced: hidden).
struct LineMembers {
  std::vector<ControlItem*> items;
  std::vector<int> gap;
};

// The exponents of a formula line: after a control they take room in its gap
// (their widths added up by control), after a character of the caption they open
// room there.
struct LineExponents {
  std::vector<Room> rooms;
  std::map<const ControlItem*, int> after;
};

// The controls Tab goes through.
inline bool IsInput(ControlKind k) {
  return k == ControlKind::Edit || k == ControlKind::Selector || k == ControlKind::CheckBox ||
         k == ControlKind::Button;
}

inline QColor Ink(Color c) { return paint::ToQColor(c, QColor()); }

// The font of a control at the zoom of the sheets.
QFont FontFor(const ControlSpec& s, const Zoom& z);
// What else of a widget grows with the zoom: a figure, a check box's box.
void ZoomWidget(QWidget* w, const Zoom& z);

// Moves the widget only where it is not there already, and says so.
inline void SetGeometry(QWidget* w, const QRect& r, bool& moved) {
  if (w->geometry() == r) return;
  w->setGeometry(r);
  moved = true;
}

}  // namespace fundolo::gui
