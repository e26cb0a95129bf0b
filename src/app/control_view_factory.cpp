// The widget of each kind of control: the one it is drawn with, the model's
// state shown in it, and the user's input on it passed on to the form.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/control_view.h"
#include "app/control_view_item.h"
#include "app/control_widgets.h"
#include "paint/fonts.h"

namespace fundolo::gui {

namespace {

const QColor kGrayText(128, 128, 128);

QFont FontFor(const ControlSpec& s) {
  if (s.flags & kBigTitle) return paint::SheetFont(24, (s.flags & kBold) != 0);
  if (s.flags & kVersion) return paint::SheetFont(16, true);
  if (s.flags & kSmall) return paint::SheetFont(10, (s.flags & kBold) != 0);
  return paint::SheetFont(12, (s.flags & kBold) != 0);
}

// Inputs show the model's colours; kNoColor keeps the style's own.
void ApplyFieldColors(QWidget* w, Color font, Color background) {
  QPalette pal = QApplication::palette(w);
  if (background != kNoColor) pal.setColor(QPalette::Base, Ink(background));
  const QColor ink = Ink(font);
  if (ink.isValid()) {
    pal.setColor(QPalette::Active, QPalette::Text, ink);
    pal.setColor(QPalette::Inactive, QPalette::Text, ink);
    pal.setColor(QPalette::Active, QPalette::WindowText, ink);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, ink);
  }
  // Greyed fields keep a readable text, as the toolkit's grey text on silver.
  pal.setColor(QPalette::Disabled, QPalette::Text, kGrayText);
  pal.setColor(QPalette::Disabled, QPalette::WindowText, kGrayText);
  w->setPalette(pal);
}

// A completer that stands in while a selector's line edit is given to its box: a
// box makes a completer of its own for a line edit without one. The selectors
// complete nothing, so it is taken away again at once and serves the next box.
QCompleter* SpareCompleter() {
  static QCompleter* const spare = new QCompleter(qApp);
  return spare;
}

}  // namespace

void ControlView::fitSelectorFont(Item& it) {
  const QFont font = FontFor(it.control->spec());
  auto* cb = static_cast<QComboBox*>(it.widget);
  // Where the desktop gives boxes or line edits fonts of their own, the box's
  // font is set, so that its line edit takes it too when it is polished.
  const QFont app = QApplication::font();
  const bool plain = QApplication::font(cb).isCopyOf(app) &&
                     QApplication::font(cb->lineEdit()).isCopyOf(app);
  if (!plain || cb->font() != font) cb->setFont(font);
}

void ControlView::create(Item& it) {
  Control& c = *it.control;
  const ControlSpec& s = c.spec();
  const std::string name = c.name();
  QWidget* w = nullptr;
  switch (s.kind) {
    case ControlKind::Window:
      it.widget = client_;
      return;
    case ControlKind::Screen:
      w = new BandWidget(client_);
      break;
    case ControlKind::Band:
      // A captioned band without a colour of its own is a group box.
      if (s.text && *s.text && s.background == kNoColor)
        w = new QGroupBox(client_);
      else
        w = new BandWidget(client_);
      break;
    case ControlKind::Edit: {
      auto* e = new QLineEdit(client_);
      connect(e, &QLineEdit::textEdited, this, [this, name](const QString& t) { typed(name, t); });
      w = e;
      break;
    }
    case ControlKind::Selector: {
      auto* cb = new SelectorBox(client_);
      // Editable with a line edit of its own that comes with a completer, so that
      // the box makes none only to have it taken away again. Its list and the
      // list's window are made when the list is first opened: a change of font
      // would make them at once, so the font is set only where the box does not
      // have it from its parent already (fitSelectorFont).
      auto* line = new QLineEdit(cb);
      line->setPalette(cb->palette());
      line->setCompleter(SpareCompleter());
      cb->setLineEdit(line);
      cb->setInsertPolicy(QComboBox::NoInsert);
      cb->setCompleter(nullptr);
      for (const std::string& i : c.items()) cb->addItem(QString::fromStdString(i));
      connect(cb, &QComboBox::activated, this, [this, name](int index) {
        forward([&] { form_.choose(name, index); });
        if (Item* i = item(name)) apply(*i);
      });
      connect(cb->lineEdit(), &QLineEdit::textEdited, this,
              [this, name](const QString& t) { typed(name, t); });
      w = cb;
      break;
    }
    case ControlKind::CheckBox: {
      auto* cb = new QCheckBox(client_);
      connect(cb, &QCheckBox::clicked, this, [this, name](bool checked) {
        forward([&] { form_.check(name, checked); });
        if (Item* i = item(name)) apply(*i);
      });
      w = cb;
      break;
    }
    case ControlKind::Cell:
      w = new CellWidget(
          client_, (s.flags & kCaptionCell) ? CellWidget::Frame::None : CellWidget::Frame::Sunken,
          false);
      break;
    case ControlKind::Panel: {
      auto* p = new CellWidget(client_, CellWidget::Frame::Raised, true);
      if (s.extra && *s.extra) p->setToolTip(QString::fromUtf8(s.extra));
      connect(p, &CellWidget::clicked, this, [this, name] { forward([&] { form_.click(name); }); });
      w = p;
      break;
    }
    case ControlKind::Label:
      w = new CaptionLabel(client_);
      break;
    case ControlKind::Button: {
      auto* b = new QPushButton(client_);
      connect(b, &QPushButton::clicked, this,
              [this, name] { forward([&] { form_.click(name); }); });
      w = b;
      break;
    }
    case ControlKind::Image: {
      Model* model = &form_.model;
      auto* img = new ImageWidget(client_, [model, name]() -> const Drawing* {
        auto d = model->drawings.find(name);
        return d == model->drawings.end() ? nullptr : &d->second;
      });
      connect(img, &ImageWidget::clicked, this,
              [this, name] { forward([&] { form_.click(name); }); });
      w = img;
      break;
    }
    case ControlKind::Memo: {
      auto* m = new QPlainTextEdit(client_);
      m->setLineWrapMode(QPlainTextEdit::NoWrap);
      m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      // The view is the listing as the user may have edited it: it goes back to the
      // model as it is, with no handler to run.
      connect(m, &QPlainTextEdit::textChanged, this, [this, m, name] {
        if (Item* i = item(name)) i->control->setText(m->toPlainText().toStdString());
      });
      w = m;
      break;
    }
    case ControlKind::ToolBar:
      w = new ToolBarWidget(client_, fileMenu_, helpMenu_, calcMenu_, editMenu_);
      break;
  }
  w->setObjectName(QString::fromStdString(name));
  if (s.kind != ControlKind::Selector) w->setFont(FontFor(s));
  it.widget = w;
  if (onWidgetMade) onWidgetMade(name, w);
}

void ControlView::apply(Item& it) {
  Control& c = *it.control;
  const ControlSpec& s = c.spec();
  QWidget* w = it.widget;
  if (s.kind == ControlKind::Window) return;
  const QString text = QString::fromStdString(c.text());
  const bool typing = typing_ == c.name();
  const bool colorsChanged = !it.colorsApplied || it.appliedFont != c.fontColor() ||
                             it.appliedBackground != c.background();
  it.colorsApplied = true;
  it.appliedFont = c.fontColor();
  it.appliedBackground = c.background();

  switch (s.kind) {
    case ControlKind::Window:
      break;
    case ControlKind::Screen:
    case ControlKind::Band:
      if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(text);
      } else {
        static_cast<BandWidget*>(w)->setBackground(Ink(c.background()));
      }
      break;
    case ControlKind::Edit: {
      auto* e = static_cast<QLineEdit*>(w);
      if (!typing && e->text() != text) e->setText(text);
      if (colorsChanged) ApplyFieldColors(e, c.fontColor(), c.background());
      break;
    }
    case ControlKind::Selector: {
      auto* cb = static_cast<QComboBox*>(w);
      if (!typing) {
        const QSignalBlocker block(cb);
        // No item selected shows as none in the list too, so the arrow keys start
        // from the first item; the text and the cursor the user left stay.
        if (cb->currentIndex() != c.index()) {
          QLineEdit* line = cb->lineEdit();
          const bool same = cb->currentText() == text;
          const int cursor = line ? line->cursorPosition() : 0;
          cb->setCurrentIndex(c.index());
          if (cb->currentText() != text) cb->setEditText(text);
          if (same && line) line->setCursorPosition(cursor);
        } else if (cb->currentText() != text) {
          cb->setEditText(text);
        }
      }
      if (colorsChanged) ApplyFieldColors(cb, c.fontColor(), c.background());
      break;
    }
    case ControlKind::CheckBox: {
      auto* cb = static_cast<QCheckBox*>(w);
      cb->setText(text);
      if (cb->isChecked() != c.checked()) {
        const QSignalBlocker block(cb);
        cb->setChecked(c.checked());
      }
      if (colorsChanged) ApplyFieldColors(cb, c.fontColor(), kNoColor);
      break;
    }
    case ControlKind::Cell:
    case ControlKind::Panel: {
      auto* cell = static_cast<CellWidget*>(w);
      cell->setText(text);
      cell->setTextColor(Ink(c.fontColor()));
      QColor bg = Ink(c.background());
      if (!bg.isValid()) {
        if (s.kind == ControlKind::Panel)
          bg = QApplication::palette().color(QPalette::Button);
        else if (!(s.flags & kCaptionCell))
          bg = Qt::white;
      }
      cell->setBackground(bg);
      break;
    }
    case ControlKind::Label: {
      auto* l = static_cast<CaptionLabel*>(w);
      l->setText(text);
      l->setTextColor((s.flags & kWhiteText) ? QColor(Qt::white) : Ink(c.fontColor()));
      l->setBackground(Ink(c.background()));
      break;
    }
    case ControlKind::Button: {
      auto* b = static_cast<QPushButton*>(w);
      if (b->text() != text) b->setText(text);
      break;
    }
    case ControlKind::Image:
      w->update();
      break;
    case ControlKind::Memo: {
      auto* m = static_cast<QPlainTextEdit*>(w);
      QString shown = text;
      shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      if (m->toPlainText() != shown) {
        const QSignalBlocker block(m);
        m->setPlainText(shown);
      }
      break;
    }
    case ControlKind::ToolBar:
      break;
  }
  // Small labels show only where their anchor is found.
  if (!it.small) w->setVisible(c.visible());
  w->setEnabled(c.enabled());
}

}  // namespace fundolo::gui
