#pragma once
// What a look at a screen would find wrong, found from the widgets: controls
// that overlap the ink of their neighbours on the same band, controls that stick
// out of their band, and texts cut off by the cell, field or check box showing
// them. A formula line counts by its glyphs, not by its box, so the cells in its
// gaps are fine but a cell over one of its characters is not.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/control_widgets.h"

namespace fundolo::gui::test {

struct Ink {
  QRect box;
  QWidget* widget;
  std::string what;
};

inline bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); }

// The glyph runs of a caption: each stretch of characters between blanks.
inline void CaptionInk(CaptionLabel* label, std::vector<Ink>& out) {
  const CaptionFlow& flow = label->flow();
  const QString& t = flow.caption();
  const int height = label->fontMetrics().height();
  qsizetype i = 0;
  while (i < t.size()) {
    if (IsBlank(t[i])) {
      ++i;
      continue;
    }
    qsizetype j = i;
    // A room opened inside a stretch splits it: each side is ink of its own.
    while (j < t.size() && !IsBlank(t[j]) && (j == i || flow.x(j) == flow.x(j, true))) ++j;
    const int x0 = label->x() + flow.x(i, true), x1 = label->x() + flow.x(j);
    out.push_back(
        {QRect(x0, label->y(), x1 - x0, height), label,
         label->objectName().toStdString() + " \"" + t.mid(i, j - i).toStdString() + "\""});
    i = j;
  }
}

inline std::string Describe(const QRect& r) {
  std::ostringstream s;
  s << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
  return s.str();
}

// Texts a control cannot show in full, in its own font.
inline void CutTexts(QWidget* w, std::vector<std::string>& faults) {
  const std::string name = w->objectName().toStdString();
  const QFontMetrics fm(w->font());
  if (auto* cell = qobject_cast<CellWidget*>(w)) {
    const int room = w->width() - 2;
    if (fm.horizontalAdvance(cell->text()) > room)
      faults.push_back(name + " cuts off \"" + cell->text().toStdString() + "\"");
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    // The frame and the field's own margin of two pixels on each side.
    const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    if (fm.horizontalAdvance(edit->text()) > w->width() - 2 * (frame + 2))
      faults.push_back(name + " cuts off \"" + edit->text().toStdString() + "\"");
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    if (QLineEdit* line = combo->lineEdit();
        line && fm.horizontalAdvance(combo->currentText()) > line->width() - 4)
      faults.push_back(name + " cuts off \"" + combo->currentText().toStdString() + "\"");
  } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
    if (check->sizeHint().width() > w->width())
      faults.push_back(name + " cuts off \"" + check->text().toStdString() + "\"");
  }
}

inline bool IsContainer(QWidget* w) {
  return qobject_cast<BandWidget*>(w) || qobject_cast<QGroupBox*>(w);
}

// Every fault on a container and, recursively, on the bands and groups inside it.
inline void LayoutFaults(QWidget* container, std::vector<std::string>& faults) {
  std::vector<Ink> ink;
  for (QObject* o : container->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
        w->isHidden())
      continue;
    // A mark laid over a control on purpose (the rules' 不適合 over the title) lets
    // the clicks through to it; it is no control of the layout.
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
    const std::string name = w->objectName().toStdString();
    if (auto* label = qobject_cast<CaptionLabel*>(w)) {
      CaptionInk(label, ink);
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
      QRect r = w->geometry();
      r.setWidth(std::min(r.width(), check->sizeHint().width()));
      ink.push_back({r, w, name});
    } else {
      ink.push_back({w->geometry(), w, name});
    }
    CutTexts(w, faults);
    if (IsContainer(w)) LayoutFaults(w, faults);
  }
  const QRect inside = container->rect();
  for (size_t i = 0; i < ink.size(); ++i) {
    // What lies wholly outside is out of sight (the torsion rows below the band's
    // ordinary height); what is cut by the edge is a fault.
    if (ink[i].box.isEmpty() || !inside.intersects(ink[i].box)) continue;
    if (!inside.contains(ink[i].box))
      faults.push_back(ink[i].what + " " + Describe(ink[i].box) + " sticks out of " +
                       container->objectName().toStdString() + " " + Describe(inside));
    for (size_t j = i + 1; j < ink.size(); ++j)
      if (ink[i].widget != ink[j].widget && ink[i].box.intersects(ink[j].box) &&
          inside.intersects(ink[j].box))
        faults.push_back(ink[i].what + " " + Describe(ink[i].box) + " overlaps " + ink[j].what +
                         " " + Describe(ink[j].box));
  }
}

inline std::vector<std::string> LayoutFaults(QWidget* container) {
  std::vector<std::string> faults;
  LayoutFaults(container, faults);
  return faults;
}

}  // namespace fundolo::gui::test
