/*
 * Connects the steps to the controls: it runs handlers by control name, turns step failures into
 * message boxes and writes the outcome of checks. A handler normally runs inside RunHandler, while
 * RunGuarded handles failures of a part of it. Messages go to the sink, or are dropped when none
 * is set.
 */
#include "sheet/model.h"

#include "sheet/failure.h"

namespace fundolo {

const char* IconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error: return "error";
    case MessageIcon::Information: return "information";
    case MessageIcon::Question: return "question";
    case MessageIcon::None: break;
  }
  return "none";
}

void Model::show(const std::string& text, MessageIcon icon) {
  if (messages) messages->show(Message{text, icon, ""});
}

void Model::setChecked(const std::string& name, bool checked) {
  Control& c = controls[name];
  // An unchanged box runs nothing; otherwise the state is set first, so the handler sees the new
  // one.
  if (c.checked() == checked) return;
  c.setChecked(checked);
  runClick(name);
}

void Model::runClick(const std::string& name) {
  if (const auto* h = onClick.find(name)) (*h)();
}

void Model::runChange(const std::string& name) {
  if (const auto* h = onChange.find(name)) (*h)();
}

void Model::setWindowSize(WindowScreen screen) {
  WindowSize size;
  if (!WindowSizeFor(screen, version, size)) return;
  Control& form = controls[kMainWindow];
  form.setWidth(size.width);
  form.setHeight(size.height);
}

void RunHandler(Model& m, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const StepFailure& f) {
    // Other exceptions pass through, and cells written before the failure keep their new texts.
    m.show(f.boxText(), MessageIcon::Error);
  }
}

bool RunGuarded(Model& m, const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (const StepFailure&) {
    // The failure ends here and never reaches RunHandler, so the caller must test the result
    // before going on.
    m.show(kMissingInputText, MessageIcon::None);
    return false;
  }
}

void Judge(double left, double right, Control& relation, Control& verdict,
           const std::string& failureText) {
  Judge(!(left < right), relation, verdict, failureText);
}

void Judge(bool holds, Control& relation, Control& verdict, const std::string& failureText) {
  if (!holds) {
    relation.setText("＜");
    verdict.setFontColor(kRed);
    verdict.setText(failureText);
  } else {
    relation.setText("≧");
    verdict.setFontColor(kBlue);
    verdict.setText("OK");
  }
}

}  // namespace fundolo
