// The order Tab goes through the inputs of each screen: in reading order, row
// by row from the top and from the left within a row.
#include <algorithm>

#include "app/control_view.h"
#include "app/control_view_item.h"

namespace fundolo::gui {

namespace {

// The widgets of one screen's inputs in reading order: by the middles of their
// heights from the top, and what lies within a few pixels of a row's first
// control read with it from the left.
std::vector<QWidget*> ReadingOrder(QWidget* screen, const std::vector<QWidget*>& inputs,
                                   int rowTolerance) {
  struct Place {
    QWidget* w;
    int x, cy;
  };
  std::vector<Place> places;
  for (QWidget* w : inputs) {
    const QPoint p = w->mapTo(screen, QPoint(0, 0));
    places.push_back({w, p.x(), p.y() + w->height() / 2});
  }
  std::stable_sort(places.begin(), places.end(),
                   [](const Place& a, const Place& b) { return a.cy < b.cy; });
  std::vector<QWidget*> ordered;
  for (size_t i = 0; i < places.size();) {
    size_t j = i + 1;
    while (j < places.size() && places[j].cy - places[i].cy <= rowTolerance) ++j;
    std::stable_sort(places.begin() + i, places.begin() + j,
                     [](const Place& a, const Place& b) { return a.x < b.x; });
    for (size_t k = i; k < j; ++k) ordered.push_back(places[k].w);
    i = j;
  }
  return ordered;
}

}  // namespace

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
  std::map<Item*, std::vector<QWidget*>> inputs;
  for (auto& it : items_)
    if (IsInput(it->control->kind()) && it->widget)
      if (Item* s = screenOf(it.get())) inputs[s].push_back(it->widget);
  for (auto& [screen, list] : inputs) {
    const std::vector<QWidget*> ordered = ReadingOrder(screen->widget, list, zoom_(kRowTolerance));
    for (size_t i = 0; i + 1 < ordered.size(); ++i)
      QWidget::setTabOrder(ordered[i], ordered[i + 1]);
    // The first that takes the focus when the screen is shown.
    firstInputs_[screen->control->name()] = nullptr;
    for (QWidget* w : ordered)
      if (w->focusPolicy() != Qt::NoFocus && !w->isHidden() && w->isEnabled()) {
        firstInputs_[screen->control->name()] = w;
        break;
      }
  }
}

}  // namespace fundolo::gui
