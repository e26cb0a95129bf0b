// The text view Memo1 beside the sheets, through the real window: "txt→" opens
// it with the listing and widens the window, "←txt" closes it again; what the
// user types into it is the model's text; it scrolls both ways; the two report
// figures below it are shown and drawn.
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "listing/text_view.h"
#include "sheet_gui_fixture.h"

namespace fundolo::gui::test {
namespace {

class TextViewGui : public SheetGuiTest {
 protected:
  QPlainTextEdit* memo() { return widget<QPlainTextEdit>("Memo1"); }

  // The view open beside the sheet: the whole view inside the widened window.
  void expectOpen(const char* button, const char* sheet, int memoHeight) {
    EXPECT_EQ(shown(button), QStringLiteral("←txt"));
    expectWindow({926, modelSize().second}, {910, window->height() - kStatusLine});
    ASSERT_NE(memo(), nullptr);
    EXPECT_TRUE(memo()->isVisible());
    // Right of the sheet's own width (the sheet's band fills the wider window).
    EXPECT_EQ(memo()->geometry(), QRect(model()[sheet].width(), 0, 350, memoHeight));
    EXPECT_TRUE(window->rect().contains(memo()->geometry()));
    EXPECT_TRUE(onScreen("Memo1"));
    // Both scroll bars, always.
    EXPECT_TRUE(memo()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(memo()->verticalScrollBar()->isVisible());
    EXPECT_EQ(memo()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo()->font().pixelSize(), 12);
    EXPECT_EQ(QFontInfo(memo()->font()).family(), QStringLiteral("IPAPGothic"));
  }
  void expectClosed(const char* button) {
    EXPECT_EQ(shown(button), QStringLiteral("txt→"));
    EXPECT_FALSE(memo()->isVisible());
    expectWindow({576, modelSize().second}, {560, window->height() - kStatusLine});
    EXPECT_FALSE(onScreen("Memo1"));
  }
  // The holder of the report figures below the view, with both figures drawn.
  void expectFigures(QRect holder, int imageTop) {
    EXPECT_EQ(widget("Panel241")->geometry(), holder);
    EXPECT_TRUE(window->rect().contains(holder));
    for (const char* image : {"Image3", "Image4"}) {
      EXPECT_TRUE(onScreen(image)) << image;
      EXPECT_EQ(widget(image)->y(), imageTop) << image;
      EXPECT_EQ(widget(image)->height(), 125) << image;
      EXPECT_TRUE(widget("Panel241")->rect().contains(widget(image)->geometry())) << image;
    }
    expectCleanLayout("Panel241");
    EXPECT_EQ(widget("Image3")->x(), 10);
    EXPECT_EQ(widget("Image4")->x(), 174);
    expectSketch("Image3", {2, 60}, QColor(174, 253, 220));
    expectSketch("Image4", {2, 60}, QColor(174, 253, 220));
  }
};

TEST_F(TextViewGui, StripListingBesideTheSheetThenClosedAgain) {
  clickWidget("Panel3");
  typeInto("Edit34", QStringLiteral("A邸"));
  typeWorkedStrip();
  press("Button3", "① 計算");
  expectClosed("Button14");

  press("Button14", "txt→");
  expectOpen("Button14", "Panel1", 396);
  expectWindow({926, 619}, {910, 583});
  const QStringList lines = memo()->toPlainText().split(QLatin1Char('\n'));
  ASSERT_GT(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("布基礎計算 ： A邸"));
  EXPECT_EQ(lines[1], QString(63, QLatin1Char('-')));
  EXPECT_TRUE(memo()->toPlainText().contains(QStringLiteral("=11.11kN/㎡")));
  EXPECT_EQ(memo()->toPlainText().toStdString(), text("Memo1"));
  // The figures are drawn from the fields as they stand, also before step ③.
  expectFigures({560, 430, 350, 148}, 12);

  // What the user types goes into the model's text as it is.
  memo()->setFocus();
  QTest::keyClick(memo(), Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClicks(memo(), QStringLiteral("xy"));
  ASSERT_FALSE(MemoLines(model()["Memo1"]).empty());
  EXPECT_EQ(MemoLines(model()["Memo1"])[0], "xy布基礎計算 ： A邸");
  QTest::keyClick(memo(), Qt::Key_Return);
  EXPECT_EQ(MemoLines(model()["Memo1"])[0], "xy");
  EXPECT_EQ(MemoLines(model()["Memo1"])[1], "布基礎計算 ： A邸");

  // Long lines scroll sideways, the listing downwards.
  QScrollBar* across = memo()->horizontalScrollBar();
  QScrollBar* down = memo()->verticalScrollBar();
  EXPECT_GT(across->maximum(), 0);
  EXPECT_GT(down->maximum(), 0);
  QTest::keyClick(memo(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_GT(down->value(), 0);

  press("Button14", "←txt");
  expectClosed("Button14");
  expectWindow({576, 619}, {560, 583});
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(TextViewGui, TheEccentricSwitchLeavesTheViewOutOfSight) {
  clickWidget("Panel3");
  press("Button14", "txt→");
  expectOpen("Button14", "Panel1", 396);
  clickCheckBox("CheckBox5", true);
  // The sheet's own size again: the view is out of sight and the button says so.
  expectWindow({576, 711}, {560, 675});
  EXPECT_EQ(shown("Button14"), QStringLiteral("txt→"));
  EXPECT_FALSE(onScreen("Memo1"));
  EXPECT_FALSE(onScreen("Image4"));
  // Opening it again in the eccentric layout shows it beside the taller sheet.
  press("Button14", "txt→");
  expectOpen("Button14", "Panel1", 396);
  expectWindow({926, 711}, {910, 675});
}

TEST_F(TextViewGui, MatListingWithTheSectionFigures) {
  clickWidget("Panel210");
  typeAll({{"Edit41", "B邸"},
           {"Edit20", "100"},
           {"Edit21", "300"},
           {"Edit22", "500"},
           {"Edit25", "15"},
           {"Edit26", "30"},
           {"Edit23", "20"}});
  press("Button6", "① 計算");
  typeAll({{"Edit33", "364"}, {"Edit35", "30"}, {"Edit36", "60"}, {"Edit44", "150"}});
  press("Button10", "③ 計算");
  expectClosed("Button13");

  press("Button13", "txt→");
  expectOpen("Button13", "Panel2", 500);
  expectWindow({926, 711}, {910, 675});
  EXPECT_TRUE(memo()->toPlainText().startsWith(QStringLiteral("べた基礎計算 ： B邸\n")));
  EXPECT_TRUE(memo()->toPlainText().contains(QStringLiteral("接地圧σe=100/(3×5)=6.67kN/㎡")));
  expectFigures({560, 534, 350, 135}, 5);
  // The mat section: the slab to the right of the beam, white.
  expectSketch("Image3", {130, 78}, Qt::white);

  press("Button13", "←txt");
  expectClosed("Button13");
  expectWindow({576, 711}, {560, 675});
  // Switching sheets starts the strip sheet's view over, closed.
  clickWidget("Panel204");
  EXPECT_EQ(shown("Button14"), QStringLiteral("txt→"));
}

}  // namespace
}  // namespace fundolo::gui::test
