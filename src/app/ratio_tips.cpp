/*
 * Answers the tooltip event of a verdict cell with the ratio of the check shown there.
 * InstallRatioTip puts a filter on the widget, and the filter calls RatioTip, which runs the
 * sheet's checks again for each event. The form is held by reference, so it must outlive the
 * filter.
 */
#include "app/ratio_tips.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "checks/sheet_checks.h"

namespace fundolo::gui {

namespace {

class RatioTipFilter : public QObject {
 public:
  RatioTipFilter(const Form& form, std::string control, QObject* owner)
      : QObject(owner), form_(form), control_(std::move(control)) {}

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::ToolTip) return false;
    auto* w = static_cast<QWidget*>(watched);
    const QString tip = RatioTip(form_, control_);
    w->setToolTip(tip);
    if (tip.isEmpty()) {
      QToolTip::hideText();
      e->ignore();
    } else {
      QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), tip, w);
    }
    // Reporting the event as handled keeps the widget from showing a tip of its own as well.
    return true;
  }

 private:
  const Form& form_;
  std::string control_;
};

}  // namespace

QString RatioTip(const Form& form, const std::string& verdictControl) {
  for (const CheckResult& c : SheetChecks(form.model, form.screen(), 0)) {
    if (c.cell != verdictControl) continue;
    const std::string ratio = FormatRatio(c);
    if (ratio == "-") return {};
    // Which side is the demand follows from the relation, as for the ratio.
    const bool demandLeft = c.relation == "≦" || c.relation == "＞";
    // With 11.11 ≦ 25.2 the left side is the demand, giving 11.11 ÷ 25.2; with a relation not
    // listed above the sides swap.
    const std::string demand = demandLeft ? c.left : c.right;
    const std::string capacity = demandLeft ? c.right : c.left;
    return QString::fromStdString("検定比 " + ratio + " (" + c.name + ": " + demand + " ÷ " +
                                  capacity + ")");
  }
  return {};
}

void InstallRatioTip(const Form& form, QObject* owner, const std::string& control, QWidget* w) {
  for (Screen s : {Screen::Strip, Screen::Mat})
    for (const std::string& name : VerdictControls(s))
      if (name == control) {
        w->installEventFilter(new RatioTipFilter(form, name, owner));
        // Stopping at the first match gives a widget at most one filter per call.
        return;
      }
}

}  // namespace fundolo::gui
