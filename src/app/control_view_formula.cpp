// The formula lines: the cells, fields and selectors each line places in the
// gaps of its caption, the room it opens where they need more, the controls after
// it on its row that it pushes on, and the small exponents anchored to it.
#include <QComboBox>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "app/control_view.h"
#include "app/control_view_item.h"
#include "app/control_widgets.h"

namespace fundolo::gui {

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
    if (std::abs(centre - middle) > zoom_(kRowTolerance)) continue;
    row.push_back(s);
  }
  std::stable_sort(row.begin(), row.end(), [](const Item* a, const Item* b) {
    return a->control->left() < b->control->left();
  });
  for (Item* s : row) {
    const int want = right + zoom_(kLeftoverSpacing);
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

// The width a selector needs to show its current text whole.
int SelectorNeed(const ControlItem& selector) {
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

int ExponentWidth(const ControlItem& small, const Zoom& z) {
  const QFontMetrics fm(small.widget->font());
  const Control& c = *small.control;
  return std::max(z(c.width()), fm.horizontalAdvance(QString::fromStdString(c.text())) + 1);
}

// What a control of a formula line takes in its gap. A selector shows its whole
// text where the line has room for that; a display cell always does.
Slot MemberSlot(const ControlItem& m, bool fitSelectors, const Zoom& z) {
  const ControlSpec& s = m.control->spec();
  if (m.control->kind() == ControlKind::Selector && fitSelectors)
    return Slot{std::max(z(s.w), SelectorNeed(m)), 0};
  if (s.w > 0) return Slot{z(s.w), 0};
  if (m.control->kind() != ControlKind::Cell) return Slot{0, 0};
  const QFontMetrics mfm(m.widget->font());
  const int frame = (s.flags & kCaptionCell) ? 0 : 1;
  return Slot{0, mfm.horizontalAdvance(QString::fromStdString(m.control->text())) +
                     z(2 * (frame + kCellPadding))};
}

int MemberHeight(const ControlItem& m, const Zoom& z) {
  const ControlSpec& s = m.control->spec();
  if (s.h > 0) return z(s.h);
  return z((s.kind == ControlKind::Edit || s.kind == ControlKind::Selector) ? kFieldHeight
                                                                            : kCellHeight);
}

// Where the controls of a line go, before anything is moved: the controls of each
// gap in order, each followed by the room of its exponent; the room the gaps too
// narrow for their controls open; and where the line ends, with what follows its
// caption.
struct LinePlan {
  struct Entry {
    ControlItem* member;  // null: the room of an exponent
    Slot slot;
  };
  std::vector<std::vector<Entry>> inGap;
  std::vector<Room> gapRooms;
  int end = 0;
};

std::vector<Slot> Slots(const std::vector<LinePlan::Entry>& entries) {
  std::vector<Slot> parts;
  for (const LinePlan::Entry& e : entries) parts.push_back(e.slot);
  return parts;
}

// `plain` is the caption as it is drawn with no room opened.
LinePlan PlanLine(const CaptionLabel& lw, const QString& caption, const std::vector<GapRange>& gaps,
                  const CaptionFlow& plain, const LineMembers& line, const LineExponents& exponents,
                  bool fitSelectors, const Zoom& z) {
  LinePlan plan;
  plan.inGap.assign(gaps.size(), {});
  for (size_t i = 0; i < line.items.size(); ++i) {
    if (line.gap[i] < 0) continue;
    auto& here = plan.inGap[static_cast<size_t>(line.gap[i])];
    here.push_back({line.items[i], MemberSlot(*line.items[i], fitSelectors, z)});
    if (auto e = exponents.after.find(line.items[i]); e != exponents.after.end())
      here.push_back({nullptr, Slot{std::max(1, e->second + 1 - kSpacingInGap), 0}});
  }
  // A gap too narrow for its controls grows, and the rest of the line moves on.
  for (size_t g = 0; g < gaps.size(); ++g) {
    const int blanks = plain.gap(gaps[g]).width();
    const int need = SlotsWidth(Slots(plan.inGap[g]));
    if (need > blanks) plan.gapRooms.push_back({gaps[g].to, need - blanks});
  }
  std::vector<Room> all = exponents.rooms;
  all.insert(all.end(), plan.gapRooms.begin(), plan.gapRooms.end());
  plan.end = lw.x() + CaptionFlow(caption, lw.font(), all).width();
  for (size_t i = 0; i < line.items.size(); ++i)
    if (line.gap[i] == kAfterCaption) {
      const Slot slot = MemberSlot(*line.items[i], fitSelectors, z);
      plan.end += z(kLeftoverSpacing) + std::max({slot.width, slot.need, z(kLeftoverCellWidth)});
    }
  return plan;
}

}  // namespace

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

LineMembers ControlView::lineMembers(const Item& label, size_t gapCount) {
  LineMembers line;
  std::vector<bool> visible;
  for (const GapMember& m : label.members) {
    Item* mi = item(m.name);
    if (mi && (mi->holder != label.control->name() || !mi->widget)) mi = nullptr;
    line.items.push_back(mi);
    visible.push_back(mi && mi->control->visible());
  }
  line.gap = AssignGaps(label.members, visible, gapCount);
  return line;
}

LineExponents ControlView::lineExponents(const Item& label, const QString& caption,
                                         const QFontMetrics& fm) {
  LineExponents exponents;
  for (const std::string& d : label.dependents) {
    Item* s = item(d);
    if (!s || !s->small || !s->widget || !s->control->visible()) continue;
    const Anchor a = resolveAnchor(*s);
    const int w = ExponentWidth(*s, zoom_);
    if (a.control)
      exponents.after[a.control] += w;
    else if (a.label == &label)
      exponents.rooms.push_back({a.index, ExponentRoom(caption, a.index, w, fm)});
  }
  return exponents;
}

void ControlView::putInLine(Item& m, int x, int w, int middle) {
  const int h = MemberHeight(m, zoom_);
  bool moved = false;
  SetGeometry(m.widget, QRect(x, middle - h / 2, w, h), moved);
  if (moved && IsInput(m.control->kind())) tabDirty_ = true;
}

void ControlView::layoutFormula(Item& label) {
  auto* lw = static_cast<CaptionLabel*>(label.widget);
  const QFontMetrics fm(lw->font());
  const QString caption = lw->text();
  const std::vector<GapRange> gaps = FindGapRanges(caption);
  const LineMembers line = lineMembers(label, gaps.size());
  const LineExponents exponents = lineExponents(label, caption, fm);
  const CaptionFlow plain(caption, lw->font());
  // A line that would run out of its band keeps its selectors at their own width.
  const int limit = lw->parentWidget() ? lw->parentWidget()->width() - zoom_(kLeftoverSpacing) : 0;
  LinePlan plan = PlanLine(*lw, caption, gaps, plain, line, exponents, true, zoom_);
  if (plan.end > limit) plan = PlanLine(*lw, caption, gaps, plain, line, exponents, false, zoom_);
  std::vector<Room> rooms = exponents.rooms;
  rooms.insert(rooms.end(), plan.gapRooms.begin(), plan.gapRooms.end());
  lw->setRooms(rooms);
  const CaptionFlow& flow = lw->flow();
  const QRect box(lw->pos(),
                  QSize(std::max(zoom_(label.control->width()), flow.width() + 1), lw->height()));
  {
    bool moved = false;
    SetGeometry(lw, box, moved);
  }
  const int middle = box.top() + box.height() / 2;

  for (size_t g = 0; g < gaps.size(); ++g) {
    if (plan.inGap[g].empty()) continue;
    const std::vector<Slot> parts = Slots(plan.inGap[g]);
    const Span drawn = flow.gap(gaps[g]);
    const std::vector<Span> spans =
        PlaceSlots({box.left() + drawn.x0, box.left() + drawn.x1}, parts);
    for (size_t k = 0; k < parts.size(); ++k)
      if (Item* m = plan.inGap[g][k].member) putInLine(*m, spans[k].x0, spans[k].width(), middle);
  }
  // What finds no gap follows the caption's end, each at its own width or as wide
  // as its text needs.
  int x = box.left() + flow.width() + zoom_(kLeftoverSpacing);
  for (size_t i = 0; i < line.items.size(); ++i) {
    if (line.gap[i] != kAfterCaption) continue;
    Item* m = line.items[i];
    int w = zoom_(m->control->spec().w);
    if (w <= 0) w = std::max(zoom_(kLeftoverCellWidth), MemberSlot(*m, false, zoom_).need);
    putInLine(*m, x, w, middle);
    x += w + zoom_(kLeftoverSpacing);
    if (auto e = exponents.after.find(m); e != exponents.after.end()) x += e->second + 1;
  }
  afterLayout(label);
  for (Item* m : line.items)
    if (m) afterLayout(*m);
  pushRow(label);
}

QString ControlView::shownLine(const std::string& name) {
  Item* it = item(name);
  if (!it) return {};
  Item* line = it->formula ? it : (it->holder.empty() ? nullptr : item(it->holder));
  if (!line || !line->widget) return QString::fromStdString(it->control->text()).trimmed();
  const QString caption = static_cast<CaptionLabel*>(line->widget)->text();
  const std::vector<GapRange> gaps = FindGapRanges(caption);
  const LineMembers members = lineMembers(*line, gaps.size());
  auto textsIn = [&](int gap) {
    QStringList texts;
    for (size_t i = 0; i < members.items.size(); ++i)
      if (members.items[i] && members.gap[i] == gap)
        texts << QString::fromStdString(members.items[i]->control->text()).trimmed();
    texts.removeAll(QString());
    return texts.join(QLatin1Char(' '));
  };
  QString out;
  qsizetype from = 0;
  for (size_t g = 0; g < gaps.size(); ++g) {
    out += caption.mid(from, gaps[g].from - from).trimmed() + textsIn(static_cast<int>(g));
    from = gaps[g].to;
  }
  out += caption.mid(from).trimmed();
  const QString after = textsIn(kAfterCaption);
  out += after;
  return out.trimmed();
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
                QRect(*x, zoom_(c.top()), ExponentWidth(small, zoom_),
                      std::max(zoom_(c.height()), QFontMetrics(w->font()).height())),
                moved);
  }
  w->setVisible(x.has_value() && c.visible());
}

void ControlView::afterLayout(Item& it) {
  for (const std::string& d : it.dependents)
    if (Item* s = item(d); s && s->widget) placeAnchored(*s);
}

}  // namespace fundolo::gui
