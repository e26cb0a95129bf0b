#include "app/control_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cstdlib>
#include <exception>

#include "app/control_widgets.h"
#include "paint/drawing_painter.h"
#include "paint/fonts.h"

namespace fundolo::gui {

namespace {

constexpr int kCellHeight = 18;
constexpr int kFieldHeight = 21;
constexpr int kCellWidth = 60;
constexpr int kLeftoverCellWidth = 56;
constexpr int kLeftoverSpacing = 4;
constexpr int kSpacingInGap = 2;  // between controls sharing a gap, as PlaceSlots puts them
constexpr int kRowTolerance = 8;  // inputs whose centres lie this close share a reading row
const QColor kGrayText(128, 128, 128);

bool IsInput(ControlKind k) {
  return k == ControlKind::Edit || k == ControlKind::Selector || k == ControlKind::CheckBox ||
         k == ControlKind::Button;
}

QColor Ink(Color c) { return paint::ToQColor(c, QColor()); }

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

struct ControlView::Item {
  Control* control = nullptr;
  QWidget* widget = nullptr;
  bool formula = false;                 // a formula label that places controls in its gaps
  bool small = false;                   // a small exponent label placed by its anchors
  std::string holder;                   // the formula label that places this control
  std::vector<GapMember> members;       // a formula label's controls
  AnchorList anchors;                   // a small label's anchors
  std::vector<std::string> dependents;  // small labels anchored to this control
  Item* screen = nullptr;  // the screen it lies on, or the control of the window it lies in
  Color appliedFont = 0, appliedBackground = 0;
  bool colorsApplied = false;
  int minLeft = 0;  // a formula line before it on its row has grown up to here
};

ControlView::ControlView(Form& form, QWidget* client, QMenu* fileMenu, QMenu* helpMenu,
                         QMenu* calcMenu)
    : QObject(client),
      form_(form),
      client_(client),
      fileMenu_(fileMenu),
      helpMenu_(helpMenu),
      calcMenu_(calcMenu) {
  build();
}

ControlView::~ControlView() = default;

ControlView::Item* ControlView::item(const std::string& name) {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

QWidget* ControlView::widget(const std::string& name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  Item* i = it->second;
  // Asked for before its screen was shown: made now, as it would have been then.
  if (!i->widget) const_cast<ControlView*>(this)->realizeScreen(i->screen);
  return i->widget;
}

QWidget* ControlView::firstInput(const std::string& screen) const {
  auto it = firstInputs_.find(screen);
  return it == firstInputs_.end() ? nullptr : it->second;
}

void ControlView::build() {
  for (Control* c : form_.model.controls.all()) {
    auto it = std::make_unique<Item>();
    it->control = c;
    byName_[c->name()] = it.get();
    items_.push_back(std::move(it));
  }
  // The screen of each control, through the parent column of the tables; beside
  // the screens, the outermost control below the window.
  for (auto& it : items_) {
    if (it->control->kind() == ControlKind::Window) continue;
    Item* at = it.get();
    for (int depth = 0; depth < 16; ++depth) {
      const char* p = at->control->spec().parent;
      Item* up = item(p ? p : "");
      if (at->control->kind() == ControlKind::Screen || !up ||
          up->control->kind() == ControlKind::Window)
        break;
      at = up;
    }
    it->screen = at;
  }
  // Which label places which controls, and which small labels follow what.
  for (auto& it : items_) {
    const ControlSpec& s = it->control->spec();
    if (s.kind != ControlKind::Label || !s.extra || !*s.extra) continue;
    if (s.flags & kSmall) {
      it->small = true;
      it->anchors = ParseAnchors(s.extra);
      if (Item* l = item(it->anchors.label)) l->dependents.push_back(it->control->name());
      for (const std::string& a : it->anchors.anchors)
        if (Item* t = item(ControlAnchor(a))) t->dependents.push_back(it->control->name());
    } else {
      it->formula = true;
      it->members = ParseGapMembers(s.extra);
      for (const GapMember& m : it->members)
        if (Item* mi = item(m.name); mi && mi->holder.empty()) mi->holder = it->control->name();
    }
  }
  // The screens shown now and what is shown beside them; the others wait (the
  // text view until it is first opened).
  std::vector<Item*> now;
  for (auto& it : items_)
    if (!it->screen || it->screen->control->visible()) now.push_back(it.get());
  realize(now);
}

void ControlView::realizeScreen(Item* screen) {
  std::vector<Item*> part;
  for (auto& it : items_)
    if (!it->widget && (it->screen == screen || !it->screen)) part.push_back(it.get());
  if (!part.empty()) realize(part);
}

void ControlView::realize(const std::vector<Item*>& part) {
  for (Item* it : part) create(*it);
  // Parents first come from the tables' parent column; a parent declared after its
  // child still works because every widget is reparented once all exist.
  for (Item* it : part) {
    if (it->control->kind() == ControlKind::Window) continue;
    const ControlSpec& s = it->control->spec();
    Item* parent = item(s.parent ? s.parent : "");
    it->widget->setParent(parent && parent->widget ? parent->widget : client_);
    if (s.kind == ControlKind::Selector) {
      const QFont font = FontFor(s);
      auto* cb = static_cast<QComboBox*>(it->widget);
      // Where the desktop gives boxes or line edits fonts of their own, the box's
      // font is set, so that its line edit takes it too when it is polished.
      const QFont app = QApplication::font();
      const bool plain = QApplication::font(cb).isCopyOf(app) &&
                         QApplication::font(cb->lineEdit()).isCopyOf(app);
      if (!plain || cb->font() != font) cb->setFont(font);
    }
  }
  // Controls of the window itself that lie beside the screens stay above them,
  // a screen made later too.
  for (auto& it : items_) {
    if (!it->widget) continue;
    const ControlSpec& s = it->control->spec();
    if (it->widget->parentWidget() == client_ && s.kind != ControlKind::Screen &&
        s.kind != ControlKind::Window)
      it->widget->raise();
    if (it->small) it->widget->raise();
  }
  for (Item* it : part) {
    apply(*it);
    place(*it);
  }
  for (Item* it : part)
    if (it->formula) layoutFormula(*it);
  updateTabOrder();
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
      // have it from its parent already (realize).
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
      w = new ToolBarWidget(client_, fileMenu_, helpMenu_, calcMenu_);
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

namespace {
void SetGeometry(QWidget* w, const QRect& r, bool& moved) {
  if (w->geometry() == r) return;
  w->setGeometry(r);
  moved = true;
}
}  // namespace

void ControlView::place(Item& it) {
  Control& c = *it.control;
  const ControlSpec& s = c.spec();
  if (s.kind == ControlKind::Window || !it.holder.empty()) return;
  if (it.small) {
    placeAnchored(it);
    return;
  }
  QWidget* w = it.widget;
  QRect r(c.left(), c.top(), c.width(), c.height());
  switch (s.kind) {
    case ControlKind::Screen:
      // The shown screen fills the window's client area.
      if (w->parentWidget() == client_)
        r = QRect(QPoint(c.left(), c.top()), clientSize_.isValid() ? clientSize_ : client_->size());
      break;
    case ControlKind::Label: {
      const QFontMetrics fm(w->font());
      // The caption's own flow has it measured already, or measures it in one go.
      const QString text = QString::fromStdString(c.text());
      const CaptionFlow& flow = static_cast<CaptionLabel*>(w)->flow();
      const int width = flow.caption() == text ? flow.plainWidth() : CaptionWidth(text, fm);
      r.setWidth(std::max(r.width(), width + 1));
      r.setHeight(std::max(r.height(), fm.height()));
      break;
    }
    case ControlKind::Cell:
    case ControlKind::Panel:
      if (r.width() <= 0) r.setWidth(kCellWidth);
      if (r.height() <= 0) r.setHeight(kCellHeight);
      break;
    case ControlKind::Edit:
    case ControlKind::Selector:
      if (r.width() <= 0) r.setWidth(kCellWidth);
      if (r.height() <= 0) r.setHeight(kFieldHeight);
      break;
    case ControlKind::ToolBar:
      // Its menu buttons whole.
      r.setWidth(std::max(r.width(), w->sizeHint().width()));
      break;
    default:
      if (r.width() <= 0) r.setWidth(w->sizeHint().width());
      if (r.height() <= 0) r.setHeight(w->sizeHint().height());
      break;
  }
  if (s.kind != ControlKind::Screen && r.left() < it.minLeft) r.moveLeft(it.minLeft);
  bool moved = false;
  SetGeometry(w, r, moved);
  if (moved && IsInput(s.kind)) tabDirty_ = true;
  if (moved) afterLayout(it);
}

void ControlView::pushRow(Item& label) {
  QWidget* parent = label.widget->parentWidget();
  int right = label.widget->geometry().right() + 1;
  for (const GapMember& m : label.members)
    if (Item* mi = item(m.name);
        mi && mi->holder == label.control->name() && mi->control->visible())
      right = std::max(right, mi->widget->geometry().right() + 1);
  // The controls after the line on its row, in the order the design has them.
  const int middle = label.widget->y() + label.widget->height() / 2;
  std::vector<Item*> row;
  for (auto& it : items_) {
    Item* s = it.get();
    const ControlKind k = s->control->kind();
    if (s == &label || s->small || !s->holder.empty() || !s->widget ||
        s->widget->parentWidget() != parent)
      continue;
    if (k != ControlKind::Label && k != ControlKind::Edit && k != ControlKind::Selector &&
        k != ControlKind::CheckBox && k != ControlKind::Cell && k != ControlKind::Panel)
      continue;
    if (s->control->left() <= label.control->left()) continue;
    const int centre = s->widget->y() + s->widget->height() / 2;
    if (std::abs(centre - middle) > kRowTolerance) continue;
    row.push_back(s);
  }
  std::stable_sort(row.begin(), row.end(), [](const Item* a, const Item* b) {
    return a->control->left() < b->control->left();
  });
  for (Item* s : row) {
    const int want = right + kLeftoverSpacing;
    if (s->minLeft != want) {
      s->minLeft = want;
      place(*s);
    }
    if (s->formula) {
      layoutFormula(*s);  // it carries the row on from its own end
      return;
    }
    if (s->control->visible()) right = std::max(right, s->widget->geometry().right() + 1);
  }
}

namespace {
constexpr int kCellPadding = 2;       // each side of a display cell's text, inside its frame
constexpr int kFieldMargins = 2 * 2;  // a text field's own margins, left and right
}  // namespace

int ControlView::selectorNeed(const Item& selector) const {
  auto* cb = static_cast<QComboBox*>(selector.widget);
  // What the style takes of a box for its frame and arrow, measured on a box of
  // any width, and the text field's own margins.
  constexpr int kProbe = 100;
  QStyleOptionComboBox opt;
  opt.initFrom(cb);
  opt.editable = true;
  opt.rect = QRect(0, 0, kProbe, kFieldHeight);
  const QRect field =
      cb->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cb);
  const QFontMetrics fm(cb->font());
  return fm.horizontalAdvance(cb->currentText()) + kFieldMargins + (kProbe - field.width());
}

int ControlView::exponentWidth(const Item& small) const {
  const QFontMetrics fm(small.widget->font());
  const Control& c = *small.control;
  return std::max(c.width(), fm.horizontalAdvance(QString::fromStdString(c.text())) + 1);
}

ControlView::Anchor ControlView::resolveAnchor(const Item& small) {
  Anchor found;
  Item* label = item(small.anchors.label);
  for (const std::string& a : small.anchors.anchors) {
    const std::string target = ControlAnchor(a);
    if (!target.empty()) {
      Item* t = item(target);
      if (t && t->widget && t->control->visible()) found.control = t;
    } else if (label && label->widget && label->control->kind() == ControlKind::Label) {
      auto* lw = static_cast<CaptionLabel*>(label->widget);
      if (auto index = TextAnchorIndex(lw->text(), a)) {
        found.label = label;
        found.index = *index;
      }
    }
    if (found.control || found.label) break;
  }
  return found;
}

void ControlView::layoutFormula(Item& label) {
  auto* lw = static_cast<CaptionLabel*>(label.widget);
  const QFontMetrics fm(lw->font());
  const QString caption = lw->text();
  const std::vector<GapRange> gaps = FindGapRanges(caption);
  std::vector<Item*> members;
  std::vector<bool> visible;
  for (const GapMember& m : label.members) {
    Item* mi = item(m.name);
    if (mi && (mi->holder != label.control->name() || !mi->widget)) mi = nullptr;
    members.push_back(mi);
    visible.push_back(mi && mi->control->visible());
  }
  const std::vector<int> gap = AssignGaps(label.members, visible, gaps.size());

  // The exponents of the line: after a control they take room in its gap, after
  // a character of the caption they open room there.
  std::vector<Room> rooms;
  std::map<const Item*, int> exponentAfter;
  for (const std::string& d : label.dependents) {
    Item* s = item(d);
    if (!s || !s->small || !s->widget || !s->control->visible()) continue;
    const Anchor a = resolveAnchor(*s);
    const int w = exponentWidth(*s);
    if (a.control)
      exponentAfter[a.control] += w;
    else if (a.label == &label)
      rooms.push_back({a.index, ExponentRoom(caption, a.index, w, fm)});
  }

  // A selector shows its whole text where the line has room for that; a display
  // cell always does.
  auto slotOf = [&](const Item* m, bool fitSelectors) {
    const ControlSpec& s = m->control->spec();
    if (m->control->kind() == ControlKind::Selector && fitSelectors)
      return Slot{std::max(s.w, selectorNeed(*m)), 0};
    if (s.w > 0) return Slot{s.w, 0};
    if (m->control->kind() != ControlKind::Cell) return Slot{0, 0};
    const QFontMetrics mfm(m->widget->font());
    const int frame = (s.flags & kCaptionCell) ? 0 : 1;
    return Slot{0, mfm.horizontalAdvance(QString::fromStdString(m->control->text())) +
                       2 * (frame + kCellPadding)};
  };
  // The controls of each gap, in order, each followed by the room of its exponent.
  struct Entry {
    Item* member;  // null: the room of an exponent
    Slot slot;
  };
  std::vector<std::vector<Entry>> inGap;
  std::vector<Room> gapRooms;
  const CaptionFlow plain(caption, lw->font());
  auto plan = [&](bool fitSelectors) {
    inGap.assign(gaps.size(), {});
    gapRooms.clear();
    for (size_t i = 0; i < members.size(); ++i) {
      if (gap[i] < 0) continue;
      auto& here = inGap[static_cast<size_t>(gap[i])];
      here.push_back({members[i], slotOf(members[i], fitSelectors)});
      if (auto e = exponentAfter.find(members[i]); e != exponentAfter.end())
        here.push_back({nullptr, Slot{std::max(1, e->second + 1 - kSpacingInGap), 0}});
    }
    // A gap too narrow for its controls grows, and the rest of the line moves on.
    for (size_t g = 0; g < gaps.size(); ++g) {
      std::vector<Slot> parts;
      for (const Entry& e : inGap[g]) parts.push_back(e.slot);
      const int blanks = plain.gap(gaps[g]).width();
      const int need = SlotsWidth(parts);
      if (need > blanks) gapRooms.push_back({gaps[g].to, need - blanks});
    }
    // Where the line ends, with what follows its caption.
    std::vector<Room> all = rooms;
    all.insert(all.end(), gapRooms.begin(), gapRooms.end());
    int end = lw->x() + CaptionFlow(caption, lw->font(), all).width();
    for (size_t i = 0; i < members.size(); ++i)
      if (gap[i] == kAfterCaption) {
        const Slot slot = slotOf(members[i], fitSelectors);
        end += kLeftoverSpacing + std::max({slot.width, slot.need, kLeftoverCellWidth});
      }
    return end;
  };
  // A line that would run out of its band keeps its selectors at their own width.
  const int limit = lw->parentWidget() ? lw->parentWidget()->width() - kLeftoverSpacing : 0;
  if (plan(true) > limit) plan(false);
  rooms.insert(rooms.end(), gapRooms.begin(), gapRooms.end());
  lw->setRooms(rooms);
  const CaptionFlow& flow = lw->flow();
  const QRect box(lw->pos(),
                  QSize(std::max(label.control->width(), flow.width() + 1), lw->height()));
  {
    bool moved = false;
    SetGeometry(lw, box, moved);
  }
  const int middle = box.top() + box.height() / 2;

  auto height = [](const Item* m) {
    const ControlSpec& s = m->control->spec();
    if (s.h > 0) return s.h;
    return (s.kind == ControlKind::Edit || s.kind == ControlKind::Selector) ? kFieldHeight
                                                                            : kCellHeight;
  };
  auto put = [&](Item* m, int x, int w) {
    const int h = height(m);
    bool moved = false;
    SetGeometry(m->widget, QRect(x, middle - h / 2, w, h), moved);
    if (moved && IsInput(m->control->kind())) tabDirty_ = true;
  };
  for (size_t g = 0; g < gaps.size(); ++g) {
    if (inGap[g].empty()) continue;
    std::vector<Slot> parts;
    for (const Entry& e : inGap[g]) parts.push_back(e.slot);
    const Span drawn = flow.gap(gaps[g]);
    const std::vector<Span> spans =
        PlaceSlots({box.left() + drawn.x0, box.left() + drawn.x1}, parts);
    for (size_t k = 0; k < parts.size(); ++k)
      if (Item* m = inGap[g][k].member) put(m, spans[k].x0, spans[k].width());
  }
  // What finds no gap follows the caption's end, each at its own width or as wide
  // as its text needs.
  int x = box.left() + flow.width() + kLeftoverSpacing;
  for (size_t i = 0; i < members.size(); ++i) {
    if (gap[i] != kAfterCaption) continue;
    Item* m = members[i];
    int w = m->control->spec().w;
    if (w <= 0) w = std::max(kLeftoverCellWidth, slotOf(m, false).need);
    put(m, x, w);
    x += w + kLeftoverSpacing;
    if (auto e = exponentAfter.find(m); e != exponentAfter.end()) x += e->second + 1;
  }
  afterLayout(label);
  for (Item* m : members)
    if (m) afterLayout(*m);
  pushRow(label);
}

void ControlView::placeAnchored(Item& small) {
  Control& c = *small.control;
  QWidget* w = small.widget;
  const Anchor a = resolveAnchor(small);
  std::optional<int> x;
  if (a.control && w->parentWidget()) {
    QWidget* t = a.control->widget;
    const QPoint right = t->mapTo(w->parentWidget()->window(), QPoint(t->width(), 0));
    x = w->parentWidget()->mapFrom(w->parentWidget()->window(), right).x();
  } else if (a.label) {
    auto* lw = static_cast<CaptionLabel*>(a.label->widget);
    x = lw->x() + lw->flow().x(a.index);
  }
  if (x) {
    bool moved = false;
    SetGeometry(w,
                QRect(*x, c.top(), exponentWidth(small),
                      std::max(c.height(), QFontMetrics(w->font()).height())),
                moved);
  }
  w->setVisible(x.has_value() && c.visible());
}

void ControlView::afterLayout(Item& it) {
  for (const std::string& d : it.dependents)
    if (Item* s = item(d); s && s->widget) placeAnchored(*s);
}

void ControlView::controlChanged(const Control& c) {
  Item* it = item(c.name());
  if (!it || c.kind() == ControlKind::Window) return;
  if (!it->widget) {
    // A screen not made yet takes the model as it is when it is first shown.
    if (it->screen == it && c.visible()) realizeScreen(it);
    return;
  }
  apply(*it);
  place(*it);
  Item* line = it->formula ? it : (it->holder.empty() ? nullptr : item(it->holder));
  auto mark = [](std::vector<Item*>& v, Item* i) {
    if (std::find(v.begin(), v.end(), i) == v.end()) v.push_back(i);
  };
  if (line) {
    mark(dirtyLines_, line);
  } else if (it->holder.empty()) {
    mark(dirtyOthers_, it);  // a caption that anchors exponents may have changed
  }
  scheduleLayout();
}

void ControlView::scheduleLayout() {
  if (handling_ > 0 || layoutPosted_) return;
  layoutPosted_ = true;
  QMetaObject::invokeMethod(this, [this] { flushLayout(); }, Qt::QueuedConnection);
}

void ControlView::flushLayout() {
  layoutPosted_ = false;
  const std::vector<Item*> lines = std::move(dirtyLines_);
  const std::vector<Item*> others = std::move(dirtyOthers_);
  dirtyLines_.clear();
  dirtyOthers_.clear();
  for (Item* l : lines) layoutFormula(*l);
  for (Item* o : others) afterLayout(*o);
  if (tabDirty_) updateTabOrder();
}

void ControlView::clientResized(QSize size) {
  clientSize_ = size;
  for (auto& it : items_)
    if (it->control->kind() == ControlKind::Screen && it->widget) place(*it);
}

void ControlView::typed(const std::string& name, const QString& text) {
  typing_ = name;
  forward([&] { form_.type(name, text.toStdString()); });
  typing_.clear();
  // A handler may have changed the text itself; then the field shows the model's.
  if (Item* i = item(name)) apply(*i);
}

void ControlView::forward(const std::function<void()>& event) {
  ++handling_;
  try {
    event();
  } catch (const std::exception& e) {
    // The handlers report their own failures; anything else that escapes them
    // must not take the window and its unsaved sheet down with it.
    form_.model.show(e.what(), MessageIcon::Error);
  }
  --handling_;
  if (handling_ == 0) flushLayout();
}

void ControlView::updateTabOrder() {
  tabDirty_ = false;
  // The screen each control belongs to, through the parent column of the tables.
  auto screenOf = [this](Item* it) -> Item* {
    for (int depth = 0; it && depth < 16; ++depth) {
      if (it->control->kind() == ControlKind::Screen) return it;
      const char* p = it->control->spec().parent;
      it = item(p ? p : "");
    }
    return nullptr;
  };
  std::map<Item*, std::vector<Item*>> inputs;
  for (auto& it : items_)
    if (IsInput(it->control->kind()) && it->widget)
      if (Item* s = screenOf(it.get())) inputs[s].push_back(it.get());
  for (auto& [screen, list] : inputs) {
    struct Place {
      QWidget* w;
      int x, cy;
    };
    std::vector<Place> places;
    for (Item* i : list) {
      const QPoint p = i->widget->mapTo(screen->widget, QPoint(0, 0));
      places.push_back({i->widget, p.x(), p.y() + i->widget->height() / 2});
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.cy < b.cy; });
    // Rows: what lies within a few pixels of a row's first control reads with it.
    std::vector<Place> ordered;
    for (size_t i = 0; i < places.size();) {
      size_t j = i + 1;
      while (j < places.size() && places[j].cy - places[i].cy <= kRowTolerance) ++j;
      std::stable_sort(places.begin() + i, places.begin() + j,
                       [](const Place& a, const Place& b) { return a.x < b.x; });
      ordered.insert(ordered.end(), places.begin() + i, places.begin() + j);
      i = j;
    }
    for (size_t i = 0; i + 1 < ordered.size(); ++i)
      QWidget::setTabOrder(ordered[i].w, ordered[i + 1].w);
    // The first that takes the focus when the screen is shown.
    firstInputs_[screen->control->name()] = nullptr;
    for (const Place& p : ordered)
      if (p.w->focusPolicy() != Qt::NoFocus && !p.w->isHidden() && p.w->isEnabled()) {
        firstInputs_[screen->control->name()] = p.w;
        break;
      }
  }
}

}  // namespace fundolo::gui
