// The real window, offscreen: the save question when its frame is closed, the
// title as the user types, the save question's own dialog, Save As asking before
// it replaces another file, the recovery copy written after the last change,
// recent files with one that is gone, and data files dropped onto the window.
#include "app/change_keeper.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <deque>
#include <filesystem>
#include <fstream>

#include "app/message_boxes.h"
#include "asking_save.h"
#include "files/temp_dir.h"
#include "files/text_file.h"
#include "form/changes.h"
#include "form/file_state.h"
#include "form/recovery.h"
#include "window_fixture.h"

namespace fundolo::gui::test {
namespace {

namespace fs = std::filesystem;

// The recorded boxes, asked the save question and answering from a list.
using AskingBoxes = fundolo::test::AskingSave<RecordedBoxes>;
using fundolo::PathFromUtf8;
using fundolo::PathToUtf8;

// A path as the recent files list it: Qt's "/" on every system.
QString Listed(const fs::path& p) {
  return QDir::fromNativeSeparators(QString::fromStdString(PathToUtf8(p)));
}

class ChangeWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    dir = temp.path();
    WindowTest::SetUp();
    window->setMessageSink(&asking);
  }
  void TearDown() override { WindowTest::TearDown(); }
  // Save As through the window, its dialog answered with path.
  void saveAs(const fs::path& path) {
    window->answerNextSaveDialog(PathToUtf8(path));
    window->action("SaveAsAction")->trigger();
  }
  QString title() {
    QApplication::processEvents();
    return window->windowTitle();
  }

  fundolo::testing::TempDir temp;
  fs::path dir;
  AskingBoxes asking;
};

TEST_F(ChangeWindowTest, TheFrameCloseAsksExactlyWhenASheetHasChanges) {
  // closes is the expected result of close(), and questions is how often the save question may
  // come up. The last case answers 保存 but then cancels the file dialog: nothing was saved, so the
  // window has to stay open after one question.
  struct Case {
    const char* name;
    bool typed;
    std::deque<SaveAnswer> answers;
    bool closes;
    size_t questions;
  };
  const Case cases[] = {
      {"nothing typed", false, {}, true, 0},
      {"typed, キャンセル", true, {SaveAnswer::Cancel}, false, 1},
      {"typed, 保存しない", true, {SaveAnswer::Discard}, true, 1},
      {"typed, 保存 with a cancelled dialog", true, {SaveAnswer::Save}, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the window, so it is destroyed after it and the sink pointer stays valid. A
    // fresh pair per case keeps one case's typing out of the next.
    AskingBoxes boxes;
    MainWindow w(&boxes);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWidget* start = w.controlWidget("Panel3");
    QTest::mouseClick(start, Qt::LeftButton, Qt::NoModifier, start->rect().center());
    if (c.typed) {
      auto* edit = qobject_cast<QLineEdit*>(w.controlWidget("Edit1"));
      ASSERT_NE(edit, nullptr);
      // Real key events, so that the change arrives the way a user's typing does.
      QTest::keyClicks(edit, QStringLiteral("50"));
    }
    boxes.saveAnswers = c.answers;
    // 保存 opens the save dialog, which the test cancels.
    if (!c.answers.empty() && c.answers.front() == SaveAnswer::Save) {
      // Armed before close(), which does not return while the file dialog is open. Without the
      // reject the test would hang there.
      QTimer::singleShot(50, [] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) d->reject();
      });
    }
    EXPECT_EQ(w.close(), c.closes);
    EXPECT_EQ(w.isVisible(), !c.closes);
    EXPECT_EQ(boxes.questions.size(), c.questions);
    if (c.questions) {
      EXPECT_EQ(boxes.questions[0], "布基礎に保存されていない変更があります。保存しますか？");
    }
    EXPECT_TRUE(boxes.boxes.empty());  // never the exit question
  }
}

// Only one answer is queued. Exit also closes the frame, so a count of one shows that the close
// did not ask again about changes already discarded.
TEST_F(ChangeWindowTest, ExitAsksTheSaveQuestionOnceAndClosesWithoutAnother) {
  clickWidget("Panel3");
  typeInto("Edit34", QStringLiteral("山田邸"));
  asking.saveAnswers = {SaveAnswer::Discard};
  window->action("ExAction")->trigger();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(asking.questions.size(), 1u);
  EXPECT_TRUE(asking.boxes.empty());
}

TEST_F(ChangeWindowTest, TheTitleFollowsTheShownSheetAndItsChanges) {
  EXPECT_EQ(title(), QStringLiteral("Fundolo"));
  clickWidget("Panel3");
  EXPECT_EQ(title(), QStringLiteral("無題 - Fundolo"));
  typeInto("Edit34", QStringLiteral("母屋"));
  EXPECT_EQ(title(), QStringLiteral("*無題 - Fundolo"));
  saveAs(dir / PathFromUtf8("山田邸.nuk"));
  EXPECT_EQ(title(), QStringLiteral("山田邸.nuk - Fundolo"));
  typeInto("Edit1", QStringLiteral("5"));
  EXPECT_EQ(title(), QStringLiteral("*山田邸.nuk - Fundolo"));
  window->action("SaveAction")->trigger();
  EXPECT_EQ(title(), QStringLiteral("山田邸.nuk - Fundolo"));
  clickWidget("Panel201");
  EXPECT_EQ(title(), QStringLiteral("無題 - Fundolo"));
  clickWidget("Panel204");
  EXPECT_EQ(title(), QStringLiteral("山田邸.nuk - Fundolo"));
  // New by its menu leaves the sheet untitled, and Save then asks for a name.
  window->action("NewAction")->trigger();
  EXPECT_EQ(title(), QStringLiteral("無題 - Fundolo"));
}

// Waits for the next modal widget of type T and hands it to `act`.
template <class T, class F>
QTimer* OnNextModal(F act) {
  // Polls every 10 ms, because a modal dialog blocks the code that opened it and only its event
  // loop still runs. It must therefore be armed before the call that opens the dialog. The timer
  // has no parent and frees itself only after firing; if no such dialog comes, the caller has to
  // delete it.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!w) return;
    // Stopped before act runs, since act may open another modal loop in which the timer would fire
    // again. deleteLater is used because this is the timer's own signal, and the lambda holding
    // act must outlive the call.
    timer->stop();
    timer->deleteLater();
    act(w);
  });
  timer->start();
  return timer;
}

// Types a name into the dialog's file name field and presses Enter, as a user does.
void TypeFileName(QFileDialog* d, const fs::path& path) {
  auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(edit, nullptr);
  edit->setText(QString::fromStdString(PathToUtf8(path)));
  QTest::keyClick(edit, Qt::Key_Return);
}

TEST_F(ChangeWindowTest, SaveAsAsksBeforeReplacingAnotherFileButNotItsOwn) {
  const fs::path other = dir / "other.nuk";
  { std::ofstream(other, std::ios::binary) << "another project\r\n"; }
  clickWidget("Panel3");
  saveAs(dir / "own.nuk");
  typeInto("Edit34", QStringLiteral("母屋"));

  // Another file: the toolkit's question; いいえ keeps the dialog open, which is then cancelled.
  QString question;
  QStringList buttons;
  OnNextModal<QFileDialog>([&](QFileDialog* d) {
    OnNextModal<QMessageBox>([&](QMessageBox* box) {
      question = box->text();
      for (QAbstractButton* b : box->buttons()) buttons << b->text();
      box->button(QMessageBox::No)->click();
      QTimer::singleShot(50, d, [d] { d->reject(); });
    });
    TypeFileName(d, other);
  });
  window->action("SaveAsAction")->trigger();
  EXPECT_TRUE(question.contains(QStringLiteral("other.nuk"))) << question.toStdString();
  EXPECT_TRUE(buttons.join(QLatin1Char(' ')).contains(QStringLiteral("いいえ")))
      << buttons.join(QLatin1Char(' ')).toStdString();
  std::ifstream in(other, std::ios::binary);
  std::string kept((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(kept, "another project\r\n");

  // Its own file: replaced without a question.
  bool asked = false;
  QTimer* waiting = nullptr;
  OnNextModal<QFileDialog>([&](QFileDialog* d) {
    waiting = OnNextModal<QMessageBox>([&](QMessageBox* box) {
      asked = true;
      box->button(QMessageBox::Yes)->click();
    });
    TypeFileName(d, dir / "own.nuk");
  });
  window->action("SaveAsAction")->trigger();
  QTest::qWait(50);
  EXPECT_FALSE(asked);
  if (!asked) delete waiting;  // still waiting for a box that never came
  EXPECT_FALSE(window->form().modified(DataKind::Strip));
}

TEST_F(ChangeWindowTest, TheSaveQuestionIsADialogWithThreeButtons) {
  MessageBoxes boxes(window.get());
  QString text;
  QStringList buttons;
  OnNextModal<QMessageBox>([&](QMessageBox* box) {
    text = box->text();
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    box->grab().save(QString::fromStdString(PathToUtf8(dir / "question.png")));
    if (const char* keep = std::getenv("FUNDOLO_SHOT_DIR"))
      box->grab().save(QString::fromUtf8(keep) + QStringLiteral("/save-question.png"));
    box->button(QMessageBox::Discard)->click();
  });
  EXPECT_EQ(boxes.askSave(Message{"布基礎「a.nuk」に保存されていない変更があります。保存しますか？",
                                  MessageIcon::Question, ""}),
            SaveAnswer::Discard);
  EXPECT_EQ(text,
            QStringLiteral("布基礎「a.nuk」に保存されていない変更があります。保存しますか？"));
  buttons.sort();
  QStringList expected{QStringLiteral("保存"), QStringLiteral("保存しない"),
                       QStringLiteral("キャンセル")};
  expected.sort();
  EXPECT_EQ(buttons, expected);
  OnNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
  EXPECT_EQ(boxes.askSave(Message{"x", MessageIcon::Question, ""}), SaveAnswer::Cancel);
  OnNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Save)->click(); });
  EXPECT_EQ(boxes.askSave(Message{"x", MessageIcon::Question, ""}), SaveAnswer::Save);
}

TEST_F(ChangeWindowTest, ARecoveryCopyIsWrittenAfterTheLastChangeAndGoesWithSave) {
  window->keeper().keepRecoveryCopies(QString::fromStdString(PathToUtf8(dir / "state")));
  RecoveryStore& store = *window->form().changes->recovery;
  clickWidget("Panel3");
  typeInto("Edit34", QStringLiteral("書きかけ"));
  EXPECT_FALSE(store.has(DataKind::Strip));  // not at once
  EXPECT_TRUE(window->keeper().recoveryTimer().isActive());
  QTRY_VERIFY_WITH_TIMEOUT(store.has(DataKind::Strip), 5000);
  saveAs(dir / "a.nuk");
  EXPECT_FALSE(store.has(DataKind::Strip));
  // The frame closed without changes: the lock goes too.
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(fs::is_empty(dir / "state"));
}

TEST_F(ChangeWindowTest, AnAmpersandInARecentFileIsShownAndKeepsTheNumberAsAccessKey) {
  const QString ini = QString::fromStdString((dir / "settings.ini").string());
  window->keeper().useSettings(std::make_unique<QSettings>(ini, QSettings::IniFormat));
  clickWidget("Panel3");
  saveAs(dir / "A&B.nuk");
  QMenu* recent = window->keeper().recentMenu();
  ASSERT_EQ(recent->actions().size(), 1);
  EXPECT_EQ(recent->actions()[0]->text(),
            QStringLiteral("&1 ") + QString::fromStdString((dir / "A&&B.nuk").string()));
}

TEST_F(ChangeWindowTest, RecentFilesKeepTheLastEightAndDropOneThatIsGone) {
  const QString ini = QString::fromStdString(PathToUtf8(dir / "settings.ini"));
  window->keeper().useSettings(std::make_unique<QSettings>(ini, QSettings::IniFormat));
  QMenu* recent = window->keeper().recentMenu();
  EXPECT_FALSE(recent->isEnabled());
  EXPECT_EQ(recent->title(), QStringLiteral("最近使ったファイル(&R)"));
  // In the file menu, right after 開く.
  const QList<QAction*> items = window->fileMenu()->actions();
  const qsizetype open = items.indexOf(window->action("OpenAction"));
  ASSERT_GE(open, 0);
  EXPECT_EQ(items.value(open + 1), recent->menuAction());

  clickWidget("Panel3");
  for (int i = 1; i <= 9; ++i) saveAs(dir / ("f" + std::to_string(i) + ".nuk"));
  QStringList list = window->keeper().recentFiles();
  ASSERT_EQ(list.size(), 8);
  EXPECT_EQ(list.front(), Listed(dir / "f9.nuk"));
  EXPECT_EQ(list.back(), Listed(dir / "f2.nuk"));
  ASSERT_EQ(recent->actions().size(), 8);
  EXPECT_TRUE(recent->actions()[0]->text().startsWith(QStringLiteral("&1 ")));
  // Kept in the settings: a new window lists them too.
  {
    MainWindow other(&asking);
    other.keeper().useSettings(std::make_unique<QSettings>(ini, QSettings::IniFormat));
    EXPECT_EQ(other.keeper().recentFiles(), list);
  }

  // A list grown far beyond the menu (by hand, by another program) is read only as
  // far as the menu shows.
  {
    QSettings grown(ini, QSettings::IniFormat);
    QStringList many;
    for (int i = 0; i < 200000; ++i) many << QStringLiteral("/none/%1.nuk").arg(i);
    grown.setValue(QStringLiteral("recentFiles"), many);
  }
  {
    MainWindow other(&asking);
    other.keeper().useSettings(std::make_unique<QSettings>(ini, QSettings::IniFormat));
    EXPECT_EQ(other.keeper().recentFiles().size(), 8);
    EXPECT_EQ(other.keeper().recentMenu()->actions().size(), 8);
  }
  { QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("recentFiles"), list); }

  if (const char* keep = std::getenv("FUNDOLO_SHOT_DIR")) {
    window->fileMenu()->popup(window->mapToGlobal(QPoint(0, 0)));
    recent->popup(window->mapToGlobal(QPoint(window->fileMenu()->width(), 0)));
    QTest::qWait(50);
    window->fileMenu()->grab().save(QString::fromUtf8(keep) + QStringLiteral("/file-menu.png"));
    recent->grab().save(QString::fromUtf8(keep) + QStringLiteral("/recent-menu.png"));
    recent->hide();
    window->fileMenu()->hide();
  }

  // A file that is gone is removed with a message.
  fs::remove(dir / "f5.nuk");
  QAction* gone = nullptr;
  for (QAction* a : recent->actions())
    if (a->data().toString().endsWith(QStringLiteral("f5.nuk"))) gone = a;
  ASSERT_NE(gone, nullptr);
  gone->trigger();
  ASSERT_EQ(asking.boxes.size(), 1u);
  EXPECT_NE(asking.boxes[0].text.find("f5.nuk"), std::string::npos);
  EXPECT_NE(asking.boxes[0].text.find("見つかりません"), std::string::npos);
  EXPECT_EQ(window->keeper().recentFiles().size(), 7);
  EXPECT_EQ(recent->actions().size(), 7);

  // One that is there opens as Open does, and moves to the top.
  clickWidget("Panel201");
  recent->actions().back()->trigger();
  EXPECT_TRUE(model()["Panel1"].visible());
  EXPECT_EQ(Listed(PathFromUtf8(window->form().fileState->currentFileName)), Listed(dir / "f2.nuk"));
  EXPECT_EQ(window->keeper().recentFiles().front(), Listed(dir / "f2.nuk"));
}

// Drags and drops urls onto the window as the desktop does; true when the drop
// was accepted.
bool Drop(QWidget* w, const QList<QUrl>& urls) {
  // The events only point to this object. It can live on the stack because sendEvent delivers them
  // before returning.
  QMimeData mime;
  mime.setUrls(urls);
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &enter);
  // A refused enter ends the drag: the desktop sends no drop after it, so none is sent here.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &drop);
  QApplication::processEvents();
  return drop.isAccepted();
}

TEST_F(ChangeWindowTest, ADroppedDataFileOpensAsOpenDoes) {
  clickWidget("Panel3");
  typeInto("Edit34", QStringLiteral("保存済み"));
  saveAs(dir / "dropped.nuk");
  window->action("NewAction")->trigger();
  clickWidget("Panel201");
  { std::ofstream(dir / "notes.txt") << "x"; }

  EXPECT_FALSE(Drop(window.get(),
                    {QUrl::fromLocalFile(QString::fromStdString(PathToUtf8(dir / "notes.txt")))}));
  EXPECT_FALSE(Drop(window.get(), {QUrl(QStringLiteral("https://example.com/a.nuk"))}));
  EXPECT_TRUE(model()["Panel2"].visible());

  EXPECT_TRUE(Drop(window.get(),
                   {QUrl::fromLocalFile(QString::fromStdString(PathToUtf8(dir / "dropped.nuk")))}));
  EXPECT_TRUE(model()["Panel1"].visible());
  EXPECT_EQ(text("Edit34"), "保存済み");
  EXPECT_EQ(title(), QStringLiteral("dropped.nuk - Fundolo"));

  // With changes, the drop asks first; キャンセル keeps what was typed.
  typeInto("Edit34", QStringLiteral("書きかけ"));
  asking.saveAnswers = {SaveAnswer::Cancel};
  EXPECT_TRUE(Drop(window.get(),
                   {QUrl::fromLocalFile(QString::fromStdString(PathToUtf8(dir / "dropped.nuk")))}));
  EXPECT_EQ(asking.questions.size(), 1u);
  EXPECT_EQ(text("Edit34"), "書きかけ");
}

}  // namespace
}  // namespace fundolo::gui::test
