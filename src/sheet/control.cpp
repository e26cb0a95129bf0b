#include "sheet/control.h"

#include <memory>
#include <stdexcept>

namespace fundolo {

std::vector<std::string> SplitItems(const char* list, char sep) {
  std::vector<std::string> out;
  std::string cur;
  if (!list || !*list) return out;
  for (const char* p = list; *p; ++p) {
    if (*p == sep) {
      if (!cur.empty() || sep == '|') out.push_back(cur);
      cur.clear();
    } else {
      cur += *p;
    }
  }
  if (!cur.empty() || sep == '|') out.push_back(cur);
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

void ControlSet::add(const ControlSpec* specs, size_t count) {
  // Every window builds its whole table here (a batch run builds one per file):
  // room made once and one lookup per name keep that cheap.
  owned_.reserve(owned_.size() + count);
  order_.reserve(order_.size() + count);
  byName_.reserve(byName_.size() + count);
  for (size_t i = 0; i < count; ++i) {
    auto control = std::make_unique<Control>(this, specs[i]);
    if (!byName_.try_emplace(control->name(), control.get()).second)
      throw std::logic_error(std::string("duplicate control ") + specs[i].name);
    order_.push_back(control.get());
    owned_.push_back(std::move(control));
  }
}

Control* ControlSet::find(const std::string& name) {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}
const Control* ControlSet::find(const std::string& name) const {
  return const_cast<ControlSet*>(this)->find(name);
}

Control& ControlSet::operator[](const std::string& name) {
  Control* c = find(name);
  if (!c) throw std::logic_error("no control " + name);
  return *c;
}
const Control& ControlSet::operator[](const std::string& name) const {
  return const_cast<ControlSet*>(this)->operator[](name);
}

}  // namespace fundolo
