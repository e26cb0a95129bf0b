#include "sheet/control.h"

#include "sheet/name_hash.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace fundolo {

std::vector<std::string> SplitItems(const char* list, char sep) {
  std::vector<std::string> out;
  if (!list || !*list) return out;
  const std::string_view all(list);
  for (size_t from = 0;;) {
    const size_t to = all.find(sep, from);
    const std::string_view item = all.substr(from, to == std::string_view::npos ? to : to - from);
    if (!item.empty() || sep == '|') out.emplace_back(item);
    if (to == std::string_view::npos) break;
    from = to + 1;
  }
  return out;
}

Control::Control(ControlSet* owner, const ControlSpec& spec)
    : owner_(owner),
      spec_(spec),
      name_(spec.name),
      text_(spec.text ? spec.text : ""),
      font_(spec.font),
      background_(spec.background),
      visible_((spec.flags & kHidden) == 0),
      enabled_((spec.flags & kDisabled) == 0),
      left_(spec.x),
      top_(spec.y),
      width_(spec.w),
      height_(spec.h) {
  if (spec.kind == ControlKind::Selector) items_ = SplitItems(spec.extra, '|');
}

void Control::changed() {
  if (owner_ && owner_->onChanged) owner_->onChanged(*this);
}

void Control::setText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  changed();
}
void Control::setFontColor(Color c) {
  if (c == font_) return;
  font_ = c;
  changed();
}
void Control::setBackground(Color c) {
  if (c == background_) return;
  background_ = c;
  changed();
}
void Control::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  changed();
}
void Control::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  changed();
}
void Control::setChecked(bool c) {
  if (c == checked_) return;
  checked_ = c;
  changed();
}
void Control::setLeft(int x) {
  if (x == left_) return;
  left_ = x;
  changed();
}
void Control::setTop(int y) {
  if (y == top_) return;
  top_ = y;
  changed();
}
void Control::setWidth(int w) {
  if (w == width_) return;
  width_ = w;
  changed();
}
void Control::setHeight(int h) {
  if (h == height_) return;
  height_ = h;
  changed();
}
void Control::setIndex(int i) {
  if (i < -1 || i >= static_cast<int>(items_.size())) i = -1;
  bool wasSelected = index_ >= 0;
  index_ = i;
  // Choosing an item shows its text; dropping the selection of a chosen item
  // empties the text, as the toolkit's combo box does.
  if (i >= 0) {
    text_ = items_[i];
  } else if (wasSelected) {
    text_.clear();
  }
  changed();
}

void ControlSet::rehash(size_t slots) {
  std::vector<Slot> old(slots);
  old.swap(slots_);
  const size_t mask = slots_.size() - 1;
  for (const Slot& s : old)
    if (s.control) {
      size_t at = s.hash & mask;
      while (slots_[at].control) at = (at + 1) & mask;
      slots_[at] = s;
    }
}

void ControlSet::index(Control& control) {
  const size_t mask = slots_.size() - 1;
  const size_t hash = NameHash(control.name());
  size_t at = hash & mask;
  for (; slots_[at].control; at = (at + 1) & mask)
    if (slots_[at].hash == hash && slots_[at].control->name() == control.name())
      throw std::logic_error("duplicate control " + control.name());
  slots_[at] = Slot{&control, hash};
}

void ControlSet::add(const ControlSpec* specs, size_t count) {
  // Room made once for the whole table.
  order_.reserve(order_.size() + count);
  size_t slots = slots_.empty() ? 64 : slots_.size();
  while (slots < 2 * (order_.size() + count)) slots *= 2;
  if (slots != slots_.size()) rehash(slots);
  std::vector<Control>& block = blocks_.emplace_back();
  block.reserve(count);  // never grown past this: pointers to the controls stay valid
  for (size_t i = 0; i < count; ++i) {
    Control& control = block.emplace_back(this, specs[i]);
    try {
      index(control);
    } catch (...) {
      block.pop_back();
      throw;
    }
    order_.push_back(&control);
  }
}

Control* ControlSet::lookup(std::string_view name) const {
  if (slots_.empty()) return nullptr;
  const size_t mask = slots_.size() - 1;
  const size_t hash = NameHash(name);
  for (size_t at = hash & mask; slots_[at].control; at = (at + 1) & mask)
    if (slots_[at].hash == hash && slots_[at].control->name() == name) return slots_[at].control;
  return nullptr;
}

Control& ControlSet::existing(std::string_view name) const {
  Control* c = lookup(name);
  if (!c) throw std::logic_error("no control " + std::string(name));
  return *c;
}

Control* ControlSet::find(const std::string& name) { return lookup(name); }
const Control* ControlSet::find(const std::string& name) const { return lookup(name); }
Control* ControlSet::find(const char* name) { return lookup(name); }
const Control* ControlSet::find(const char* name) const { return lookup(name); }

Control& ControlSet::operator[](const std::string& name) { return existing(name); }
const Control& ControlSet::operator[](const std::string& name) const { return existing(name); }
Control& ControlSet::operator[](const char* name) { return existing(name); }
const Control& ControlSet::operator[](const char* name) const { return existing(name); }

}  // namespace fundolo
