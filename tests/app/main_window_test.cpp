// The real main window, offscreen: the start screen, the strip sheet's step ①
// typed and clicked as a user does, switching sheets, the lever-arm line that
// moves its cell, the menus and their commands, the exit question.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <filesystem>

#include "app/control_widgets.h"
#include "strip/strip_controls.h"
#include "window_fixture.h"

namespace fundolo::gui::test {
namespace {

// The pixel range of gap k of a label's current caption, in its parent's coordinates.
std::pair<int, int> GapOf(CaptionLabel* label, int k) {
  // The widths are measured in the label's own font, so the result matches the drawn caption. A
  // gap is a run of four or more spaces, counted from 0: in "A=    x  +     y" the four spaces at
  // index 2 are gap 0, the two after x are skipped, and the last five are gap 1.
  const QFontMetrics fm(label->font());
  const QString caption = label->text();
  int found = -1;
  for (qsizetype i = 0; i < caption.size();) {
    qsizetype j = i;
    while (j < caption.size() && caption[j] == QLatin1Char(' ')) ++j;
    // The length test comes first, so a shorter run does not advance the count.
    if (j - i >= 4 && ++found == k)
      return {label->x() + fm.horizontalAdvance(caption.left(i)),
              label->x() + fm.horizontalAdvance(caption.left(j))};
    // A run is jumped over whole, otherwise its tail would be counted again as another gap. On a
    // non-space, j equals i and the scan moves on by one, so the loop always ends.
    i = j > i ? j : i + 1;
  }
  // ADD_FAILURE records the failure and lets the function go on to return a value; gtest's fatal
  // assertions work only in functions returning void.
  ADD_FAILURE() << "no gap " << k << " in " << caption.toStdString();
  return {0, 0};
}

// Passes when the cell's full width lies inside gap k and the two share at least one row of
// pixels. Both positions are relative to the parent, so cell and label must have the same parent
// widget.
void ExpectInGap(QWidget* cell, CaptionLabel* label, int k) {
  const auto [x0, x1] = GapOf(label, k);
  EXPECT_GE(cell->x(), x0) << cell->objectName().toStdString();
  EXPECT_LE(cell->x() + cell->width(), x1) << cell->objectName().toStdString();
  // On the label's line.
  EXPECT_LT(cell->y(), label->y() + label->height());
  // Together with the line before, this tests overlap, not alignment: a label at y 100 of height
  // 12 accepts a cell at y 96 of height 20, since 96 < 112 and 116 > 100.
  EXPECT_GT(cell->y() + cell->height(), label->y());
}

// Walks from the start screen through one calculation, checking the model and the widgets side by
// side. The first press of Button3 is made with one input missing and the second with it filled
// in, so both the failing and the complete run are covered.
TEST_F(WindowTest, StartScreenThenStepOneOfTheStripSheet) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Fundolo"));
  EXPECT_TRUE(widget("Panel205")->isVisible());
  EXPECT_FALSE(widget("Panel1")->isVisible());
  EXPECT_FALSE(widget("Panel2")->isVisible());
  EXPECT_TRUE(model()["Panel205"].visible());
  EXPECT_FALSE(model()["Panel1"].visible());
  EXPECT_FALSE(model()["Panel2"].visible());
  EXPECT_EQ(text("Label5"), "ver.0.7l");
  EXPECT_EQ(widget<CaptionLabel>("Label5")->text(), QStringLiteral("ver.0.7l"));
  // The model holds the outer size and the window its client area: 314 x 214 less 16 and 36 gives
  // 298 x 178. The status line is added below that area, which is why it starts at y 178.
  EXPECT_EQ(modelSize(), std::make_pair(314, 214));
  EXPECT_EQ(window->size(), WithStatusLine(QSize(298, 178)));
  EXPECT_EQ(widget("Panel205")->size(), QSize(298, 178));
  EXPECT_EQ(window->statusLine()->geometry(), QRect(0, 178, 298, kStatusLine));

  clickWidget("Panel3");
  EXPECT_EQ(modelSize(), std::make_pair(576, 619));
  EXPECT_EQ(window->size(), WithStatusLine(QSize(560, 583)));
  // Centred on the desktop by its outer size.
  const QRect desk = window->screen()->availableGeometry();
  // Centring uses the model's 576 x 619, not the widget's own size. On a desktop 1024 wide
  // starting at x 0, the window's x is (1024 - 576) / 2 = 224.
  EXPECT_EQ(window->pos(),
            QPoint(desk.x() + (desk.width() - 576) / 2, desk.y() + (desk.height() - 619) / 2));
  EXPECT_TRUE(widget("Panel1")->isVisible());
  EXPECT_FALSE(widget("Panel205")->isVisible());
  // The inverted T of the ordinary footing, as the sketch shows it.
  const QImage sketch = widget("Image1")->grab().toImage();
  EXPECT_EQ(sketch.size(), QSize(120, 90));
  // A corner pixel gives the background colour that the later samples are compared with.
  EXPECT_EQ(sketch.pixelColor(5, 5), QColor(174, 253, 220));
  EXPECT_EQ(sketch.pixelColor(60, 30), QColor(Qt::white));  // the wall
  EXPECT_EQ(sketch.pixelColor(40, 72), QColor(Qt::white));  // the footing
  EXPECT_EQ(sketch.pixelColor(40, 30), QColor(174, 253, 220));
  EXPECT_EQ(sketch.pixelColor(20, 50), QColor(4, 162, 95));  // the ground line

  // Edit15 is left out on purpose; the first press of the button depends on it being empty.
  typeInto("Edit1", QStringLiteral("50"));
  typeInto("Edit2", QStringLiteral("1000"));
  typeInto("Edit3", QStringLiteral("45"));
  typeInto("Edit4", QStringLiteral("30"));
  typeInto("Edit5", QStringLiteral("24"));
  EXPECT_EQ(text("Edit2"), "1000");
  // The cursor stands after the fourth character, so passing the typed text on to the model has
  // not moved it.
  EXPECT_EQ(widget<QLineEdit>("Edit2")->cursorPosition(), 4);
  EXPECT_TRUE(boxes.boxes.empty());

  clickWidget("Button3");
  // The wall width b is still empty: read last, it fails the step after the cells.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Error);
  // The message quotes the text that could not be read, here nothing between the quotes.
  EXPECT_EQ(boxes.boxes[0].text, "'' は浮動小数点数ではありません.");
  // These values must be present even though the step ended in an error. Each is looked up in the
  // model and again in the widget, so a value that is computed but not shown fails too.
  const std::pair<const char*, const char*> cells[] = {
      {"Panel7", "50"},    {"Panel8", "10"},    {"Panel9", "0.45"}, {"Panel10", "11.11"},
      {"Panel12", "0.24"}, {"Panel13", "25.2"}, {"Panel14", "≧"},   {"Panel15", "OK"}};
  for (const auto& [name, expected] : cells) {
    EXPECT_EQ(text(name), expected) << name;
    EXPECT_EQ(widget<CellWidget>(name)->text(), QString::fromUtf8(expected)) << name;
  }
  EXPECT_EQ(model()["Panel15"].fontColor(), kBlue);
  EXPECT_EQ(widget<CellWidget>("Panel15")->textColor(), QColor(0, 0, 255));
  EXPECT_EQ(widget<CellWidget>("Panel10")->background(), QColor(Qt::white));

  typeInto("Edit15", QStringLiteral("15"));
  clickWidget("Button3");
  // The list of boxes keeps growing during a test, so a count still at 1 means the second run
  // raised no message.
  EXPECT_EQ(boxes.boxes.size(), 1u);
  // The 15 typed into Edit15 is shown divided by 100.
  EXPECT_EQ(text("Panel18"), "0.15");
  EXPECT_EQ(widget<CellWidget>("Panel18")->text(), QStringLiteral("0.15"));
}

// Checks the layout against the measured captions, not fixed coordinates, so it holds for whatever
// font the labels have.
TEST_F(WindowTest, CellsSitInTheGapsOfTheirFormulaLines) {
  clickWidget("Panel3");
  auto* label3 = widget<CaptionLabel>("Label3");
  ExpectInGap(widget("Panel7"), label3, 0);
  ExpectInGap(widget("Panel8"), label3, 1);
  ExpectInGap(widget("Panel9"), label3, 2);
  ExpectInGap(widget("Panel10"), label3, 3);
  // The verdict finds no gap: it follows the caption.
  auto* label4 = widget<CaptionLabel>("Label4");
  EXPECT_GE(widget("Panel15")->x(),
            label4->x() + label4->fontMetrics().horizontalAdvance(label4->text()));
  // A caption cell and a selector share a gap; the spacing field takes the next.
  auto* label10 = widget<CaptionLabel>("Label10");
  ExpectInGap(widget("Panel20"), label10, 0);
  // Both cells are tested against the same gap, so the order of their left edges has to be checked
  // separately.
  ExpectInGap(widget("ComboBox1"), label10, 0);
  EXPECT_LT(widget("Panel20")->x(), widget("ComboBox1")->x());
  ExpectInGap(widget("Edit8"), label10, 1);
  // The formula lines of the dark band are white; the others take the palette's.
  EXPECT_EQ(label3->textColor(), QColor(Qt::white));
  EXPECT_FALSE(label10->textColor().isValid());
}

// The same cell is located under the long caption and then the short one. Emptying Edit7 and
// running the step switches the caption, and Panel22 goes from gap 3 to gap 1.
TEST_F(WindowTest, TheLeverArmCellMovesWithTheShortCaption) {
  clickWidget("Panel3");
  // The first entry is spelled std::pair so that the type of the whole list can be deduced; the
  // bare braces after it rely on that. Edit15 is filled here, so the step can finish without a
  // message.
  for (auto [name, t] : {std::pair{"Edit1", "50"},
                         {"Edit2", "1000"},
                         {"Edit3", "45"},
                         {"Edit4", "30"},
                         {"Edit5", "24"},
                         {"Edit6", "15"},
                         {"Edit15", "15"}})
    typeInto(name, QString::fromUtf8(t));
  auto* label11 = widget<CaptionLabel>("Label11");
  EXPECT_EQ(label11->text(), QString::fromUtf8(strip_text::kFootingLeverArmWithCover));
  ExpectInGap(widget("Panel22"), label11, 3);
  // Saved before the caption changes, for the comparison at the end.
  const int longX = widget("Panel22")->x();

  typeInto("Edit7", QString());  // the cover emptied
  EXPECT_EQ(text("Edit7"), "");
  clickWidget("Button3");
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(text("Label11"), strip_text::kFootingLeverArmWithoutCover);
  EXPECT_EQ(label11->text(), QString::fromUtf8(strip_text::kFootingLeverArmWithoutCover));
  // After the step the emptied field shows a dash.
  EXPECT_EQ(widget<QLineEdit>("Edit7")->text(), QStringLiteral("-"));
  // With the short caption these two cells are hidden, and the remaining ones take gaps 0 and 1.
  EXPECT_FALSE(widget("Panel31")->isVisible());
  EXPECT_FALSE(widget("Panel212")->isVisible());
  ExpectInGap(widget("Panel21"), label11, 0);
  ExpectInGap(widget("Panel22"), label11, 1);
  EXPECT_LT(widget("Panel22")->x(), longX);
}

// Covers what one check box changes together: the caption, the place of the exponent, the window
// height and the sketch.
TEST_F(WindowTest, TheEccentricFootingMovesTheExponentAndGrowsTheWindow) {
  clickWidget("Panel3");
  auto* label8 = widget<CaptionLabel>("Label8");
  QWidget* square = widget("Label9");
  const QFontMetrics fm(label8->font());
  // Gives the x just after a prefix of the caption, which is where the exponent must start. The
  // prefix has to match the caption's spaces exactly, as each one adds to the width.
  auto after = [&](const char* prefix) {
    return label8->x() + fm.horizontalAdvance(QString::fromUtf8(prefix));
  };
  EXPECT_TRUE(square->isVisible());
  EXPECT_EQ(square->x(), after("M={(          -         ) /2}"));
  EXPECT_LT(square->y(), label8->y());

  auto* eccentric = widget<QCheckBox>("CheckBox5");
  // A check box reacts to its indicator and text, not to its whole rectangle, so the click goes
  // near the left edge instead of the default centre.
  QTest::mouseClick(eccentric, Qt::LeftButton, Qt::NoModifier, QPoint(6, eccentric->height() / 2));
  ASSERT_TRUE(model()["CheckBox5"].checked());
  EXPECT_EQ(model().eccentricMode, "1");
  // The sheet grows by 92: 711 - 619 in the model and 675 - 583 in the window, while the width
  // stays the same.
  EXPECT_EQ(modelSize(), std::make_pair(576, 711));
  EXPECT_EQ(window->size(), WithStatusLine(QSize(560, 675)));
  EXPECT_EQ(widget("Panel5")->height(), 241);
  EXPECT_EQ(widget("Button5")->y(), 206);
  EXPECT_EQ(label8->text(), QString::fromUtf8(strip_text::kFootingMomentEccentric));
  // The eccentric caption opens with a different prefix, so the exponent is measured from new
  // text.
  EXPECT_EQ(square->x(), after("M= (          -         )"));
  EXPECT_EQ(widget("Image1")->grab().toImage().pixelColor(60, 72), QColor(Qt::white));
  // This point was white wall in the ordinary footing's sketch and is background now, so the
  // picture was redrawn.
  EXPECT_EQ(widget("Image1")->grab().toImage().pixelColor(60, 30), QColor(174, 253, 220));
}

// Goes to the other sheet and back twice, typing on both, and checks that widget and model still
// hold the same text.
TEST_F(WindowTest, SwitchingSheetsKeepsWhatWasTyped) {
  clickWidget("Panel3");
  typeInto("Edit1", QStringLiteral("50"));
  typeInto("ComboBox13", QStringLiteral("22"));
  // Text typed into the selector, unlike a chosen row, leaves the index at -1.
  EXPECT_EQ(model()["ComboBox13"].index(), -1);
  clickWidget("Panel201");
  EXPECT_TRUE(widget("Panel2")->isVisible());
  EXPECT_FALSE(widget("Panel1")->isVisible());
  EXPECT_EQ(modelSize(), std::make_pair(576, 711));
  typeInto("Edit41", QStringLiteral("べた基礎の題"));
  clickWidget("Panel204");
  EXPECT_TRUE(widget("Panel1")->isVisible());
  EXPECT_EQ(widget<QLineEdit>("Edit1")->text(), QStringLiteral("50"));
  EXPECT_EQ(text("Edit1"), "50");
  EXPECT_EQ(widget<QComboBox>("ComboBox13")->currentText(), QStringLiteral("22"));
  clickWidget("Panel201");
  EXPECT_EQ(widget<QLineEdit>("Edit41")->text(), QStringLiteral("べた基礎の題"));
  EXPECT_EQ(text("Edit41"), "べた基礎の題");
}

// Follows one selector through its three ways of changing: a row picked, a key typed and an index
// set by the model.
TEST_F(WindowTest, SelectorsForwardChoosingAndTyping) {
  clickWidget("Panel3");
  auto* fc = widget<QComboBox>("ComboBox13");
  ASSERT_EQ(fc->count(), 3);
  // Qt emits activated for a user's choice and not for a change made in code, so emitting it by
  // hand stands for the pick.
  emit fc->activated(2);  // the user picks "24" from the list
  EXPECT_EQ(model()["ComboBox13"].index(), 2);
  EXPECT_EQ(text("ComboBox13"), "24");
  EXPECT_EQ(fc->currentText(), QStringLiteral("24"));

  // Typing in the middle of the text keeps the cursor where the user types.
  fc->lineEdit()->setCursorPosition(1);
  QTest::keyClicks(fc->lineEdit(), QStringLiteral("0"));
  // With the cursor at 1 in "24", typing 0 gives "204" and moves the cursor to 2. The text is no
  // longer the chosen row, so the index falls back to -1.
  EXPECT_EQ(text("ComboBox13"), "204");
  EXPECT_EQ(model()["ComboBox13"].index(), -1);
  EXPECT_EQ(fc->lineEdit()->cursorPosition(), 2);

  // A reset from the model shows at once.
  model()["ComboBox13"].setIndex(0);
  EXPECT_EQ(fc->currentText(), QStringLiteral("18"));
}

// Wraps the handler of ComboBox2 in a counter: picking a row and typing a key must add one run
// each, and changes made through the model none.
TEST_F(WindowTest, EachUserInputRunsItsHandlerOnceAndModelChangesRunNone) {
  clickWidget("Panel3");
  int runs = 0;
  // The real handler is copied before being replaced and called from the wrapper, so its effects
  // still happen. The Panel71 value below depends on that.
  const auto original = model().onChange["ComboBox2"];
  model().onChange["ComboBox2"] = [&] {
    ++runs;
    if (original) original();
  };
  auto* top = widget<QComboBox>("ComboBox2");
  emit top->activated(1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(text("ComboBox2"), "1-D13");
  EXPECT_EQ(text("Panel71"), "1.27");
  EXPECT_EQ(widget<CellWidget>("Panel71")->text(), QStringLiteral("1.27"));
  QTest::keyClicks(top->lineEdit(), QStringLiteral("x"));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(text("ComboBox2"), "1-D13x");
  EXPECT_EQ(top->lineEdit()->text(), QStringLiteral("1-D13x"));
  // The program's own changes show without running anything.
  model()["ComboBox2"].setIndex(-1);
  model()["ComboBox2"].setText("1-D10");
  EXPECT_EQ(top->currentText(), QStringLiteral("1-D10"));
  EXPECT_EQ(runs, 2);
}

// Compares the whole control table with the widget tree after a run that hides some controls, so
// the visibility check meets both states.
TEST_F(WindowTest, EveryControlHasItsWidgetFollowingItsVisibility) {
  clickWidget("Panel3");
  for (auto [name, t] : {std::pair{"Edit1", "50"},
                         {"Edit2", "1000"},
                         {"Edit3", "45"},
                         {"Edit4", "30"},
                         {"Edit5", "24"},
                         {"Edit6", "15"},
                         {"Edit15", "15"}})
    typeInto(name, QString::fromUtf8(t));
  typeInto("Edit7", QString());
  clickWidget("Button3");
  // Every row of every table, the mat sheet's too, has a widget named after it.
  for (const Control* c : model().controls.all()) {
    // The window's own entry is skipped, as the lookup below is for the controls inside it.
    if (c->kind() == ControlKind::Window) continue;
    QWidget* w = window->controlWidget(c->name());
    // Fatal, because the following lines dereference the widget.
    ASSERT_NE(w, nullptr) << c->name();
    EXPECT_EQ(w->objectName().toStdString(), c->name());
    const char* parent = c->spec().parent;
    // Controls with no parent, or with the form itself as parent, are left out of the parent
    // check.
    if (parent && *parent && std::string(parent) != "TForm1") {
      EXPECT_EQ(w->parentWidget(), window->controlWidget(parent)) << c->name();
    }
    // Exponents also hide where their caption has no anchor.
    if (!(c->spec().flags & kSmall)) {
      // isHidden reports the widget's own state, while isVisible is also false whenever an
      // ancestor is hidden. That lets the controls of the sheet not on show be compared as well.
      EXPECT_EQ(w->isHidden(), !c->visible()) << c->name();
    }
    EXPECT_EQ(w->isEnabled(), c->enabled()) << c->name();
  }
}

// The current directory belongs to the whole process. The test moves it away and expects the
// activation event to bring it back.
TEST_F(WindowTest, ActivatingTheWindowReturnsToTheStartDirectory) {
  const std::filesystem::path start = std::filesystem::current_path();
  const std::filesystem::path elsewhere = std::filesystem::temp_directory_path();
  std::filesystem::current_path(elsewhere);
  QEvent activate(QEvent::WindowActivate);
  // sendEvent delivers the event before it returns, so the directory can be checked at once, and
  // the event may live on the stack.
  QApplication::sendEvent(window.get(), &activate);
  EXPECT_EQ(std::filesystem::current_path(), start);
}

// Presses Tab from Edit34 and records the name of the focused input after each press.
TEST_F(WindowTest, TabGoesThroughTheInputsInReadingOrder) {
  clickWidget("Panel3");
  window->activateWindow();
  // Without an active window there is no focus widget, and the key presses below would have no
  // target.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  widget("Edit34")->setFocus();
  auto focused = [] {
    // Focus can rest on an inner widget that has no name or one starting with qt_, so the search
    // climbs to the nearest ancestor with a name of its own.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
      if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
        return w->objectName().toStdString();
    return std::string();
  };
  // The starting field is included, so ten presses give the eleven names expected below.
  std::vector<std::string> order{focused()};
  for (int i = 0; i < 10; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order.push_back(focused());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Edit34", "Edit2", "Edit3", "Edit6", "Edit5", "Edit1",
                                             "Edit4", "Edit15", "Edit7", "ComboBox13", "Button3"}));
}

// Compares both menus entry by entry, order included, then checks that the two tool bars open
// those same menus.
TEST_F(WindowTest, MenusCarryTheCommandsOfBothSheets) {
  // A null caption marks a separator, where only the name is checked. An empty hint means the
  // action must have no status tip.
  struct Item {
    const char* name;  // the action, or the separator's name
    const char* caption;
    const char* hint;
  };
  const Item file[] = {{"NewAction", "新規(&N)", "新規"},
                       {"N4", nullptr, nullptr},
                       {"OpenAction", "開く(&O)", "開く"},
                       {"RecentFiles", "最近使ったファイル(&R)", ""},
                       {"N2", nullptr, nullptr},
                       {"SaveAction", "上書き保存(&S)", "上書き保存"},
                       {"SaveAsAction", "名前を付けて保存(&A)", "名前を付けて保存"},
                       {"N1", nullptr, nullptr},
                       {"THAction", "テキストで開く(&H)", ""},
                       {"TxAction", "テキスト保存(&T)", "テキスト保存"},
                       {"N3", nullptr, nullptr},
                       {"PrintAction", "印刷(&P)", "印刷"},
                       {"BookAction", "計算書の作成(&B)…", "計算書の作成"},
                       {"N7", nullptr, nullptr},
                       {"ProjectOpenAction", "物件を開く(&J)…", "物件を開く"},
                       {"ProjectNewAction", "物件を新規作成(&K)…", "物件を新規作成"},
                       {"ProjectAddAction", "物件に追加(&D)", "表示中のシートのファイルを物件に追加"},
                       {"N6", nullptr, nullptr},
                       {"ExAction", "終了(&X)", ""}};
  const Item help[] = {{"HpAction", "Help(&H)", "Help"},
                       {"AboutAction", "バージョン情報(&V)", "バージョン情報"}};
  // The count is checked first so that indexing stays in range. A fatal failure here leaves only
  // the lambda, and the rest of the test still runs.
  auto check = [](QMenu* menu, const Item* items, size_t n) {
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(static_cast<size_t>(actions.size()), n);
    for (size_t i = 0; i < n; ++i) {
      QAction* a = actions[static_cast<qsizetype>(i)];
      EXPECT_EQ(a->objectName().toStdString(), items[i].name);
      EXPECT_EQ(a->isSeparator(), items[i].caption == nullptr) << items[i].name;
      if (!items[i].caption) continue;
      EXPECT_EQ(a->text(), QString::fromUtf8(items[i].caption));
      EXPECT_EQ(a->statusTip(), QString::fromUtf8(items[i].hint));
      // Without a tool tip of its own, QAction returns one made from its text, so an empty hint is
      // not compared with it.
      if (*items[i].hint) {
        EXPECT_EQ(a->toolTip(), QString::fromUtf8(items[i].hint));
      }
    }
  };
  check(window->fileMenu(), file, std::size(file));
  check(window->helpMenu(), help, std::size(help));
  // The standard keys are resolved per platform, so they are compared as such and not as fixed key
  // combinations.
  EXPECT_EQ(window->action("NewAction")->shortcut(), QKeySequence(QKeySequence::New));
  EXPECT_EQ(window->action("OpenAction")->shortcut(), QKeySequence(QKeySequence::Open));
  EXPECT_EQ(window->action("SaveAction")->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(window->action("PrintAction")->shortcut(), QKeySequence(QKeySequence::Print));

  for (const char* bar : {"ToolBar1", "ToolBar2"}) {
    QWidget* toolBar = widget(bar);
    ASSERT_NE(toolBar, nullptr);
    auto* fileButton = toolBar->findChild<QToolButton*>(QStringLiteral("FileButton"));
    auto* helpButton = toolBar->findChild<QToolButton*>(QStringLiteral("HelpButton"));
    ASSERT_TRUE(fileButton && helpButton) << bar;
    EXPECT_EQ(fileButton->text(), QStringLiteral("ファイル(&F)"));
    EXPECT_EQ(helpButton->text(), QStringLiteral("ヘルプ(&H)"));
    // Comparing pointers proves that the menus are shared and not copies with equal contents.
    EXPECT_EQ(fileButton->menu(), window->fileMenu());
    EXPECT_EQ(helpButton->menu(), window->helpMenu());
  }
}

// Sends Ctrl+N while a text field has the focus and expects the command to run once, not to be
// swallowed by the field.
TEST_F(WindowTest, ShortcutsWorkWhileASheetIsShown) {
  clickWidget("Panel3");
  window->activateWindow();
  // Qt matches a window's shortcuts only while that window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  typeInto("Edit1", QStringLiteral("50"));
  widget("Edit1")->setFocus();
  // The spies must exist before the key press, as they record only signals emitted after they are
  // connected.
  QSignalSpy newSheet(window->action("NewAction"), &QAction::triggered);
  QSignalSpy about(window->action("AboutAction"), &QAction::triggered);
  QTest::keyClick(widget("Edit1"), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(newSheet.count(), 1);
  EXPECT_EQ(about.count(), 0);
  // This compares field and model with each other, whatever text the command leaves in them.
  EXPECT_EQ(widget<QLineEdit>("Edit1")->text(), QString::fromStdString(text("Edit1")));
}

// The fixture answers message boxes from boxes.answer and records them in order, so the refused
// exit is entry 1 and the accepted one brings the count to 3.
TEST_F(WindowTest, TheVersionBoxAndTheExitQuestion) {
  window->action("AboutAction")->trigger();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Fundolo　ver0.7l");
  EXPECT_EQ(boxes.boxes[0].caption, "バージョン情報");
  EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Information);

  boxes.answer = false;
  window->action("ExAction")->trigger();
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].text, "本当に終了してもよろしいですか？");
  EXPECT_EQ(boxes.boxes[1].icon, MessageIcon::Question);
  // Answering no must leave the window open.
  EXPECT_TRUE(window->isVisible());

  boxes.answer = true;
  window->action("ExAction")->trigger();
  EXPECT_EQ(boxes.boxes.size(), 3u);
  EXPECT_FALSE(window->isVisible());
}

// Clicks the figure and reads the image back from the system clipboard, using sample points known
// from the sketch on the sheet.
TEST_F(WindowTest, EitherReportFigurePutsTheSketchOnTheClipboard) {
  clickWidget("Panel3");
  // Cleared first, so an image left from earlier cannot satisfy the checks.
  QApplication::clipboard()->clear();
  clickWidget("Image4");
  const QImage copied = QApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.size(), QSize(120, 90));
  // White at the wall and the background colour in the corner identify the ordinary footing's
  // sketch.
  EXPECT_EQ(copied.pixelColor(60, 30), QColor(Qt::white));
  EXPECT_EQ(copied.pixelColor(5, 5), QColor(174, 253, 220));
}

}  // namespace
}  // namespace fundolo::gui::test
