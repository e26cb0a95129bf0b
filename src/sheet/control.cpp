/*
 * Builds controls from spec tables and keeps their live state, calling the set's onChanged after a
 * change. Names, design texts and selector items are stored once per table and the controls point
 * into them, so a table must outlive its controls. Adding a table appends its controls to one
 * declaration order and renews the index from name to position in that order, which lookups go
 * through. Program tables share both across sets under one mutex; other tables belong to their
 * set.
 */
#include "sheet/control.h"

#include "sheet/name_index.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace fundolo {

// With '|' empty items are kept, since an item's position is its selector index: "a||b" gives
// three items. With another separator they are dropped, so a run of blanks counts as one. A null
// or empty list gives no items.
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

// The shared part of one control table, made on its first use.
struct ControlTable {
  std::vector<std::string> names, texts;
  std::vector<std::vector<std::string>> items;
};

namespace {

// Tables and indexes live as long as the program; windows are made from few of
// them, on any thread.
std::mutex gSharedMutex;

std::unique_ptr<ControlTable> MakeTable(const ControlSpec* specs, size_t count) {
  auto t = std::make_unique<ControlTable>();
  t->names.reserve(count);
  t->texts.reserve(count);
  t->items.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    t->names.emplace_back(specs[i].name);
    t->texts.emplace_back(specs[i].text ? specs[i].text : "");
    // Other kinds use extra for something else, so they get an empty list, which keeps the rows of
    // the three vectors aligned.
    t->items.push_back(specs[i].kind == ControlKind::Selector ? SplitItems(specs[i].extra, '|')
                                                               : std::vector<std::string>{});
  }
  return t;
}

const ControlTable& SharedTable(const ControlSpec* specs, size_t count) {
  static std::map<std::pair<const ControlSpec*, size_t>, std::unique_ptr<ControlTable>> tables;
  std::lock_guard lock(gSharedMutex);
  // The key is the array's address and count, not its contents. If making the table throws, the
  // slot stays null and the next call tries again.
  auto& slot = tables[{specs, count}];
  if (!slot) slot = MakeTable(specs, count);
  return *slot;
}

using TableList = std::vector<std::pair<const ControlSpec*, size_t>>;

// Names go in by declaration order, so the position the index gives back is also the position in
// order_.
std::unique_ptr<NameIndex> BuildIndex(const std::vector<Control*>& order) {
  auto index = std::make_unique<NameIndex>(order.size());
  for (const Control* c : order)
    if (!index->add(c->name()).second) throw std::logic_error("duplicate control " + c->name());
  return index;
}

const NameIndex& SharedIndex(const TableList& tables, const std::vector<Control*>& order) {
  static std::map<TableList, std::unique_ptr<NameIndex>> indexes;
  std::lock_guard lock(gSharedMutex);
  auto found = indexes.find(tables);
  if (found != indexes.end()) return *found->second;
  auto index = BuildIndex(order);  // throws on a name given twice
  return *indexes.emplace(tables, std::move(index)).first->second;
}

}  // namespace

Control::Control(ControlSet* owner, const ControlSpec& spec, const ControlTable& table, size_t row)
    : owner_(owner),
      spec_(&spec),
      name_(&table.names[row]),
      designText_(&table.texts[row]),
      items_(&table.items[row]),
      font_(spec.font),
      background_(spec.background),
      visible_((spec.flags & kHidden) == 0),
      enabled_((spec.flags & kDisabled) == 0),
      left_(spec.x),
      top_(spec.y),
      width_(spec.w),
      height_(spec.h) {}

// Copies the shared design text on first use, so that writing here never alters what other windows
// show.
std::string& Control::ownText() {
  if (!ownText_) {
    text_ = *designText_;
    ownText_ = true;
  }
  return text_;
}

// Runs after the new value is stored, so the handler already sees it.
void Control::changed() {
  if (owner_ && owner_->onChanged) owner_->onChanged(*this);
}

// Setting the text already shown does nothing, so a handler that writes the same text back does
// not start a loop.
void Control::setText(const std::string& t) {
  if (t == text()) return;
  text_ = t;
  ownText_ = true;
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
// An index out of range counts as -1. Unlike the other setters this one notifies even when the
// index stays the same, because choosing the item again also replaces text set since then.
void Control::setIndex(int i) {
  if (i < -1 || i >= static_cast<int>(items_->size())) i = -1;
  bool wasSelected = index_ >= 0;
  index_ = i;
  // Choosing an item shows its text; dropping the selection of a chosen item
  // empties the text, as the toolkit's combo box does.
  if (i >= 0) {
    ownText() = (*items_)[i];
  } else if (wasSelected) {
    ownText().clear();
  }
  changed();
}

// Copies the fields directly rather than through setIndex, which would overwrite a text that
// differs from the chosen item. Without an own text in the source, this control falls back to its
// design text, so both must come from the same table row.
void Control::assignState(const Control& from) {
  if (from.ownText_) {
    text_ = from.text_;
    ownText_ = true;
  } else if (ownText_) {
    text_.clear();
    ownText_ = false;
  }
  font_ = from.font_;
  background_ = from.background_;
  visible_ = from.visible_;
  enabled_ = from.enabled_;
  checked_ = from.checked_;
  index_ = from.index_;
  left_ = from.left_;
  top_ = from.top_;
  width_ = from.width_;
  height_ = from.height_;
  changed();
}

ControlSet::ControlSet() = default;
ControlSet::~ControlSet() = default;

void ControlSet::add(const ControlSpec* specs, size_t count) {
  ownTables_.push_back(MakeTable(specs, count));
  add(specs, count, *ownTables_.back(), false);
}

void ControlSet::addProgramTable(const ControlSpec* specs, size_t count) {
  add(specs, count, SharedTable(specs, count), true);
}

void ControlSet::add(const ControlSpec* specs, size_t count, const ControlTable& table,
                     bool shared) {
  order_.reserve(order_.size() + count);
  // Growing blocks_ moves the inner vectors but not their elements, so pointers in order_ to
  // earlier blocks stay valid.
  std::vector<Control>& block = blocks_.emplace_back();
  block.reserve(count);  // never grown past this: pointers to the controls stay valid
  for (size_t i = 0; i < count; ++i) order_.push_back(&block.emplace_back(this, specs[i], table, i));
  tables_.emplace_back(specs, count);
  // A name given twice leaves the set as it was before this table.
  try {
    // Once a table of the set's own has been added, the sequence no longer identifies a shared
    // index, so later tables, program ones included, rebuild a private index over the whole order.
    if (allShared_ && shared) {
      index_ = &SharedIndex(tables_, order_);
    } else {
      ownIndex_ = BuildIndex(order_);
      index_ = ownIndex_.get();
      allShared_ = false;
    }
  } catch (...) {
    // index_ and ownIndex_ still hold the earlier index, as they are assigned only after a build
    // succeeds. The pointers leave order_ before the block they point into is destroyed.
    tables_.pop_back();
    order_.resize(order_.size() - count);
    blocks_.pop_back();
    if (!shared) ownTables_.pop_back();
    throw;
  }
}

// Before the first table there is no index, and every name is simply not found.
Control* ControlSet::lookup(std::string_view name) const {
  if (!index_) return nullptr;
  const int at = index_->find(name);
  return at < 0 ? nullptr : order_[static_cast<size_t>(at)];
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
