#pragma once
// The widgets of the main window, built from the control tables: one widget per
// control, named after it, following the model's changes at once and forwarding
// the user's input to the form. Nothing here knows a particular sheet.
#include <QObject>
#include <QSize>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/formula_layout.h"
#include "form/form.h"

class QMenu;
class QWidget;

namespace fundolo::gui {

struct ControlItem;
struct LineMembers;
struct LineExponents;

class ControlView : public QObject {
  Q_OBJECT
 public:
  // `client` is the window's client area; the tool bars open the two menus.
  ControlView(Form& form, QWidget* client, QMenu* fileMenu, QMenu* helpMenu,
              QMenu* calcMenu = nullptr, QMenu* editMenu = nullptr);
  ~ControlView() override;

  QWidget* widget(const std::string& name) const;
  // Called for each control's widget as it is made (a sheet's when it is first
  // shown), for what the window adds to particular widgets.
  std::function<void(const std::string& name, QWidget* w)> onWidgetMade;
  // The first input of a screen in the order Tab goes (strip_names::kSheet,
  // mat_names::kSheet).
  QWidget* firstInput(const std::string& screen) const;

  // Mirrors one change of the model.
  void controlChanged(const Control& c);
  // The client area changed its size: the shown screen fills it again.
  void clientResized(QSize size);
  // Tab goes through the inputs of each screen in reading order.
  void updateTabOrder();

 private:
  using Item = ControlItem;

  // Construction and the model's changes (control_view.cpp).
  void build();
  // A screen's widgets are made when it is first shown or asked for, so that the
  // window shows its start screen without first making (and measuring the
  // captions of) the sheets nobody has opened yet.
  void realize(const std::vector<Item*>& part);
  void realizeScreen(Item* screen);
  void place(Item& item);

  // The widget of each kind of control (control_view_factory.cpp).
  void create(Item& item);
  // A selector, once in its parent: its font where the parent does not give it.
  void fitSelectorFont(Item& item);
  void apply(Item& item);

  // The formula lines and the exponents anchored to them (control_view_formula.cpp).
  void layoutFormula(Item& label);
  // A formula line that has grown moves what follows it on its row out of its way.
  void pushRow(Item& label);
  void placeAnchored(Item& small);
  // Where a small exponent goes: just after a control, or just after a character
  // of its label's caption (index), whichever of its anchors is found first.
  struct Anchor {
    Item* control = nullptr;
    Item* label = nullptr;
    qsizetype index = 0;
  };
  Anchor resolveAnchor(const Item& small);
  LineMembers lineMembers(const Item& label, size_t gapCount);
  LineExponents lineExponents(const Item& label, const QString& caption, const QFontMetrics& fm);
  // Puts a control of a formula line at x, w pixels wide, centred on the line's middle.
  void putInLine(Item& member, int x, int w, int middle);
  void afterLayout(Item& item);

  // The user's input, passed to the form (control_view.cpp).
  void typed(const std::string& name, const QString& text);
  void forward(const std::function<void()>& event);
  // A step changes dozens of cells of the same lines; each line is laid out once,
  // after the handler (or, for changes from elsewhere, when the events are next
  // processed), instead of once per cell.
  void scheduleLayout();
  void flushLayout();
  Item* item(const std::string& name);

  Form& form_;
  QWidget* client_;
  QMenu* fileMenu_;
  QMenu* helpMenu_;
  QMenu* calcMenu_;
  QMenu* editMenu_;
  QSize clientSize_;  // what the screens fill; the window may hold more below
  std::map<std::string, QWidget*> firstInputs_;
  std::vector<std::unique_ptr<Item>> items_;
  std::map<std::string, Item*> byName_;
  std::string typing_;  // the control whose text the user is changing right now
  bool tabDirty_ = false;
  std::vector<Item*> dirtyLines_;   // formula lines to lay out again
  std::vector<Item*> dirtyOthers_;  // captions that may anchor exponents
  int handling_ = 0;                // > 0 while a user event runs its handler
  bool layoutPosted_ = false;
};

}  // namespace fundolo::gui
