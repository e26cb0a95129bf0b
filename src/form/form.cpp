/*
 * Wires the main window's buttons and menu actions to their handlers, switches between the start
 * screen and the two sheets, and carries out user input given by control name. The constructor
 * fills the handler tables; FormCreate then sets the opening state and must run before the start
 * directory is used. click, type, choose and check first test the name and kind of the control,
 * then make the change inside record, with its handler run through RunHandler, so a refused event
 * leaves the model and the undo history alone.
 */
#include "form/form.h"

#include <filesystem>
#include <system_error>

#include "files/text_file.h"
#include "form/form_controls.h"
#include "form/undo.h"
#include "sheet/form_names.h"
#include "fundolo_version.h"
#include "mat/mat_names.h"
#include "sheet/item_text.h"
#include "strip/strip_names.h"

namespace fundolo {

namespace fs = std::filesystem;
namespace n = form_names;
namespace sn = strip_names;
namespace mn = mat_names;

Form::Form(MessageSink& messages, Platform& platform)
    : strip(model), mat(model), platform_(platform) {
  model.messages = &messages;
  model.controls.addProgramTable(kFormControls, kFormControlCount);
  model.onClick[n::kStripSheetButton] = [this] { OpenStripSheet(); };
  model.onClick[mn::kSheetBadge] = [this] { OpenStripSheet(); };  // the mat sheet's switch button
  model.onClick[n::kMatSheetButton] = [this] { OpenMatSheet(); };
  model.onClick[sn::kSheetName] = [this] { OpenMatSheet(); };  // the strip sheet's switch button
  model.onClick[n::kHelpButton] = [this] { ShowHelp(); };
  model.onClick[n::kFootingSection] = [this] { CopyFootingSketch(); };
  model.onClick[n::kBeamSection] = [this] { CopyFootingSketch(); };
  actions["HpAction"] = [this] { ShowHelp(); };
  actions["AboutAction"] = [this] { ShowVersion(); };
  actions["ExAction"] = [this] { AskToExit(); };
  // Empty handlers let runAction find these names from the start. They must be set before the
  // install calls below, which put the real New, Open and Save handlers in their place and would
  // otherwise be overwritten.
  for (const char* later : {"NewAction", "OpenAction", "SaveAction", "SaveAsAction", "THAction",
                            "TxAction", "PrintAction"})
    actions[later] = [] {};
  // Creates the object behind changes, so it has to come before installFileCommands, which stores
  // its save and load functions there.
  installChanges();
  undoHistory = std::make_shared<UndoHistory>();
  actions["UndoAction"] = [this] { undo(); };  // 編集 → 元に戻す
  actions["RedoAction"] = [this] { redo(); };  // 編集 → やり直し
  installFileCommands();
  installTextCommands();
  installPrintCommand();
  installLoadCommands();
}

void Form::FormCreate() {
  std::error_code ec;
  startDirectory_ = PathToUtf8(fs::current_path(ec));
  model[n::kVersionLabel].setText("ver." FUNDOLO_VERSION FUNDOLO_EDITION);
  model[n::kStartScreen].setVisible(true);
  // The three screens share one top left corner, so switching is a matter of visibility alone.
  for (const char* p : {sn::kSheet, mn::kSheet, n::kStartScreen}) {
    model[p].setLeft(0);
    model[p].setTop(0);
  }
  model[sn::kSheet].setVisible(false);
  model[mn::kSheet].setVisible(false);
  model.setWindowSize(WindowScreen::Start);
  model.eccentricMode = "0";
  screen_ = Screen::Start;
  if (model.centerWindow) model.centerWindow();
  createLoadDialogs();
  // Comes after the set-up above because it takes the sheets' data lines as the unchanged state
  // that later edits are compared with.
  startChanges();
}

// Returns to the directory noted in FormCreate. A failure is shown to the user here, so callers
// need only stop, as ShowHelp does, or carry on, as FormActivate does.
bool Form::enterStartDirectory() {
  std::error_code ec;
  fs::current_path(PathFromUtf8(startDirectory_), ec);
  if (ec) {
    model.show("I/O エラー: 作業フォルダ '" + startDirectory_ + "' に移動できません.",
               MessageIcon::Error);
    return false;
  }
  return true;
}

void Form::FormActivate() { enterStartDirectory(); }

// Keeps screen_ and the visible panel in step; setting one without the other would make
// windowTitle disagree with what is on screen.
void Form::showScreen(Screen s) {
  screen_ = s;
  model[sn::kSheet].setVisible(s == Screen::Strip);
  model[mn::kSheet].setVisible(s == Screen::Mat);
  model[n::kStartScreen].setVisible(s == Screen::Start);
}

void Form::OpenStripSheet() {
  strip.ApplyLayout();
  if (model.centerWindow) model.centerWindow();
  model[mn::kTextViewButton].setText("txt→");
  showScreen(Screen::Strip);
}

void Form::OpenMatSheet() {
  model[sn::kTextViewButton].setText("txt→");
  showScreen(Screen::Mat);
  model.setWindowSize(WindowScreen::Mat);
  // Centring follows the resize, because the centred position depends on the window's size.
  if (model.centerWindow) model.centerWindow();
}

void Form::ShowHelp() {
  if (!enterStartDirectory()) return;
  std::error_code ec;
  fs::path page = PathFromUtf8(startDirectory_) / "help" / "help.htm";
  // A page beside the user's files comes first; an installed program falls back
  // to its own.
  if (!fs::is_regular_file(page, ec)) {
    // Keeps the first path for the message below, since page is about to be overwritten by the
    // installed one.
    const fs::path beside = page;
    page = installedHelpPage.empty() ? fs::path() : PathFromUtf8(installedHelpPage);
    if (page.empty() || !fs::is_regular_file(page, ec)) {
      // Doing nothing looked like a broken menu: say where the guide was looked for.
      std::string where = "\n" + PathToUtf8(beside);
      if (!page.empty()) where += "\n" + PathToUtf8(page);
      model.messages->show(
          Message{"ヘルプ (help.htm) が見つかりません。次の場所を探しました:" + where,
                  MessageIcon::Information, "ヘルプ"});
      return;
    }
  }
  platform_.openDocument(PathToUtf8(page));
}

void Form::ShowVersion() {
  model.messages->show(Message{"Fundolo　ver" FUNDOLO_VERSION FUNDOLO_EDITION,
                               MessageIcon::Information, "バージョン情報"});
}

void Form::AskToExit() {
  // With unsaved changes the save question takes the place of the exit question.
  if (const std::optional<bool> go = askToSaveAll()) {
    // False means the user cancelled or a save did not succeed, and the window stays open. No
    // value, either because nothing is unsaved or because the desktop cannot ask, leads to the
    // plain exit question below.
    if (*go) platform_.closeWindow();
    return;
  }
  if (model.messages->confirm(Message{"本当に終了してもよろしいですか？", MessageIcon::Question, ""}))
    platform_.closeWindow();
}

// Either report figure puts the footing sketch on the clipboard, as it always has.
void Form::CopyFootingSketch() { platform_.copyPicture(model.drawings[sn::kFootingSketch]); }

// Any screen but Strip gives the mat sheet's title, the start screen included.
std::string SheetTitle(const Model& m, Screen sheet) {
  return m.text(sheet == Screen::Strip ? sn::kTitle : mn::kTitle);
}

// False means only that no such action exists; a handler that fails still counts as run, its error
// being dealt with in RunHandler.
bool Form::runAction(const std::string& action) {
  const auto* handler = actions.find(action);
  if (!handler) return false;
  RunHandler(model, *handler);
  return true;
}

namespace {

// What a change by a control is called in the undo menu: a button by its caption.
std::string ChangeName(const Control& c) {
  switch (c.kind()) {
    case ControlKind::Edit:
      return "入力";
    case ControlKind::Selector:
      return "選択";
    case ControlKind::CheckBox:
      return "チェック";
    default: {
      std::string caption = c.text();
      return caption.empty() ? std::string("操作") : "「" + caption + "」";
    }
  }
}

}  // namespace

EventError Form::click(const std::string& name) {
  const Control* c = model.controls.find(name);
  if (!c || name[0] == '~') return EventError::UnknownName;
  // A click on a check box becomes a check with the opposite state, so both ways of toggling share
  // one path and one undo name.
  if (c->kind() == ControlKind::CheckBox) return check(name, !c->checked());
  // The name is taken before the handler runs, so a click that changes its own button's caption is
  // still listed under the old one.
  record(ChangeName(*c), {}, [&] { RunHandler(model, [&] { model.runClick(name); }); });
  return EventError::None;
}

EventError Form::type(const std::string& name, const std::string& text) {
  Control* c = model.controls.find(name);
  if (!c || name[0] == '~') return EventError::UnknownName;
  if (c->kind() != ControlKind::Edit && c->kind() != ControlKind::Selector)
    return EventError::WrongKind;
  record(ChangeName(*c), name, [&] { typeInto(*c, text); });
  return EventError::None;
}

void Form::typeInto(Control& field, const std::string& text) {
  Control* c = &field;
  const std::string& name = c->name();
  if (c->kind() == ControlKind::Edit) {
    c->setText(text);
  } else {
    // A text that names an item (in any case, full-width or not) chooses it, with
    // the item's own text; any other drops the selection, and the change handler
    // runs with no item selected.
    const int named = ItemNamedBy(c->items(), text);
    // Index 0 is a real match; a negative result means no item bears the text.
    if (named >= 0) {
      c->setIndex(named);
    } else {
      c->setIndex(-1);
      c->setText(text);
    }
    RunHandler(model, [&] { model.runChange(name); });
  }
}

EventError Form::choose(const std::string& name, int index) {
  Control* c = model.controls.find(name);
  if (!c || name[0] == '~') return EventError::UnknownName;
  if (c->kind() != ControlKind::Selector) return EventError::WrongKind;
  // With three items, 0 to 2 pass and 3 is refused. Since -1 is refused too, a selection can be
  // cleared only through type, with a text that names no item.
  if (index < 0 || index >= static_cast<int>(c->items().size())) return EventError::BadIndex;
  record(ChangeName(*c), {}, [&] {
    c->setIndex(index);
    RunHandler(model, [&] { model.runChange(name); });
  });
  return EventError::None;
}

EventError Form::check(const std::string& name, bool checked) {
  Control* c = model.controls.find(name);
  if (!c || name[0] == '~') return EventError::UnknownName;
  if (c->kind() != ControlKind::CheckBox) return EventError::WrongKind;
  // Asking for the state the box already has succeeds without running the handler or recording an
  // undo step. choose differs: picking the current item again still runs its change handler.
  if (c->checked() == checked) return EventError::None;
  record(ChangeName(*c), {}, [&] {
    // The new state is set first so that the click handler reads it, not the old one.
    c->setChecked(checked);
    RunHandler(model, [&] { model.runClick(name); });
  });
  return EventError::None;
}

}  // namespace fundolo
