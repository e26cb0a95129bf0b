/*
 * Paints the captions, cells, pictures and bands of a sheet with QPainter and turns input on them
 * into clicked signals. The setters store a value and ask for a repaint, and the paint methods
 * read what is stored. A caption also keeps a CaptionFlow, which has to be rebuilt whenever its
 * text, font or rooms change. A clickable cell shares one pressed flag between its mouse and paint
 * methods.
 */
#include "app/control_widgets.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolButton>

#include "paint/drawing_painter.h"
#include "paint/fonts.h"

namespace fundolo::gui {

namespace {

// A one-pixel bevel as the toolkit's panels draw it.
void DrawBevel(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  // The second colour is drawn last and so takes the two corners both pairs of lines share, bottom
  // left and top right.
  p.setPen(topLeft);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(bottomRight);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

CaptionLabel::CaptionLabel(QWidget* parent) : QWidget(parent) {}

void CaptionLabel::setText(const QString& text) {
  // Setting the same text again returns here and keeps the rooms setRooms opened; a different text
  // rebuilds the flow without them.
  if (text == text_ && flow_.caption() == text) return;
  text_ = text;
  flow_ = CaptionFlow(text_, font());
  update();
}

void CaptionLabel::setRooms(const std::vector<Room>& rooms) {
  flow_ = CaptionFlow(text_, font(), rooms);
  update();
}

void CaptionLabel::changeEvent(QEvent* e) {
  // The pieces stand where this font puts them.
  if (e->type() == QEvent::FontChange) flow_ = CaptionFlow(text_, font(), flow_.rooms());
  QWidget::changeEvent(e);
}

void CaptionLabel::setTextColor(const QColor& c) {
  if (c == color_) return;
  color_ = c;
  update();
}

void CaptionLabel::setBackground(const QColor& c) {
  if (c == background_) return;
  background_ = c;
  update();
}

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (background_.isValid()) p.fillRect(rect(), background_);
  p.setFont(font());
  p.setPen(color_.isValid() ? color_ : palette().color(QPalette::WindowText));
  // drawText takes the baseline, so the ascent puts the top of the font at the widget's top edge:
  // with an ascent of 12 the text stands on y = 12.
  const int baseline = fontMetrics().ascent();
  for (const CaptionFlow::Run& r : flow_.runs()) p.drawText(QPoint(r.x, baseline), r.text);
}

SelectorBox::SelectorBox(QWidget* parent) : QComboBox(parent) {}

void SelectorBox::showPopup() {
  QWidget* list = view()->window();
  // The font is set before the base class opens the list, so that the list is sized with it. The
  // check against window() keeps it off the window the box lies in, whose children would inherit
  // it.
  if (list != window() && list->font() != font()) list->setFont(font());
  QComboBox::showPopup();
}

CellWidget::CellWidget(QWidget* parent, Frame frame, bool clickable)
    : QWidget(parent), frame_(frame), clickable_(clickable) {
  if (clickable_) setCursor(Qt::PointingHandCursor);
}

void CellWidget::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update();
}

void CellWidget::setTextColor(const QColor& c) {
  if (c == color_) return;
  color_ = c;
  update();
}

void CellWidget::setBackground(const QColor& c) {
  if (c == background_) return;
  background_ = c;
  update();
}

void CellWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  if (background_.isValid()) p.fillRect(r, background_);
  const QColor light = palette().color(QPalette::Light);
  const QColor dark = palette().color(QPalette::Mid);
  const bool down = pressed_ && clickable_;
  // A raised panel held down takes the sunken bevel, and its text moves one pixel right and down
  // below.
  if (frame_ == Frame::Sunken || (frame_ == Frame::Raised && down))
    DrawBevel(p, r.adjusted(0, 0, -1, -1), dark, light);
  else if (frame_ == Frame::Raised)
    DrawBevel(p, r.adjusted(0, 0, -1, -1), light, dark);
  QColor ink = color_.isValid() ? color_ : palette().color(QPalette::WindowText);
  if (!isEnabled()) ink = QColor(128, 128, 128);  // the toolkit's grey text
  p.setPen(ink);
  p.setFont(font());
  const QRect inner = frame_ == Frame::None ? r : r.adjusted(1, 1, -1, -1);
  // Clipping keeps a long or shifted text off the bevel.
  p.setClipRect(inner);
  p.drawText(inner.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter | Qt::TextSingleLine,
             text_);
  if (hasFocus()) {
    // The focus as the desktop draws it on a button: a dotted frame inside.
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // initFrom sets the rectangle to the whole widget, so the inset one has to be put in after it.
    focus.rect = inner.adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
  }
}

void CellWidget::keyPressEvent(QKeyEvent* e) {
  const bool press = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ||
                     e->key() == Qt::Key_Space;
  // Enter on the keypad carries KeypadModifier, so that one is let through; with Ctrl, Shift or
  // Alt held the key goes to the base class.
  if (!clickable_ || !press || e->modifiers() & ~Qt::KeypadModifier)
    return QWidget::keyPressEvent(e);
  emit clicked();
}

void CellWidget::mousePressEvent(QMouseEvent* e) {
  if (!clickable_ || e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  pressed_ = true;
  update();
}

void CellWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (!clickable_ || e->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(e);
  const bool wasPressed = pressed_;
  // The flag is cleared before the signal, so a handler finds the panel up again. Letting go
  // outside the panel gives no click.
  pressed_ = false;
  update();
  if (wasPressed && rect().contains(e->position().toPoint())) emit clicked();
}

ImageWidget::ImageWidget(QWidget* parent, std::function<const Drawing*()> picture)
    : QWidget(parent), picture_(std::move(picture)) {}

void ImageWidget::paintEvent(QPaintEvent*) {
  // The picture is asked for at each paint and not kept, so a changed drawing shows at the next
  // repaint.
  const Drawing* d = picture_ ? picture_() : nullptr;
  if (!d || d->empty()) return;
  QPainter p(this);
  p.setClipRect(rect());
  paint::PaintDrawing(p, *d, paint::FigureFont());
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
  QWidget::mouseReleaseEvent(e);
}

BandWidget::BandWidget(QWidget* parent) : QWidget(parent) {}

void BandWidget::setBackground(const QColor& c) {
  if (c == background_) return;
  background_ = c;
  update();
}

void BandWidget::paintEvent(QPaintEvent*) {
  if (!background_.isValid()) return;
  QPainter p(this);
  p.fillRect(rect(), background_);
}

ToolBarWidget::ToolBarWidget(QWidget* parent, QMenu* fileMenu, QMenu* helpMenu, QMenu* calcMenu,
                             QMenu* editMenu)
    : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  auto makeButton = [this, row](const QString& text, QMenu* menu, const char* name) {
    auto* b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setMenu(menu);
    b->setPopupMode(QToolButton::InstantPopup);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(b);
    return b;
  };
  file_ = makeButton(QStringLiteral("ファイル(&F)"), fileMenu, "FileButton");
  // The calls set the order from left to right. Without its menu this button is not made and edit_
  // stays null; the same holds for calc_.
  if (editMenu) edit_ = makeButton(QStringLiteral("編集(&E)"), editMenu, "EditButton");
  if (calcMenu) calc_ = makeButton(QStringLiteral("計算(&C)"), calcMenu, "CalcButton");
  help_ = makeButton(QStringLiteral("ヘルプ(&H)"), helpMenu, "HelpButton");
  row->addStretch(1);
}

}  // namespace fundolo::gui
