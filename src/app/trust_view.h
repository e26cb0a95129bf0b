#pragma once
// What the window tells about the results it shows: the results of stale steps
// and the verdicts in doubt drawn muted with a mark, the step buttons to press
// again framed, the inputs the formulas cannot mean framed with a tooltip, a
// line in the status area, the print command's question, and after a step's
// error box the field that could not be read, focused with its text selected.
// Nothing of this changes a text of the sheet.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/result_marks.h"
#include "checks/plausibility.h"
#include "form/form.h"

class QLabel;
class QWidget;

namespace fundolo::gui {

class TrustView : public QObject {
  Q_OBJECT
 public:
  // `widget` finds the widget of a control; `status` is the window's status line.
  TrustView(Form& form, std::function<QWidget*(const std::string&)> widget, QLabel* status,
            QWidget* window);
  ~TrustView() override;

  // A control changed: the marks are brought up to date once the changes have
  // rested for kSettleMs.
  void controlChanged(const Control& c);
  static constexpr int kSettleMs = 30;
  // Brings the marks and the status line up to date now.
  void refresh();

  // The print command's question when the sheet shown is stale or in doubt:
  // true to go on printing (after "計算して印刷" the steps have run without a
  // message), false for "キャンセル" or when a step stopped.
  bool askBeforePrint();

  const std::vector<int>& staleSteps() const { return stale_; }
  const std::vector<InputWarning>& warnings() const { return warnings_; }
  // The field an error box was about, until it is edited; empty when none.
  const std::string& errorField() const { return errorField_; }
  // The mark over a control's widget, or nullptr.
  MarkOverlay* mark(const std::string& name) const;

 private:
  class CountingSink;
  void wrapSteps();
  void stepFailed(int step);
  void schedule();
  void setMark(const std::string& name, int style);  // -1 removes it
  void setWarningTip(const std::string& name, const QString& tip);

  Form& form_;
  std::function<QWidget*(const std::string&)> widget_;
  QLabel* status_;
  QWidget* window_;
  std::unique_ptr<CountingSink> counter_;
  std::vector<int> stale_;
  std::vector<InputWarning> warnings_;
  // Which step shows each result cell, by sheet: learnt from every comparison,
  // so that the cells of a step that could not run on the copy are known too.
  std::map<Screen, std::map<std::string, int>> cellStep_;
  std::map<std::string, QPointer<MarkOverlay>> marks_;
  std::map<std::string, int> applied_;      // the marks as the last refresh left them
  std::map<std::string, QString> ownTips_;  // the tooltips the warnings replaced
  std::string errorField_;
  QTimer timer_;
  bool posted_ = false;
  bool refreshing_ = false;
};

}  // namespace fundolo::gui
