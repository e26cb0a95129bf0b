#pragma once
// The panel "仕様規定・追加の検定": a window of its own beside the sheet that lists
// the rules beside the calculation of the sheet shown (rules/rules.h) with their
// verdicts, kept up to date as the user types; activating a row takes the user
// to the input it reads. The house it reads (storeys, frost depth) is set at its
// top and kept in the user's settings. While any row reads 不適合 the sheet's
// title carries a red mark. Nothing of this changes a text of the sheet.
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "form/form.h"

class QAction;
class QComboBox;
class QLineEdit;
class QSettings;
class QTableWidget;

namespace fundolo::gui {

// Where the panel opens: right of the window's frame, or left of it where the
// desktop `desk` has no room on the right, and never past the desktop's edges.
QPoint BesideWindow(const QRect& window, const QSize& panel, const QRect& desk);

class RulesPanel : public QWidget {
  Q_OBJECT
 public:
  // `widget` finds the widget of a control; `window` is the main window.
  RulesPanel(Form& form, std::function<QWidget*(const std::string&)> widget, QWidget* window);
  ~RulesPanel() override;

  // A control changed: the rows are brought up to date once the changes of this
  // turn of the event loop are made (a step writes many controls at once), so
  // that what the window shows never hangs on the clock.
  void controlChanged();
  static constexpr int kSettleMs = 0;
  // Brings the rows and the mark up to date now.
  void refresh();

  // The storeys and the frost depth from the user's settings, and kept there.
  void useSettings(std::unique_ptr<QSettings> settings);

  // "仕様規定・追加の検定(&R)" of the menu 計算(&C): shows and hides the panel.
  QAction* toggleAction() const { return toggle_; }
  QTableWidget* table() const { return table_; }
  QComboBox* storeys() const { return storeys_; }
  QLineEdit* frostDepth() const { return frost_; }
  // The mark on the sheet's title, or nullptr before there is one.
  QLabel* failMark() const { return mark_; }
  // Focuses the input of row `row` in the main window.
  void goToRow(int row);

  static constexpr const char* kStoreysKey = "rules/storeys";
  static constexpr const char* kFrostDepthKey = "rules/frostDepth";

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void houseEdited();
  void applyHouse(const HouseSettings& h);
  void placeMark(bool fails);

  Form& form_;
  std::function<QWidget*(const std::string&)> widget_;
  QWidget* window_;
  QAction* toggle_ = nullptr;
  QComboBox* storeys_ = nullptr;
  QLineEdit* frost_ = nullptr;
  QLabel* heading_ = nullptr;
  QTableWidget* table_ = nullptr;
  QPointer<QLabel> mark_;
  std::vector<std::vector<std::string>> inputs_;  // per row, the inputs it reads
  std::unique_ptr<QSettings> settings_;
  QTimer timer_;
  bool placed_ = false;
};

}  // namespace fundolo::gui
