#pragma once
// The controls of the main window as a model: every field, cell, label, selector
// and check box the steps read and write, by its name. The Qt view mirrors these
// and forwards the user's events; the command-line tool reads them directly.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fundolo {

class NameIndex;

// Colours are kept as the data files write them: red + 256 green + 65536 blue.
using Color = int;
constexpr Color Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr Color kDefaultTextColor = -16777208;  // the toolkit's window-text colour
constexpr Color kBlack = 0;
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kSilver = Rgb(192, 192, 192);
constexpr Color kNoColor = -1;  // "not set": the parent's background shows through

enum class ControlKind {
  Window,    // TForm1
  Screen,    // a panel that fills the window: start screen, strip sheet, mat sheet
  Band,      // a coloured band or group box holding other controls
  Edit,      // an input field
  Selector,  // an editable combo box
  CheckBox,
  Cell,      // a display panel: steps write it, the user never types into it
  Panel,     // a panel that works as a button ("鉛直荷重", "-", the sheet switches)
  Label,     // a caption; formula labels carry the cells that sit in their gaps
  Button,
  Image,
  Memo,
  ToolBar,
};

// One row of a sheet's control table: the design state and the fixed layout.
struct ControlSpec {
  const char* name;
  ControlKind kind;
  const char* parent;  // the enclosing screen or band
  const char* text;    // design text, default text or caption
  int x = 0, y = 0, w = 0, h = 0;
  // Selectors: the items, separated by "|".
  // Formula labels: the names of the controls sitting in the caption's gaps,
  // separated by blanks, in reading order. A gap is a run of four or more ASCII
  // blanks; the visible controls take the gaps in turn, "Name@k" puts a control
  // into gap k (counted from 0) explicitly, two controls in one gap share it, and
  // controls left over sit after the end of the caption. The controls then need
  // no place of their own: the view puts them where the current caption has its
  // gaps, so they move with it when a step switches the caption.
  // Small exponent labels (kSmall): where they sit, as "LabelN ANCHOR...": the
  // first anchor found in that label's current caption wins; ")2" is just after
  // the second ")", ">PanelN" just after that control.
  // Panels that work as buttons: the hint.
  const char* extra = "";
  Color font = kDefaultTextColor;
  Color background = kNoColor;
  unsigned flags = 0;
};

enum ControlFlag : unsigned {
  kHidden = 1u << 0,      // not visible in the design state
  kDisabled = 1u << 1,    // not enabled in the design state
  kMovable = 1u << 2,     // the program sets its left edge (dumped as "left")
  kBold = 1u << 3,
  kWhiteText = 1u << 4,   // a label in a dark band
  kSmall = 1u << 5,       // a small exponent "2"
  kBigTitle = 1u << 6,    // the start-screen title
  kVersion = 1u << 7,     // the start-screen version label
  kCaptionCell = 1u << 8, // a panel that only shows a caption (no frame)
};

class ControlSet;
struct ControlTable;

// The live state of one control. Every change notifies the set, so a view can follow.
// What every window shares (the name, the design text, a selector's items) is kept
// once per table; a control holds a text of its own only once something set it.
class Control {
 public:
  Control(ControlSet* owner, const ControlSpec& spec, const ControlTable& table, size_t row);

  const std::string& name() const { return *name_; }
  ControlKind kind() const { return spec_->kind; }
  const ControlSpec& spec() const { return *spec_; }

  const std::string& text() const { return ownText_ ? text_ : *designText_; }
  Color fontColor() const { return font_; }
  Color background() const { return background_; }
  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }
  bool checked() const { return checked_; }
  int index() const { return index_; }
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::string>& items() const { return *items_; }
  bool movable() const { return (spec_->flags & kMovable) != 0; }

  void setText(const std::string& t);
  void setFontColor(Color c);
  void setBackground(Color c);
  void setVisible(bool v);
  void setEnabled(bool e);
  void setChecked(bool c);
  void setLeft(int x);
  void setTop(int y);
  void setWidth(int w);
  void setHeight(int h);
  // Selectors: choosing item i shows its text; -1 leaves no item selected.
  void setIndex(int i);

  // The number a selector stands for counts "no item" as its first item.
  int effectiveIndex() const { return index_ < 0 ? 0 : index_; }

  // Takes every state of the same control of another window (text, colours,
  // flags, selection, position), as one change; no handler runs.
  void assignState(const Control& from);

 private:
  void changed();
  std::string& ownText();

  ControlSet* owner_;
  const ControlSpec* spec_;
  const std::string* name_;
  const std::string* designText_;
  const std::vector<std::string>* items_;
  std::string text_;
  bool ownText_ = false;
  Color font_, background_;
  bool visible_, enabled_;
  bool checked_ = false;
  int index_ = -1;
  int left_, top_, width_, height_;
};

// All controls of the main window by name, in declaration order.
class ControlSet {
 public:
  ControlSet();
  ~ControlSet();
  ControlSet(const ControlSet&) = delete;
  ControlSet& operator=(const ControlSet&) = delete;

  void add(const ControlSpec* specs, size_t count);
  template <size_t N>
  void add(const ControlSpec (&specs)[N]) {
    add(specs, N);
  }
  // The same for a table that lives as long as the program (the sheets' own tables):
  // what the controls share is made once for it, and the index once for each
  // sequence of such tables, for every window made from them.
  void addProgramTable(const ControlSpec* specs, size_t count);

  Control& operator[](const std::string& name);
  const Control& operator[](const std::string& name) const;
  Control* find(const std::string& name);
  const Control* find(const std::string& name) const;
  // The same for the names the steps spell out, without a string made per lookup.
  Control& operator[](const char* name);
  const Control& operator[](const char* name) const;
  Control* find(const char* name);
  const Control* find(const char* name) const;
  const std::vector<Control*>& all() const { return order_; }

  // Called after every change of any control.
  std::function<void(const Control&)> onChanged;


 private:
  friend class Control;
  // Every window builds its ~500 controls (a batch run one window per file), always
  // from the same tables in the same order: each table added gets one block, never
  // grown, so the controls stay in place without an allocation each, and the index
  // by name (positions in the order of declaration) of program tables is built once
  // for each sequence of them and shared by every window built from it.
  void add(const ControlSpec* specs, size_t count, const ControlTable& table, bool shared);
  Control* lookup(std::string_view name) const;
  Control& existing(std::string_view name) const;
  std::vector<std::vector<Control>> blocks_;
  std::vector<Control*> order_;
  std::vector<std::pair<const ControlSpec*, size_t>> tables_;
  bool allShared_ = true;
  std::vector<std::unique_ptr<ControlTable>> ownTables_;
  std::unique_ptr<NameIndex> ownIndex_;
  const NameIndex* index_ = nullptr;
};

std::vector<std::string> SplitItems(const char* list, char sep);

}  // namespace fundolo
