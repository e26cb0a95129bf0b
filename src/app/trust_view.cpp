/*
 * Keeps the marks, tooltips and status line over a form's sheet in step with its results, and asks
 * before a doubtful sheet is printed. Each step button's handler is wrapped, and a counting
 * message sink is put in front of the model's own, so a step that throws or shows a box leads to
 * the field it could not read. Control changes restart a short timer, whose refresh works out the
 * stale steps and input warnings and turns them into a wanted style for each control. Only the
 * differences from the styles last applied reach the overlays. The print question refreshes first
 * and then decides from those same two lists.
 */
#include "app/trust_view.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <set>
#include <utility>

#include "app/result_marks.h"
#include "checks/counting_sink.h"
#include "checks/headless.h"
#include "checks/staleness.h"
#include "checks/step_inputs.h"

namespace fundolo::gui {

// Counts the boxes passed on to the window's desk, so that a step that showed
// one is known, and runs a task once the next box has been closed.
class TrustView::CountingSink : public fundolo::CountingSink {
 public:
  using fundolo::CountingSink::CountingSink;
  // Runs once the next box has been closed.
  std::function<void()> afterBox;
  void show(const Message& m) override {
    fundolo::CountingSink::show(m);
    // The exchange empties afterBox before the task is called, so the task runs once even if it
    // leads to another box.
    if (afterBox) std::exchange(afterBox, nullptr)();
  }
};

namespace {
constexpr int kNoMark = -1;
}  // namespace

TrustView::TrustView(Form& form, std::function<QWidget*(const std::string&)> widget, QLabel* status,
                     QWidget* window)
    : QObject(window), form_(form), widget_(std::move(widget)), status_(status), window_(window) {
  timer_.setSingleShot(true);
  timer_.setInterval(kSettleMs);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // A refresh called directly clears posted_, so nothing is left for the timer to do.
    if (posted_) refresh();
  });
  counter_ = std::make_unique<CountingSink>(form_.model.messages);
  form_.model.messages = counter_.get();
  wrapSteps();
}

TrustView::~TrustView() {
  // Puts the model's former sink back only while ours is still installed; one set later by someone
  // else stays.
  if (form_.model.messages == counter_.get()) form_.model.messages = counter_->inner();
}

// Replaces the handlers in place. The lambda takes its copy of the original before the assignment
// overwrites it, and a button without a handler stays without one.
void TrustView::wrapSteps() {
  for (Screen sheet : {Screen::Strip, Screen::Mat})
    for (const Step& s : StepsOf(sheet)) {
      Handlers::Handler* own = form_.model.onClick.find(s.button);
      if (!own) continue;
      const int step = s.number;
      *own = [this, step, original = *own] {
        // Catches the step that reports a problem by a box and returns normally; the count is
        // compared after the original has run.
        const int before = counter_->shown;
        try {
          original();
        } catch (...) {
          // The error box is shown once the handler has failed; the field
          // takes the focus when it is closed.
          counter_->afterBox = [this, step] { stepFailed(step); };
          throw;
        }
        if (counter_->shown > before) stepFailed(step);
      };
    }
}

void TrustView::stepFailed(int step) {
  const auto field = FirstUnreadableInput(form_, step);
  // With no unreadable input the failure has some other cause, and an earlier error field keeps
  // its mark.
  if (!field) return;
  if (!errorField_.empty() && errorField_ != *field) setMark(errorField_, kNoMark);
  errorField_ = *field;
  QWidget* w = widget_(*field);
  if (!w) return;
  setMark(*field, static_cast<int>(MarkOverlay::Style::Error));
  w->setFocus(Qt::OtherFocusReason);
  QLineEdit* line = qobject_cast<QLineEdit*>(w);
  if (auto* cb = qobject_cast<QComboBox*>(w)) line = cb->lineEdit();
  if (line) line->selectAll();
}

void TrustView::controlChanged(const Control& c) {
  if (!errorField_.empty() && c.name() == errorField_) {
    // Edited: the field speaks for itself again.
    setMark(errorField_, kNoMark);
    // Cleared only after setMark, which receives the name by reference and would otherwise look up
    // an empty one.
    errorField_.clear();
  }
  schedule();
}

void TrustView::schedule() {
  // Changes that arise while refresh is at work must not post another refresh.
  if (refreshing_) return;
  posted_ = true;
  // Once the changes have come to rest: a step or a burst of typing is marked
  // once, after it has been painted.
  timer_.start();
}

MarkOverlay* TrustView::mark(const std::string& name) const {
  auto it = marks_.find(name);
  if (it == marks_.end() || !it->second || !it->second->wanted()) return nullptr;
  return it->second;
}

// Records the style in applied_ even when no widget is found, so refresh tries that control again
// only when its wanted style changes. A removed mark is just unwanted; its overlay is kept for the
// next use.
void TrustView::setMark(const std::string& name, int style) {
  auto it = marks_.find(name);
  if (style == kNoMark) {
    applied_.erase(name);
    if (it != marks_.end() && it->second) it->second->setWanted(false);
    return;
  }
  applied_[name] = style;
  const auto s = static_cast<MarkOverlay::Style>(style);
  // The QPointer is null once the overlay has been destroyed, so the entry is dropped and a new
  // overlay made below.
  if (it != marks_.end() && !it->second) {
    marks_.erase(it);
    it = marks_.end();
  }
  if (it != marks_.end()) {
    it->second->setStyle(s);
    it->second->setWanted(true);
    return;
  }
  QWidget* w = widget_(name);
  if (!w || !w->parentWidget()) return;
  marks_[name] = new MarkOverlay(w, s);
}

void TrustView::setWarningTip(const std::string& name, const QString& tip) {
  QWidget* w = widget_(name);
  if (!w) return;
  auto own = ownTips_.find(name);
  if (tip.isEmpty()) {
    if (own != ownTips_.end()) {
      w->setToolTip(own->second);
      ownTips_.erase(own);
    }
    return;
  }
  // Saved only for the first warning; a later tip must not overwrite the control's own text with a
  // warning.
  if (own == ownTips_.end()) ownTips_[name] = w->toolTip();
  w->setToolTip(tip);
}

void TrustView::refresh() {
  posted_ = false;
  timer_.stop();
  refreshing_ = true;
  const Screen sheet = form_.screen();
  if (sheet == Screen::Start) {
    stale_.clear();
    warnings_.clear();
  } else {
    try {
      stale_ = StaleSteps(form_, &cellStep_[sheet]);
      warnings_ = InputWarnings(form_);
    } catch (const std::exception&) {
      // What the copy cannot tell is not guessed at; the steps report their own.
      stale_.clear();
      warnings_.clear();
    }
  }

  // What each control should carry now.
  std::map<std::string, int> want;
  const std::vector<int> doubted = DoubtedSteps(warnings_);
  // Result cells are muted for stale and doubted steps alike, but only stale steps get their
  // button framed. Later entries in `want` replace earlier ones, which lets the error field win at
  // the end.
  std::set<int> muted(stale_.begin(), stale_.end());
  muted.insert(doubted.begin(), doubted.end());
  if (sheet != Screen::Start) {
    for (const auto& [cell, step] : cellStep_[sheet])
      if (muted.count(step)) want[cell] = static_cast<int>(MarkOverlay::Style::Stale);
    for (const Step& s : StepsOf(sheet))
      if (std::find(stale_.begin(), stale_.end(), s.number) != stale_.end())
        want[s.button] = static_cast<int>(MarkOverlay::Style::Step);
  }
  std::map<std::string, QString> tips;
  for (const InputWarning& w : warnings_) {
    // A value no step can compute with is an error of its field, not a doubt.
    want[w.field] = static_cast<int>(w.unusable ? MarkOverlay::Style::Error
                                                : MarkOverlay::Style::Warning);
    QString& tip = tips[w.field];
    if (!tip.isEmpty()) tip += QLatin1Char('\n');
    tip += QString::fromStdString(w.message);
  }
  if (!errorField_.empty()) want[errorField_] = static_cast<int>(MarkOverlay::Style::Error);

  // Only what changed since the last time is touched.
  const std::map<std::string, int> before = applied_;
  // Walks the copy because setMark erases from applied_ during the loop.
  for (const auto& [name, style] : before)
    if (!want.count(name)) setMark(name, kNoMark);
  for (const auto& [name, style] : want)
    if (auto a = before.find(name); a == before.end() || a->second != style) setMark(name, style);

  // Names are collected first, since setWarningTip erases from ownTips_ and would invalidate the
  // iterator.
  std::vector<std::string> oldTips;
  for (const auto& [name, tip] : ownTips_)
    if (!tips.count(name)) oldTips.push_back(name);
  for (const std::string& name : oldTips) setWarningTip(name, {});
  for (const auto& [name, tip] : tips) setWarningTip(name, tip);

  // The status line: what to recalculate, then what is in doubt.
  QStringList parts;
  if (!stale_.empty()) {
    const auto& shownBy = cellStep_[form_.screen()];
    parts << QString::fromStdString(
        StaleStatusLine(stale_, NeverComputed(form_, stale_, shownBy)));
  }
  if (!warnings_.empty()) {
    // Shows the first warning and counts the rest: three warnings give its message with "ほか 2 件".
    QString w = QString::fromStdString(warnings_.front().message);
    if (warnings_.size() > 1)
      w += QStringLiteral("（ほか %1 件）").arg(static_cast<int>(warnings_.size() - 1));
    parts << w;
  }
  if (status_) {
    status_->setText(parts.join(QStringLiteral("　")));
    status_->setToolTip(parts.join(QLatin1Char('\n')));
  }
  refreshing_ = false;
}

bool TrustView::askBeforePrint() {
  // A change may still be waiting for the timer, so the lists are brought up to date before they
  // decide.
  refresh();
  if (stale_.empty() && warnings_.empty()) return true;
  QString text;
  // Staleness decides the question when both apply; the warnings are still listed below it.
  if (!stale_.empty()) {
    text = QString::fromUtf8(kStalePrintQuestion);
  } else {
    text = QStringLiteral("入力に疑わしい値があります。計算し直してから印刷しますか？");
  }
  QMessageBox box(QMessageBox::Question, QString::fromUtf8(kProgramTitle), text,
                  QMessageBox::NoButton, window_);
  box.setObjectName(QStringLiteral("PrintQuestion"));
  if (!warnings_.empty()) {
    QStringList lines;
    for (const InputWarning& w : warnings_) lines << QString::fromStdString(w.message);
    box.setInformativeText(lines.join(QLatin1Char('\n')));
  }
  QPushButton* calc = box.addButton(QStringLiteral("計算して印刷"), QMessageBox::AcceptRole);
  QPushButton* asIs = box.addButton(QStringLiteral("そのまま印刷"), QMessageBox::ActionRole);
  QPushButton* cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
  box.setDefaultButton(calc);
  box.setEscapeButton(cancel);
  box.exec();
  QAbstractButton* chosen = box.clickedButton();
  if (chosen == calc) {
    const int failed = PressAllSteps(form_);
    refresh();
    // Only a stopped step prevents printing here; warnings that remain after the calculation do
    // not.
    return failed == 0;
  }
  return chosen == asIs;
}

}  // namespace fundolo::gui
