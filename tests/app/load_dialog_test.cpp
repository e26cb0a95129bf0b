// The load dialogs as real widgets beside the real main window, offscreen: their
// layout, typing into the grid, the buttons, Enter and Esc, the title bar, and the
// load files they read at start and write on OK.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

// clang-format off
// The window fixture first: it names ::testing as testing, which fundolo::testing hides.
#include "window_fixture.h"
// clang-format on
#include "app/load_dialogs.h"
#include "loads/load_companion.h"
#include "files/temp_dir.h"

namespace fundolo::gui::test {
namespace {

namespace fs = std::filesystem;
using fundolo::testing::ReadBytes;
using fundolo::testing::TempDir;
using fundolo::testing::WriteBytes;

// The program started in a fresh directory (which a test may fill first), with its
// two load dialogs created beside the main window as the program creates them.
class LoadDialogTest : public WindowTest {
 protected:
  void SetUp() override {}
  void start() {
    fs::current_path(dir.path());
    WindowTest::SetUp();
    // The dialogs the window made, or made here as the program makes them.
    for (LoadKind k : {LoadKind::Strip, LoadKind::Mat}) {
      const int i = k == LoadKind::Strip ? 0 : 1;
      dialogs[i] = window->findChild<LoadDialogWindow*>(QLatin1String(LoadSpec(k).className));
      if (dialogs[i]) continue;
      own[i] = std::make_unique<LoadDialogWindow>(window->form(), k, window.get());
      dialogs[i] = own[i].get();
    }
  }
  void TearDown() override {
    own[0].reset();
    own[1].reset();
    WindowTest::TearDown();
    fs::current_path(previous);
  }

  LoadDialogWindow& strip() { return *dialogs[0]; }
  LoadDialogWindow& mat() { return *dialogs[1]; }
  template <class W>
  W* part(LoadDialogWindow& d, const char* name) {
    W* w = d.findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void press(LoadDialogWindow& d, const char* button) {
    QPushButton* b = part<QPushButton>(d, button);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
  }
  QRect cellRect(LoadDialogWindow& d, int row, int column) {
    return d.grid()->visualRect(d.grid()->model()->index(row - 1, column));
  }
  // Rows as the grid counts them: data row 1 is the first row below the titles.
  void clickCell(LoadDialogWindow& d, int row, int column, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseClick(d.grid()->viewport(), Qt::LeftButton, mods,
                      cellRect(d, row, column).center());
  }
  void selectRows(LoadDialogWindow& d, int top, int bottom) {
    clickCell(d, top, 0);
    clickCell(d, bottom, 0, Qt::ShiftModifier);
  }
  // Opens the cell's editor as a double click does, replaces its text with the
  // keyboard (Japanese as an input method's commit) and commits it with Enter, or
  // leaves the editor open.
  void typeCell(LoadDialogWindow& d, int row, int column, const QString& text, bool enter = true) {
    const QPoint at = cellRect(d, row, column).center();
    QTest::mouseClick(d.grid()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(d.grid()->viewport(), Qt::LeftButton, {}, at);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : d.grid()->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr) << "no editor in row " << row << " column " << column;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
      QTest::keyClicks(editor, text);
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(editor, &commit);
    }
    if (!enter) return;
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the text and closes the editor from the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // What the grid shows in the table's three columns, row by row, the column
  // titles first.
  std::vector<std::vector<std::string>> shown(LoadDialogWindow& d) {
    QTableWidget* g = d.grid();
    std::vector<std::vector<std::string>> rows(1);
    for (int c = 0; c < kLoadColumns; ++c)
      rows[0].push_back(g->horizontalHeaderItem(c)->text().toStdString());
    for (int r = 0; r < g->rowCount(); ++r) {
      rows.emplace_back();
      for (int c = 0; c < kLoadColumns; ++c) rows.back().push_back(cellText(g, r, c));
    }
    return rows;
  }
  static std::string cellText(QTableWidget* g, int row, int column) {
    return g->item(row, column) ? g->item(row, column)->text().toStdString() : "";
  }
  // The kN column beside them, one text a data row.
  std::vector<std::string> products(LoadDialogWindow& d) {
    std::vector<std::string> out;
    for (int r = 0; r < d.grid()->rowCount(); ++r) out.push_back(cellText(d.grid(), r, 3));
    return out;
  }
  using Shown = std::vector<std::vector<std::string>>;
  const std::vector<std::string> titles{"位置", "単位重量(kN/㎡)", "負担面積(㎡)"};

  TempDir dir;
  fs::path previous = fs::current_path();
  LoadDialogWindow* dialogs[2] = {};
  std::unique_ptr<LoadDialogWindow> own[2];
};

TEST_F(LoadDialogTest, TheLayoutOfBothDialogs) {
  start();
  EXPECT_FALSE(strip().isVisible());
  EXPECT_FALSE(mat().isVisible());
  clickWidget("Panel3");
  clickWidget("Panel84");
  clickWidget("Panel201");
  clickWidget("Panel85");
  for (LoadDialogWindow* d : {&strip(), &mat()}) {
    SCOPED_TRACE(d->objectName().toStdString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->font().pixelSize(), 12);
    EXPECT_EQ(QFontInfo(d->font()).family(), QStringLiteral("IPAPGothic"));
    QTableWidget* g = d->grid();
    // It opens as designed plus the kN column at the grid's right; the controls at
    // the right move over by its width. Made as small as designed, it is the design
    // exactly, without the kN column.
    struct Size {
      QSize size;
      int dx;
      bool productShown;
    };
    for (const Size& at : {Size{{292 + 90, 213}, 90, true}, Size{{292, 213}, 0, false}}) {
      SCOPED_TRACE(at.size.width());
      if (d->size() != at.size) {
        d->resize(at.size);
        QApplication::processEvents();
      }
      EXPECT_EQ(d->size(), at.size);
      struct Place {
        const char* name;
        QRect rect;
        const char* text;
      };
      for (const Place& p :
           {Place{"StringGrid1", {8, 8, 276 + at.dx, 129}, nullptr},
            Place{"Button1", {8, 150, 75, 25}, "行挿入"},
            Place{"Button2", {8, 185, 75, 25}, "行削除"},
            Place{"Button3", {145 + at.dx, 141, 40, 20}, "計算"},
            Place{"Panel1", {193 + at.dx, 140, 90, 22}, ""},
            Place{"OKBtn", {125 + at.dx, 185, 75, 25}, "OK"},
            Place{"CancelBtn", {210 + at.dx, 185, 75, 25}, "キャンセル"}}) {
        QWidget* w = part<QWidget>(*d, p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), p.rect) << p.name;
        if (auto* b = qobject_cast<QPushButton*>(w)) {
          EXPECT_EQ(b->text().toStdString(), p.text);
        }
      }
      QLabel* kN = part<QLabel>(*d, "Label1");
      EXPECT_EQ(kN->text(), QStringLiteral("kN"));
      EXPECT_EQ(kN->pos(), QPoint(270 + at.dx, 165));
      EXPECT_EQ(g->isColumnHidden(3), !at.productShown);
      EXPECT_EQ(g->columnWidth(3), at.productShown ? 90 : 0);
      // The columns fill the grid: no scroll bar across it either way.
      EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
    }
    EXPECT_TRUE(part<QPushButton>(*d, "OKBtn")->isDefault());
    EXPECT_EQ(
        shown(*d),
        Shown({titles, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}}));
    EXPECT_EQ(g->columnCount(), 4);
    EXPECT_EQ(g->horizontalHeaderItem(3)->text(), QStringLiteral("荷重(kN)"));
    EXPECT_EQ(products(*d), std::vector<std::string>(5, ""));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(g->columnWidth(c), 90);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(g->rowHeight(r), 20);
    EXPECT_EQ(g->horizontalHeader()->height(), 20);
    EXPECT_FALSE(g->verticalHeader()->isVisible());
    EXPECT_EQ(g->selectionMode(), QAbstractItemView::ContiguousSelection);
  }
  EXPECT_EQ(strip().windowTitle(), QStringLiteral("布基礎荷重入力"));
  EXPECT_EQ(mat().windowTitle(), QStringLiteral("べた基礎荷重入力"));
  EXPECT_EQ(strip().objectName(), QStringLiteral("TOKBottomDlg1"));
  EXPECT_EQ(mat().objectName(), QStringLiteral("TOKBottomDlg2"));
}

// The grid is made when it is first needed: what the table took before then is
// what it shows, rows and selection, for either way of first needing it.
TEST_F(LoadDialogTest, WhatTheTableTookBeforeTheGridWasMadeIsShown) {
  start();
  for (LoadDialogWindow* d : {&strip(), &mat()}) {
    SCOPED_TRACE(d->objectName().toStdString());
    LoadTable& t = d->model().table;
    t.setCell(1, 0, "屋根");
    t.setCell(1, 1, "0.9");
    t.setCell(1, 2, "20");
    t.setCell(2, 0, "外壁");
    t.selectRows(2, 3);
  }
  // Asked for before the dialog was ever shown.
  const Shown rows = shown(strip());
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0], titles);
  EXPECT_EQ(rows[1], (std::vector<std::string>{"屋根", "0.9", "20"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"外壁", "", ""}));
  auto selected = [](LoadDialogWindow& d) {
    const auto ranges = d.grid()->selectedRanges();
    return ranges.size() == 1 ? std::pair(ranges[0].topRow() + 1, ranges[0].bottomRow() + 1)
                              : std::pair(-1, -1);
  };
  EXPECT_EQ(selected(strip()), std::pair(2, 3));
  // Shown first (as a grab or a window manager may), then asked.
  mat().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mat()));
  EXPECT_NE(part<QPushButton>(mat(), "OKBtn"), nullptr);
  const Shown matRows = shown(mat());
  ASSERT_GE(matRows.size(), 3u);
  EXPECT_EQ(matRows[1], (std::vector<std::string>{"屋根", "0.9", "20"}));
  EXPECT_EQ(matRows[2], (std::vector<std::string>{"外壁", "", ""}));
  EXPECT_EQ(selected(mat()), std::pair(2, 3));
  mat().hide();
}

TEST_F(LoadDialogTest, TwoRowsTypedTotalledAndTakenIntoW) {
  start();
  clickWidget("Panel3");
  clickWidget("Panel84");
  ASSERT_TRUE(QTest::qWaitForWindowActive(&strip()));
  EXPECT_TRUE(strip().isVisible());
  EXPECT_FALSE(mat().isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  selectRows(strip(), 3, 5);
  EXPECT_EQ(strip().model().table.selectionTop(), 3);
  EXPECT_EQ(strip().model().table.selectionBottom(), 5);
  press(strip(), "Button2");
  typeCell(strip(), 1, 0, "1F");
  typeCell(strip(), 1, 1, "2.5");
  typeCell(strip(), 1, 2, "10");
  typeCell(strip(), 2, 0, "２階");
  typeCell(strip(), 2, 1, "1.2");
  // Pressing "計算" with the editor still open takes its text first.
  typeCell(strip(), 2, 2, "8.5", false);
  press(strip(), "Button3");
  EXPECT_EQ(shown(strip()), Shown({titles, {"1F", "2.5", "10"}, {"２階", "1.2", "8.5"}}));
  EXPECT_EQ(strip().totalPanel()->text(), QStringLiteral("35.2"));
  EXPECT_EQ(text("Edit1"), "");

  // The main window works on while the dialog is open.
  typeInto("Edit2", "100");
  EXPECT_EQ(text("Edit2"), "100");

  press(strip(), "OKBtn");
  EXPECT_FALSE(strip().isVisible());
  EXPECT_EQ(widget<QLineEdit>("Edit1")->text(), QStringLiteral("35.2"));
  EXPECT_EQ(ReadBytes(dir / "kaj1.txt"), "1F,2.5,10\r\n\x82\x51\x8a\x4b,1.2,8.5\r\n");
  EXPECT_FALSE(fs::exists(dir / "kaj2.txt"));
  EXPECT_TRUE(boxes.boxes.empty());
}

// The dialog grows from its design size: the grid takes the room, the buttons and
// the total keep to the bottom and the right; it never gets smaller than designed.
TEST_F(LoadDialogTest, ResizingGivesTheGridTheRoom) {
  start();
  clickWidget("Panel3");
  clickWidget("Panel84");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip()));
  strip().resize(400, 300);
  QApplication::processEvents();
  EXPECT_EQ(strip().size(), QSize(400, 300));
  EXPECT_EQ(part<QWidget>(strip(), "StringGrid1")->geometry(), QRect(8, 8, 276 + 108, 129 + 87));
  EXPECT_EQ(part<QWidget>(strip(), "Button1")->pos(), QPoint(8, 150 + 87));
  EXPECT_EQ(part<QWidget>(strip(), "OKBtn")->pos(), QPoint(125 + 108, 185 + 87));
  EXPECT_EQ(part<QWidget>(strip(), "CancelBtn")->pos(), QPoint(210 + 108, 185 + 87));
  EXPECT_EQ(part<QWidget>(strip(), "Panel1")->pos(), QPoint(193 + 108, 140 + 87));
  EXPECT_FALSE(strip().grid()->isColumnHidden(3));
  EXPECT_EQ(strip().minimumSize(), QSize(292, 213));
  strip().resize(292, 213);
  QApplication::processEvents();
  EXPECT_EQ(part<QWidget>(strip(), "OKBtn")->pos(), QPoint(125, 185));
  EXPECT_TRUE(strip().grid()->isColumnHidden(3));
  // Widened again by less than the kN column, the grid takes the room without it.
  strip().resize(292 + 89, 213);
  QApplication::processEvents();
  EXPECT_TRUE(strip().grid()->isColumnHidden(3));
  strip().resize(292 + 90, 213);
  QApplication::processEvents();
  EXPECT_FALSE(strip().grid()->isColumnHidden(3));
}

// Each row's kN beside it as it is typed: the product the take-off page prints for
// the row (Round2 of the stored product), "?" for a text that is no number or a
// product too large, empty while a cell is. The table, the load file and the total
// know nothing of it.
TEST_F(LoadDialogTest, EachRowShowsItsKilonewtonsAsTyped) {
  start();
  clickWidget("Panel3");
  clickWidget("Panel84");
  LoadDialogWindow& d = strip();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  struct Row {
    const char *position, *weight, *area, *kN;
  } const rows[] = {
      {"屋根", "0.9", "20", "18"},
      {"2階床", "1.8", "10.25", "18.45"},
      // The product is stored before it is rounded: 2.675 is a little below.
      {"外壁", "2.675", "1", "2.67"},
      {"基礎", "1E1", "0.3", "3"},
      {"空き", "", "5", ""},
      {"誤記", "2,5", "10", "?"},
      {"過大", "1E300", "1E300", "?"},
  };
  const int n = static_cast<int>(std::size(rows));
  while (d.grid()->rowCount() < n) d.model().table.AppendRow();
  for (int r = 0; r < n; ++r) {
    SCOPED_TRACE(rows[r].position);
    typeCell(d, r + 1, 0, QString::fromUtf8(rows[r].position));
    typeCell(d, r + 1, 1, rows[r].weight);
    EXPECT_EQ(products(d)[r], "") << "before the area";
    typeCell(d, r + 1, 2, rows[r].area);
    EXPECT_EQ(products(d)[r], rows[r].kN);
  }
  // The printed take-off of the same rows has the same numbers.
  const LoadTakeOff printed = TakeOffOf(d.model().table.lines());
  ASSERT_EQ(printed.rows.size(), static_cast<size_t>(n));
  for (int r = 0; r < n; ++r) EXPECT_EQ(printed.rows[r].product, products(d)[r]) << r;

  // Mended, the row follows at once; "計算" is still what totals.
  typeCell(d, 6, 1, "2.5");
  EXPECT_EQ(products(d)[5], "25");
  EXPECT_EQ(d.totalPanel()->text(), QString());
  // A cell of the column takes no typing: clicked or double-clicked, then typed on
  // (a text another cell starts with too), it opens no editor and no cell changes.
  const std::vector<std::string> before = d.model().table.lines();
  for (int r : {1, 6}) {
    const QPoint at = cellRect(d, r, 3).center();
    QTest::mouseClick(d.grid()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(d.grid()->viewport(), Qt::LeftButton, {}, at);
    QTest::keyClicks(d.grid(), "2");
    QTest::keyClick(d.grid(), Qt::Key_F2);
    QCoreApplication::processEvents();
    for (QLineEdit* e : d.grid()->viewport()->findChildren<QLineEdit*>())
      EXPECT_FALSE(e->isVisible()) << r;
    EXPECT_EQ(d.model().table.lines(), before) << r;
    EXPECT_EQ(products(d)[0], "18");
  }
  // Delete the rows beyond the sixth and OK: the file holds the three columns only.
  selectRows(d, 7, 7);
  press(d, "Button2");
  typeCell(d, 5, 1, "1");
  press(d, "Button3");
  EXPECT_EQ(d.totalPanel()->text().toStdString(),
            TakeOffOf(d.model().table.lines()).total);
  press(d, "OKBtn");
  // In code page 932: 屋根, 2階床, 外壁, 基礎, 空き, 誤記.
  EXPECT_EQ(ReadBytes(dir / "kaj1.txt"),
            "\x89\xae\x8d\xaa,0.9,20\r\n"
            "2\x8a" "K\x8f\xb0,1.8,10.25\r\n"
            "\x8a" "O\x95\xc7,2.675,1\r\n"
            "\x8a\xee\x91" "b,1E1,0.3\r\n"
            "\x8b\xf3\x82\xab,1,5\r\n"
            "\x8c\xeb\x8b" "L,2.5,10\r\n");
  EXPECT_EQ(text("Edit1"), d.totalPanel()->text().toStdString());
}

// Tab and Shift+Tab pass over the kN column: from the area to the next row's
// position and back.
TEST_F(LoadDialogTest, TabPassesOverTheKilonewtonColumn) {
  start();
  clickWidget("Panel3");
  clickWidget("Panel84");
  LoadDialogWindow& d = strip();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  QTableWidget* g = d.grid();
  g->setCurrentCell(0, 2);
  QTest::keyClick(g, Qt::Key_Tab);
  EXPECT_EQ(std::pair(g->currentRow(), g->currentColumn()), std::pair(1, 0));
  QTest::keyClick(g, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(std::pair(g->currentRow(), g->currentColumn()), std::pair(0, 2));
  QTest::keyClick(g, Qt::Key_Right);
  EXPECT_EQ(std::pair(g->currentRow(), g->currentColumn()), std::pair(0, 2));
  QTest::keyClick(g, Qt::Key_End);
  EXPECT_EQ(std::pair(g->currentRow(), g->currentColumn()), std::pair(0, 2));
  EXPECT_EQ(g->rowCount(), 5);
  // From a kN cell clicked on: Tab to the next row, from the last one a new row.
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellRect(d, 2, 3).center());
  QTest::keyClick(g, Qt::Key_Tab);
  EXPECT_EQ(std::pair(g->currentRow(), g->currentColumn()), std::pair(2, 0));
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellRect(d, 5, 3).center());
  QTest::keyClick(g, Qt::Key_Tab);
  EXPECT_EQ(g->rowCount(), 6);
  EXPECT_EQ(std::pair(g->currentRow(), g->currentColumn()), std::pair(5, 0));
}

// Tab from the last cell adds a row, as a spreadsheet does, from the editor and
// from the grid alike; it never wraps to row 1.
TEST_F(LoadDialogTest, TabFromTheLastCellAddsARow) {
  start();
  clickWidget("Panel3");
  clickWidget("Panel84");
  ASSERT_TRUE(QTest::qWaitForWindowActive(&strip()));
  const int rows = strip().grid()->rowCount();
  typeCell(strip(), 1, 0, "1F");
  typeCell(strip(), rows, 2, "8", false);
  QLineEdit* editor = nullptr;
  for (QLineEdit* e : strip().grid()->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) editor = e;
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_EQ(strip().grid()->rowCount(), rows + 1);
  EXPECT_EQ(strip().model().table.dataRowCount(), rows + 1);
  EXPECT_EQ(strip().grid()->currentRow(), rows);
  EXPECT_EQ(strip().grid()->currentColumn(), 0);
  EXPECT_EQ(strip().model().table.cell(rows, 2), "8");
  // Row 1 keeps its load.
  EXPECT_EQ(strip().model().table.cell(1, 0), "1F");
  // Tab without an editor, from the last cell again.
  strip().grid()->setCurrentCell(rows, 2);
  QTest::keyClick(strip().grid(), Qt::Key_Tab);
  EXPECT_EQ(strip().grid()->rowCount(), rows + 2);
  EXPECT_EQ(strip().grid()->currentRow(), rows + 1);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(LoadDialogTest, InsertAndDeleteBySelectedRows) {
  start();
  clickWidget("Panel210");
  clickWidget("Panel85");
  LoadDialogWindow& d = mat();
  selectRows(d, 5, 5);
  press(d, "Button2");
  for (int r = 1; r <= 4; ++r) typeCell(d, r, 0, QString(QChar('A' + r - 1)));
  const std::vector<std::string> e{"", "", ""};
  auto row = [](const char* position) { return std::vector<std::string>{position, "", ""}; };

  selectRows(d, 2, 2);
  press(d, "Button1");
  EXPECT_EQ(shown(d), Shown({titles, row("A"), row("B"), e, row("C"), row("D")}));
  selectRows(d, 3, 3);
  press(d, "Button2");
  EXPECT_EQ(shown(d), Shown({titles, row("A"), row("B"), row("C"), row("D")}));

  // Selected from the bottom up: the same rows.
  selectRows(d, 3, 2);
  press(d, "Button1");
  EXPECT_EQ(shown(d), Shown({titles, row("A"), row("B"), e, e, row("C"), row("D")}));

  selectRows(d, 2, 4);
  press(d, "Button2");
  EXPECT_EQ(shown(d), Shown({titles, row("A"), row("C"), row("D")}));
  selectRows(d, 1, 3);
  press(d, "Button2");
  EXPECT_EQ(shown(d), Shown({titles, e}));
  EXPECT_EQ(d.model().table.selectionTop(), 1);
  EXPECT_EQ(d.model().table.selectionBottom(), 1);
}

TEST_F(LoadDialogTest, EscCancelsEnterIsOkAndTheTitleBarOnlyHides) {
  WriteBytes(dir / "kaj1.txt", "1F,2.5,10\r\n2F,1.2,8.5\r\n");
  start();
  clickWidget("Panel3");
  clickWidget("Panel84");
  LoadDialogWindow& d = strip();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  EXPECT_EQ(shown(d), Shown({titles, {"1F", "2.5", "10"}, {"2F", "1.2", "8.5"}}));
  press(d, "Button3");
  typeCell(d, 1, 1, "9");
  selectRows(d, 1, 2);
  press(d, "Button1");

  QTest::keyClick(d.grid(), Qt::Key_Escape);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(shown(d), Shown({titles, {"1F", "2.5", "10"}, {"2F", "1.2", "8.5"}}));
  EXPECT_EQ(d.totalPanel()->text(), QStringLiteral("35.2"));
  EXPECT_EQ(text("Edit1"), "");

  clickWidget("Panel84");
  typeCell(d, 2, 0, "2F床");
  d.close();  // the title bar's close button
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(text("Edit1"), "");
  clickWidget("Panel84");
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(shown(d), Shown({titles, {"1F", "2.5", "10"}, {"2F床", "1.2", "8.5"}}));
  EXPECT_EQ(ReadBytes(dir / "kaj1.txt"), "1F,2.5,10\r\n2F,1.2,8.5\r\n");

  // Enter outside a cell's editor presses OK.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  clickCell(d, 1, 0);
  QTest::keyClick(d.grid(), Qt::Key_Return);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(text("Edit1"), "35.2");
  EXPECT_EQ(ReadBytes(dir / "kaj1.txt"), "1F,2.5,10\r\n2F\x8f\xb0,1.2,8.5\r\n");
}

TEST_F(LoadDialogTest, ErrorBoxesAtStartAndForATextThatIsNoNumber) {
  fs::create_directory(dir / "kaj2.txt");
  start();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Error);
  EXPECT_NE(boxes.boxes[0].text.find("kaj2.txt"), std::string::npos);
  EXPECT_EQ(mat().grid()->rowCount(), 5);

  clickWidget("Panel3");
  clickWidget("Panel84");
  typeCell(strip(), 1, 1, "2,5");
  typeCell(strip(), 1, 2, "10");
  press(strip(), "Button3");
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].text, "'2,5' は浮動小数点数ではありません.");
  EXPECT_EQ(strip().totalPanel()->text(), QString());
  EXPECT_TRUE(strip().isVisible());
}

}  // namespace
}  // namespace fundolo::gui::test
