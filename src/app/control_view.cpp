#include "app/control_view.h"

#include <algorithm>
#include <exception>

#include "app/control_view_item.h"
#include "app/control_widgets.h"

namespace fundolo::gui {

ControlView::ControlView(Form& form, QWidget* client, QMenu* fileMenu, QMenu* helpMenu,
                         QMenu* calcMenu, QMenu* editMenu)
    : QObject(client),
      form_(form),
      client_(client),
      fileMenu_(fileMenu),
      helpMenu_(helpMenu),
      calcMenu_(calcMenu),
      editMenu_(editMenu) {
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
    if (s.kind == ControlKind::Selector) fitSelectorFont(*it);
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

}  // namespace fundolo::gui
