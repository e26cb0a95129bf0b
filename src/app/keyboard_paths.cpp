#include "app/keyboard_paths.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include "checks/headless.h"
#include "checks/step_inputs.h"
#include "sheet/form_names.h"
#include "mat/mat_names.h"
#include "sheet/item_text.h"
#include "strip/strip_names.h"

namespace fundolo::gui {

namespace {

// The start screen's three buttons, in the order Tab goes through them.
const char* const kStartButtons[] = {form_names::kStripSheetButton, form_names::kMatSheetButton,
                                     form_names::kHelpButton};

bool IsEnter(const QKeyEvent* k) {
  return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
         (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The "新　規" buttons, which wipe a step's inputs: Enter passes them by, so that
// no run of Enter presses reaches one; Tab and the mouse still do.
const char* const kResetButtons[] = {strip_names::kFootingResetButton,
                                     strip_names::kBeamResetButton, mat_names::kSlabResetButton,
                                     mat_names::kBeamResetButton};

bool IsResetButton(const QWidget* w) {
  if (!w) return false;
  const QString name = w->objectName();
  for (const char* reset : kResetButtons)
    if (name == QLatin1String(reset)) return true;
  return false;
}

// The keys of the window's undo and redo: a field's own undo would take them.
bool IsUndoOrRedo(const QKeyEvent* k) {
  return k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo) ||
         k->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
         k->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

}  // namespace

QString KeyboardPaths::StepShortcut(int step) { return QStringLiteral("Alt+%1").arg(step); }

KeyboardPaths::KeyboardPaths(Form& form, std::function<QWidget*(const std::string&)> widget,
                             std::function<QWidget*(const std::string&)> firstInput,
                             QWidget* window)
    : QObject(window),
      form_(form),
      widget_(std::move(widget)),
      firstInput_(std::move(firstInput)),
      window_(window) {
  QWidget* previous = nullptr;
  for (const char* name : kStartButtons) {
    QWidget* w = widget_(name);
    if (!w) continue;
    w->setFocusPolicy(Qt::StrongFocus);
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
  // The inputs and buttons learn their keys as their widgets are made
  // (widgetMade): the start screen has none, the sheets' come when first shown.
  // The steps' shortcuts press the step buttons of the sheet shown.
  for (int step = 1; step <= 3; ++step) {
    auto* key = new QShortcut(QKeySequence(StepShortcut(step)), window_);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this, step] {
      for (const Step& s : StepsOf(form_.screen()))
        if (s.number == step)
          if (auto* b = qobject_cast<QPushButton*>(widget_(s.button));
              b && b->isVisible() && b->isEnabled()) {
            settleFocusedField();
            b->click();
          }
    });
  }
  focusScreen(Screen::Start);
}

void KeyboardPaths::widgetMade(const std::string& name, QWidget* w) {
  const Control* c = form_.model.controls.find(name);
  if (!c) return;
  switch (c->kind()) {
    case ControlKind::Edit:
      w->installEventFilter(this);
      w->setProperty("fundoloControl", QString::fromStdString(name));
      break;
    case ControlKind::Selector:
      if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->lineEdit()) {
        cb->lineEdit()->installEventFilter(this);
        cb->lineEdit()->setProperty("fundoloControl", QString::fromStdString(name));
      }
      break;
    case ControlKind::Button:
      // Enter on a focused button presses it, as Space does.
      if (auto* b = qobject_cast<QPushButton*>(w)) b->setAutoDefault(true);
      for (Screen sheet : {Screen::Strip, Screen::Mat})
        for (const Step& s : StepsOf(sheet))
          if (name == s.button)
            w->setToolTip(QStringLiteral("ショートカット: ") + StepShortcut(s.number));
      break;
    default:
      break;
  }
}

void KeyboardPaths::screenMaybeChanged() {
  if (form_.screen() == shown_) return;
  shown_ = form_.screen();
  // After the handler that switched, when the new screen is laid out.
  QTimer::singleShot(0, this, [this] { focusScreen(form_.screen()); });
}

void KeyboardPaths::focusScreen(Screen s) {
  shown_ = s;
  QWidget* w = nullptr;
  if (s == Screen::Start) {
    w = widget_(kStartButtons[0]);
  } else {
    w = firstInput_(s == Screen::Strip ? strip_names::kSheet : mat_names::kSheet);
  }
  if (!w) return;
  w->setFocus(Qt::OtherFocusReason);
  if (auto* line = qobject_cast<QLineEdit*>(w)) line->selectAll();
}

void KeyboardPaths::settleFocusedField() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return;
  const QString name = focus->property("fundoloControl").toString();
  if (!name.isEmpty()) settle(name.toStdString());
}

void KeyboardPaths::settle(const std::string& name) {
  const Control* c = form_.model.controls.find(name);
  if (!c || c->kind() != ControlKind::Edit || !IsNumericField(name)) return;
  const std::string ascii = AsciiDigits(c->text());
  if (ascii != c->text()) form_.type(name, ascii);
}

bool KeyboardPaths::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(e))) {
    // Enter moves on to the next field, as Tab does.
    auto* w = qobject_cast<QWidget*>(watched);
    QWidget* field = w;
    if (w && qobject_cast<QComboBox*>(w->parentWidget())) field = w->parentWidget();
    if (field) {
      QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
      QApplication::sendEvent(field, &tab);
      // Past the reset buttons; a sheet has fewer of them than the loop allows.
      for (int passed = 0; passed < 4 && IsResetButton(QApplication::focusWidget()); ++passed) {
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &again);
      }
      return true;
    }
  } else if (e->type() == QEvent::ShortcutOverride && IsUndoOrRedo(static_cast<QKeyEvent*>(e))) {
    // Not taken by the field: the window's 元に戻す / やり直し run instead, so
    // that one history undoes typing and buttons alike.
    return true;
  } else if (e->type() == QEvent::FocusOut &&
             static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason &&
             static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
    // Left for another field or button, not for a box or another window.
    const QString name = watched->property("fundoloControl").toString();
    if (!name.isEmpty()) settle(name.toStdString());
  }
  return QObject::eventFilter(watched, e);
}

}  // namespace fundolo::gui
