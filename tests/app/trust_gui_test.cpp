// The real window tells which results can be trusted: stale steps and verdicts
// in doubt are marked, the status line says what to do, printing asks, and an
// error box leads to the field; and the sheets work from the keyboard.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app/keyboard_paths.h"
#include "app/report_dialogs.h"
#include "app/result_marks.h"
#include "app/trust_view.h"
#include "checks/staleness.h"
#include "sheet_gui_fixture.h"

namespace fundolo::gui::test {
namespace {

const Texts kStripExample = {
    {"Edit1", "50"}, {"Edit2", "1000"}, {"Edit3", "45"}, {"Edit4", "30"},   {"Edit5", "24"},
    {"Edit6", "15"}, {"Edit15", "15"},  {"Edit8", "20"}, {"Edit10", "364"}, {"Edit13", "60"}};

class TrustGuiTest : public SheetGuiTest {
 protected:
  void SetUp() override {
    // The print command writes its figure files into the working folder.
    ASSERT_TRUE(scratch.isValid());
    previous = QDir::currentPath();
    QDir::setCurrent(scratch.path());
    SheetGuiTest::SetUp();
  }
  void TearDown() override {
    SheetGuiTest::TearDown();
    QDir::setCurrent(previous);
  }
  // The marks follow once the changes have rested.
  void settle() { QTest::qWait(TrustView::kSettleMs + 30); }
  void openStripComputed() {
    clickWidget("Panel3");
    settle();
    typeAll(kStripExample);
    press("Button3", "① 計算");
    press("Button1", "② 計算");
    press("Button5", "③ 計算");
    settle();
    ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
  }
  QString status() { return window->statusLine()->text(); }
  MarkOverlay* markOf(const char* name) { return window->trust().mark(name); }
  bool marked(const char* name, MarkOverlay::Style s) {
    MarkOverlay* m = markOf(name);
    return m && m->style() == s && m->isVisible();
  }

  QTemporaryDir scratch;
  QString previous;
};

// Answers the next modal box or dialog that opens: `answer` gets it and returns
// true once done. What was answered is counted.
class ModalAnswerer : public QObject {
 public:
  explicit ModalAnswerer(std::function<bool(QWidget*)> answer) : answer_(std::move(answer)) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (QWidget* m = QApplication::activeModalWidget(); m && m->isVisible() && answer_(m)) {
        ++answered;
        seen.push_back(m->objectName().isEmpty() ? QString::fromUtf8(m->metaObject()->className())
                                                 : m->objectName());
      }
    });
    timer_.start();
  }
  int answered = 0;
  QStringList seen;

 private:
  std::function<bool(QWidget*)> answer_;
  QTimer timer_;
};

// Clicks the print question's button `choice` and cancels the output options.
bool AnswerPrint(QWidget* modal, const QString& choice) {
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    for (QAbstractButton* b : box->buttons())
      if (b->text() == choice) {
        b->click();
        return true;
      }
    return false;
  }
  if (auto* options = qobject_cast<OutputOptionsDialog*>(modal)) {
    options->reject();
    return true;
  }
  return false;
}

TEST_F(TrustGuiTest, StaleResultsAreMarkedWithoutChangingAText) {
  openStripComputed();
  EXPECT_EQ(status(), QString());
  EXPECT_EQ(markOf("Panel10"), nullptr);
  const QString sigma = shown("Panel10"), verdict = shown("Panel15");

  typeInto("Edit3", "20");  // B after the steps
  settle();
  EXPECT_EQ(status(), QStringLiteral("入力が変更されています。① ② ③ を計算し直してください"));
  for (const char* cell : {"Panel10", "Panel15", "Panel19", "Panel28", "Panel36", "Panel69"})
    EXPECT_TRUE(marked(cell, MarkOverlay::Style::Stale)) << cell;
  for (const char* button : {"Button3", "Button1", "Button5"})
    EXPECT_TRUE(marked(button, MarkOverlay::Style::Step)) << button;
  EXPECT_EQ(shown("Panel10"), sigma) << "no text changes";
  EXPECT_EQ(shown("Panel15"), verdict);
  // The mark mutes the cell: its blue verdict is no longer painted as blue.
  const QImage muted = window
                           ->grab(widget("Panel15")->geometry().translated(
                               widget("Panel15")->parentWidget()->mapTo(window.get(), QPoint())))
                           .toImage();
  bool blue = false;
  for (int y = 0; y < muted.height(); ++y)
    for (int x = 0; x < muted.width(); ++x) blue = blue || muted.pixelColor(x, y) == kOkBlue;
  EXPECT_FALSE(blue);

  // Only ① pressed: ② and ③ remain to do.
  press("Button3", "① 計算");
  settle();
  EXPECT_EQ(status(), QStringLiteral("入力が変更されています。② ③ を計算し直してください"));
  EXPECT_EQ(markOf("Panel10"), nullptr);
  EXPECT_EQ(markOf("Button3"), nullptr);
  EXPECT_TRUE(marked("Panel28", MarkOverlay::Style::Stale));
  EXPECT_TRUE(marked("Button1", MarkOverlay::Style::Step));
}

TEST_F(TrustGuiTest, F9AndTheCalculationMenuPressAllThreeSteps) {
  openStripComputed();
  typeInto("Edit1", "200");
  settle();
  ASSERT_FALSE(status().isEmpty());
  QAction* all = window->action("RecalcAllAction");
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->text(), QStringLiteral("すべて計算(&A)"));
  EXPECT_EQ(all->shortcut(), QKeySequence(Qt::Key_F9));
  ASSERT_NE(window->calcMenu(), nullptr);
  EXPECT_TRUE(window->calcMenu()->actions().contains(all));
  auto* calcButton = widget("ToolBar1")->findChild<QToolButton*>(QStringLiteral("CalcButton"));
  ASSERT_NE(calcButton, nullptr);
  EXPECT_EQ(calcButton->text(), QStringLiteral("計算(&C)"));
  EXPECT_EQ(calcButton->menu(), window->calcMenu());

  QTest::keyClick(window.get(), Qt::Key_F9);
  settle();
  EXPECT_EQ(text("Panel7"), "200");
  EXPECT_EQ(text("Panel10"), "44.44");
  EXPECT_EQ(status(), QString());
  EXPECT_EQ(markOf("Panel10"), nullptr);
  EXPECT_TRUE(boxes.boxes.empty());

  // It stops at the first message, as the steps do.
  typeInto("Edit13", "");
  typeInto("Edit8", "");
  QTest::keyClick(window.get(), Qt::Key_F9);
  settle();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes.front().text, "未記入のものがあります");
  EXPECT_EQ(status(), QStringLiteral("入力が変更されています。② ③ を計算し直してください"));
}

TEST_F(TrustGuiTest, PrintAsksWhenStaleAndEachAnswerDoesWhatItSays) {
  openStripComputed();
  {
    // Current: no question, straight to the output options.
    ModalAnswerer answer([](QWidget* m) { return AnswerPrint(m, {}); });
    window->action("PrintAction")->trigger();
    EXPECT_EQ(answer.seen, QStringList{QStringLiteral("fundolo::gui::OutputOptionsDialog")});
  }
  typeInto("Edit1", "200");
  settle();
  struct Case {
    const char* choice;
    bool printed;
    bool recalculated;
  } cases[] = {
      {"キャンセル", false, false}, {"そのまま印刷", true, false}, {"計算して印刷", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    ModalAnswerer answer([&](QWidget* m) { return AnswerPrint(m, QString::fromUtf8(c.choice)); });
    window->action("PrintAction")->trigger();
    settle();
    ASSERT_GE(answer.seen.size(), 1);
    EXPECT_EQ(answer.seen.front(), QStringLiteral("PrintQuestion"));
    EXPECT_EQ(answer.seen.size(), c.printed ? 2 : 1)
        << answer.seen.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(text("Panel7"), c.recalculated ? "200" : "50");
    EXPECT_EQ(window->trust().staleSteps().empty(), c.recalculated);
  }
}

TEST_F(TrustGuiTest, ThePrintQuestionReadsAsItShould) {
  openStripComputed();
  typeInto("Edit1", "-50");
  press("Button3", "① 計算");
  press("Button1", "② 計算");
  press("Button5", "③ 計算");
  settle();
  // Current, but W is negative: asked too, with the reason.
  EXPECT_TRUE(window->trust().staleSteps().empty());
  QString question, details;
  QStringList buttons;
  ModalAnswerer answer([&](QWidget* m) {
    auto* box = qobject_cast<QMessageBox*>(m);
    if (!box) return false;
    question = box->text();
    details = box->informativeText();
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    box->escapeButton()->click();
    return true;
  });
  window->action("PrintAction")->trigger();
  EXPECT_EQ(question, QStringLiteral("入力に疑わしい値があります。計算し直してから印刷しますか？"));
  EXPECT_EQ(details, QStringLiteral("鉛直荷重Wが負の値です"));
  buttons.sort();
  QStringList expected = {QStringLiteral("キャンセル"), QStringLiteral("そのまま印刷"),
                          QStringLiteral("計算して印刷")};
  expected.sort();
  EXPECT_EQ(buttons, expected);

  typeInto("Edit3", "20");
  settle();
  ModalAnswerer again([&](QWidget* m) {
    auto* box = qobject_cast<QMessageBox*>(m);
    if (!box) return false;
    question = box->text();
    box->escapeButton()->click();
    return true;
  });
  window->action("PrintAction")->trigger();
  EXPECT_EQ(question, QStringLiteral("入力が変更されています。計算し直してから印刷しますか？"));
}

TEST_F(TrustGuiTest, ImplausibleInputsAreFramedWithTheirReason) {
  openStripComputed();
  typeInto("Edit15", "60");  // b wider than B = 45
  settle();
  EXPECT_TRUE(marked("Edit15", MarkOverlay::Style::Warning));
  EXPECT_EQ(widget("Edit15")->toolTip(), QStringLiteral("立上り幅bがﾌｰﾁﾝｸﾞ幅B以上です"));
  EXPECT_TRUE(status().contains(QStringLiteral("立上り幅bがﾌｰﾁﾝｸﾞ幅B以上です")));
  press("Button3", "① 計算");
  press("Button1", "② 計算");
  settle();
  // Computed as always; the verdicts it produced are in doubt.
  EXPECT_EQ(text("Panel28"), "OK");
  EXPECT_TRUE(marked("Panel28", MarkOverlay::Style::Stale));
  EXPECT_EQ(markOf("Panel15"), nullptr) << "step ① does not read b";
  typeInto("Edit15", "15");
  settle();
  EXPECT_EQ(markOf("Edit15"), nullptr);
  EXPECT_EQ(widget("Edit15")->toolTip(), QString());
}

// A number beyond the range of a double, either way: an error of its field,
// whose verdicts from its step on are all in doubt. The length has a rule of its
// own besides; the footing's ft has none.
TEST_F(TrustGuiTest, AValueBeyondTheRangeIsAnErrorOfItsField) {
  struct Case {
    const char* field;
    const char* typed;
    const char* label;
    const char* button;
    const char* caption;
    const char* verdict;  // of the field's step
  } cases[] = {{"Edit2", "1e309", "基礎長さL", "Button3", "① 計算", "Panel15"},
               {"Edit9", "-1e309", "ﾌｰﾁﾝｸﾞ主筋のft", "Button1", "② 計算", "Panel28"}};
  openStripComputed();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    typeInto(c.field, c.typed);
    settle();
    EXPECT_TRUE(marked(c.field, MarkOverlay::Style::Error));
    EXPECT_EQ(widget(c.field)->toolTip(),
              QString::fromUtf8(c.label) +
                  QStringLiteral("が大きすぎて計算できません (絶対値 1.7976931348623157E+308 まで)"));
    press(c.button, c.caption);
    settle();
    boxes.boxes.clear();  // the step's own box, if it shows one
    EXPECT_TRUE(marked(c.verdict, MarkOverlay::Style::Stale));
    EXPECT_TRUE(marked(c.field, MarkOverlay::Style::Error));
    typeInto(c.field, c.field == std::string("Edit2") ? "1000" : "19667");
    settle();
    EXPECT_FALSE(marked(c.field, MarkOverlay::Style::Error));
  }
}

TEST_F(TrustGuiTest, TypedBarNamesChooseTheirBarInTheRealSelector) {
  clickWidget("Panel3");
  settle();
  struct Case {
    const char* typed;
    int index;
    const char* shown;
    bool warned;
  } cases[] = {{"d13", 1, "D13", false},
               {"Ｄ１６", 2, "D16", false},
               {"D10", 0, "D10", false},
               {"D22", -1, "D22", true}};
  auto* cb = widget<QComboBox>("ComboBox1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    typeInto("ComboBox1", QString::fromUtf8(c.typed));
    settle();
    EXPECT_EQ(model()["ComboBox1"].index(), c.index);
    EXPECT_EQ(text("ComboBox1"), c.shown);
    EXPECT_EQ(cb->currentText(), QString::fromUtf8(c.shown));
    EXPECT_EQ(marked("ComboBox1", MarkOverlay::Style::Warning), c.warned);
    if (c.warned) {
      EXPECT_EQ(cb->toolTip(), QStringLiteral("一覧にない鉄筋です。D10 として計算されます"));
    }
  }
}

TEST_F(TrustGuiTest, AfterAnErrorBoxTheUnreadableFieldHasTheFocusAndItsTextSelected) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  clickWidget("Panel3");
  settle();
  typeAll(kStripExample);
  struct Case {
    const char* field;
    const char* bad;
    const char* button;
    const char* message;
  } cases[] = {
      {"Edit2", "1000x", "Button3", "'1000x' は浮動小数点数ではありません."},
      {"Edit5", "", "Button3", "'' は浮動小数点数ではありません."},
      {"Edit8", "", "Button1", "未記入のものがあります"},
      {"Edit13", "h", "Button5", "未記入のものがあります"},
  };
  press("Button3", "① 計算");
  press("Button1", "② 計算");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const std::string good = text(c.field);
    typeInto(c.field, QString::fromUtf8(c.bad));
    clickWidget("Edit34");  // the focus somewhere else
    boxes.boxes.clear();
    QTest::mouseClick(widget(c.button), Qt::LeftButton);
    settle();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes.front().text, c.message) << "the message stays word for word";
    auto* edit = widget<QLineEdit>(c.field);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->selectedText(), QString::fromUtf8(c.bad));
    EXPECT_TRUE(marked(c.field, MarkOverlay::Style::Error));
    EXPECT_EQ(window->trust().errorField(), c.field);
    // Typing mends it and the mark goes.
    typeInto(c.field, QString::fromStdString(good));
    settle();
    EXPECT_EQ(markOf(c.field), nullptr);
    EXPECT_EQ(window->trust().errorField(), "");
  }
}

// With the real, modal message boxes: the box is closed with the keyboard, and
// then the field has the focus with its text selected.
TEST(TrustGuiRealBoxes, TheFocusGoesToTheFieldOnceTheBoxIsClosed) {
  QTemporaryDir scratch;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(scratch.path());
  {
    MainWindow window;  // no recorder: the boxes are the real ones
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.form().click("Panel3");
    QApplication::processEvents();
    for (const auto& [name, t] : kStripExample) window.form().type(name, t);
    window.form().type("Edit4", "３０");  // full-width, typed as a script would: not a number
    struct Case {
      const char* button;
      const char* field;
    } cases[] = {{"Button3", "Edit4"}, {"Button1", "Edit8"}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.button);
      if (std::string(c.button) == "Button1") {
        window.form().type("Edit4", "30");
        window.form().click("Button3");
        window.form().type("Edit8", "");
      }
      QString seen;
      ModalAnswerer close([&](QWidget* m) {
        auto* box = qobject_cast<QMessageBox*>(m);
        if (!box) return false;
        seen = box->text();
        QTest::keyClick(box, Qt::Key_Return);
        return true;
      });
      auto* b = qobject_cast<QPushButton*>(window.controlWidget(c.button));
      ASSERT_NE(b, nullptr);
      b->setFocus();
      QTest::mouseClick(b, Qt::LeftButton);
      // The desktop gives the window back its activation once the box is gone.
      QTest::qWait(20);
      window.activateWindow();
      for (int i = 0; i < 20 && QApplication::focusWidget() != window.controlWidget(c.field); ++i)
        QTest::qWait(10);
      EXPECT_FALSE(seen.isEmpty());
      auto* edit = qobject_cast<QLineEdit*>(window.controlWidget(c.field));
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(QApplication::focusWidget(), edit);
      EXPECT_EQ(edit->selectedText(), edit->text());
      // The box took the activation: that is no leaving of the field, its text stays.
      if (std::string(c.field) == "Edit4") {
        EXPECT_EQ(edit->text(), QStringLiteral("３０"));
      }
      EXPECT_EQ(window.trust().errorField(), c.field);
    }
  }
  QDir::setCurrent(previous);
}

TEST_F(TrustGuiTest, FullWidthDigitsBecomeAsciiWhenTheFieldIsLeft) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  clickWidget("Panel3");
  settle();
  typeAll(kStripExample);
  struct Case {
    const char* field;
    const char* typed;
    const char* ascii;
  } cases[] = {{"Edit1", "５０", "50"},
               {"Edit3", "４５．０", "45.0"},
               {"Edit7", "－", "-"},
               {"Edit4", "＋３０", "+30"},
               {"Edit34", "Ａ邸１", "Ａ邸１"}};  // the title is free text
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    auto* edit = widget<QLineEdit>(c.field);
    edit->setFocus();
    typeInto(c.field, QString::fromUtf8(c.typed));
    EXPECT_EQ(text(c.field), c.typed) << "as typed while the field has the focus";
    QTest::keyClick(edit, Qt::Key_Tab);
    settle();
    EXPECT_EQ(text(c.field), c.ascii);
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.ascii));
  }
  // A shortcut reads the field it was pressed in as it reads once left.
  auto* w = widget<QLineEdit>("Edit1");
  w->setFocus();
  typeInto("Edit1", QStringLiteral("６０"));
  QTest::keyClick(window.get(), Qt::Key_1, Qt::AltModifier);
  settle();
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
  EXPECT_EQ(text("Panel7"), "60");
}

TEST_F(TrustGuiTest, KeyboardPaths) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  settle();
  // The start screen: "布 基 礎" has the focus, Tab goes on to the others.
  EXPECT_EQ(QApplication::focusWidget(), widget("Panel3"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), widget("Panel210"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), widget("Panel3"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  settle();
  ASSERT_TRUE(widget("Panel1")->isVisible());
  // The sheet puts the focus in its first input.
  QWidget* first = QApplication::focusWidget();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, widget("Edit34"));

  // Enter moves on as Tab does.
  widget("Edit2")->setFocus();
  QTest::keyClick(widget("Edit2"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), widget("Edit3"));
  QTest::keyClick(widget("Edit3"), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(QApplication::focusWidget(), widget("Edit6"));
  // In a selector too.
  auto* fc = widget<QComboBox>("ComboBox13");
  fc->setFocus();
  QTest::keyClick(fc->lineEdit(), Qt::Key_Return);
  EXPECT_NE(QApplication::focusWidget(), fc->lineEdit());
  EXPECT_NE(QApplication::focusWidget(), fc);

  typeAll(kStripExample);
  // Enter on a focused button presses it.
  auto* one = widget<QPushButton>("Button3");
  one->setFocus();
  QTest::keyClick(one, Qt::Key_Return);
  settle();
  EXPECT_EQ(text("Panel10"), "11.11");
  // The steps' shortcuts, shown in their tooltips.
  EXPECT_TRUE(widget("Button1")->toolTip().contains(QStringLiteral("Alt+2")));
  EXPECT_TRUE(widget("Button5")->toolTip().contains(QStringLiteral("Alt+3")));
  QTest::keyClick(window.get(), Qt::Key_2, Qt::AltModifier);
  QTest::keyClick(window.get(), Qt::Key_3, Qt::AltModifier);
  settle();
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
  EXPECT_EQ(text("Panel28"), "OK");
  EXPECT_EQ(text("Panel69"), "OK");

  // The mat sheet: its own first input, its own steps behind the same keys.
  clickWidget("Panel201");
  settle();
  EXPECT_EQ(QApplication::focusWidget(), widget("Edit41"));
  EXPECT_TRUE(widget("Button6")->toolTip().contains(QStringLiteral("Alt+1")));
}

// A desk that saves where it is told, for writing a data file without a window.
class SavingDesk : public MessageSink, public Platform {
 public:
  explicit SavingDesk(std::string path) : path_(std::move(path)) {}
  void show(const Message&) override {}
  bool confirm(const Message&) override { return false; }
  std::string askSaveFile(const FileDialogRequest&) override { return path_; }
  void openDocument(const std::string&) override {}
  void copyPicture(const Drawing&) override {}
  void closeWindow() override {}

 private:
  std::string path_;
};

TEST_F(TrustGuiTest, AFileSavedStaleOpensStaleAndSelectorsShowTheModelsText) {
  const std::string path = QDir(scratch.path()).filePath(QStringLiteral("stale.nuk")).toStdString();
  {
    SavingDesk desk(path);
    Form f(desk, desk);
    f.FormCreate();
    f.click("Panel3");
    for (const auto& [name, t] : kStripExample) f.type(name, t);
    ASSERT_EQ(PressAllSteps(f), 0);
    f.type("Edit1", "200");  // changed after the steps, saved as it is
    f.runAction("SaveAsAction");
  }
  window->openFile(path);
  settle();
  ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
  ASSERT_TRUE(widget("Panel1")->isVisible());
  EXPECT_EQ(status(), QStringLiteral("入力が変更されています。① ② ③ を計算し直してください"));
  EXPECT_TRUE(marked("Panel10", MarkOverlay::Style::Stale));
  EXPECT_TRUE(marked("Button3", MarkOverlay::Style::Step));
  // A selector with no item selected shows the model's text, not an empty box.
  for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox13"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(widget<QComboBox>(name)->currentText().toStdString(), text(name));
    EXPECT_FALSE(text(name).empty());
  }
}

TEST_F(TrustGuiTest, AScreenshotOfAStaleSheetShowsTheMarks) {
  openStripComputed();
  typeInto("Edit3", "20");
  typeInto("Edit1", "-50");
  settle();
  const QImage shot = window->grab().toImage();
  EXPECT_TRUE(shot.save(QDir(scratch.path()).filePath(QStringLiteral("stale.png"))));
  // The orange corner of a stale cell, the frame of a step button to press again.
  QWidget* cell = widget("Panel10");
  const QPoint corner = cell->mapTo(window.get(), QPoint(cell->width() - 2, 1));
  EXPECT_EQ(shot.pixelColor(corner), StaleMarkColor());
  QWidget* button = widget("Button3");
  const QPoint frame = button->mapTo(window.get(), QPoint(button->width() / 2, -1));
  EXPECT_EQ(shot.pixelColor(frame), StaleMarkColor());
  // The status line below the sheet.
  const QRect line = window->statusLine()->geometry();
  EXPECT_EQ(line.top(), window->height() - kStatusLine);
  EXPECT_TRUE(status().startsWith(QStringLiteral("入力が変更されています。① ② ③")));
}

}  // namespace
}  // namespace fundolo::gui::test
