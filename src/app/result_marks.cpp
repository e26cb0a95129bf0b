/*
 * Keeps a transparent sibling widget over a target and paints the mark on it. An event filter on
 * the target leads its moves, size changes and visibility to follow(), which alone sets the mark's
 * geometry and shows or hides it. Changes of style or of being wanted pass through follow() too.
 */
#include "app/result_marks.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace fundolo::gui {

QColor StaleMarkColor() { return QColor(224, 112, 0); }
QColor WarningMarkColor() { return QColor(240, 140, 0); }

namespace {
const QColor kErrorColor(220, 0, 0);
const QColor kWash(255, 255, 255, 165);  // over the cell: its text shows muted
constexpr int kCorner = 7;               // the corner mark's side
}  // namespace

MarkOverlay::MarkOverlay(QWidget* target, Style style)
    : QWidget(target->parentWidget()), target_(target), style_(style) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  target->installEventFilter(this);
  follow();
  raise();
}

void MarkOverlay::setStyle(Style s) {
  if (s == style_) return;
  style_ = s;
  // Frames reach beyond the target and the wash does not, so a new style can change the geometry.
  follow();
  update();
}

void MarkOverlay::setWanted(bool w) {
  if (w == wanted_) return;
  wanted_ = w;
  follow();
  if (w) raise();
}

bool MarkOverlay::eventFilter(QObject* watched, QEvent* e) {
  if (watched == target_) {
    switch (e->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        follow();
        break;
      case QEvent::ZOrderChange:
        // Raising the target would cover the mark, so the mark goes back on top.
        if (isVisible()) raise();
        break;
      case QEvent::ParentChange:
        setParent(target_->parentWidget());
        // setParent hides the mark, so follow() has to come after it.
        follow();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, e);
}

void MarkOverlay::follow() {
  // target_ turns null when the target is destroyed, and the mark then hides.
  const bool shown = target_ && wanted_ && !target_->isHidden();
  if (!shown) {
    if (!isHidden()) hide();
    return;
  }
  // Frames lie just outside their widget, so that its own text stays clear.
  const int out = style_ == Style::Stale ? 0 : 2;
  // A frame on a 40 × 20 target at (10, 10) takes 44 × 24 at (8, 8).
  const QRect r = target_->geometry().adjusted(-out, -out, out, out);
  if (geometry() != r) setGeometry(r);
  if (isHidden()) show();
}

void MarkOverlay::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  switch (style_) {
    case Style::Stale: {
      p.fillRect(r, kWash);
      QPainterPath corner;
      // right() is the last pixel, hence the + 1: at width 40 the triangle runs from x 33 to 40.
      corner.moveTo(r.right() + 1 - kCorner, r.top());
      corner.lineTo(r.right() + 1, r.top());
      corner.lineTo(r.right() + 1, r.top() + kCorner);
      corner.closeSubpath();
      p.fillPath(corner, StaleMarkColor());
      break;
    }
    case Style::Warning:
    case Style::Error:
    case Style::Step: {
      const QColor c = style_ == Style::Error  ? kErrorColor
                       : style_ == Style::Step ? StaleMarkColor()
                                               : WarningMarkColor();
      p.setPen(QPen(c, 2));
      p.setBrush(Qt::NoBrush);
      // The pen is 2 wide and centred on the line, so insetting by 1 keeps it inside the widget.
      p.drawRect(r.adjusted(1, 1, -1, -1));
      break;
    }
  }
}

}  // namespace fundolo::gui
