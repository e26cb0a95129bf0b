// The window makes a sheet's widgets when the sheet is first shown: the start
// screen comes up without them, and a sheet made late looks exactly as one made
// early, whichever way the user reached it. Captions are measured in one layout
// each, to the same pixels as measuring every prefix.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <string>

#include "app/control_widgets.h"
#include "app/formula_layout.h"
#include "paint/fonts.h"
#include "window_fixture.h"

namespace fundolo::gui::test {
namespace {

// The widget of a control if the window has made it (the load dialogs, windows
// of their own, have names of their own).
QWidget* Made(MainWindow& w, const char* name) {
  for (QWidget* found : w.findChildren<QWidget*>(QLatin1String(name)))
    if (found->window() == &w) return found;
  return nullptr;
}

TEST_F(WindowTest, TheSheetsAreMadeWhenFirstShown) {
  EXPECT_NE(Made(*window, "Panel205"), nullptr);
  EXPECT_NE(Made(*window, "Panel3"), nullptr);
  // Beside the screens and shown: made with the window.
  EXPECT_NE(Made(*window, "Panel241"), nullptr);
  EXPECT_NE(Made(*window, "Image4"), nullptr);
  EXPECT_NE(Made(*window, "Image3"), nullptr);  // hidden, but its band is shown
  // The sheets, and the text view until it is opened.
  for (const char* later : {"Panel1", "Edit1", "Label8", "Panel2", "Edit20", "Memo1"})
    EXPECT_EQ(Made(*window, later), nullptr) << later;

  clickWidget("Panel3");
  ASSERT_NE(Made(*window, "Panel1"), nullptr);
  EXPECT_TRUE(Made(*window, "Panel1")->isVisible());
  EXPECT_TRUE(Made(*window, "Edit1")->isVisible());
  EXPECT_EQ(Made(*window, "Panel2"), nullptr);

  clickWidget("Panel201");
  ASSERT_NE(Made(*window, "Panel2"), nullptr);
  EXPECT_TRUE(Made(*window, "Edit20")->isVisible());
  EXPECT_FALSE(Made(*window, "Panel1")->isVisible());

  // The text view, with what the model holds for it by then.
  EXPECT_EQ(Made(*window, "Memo1"), nullptr);
  model()["Memo1"].setText("1行目\r\n2行目");
  model()["Memo1"].setVisible(true);
  auto* memo = qobject_cast<QPlainTextEdit*>(Made(*window, "Memo1"));
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->isVisible());
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("1行目\n2行目"));
}

// A selector's list is made when it is first opened, and its font is set only
// where its parent does not give it: every selector of both sheets is still an
// editable box in the sheet font that completes nothing, and its list opens with
// every item in that font.
TEST_F(WindowTest, SelectorsAreEditableInTheSheetFontAndTheirListOpens) {
  int selectors = 0;
  // The strip sheet from the start screen, then the mat sheet from it.
  for (const char* button : {"Panel3", "Panel201"}) {
    clickWidget(button);
    for (const Control* c : model().controls.all()) {
      if (c->kind() != ControlKind::Selector || !c->visible()) continue;
      auto* cb = qobject_cast<QComboBox*>(window->controlWidget(c->name()));
      ASSERT_NE(cb, nullptr) << c->name();
      if (!cb->isVisible()) continue;
      SCOPED_TRACE(c->name());
      ++selectors;
      EXPECT_TRUE(cb->isEditable());
      ASSERT_NE(cb->lineEdit(), nullptr);
      EXPECT_EQ(cb->completer(), nullptr);
      EXPECT_EQ(cb->lineEdit()->completer(), nullptr);
      const bool bold = (c->spec().flags & kBold) != 0;
      const QFont expected = paint::SheetFont((c->spec().flags & kSmall) ? 10 : 12, bold);
      EXPECT_EQ(cb->font(), expected);
      EXPECT_EQ(QFontInfo(cb->font()).family(), QStringLiteral("IPAPGothic"));
      EXPECT_EQ(cb->lineEdit()->font(), expected);
      if (cb->count() == 0) continue;
      cb->showPopup();
      QAbstractItemView* list = cb->view();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
      EXPECT_EQ(list->model()->rowCount(), cb->count());
      EXPECT_EQ(list->font(), expected);
      EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
      EXPECT_GT(list->visualRect(list->model()->index(0, 0)).height(), 0);
      cb->hidePopup();
    }
  }
  EXPECT_GT(selectors, 5);
}

// A desktop's theme may give lists or line edits fonts of their own; the lists
// and line edits of the selectors keep the sheet font all the same.
class ThemedSelectorTest : public WindowTest {
 protected:
  void expectSheetFont(const char* themed);
};

void ThemedSelectorTest::expectSheetFont(const char* themed) {
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 20), themed);
  clickWidget("Panel3");
  auto* cb = widget<QComboBox>("ComboBox1");
  ASSERT_NE(cb, nullptr);
  const QFont sheet = paint::SheetFont(12);
  EXPECT_EQ(cb->font(), sheet);
  EXPECT_EQ(cb->lineEdit()->font(), sheet);
  ASSERT_GT(cb->count(), 0);
  cb->showPopup();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(cb->view()->window()));
  EXPECT_EQ(cb->view()->font(), sheet);
  cb->hidePopup();
  QApplication::setFont(QApplication::font(), themed);
}

TEST_F(ThemedSelectorTest, AListKeepsTheSheetFontOverAThemesListFont) {
  expectSheetFont("QAbstractItemView");
}

TEST_F(ThemedSelectorTest, ALineEditKeepsTheSheetFontOverAThemesLineEditFont) {
  expectSheetFont("QLineEdit");
}

TEST_F(WindowTest, TheTextViewStaysAboveASheetMadeLater) {
  clickWidget("Panel3");
  QWidget* memo = widget("Memo1");
  QWidget* sheet = widget("Panel1");
  const QObjectList& order = window->children();
  EXPECT_GT(order.indexOf(memo), order.indexOf(sheet));
  EXPECT_GT(order.indexOf(widget("Panel241")), order.indexOf(sheet));
}

// Every control a formula line places and every anchor of an exponent lies on
// the line's own screen, so that a screen made by itself is whole.
TEST_F(WindowTest, AScreenHoldsWhatItsLinesPlace) {
  auto screenOf = [this](const std::string& name) -> std::string {
    std::string at = name;
    for (int depth = 0; depth < 16 && model().controls.find(at); ++depth) {
      const Control& c = model()[at];
      if (c.kind() == ControlKind::Screen) return at;
      at = c.spec().parent ? c.spec().parent : "";
    }
    return {};
  };
  int lines = 0, exponents = 0;
  for (const Control* c : model().controls.all()) {
    const ControlSpec& s = c->spec();
    if (s.kind != ControlKind::Label || !s.extra || !*s.extra) continue;
    const std::string screen = screenOf(c->name());
    if (s.flags & kSmall) {
      ++exponents;
      const AnchorList anchors = ParseAnchors(s.extra);
      EXPECT_EQ(screenOf(anchors.label), screen) << c->name();
      for (const std::string& a : anchors.anchors)
        if (!ControlAnchor(a).empty()) {
          EXPECT_EQ(screenOf(ControlAnchor(a)), screen) << c->name();
        }
    } else {
      ++lines;
      for (const GapMember& m : ParseGapMembers(s.extra))
        EXPECT_EQ(screenOf(m.name), screen) << c->name() << " places " << m.name;
    }
  }
  EXPECT_GT(lines, 0);
  EXPECT_GT(exponents, 0);
}

class SheetMadeLate : public WindowTest {
 public:
  void TestBody() override {}
  using WindowTest::clickWidget;
  using WindowTest::window;

  // A fresh window taken along `go`, grabbed once the layout has settled.
  static QImage Shot(const std::function<void(SheetMadeLate&)>& go) {
    SheetMadeLate t;
    t.SetUp();
    go(t);
    QApplication::processEvents();
    QImage shot = t.window->grab().toImage();
    t.TearDown();
    return shot;
  }
};

TEST(LazySheets, ASheetLooksTheSameHoweverItWasReached) {
  struct Case {
    const char* what;
    std::function<void(SheetMadeLate&)> go;
  };
  // The reference: every widget of both sheets made before either is shown, as a
  // window that makes all at once would have them.
  auto early = [](SheetMadeLate& t) {
    t.window->controlWidget("Edit1");
    t.window->controlWidget("Edit20");
  };
  const struct {
    const char* sheet;
    std::vector<Case> cases;
  } sheets[] = {
      {"strip",
       {{"made early",
         [&](SheetMadeLate& t) {
           early(t);
           t.clickWidget("Panel3");
         }},
        {"from the start screen", [](SheetMadeLate& t) { t.clickWidget("Panel3"); }},
        {"from the mat sheet",
         [](SheetMadeLate& t) {
           t.clickWidget("Panel210");
           t.clickWidget("Panel204");
         }},
        {"eccentric and back", [](SheetMadeLate& t) {
           t.clickWidget("Panel3");
           t.clickWidget("CheckBox5");
           t.clickWidget("CheckBox5");
         }}}},
      {"mat",
       {{"made early",
         [&](SheetMadeLate& t) {
           early(t);
           t.clickWidget("Panel210");
         }},
        {"from the start screen", [](SheetMadeLate& t) { t.clickWidget("Panel210"); }},
        {"from the strip sheet",
         [](SheetMadeLate& t) {
           t.clickWidget("Panel3");
           t.clickWidget("Panel201");
         }}}},
  };
  for (const auto& s : sheets) {
    const QImage reference = SheetMadeLate::Shot(s.cases.front().go);
    ASSERT_FALSE(reference.isNull()) << s.sheet;
    for (size_t i = 1; i < s.cases.size(); ++i) {
      const QImage shot = SheetMadeLate::Shot(s.cases[i].go);
      EXPECT_EQ(shot.size(), reference.size()) << s.sheet << ", " << s.cases[i].what;
      EXPECT_TRUE(shot == reference) << s.sheet << ", " << s.cases[i].what;
    }
  }
}

// One layout of a caption gives every prefix the width the font's metrics give
// it, for every caption the sheets show and for the characters they are made of.
TEST_F(WindowTest, OneLayoutMeasuresEveryPrefixAsTheMetricsDo) {
  auto expectSame = [](const QString& caption, const QFont& font, const std::string& what) {
    const QFontMetrics fm(font);
    const CaptionFlow flow(caption, font);
    for (qsizetype k = 0; k <= caption.size(); ++k) {
      ASSERT_EQ(flow.x(k), fm.horizontalAdvance(caption, static_cast<int>(k)))
          << what << " at " << k << ": " << caption.toStdString();
    }
    EXPECT_EQ(flow.plainWidth(), CaptionWidth(caption, fm)) << what;
  };
  int captions = 0;
  for (const Control* c : model().controls.all()) {
    if (c->kind() != ControlKind::Label) continue;
    auto* label = qobject_cast<CaptionLabel*>(window->controlWidget(c->name()));
    ASSERT_NE(label, nullptr) << c->name();
    if (label->text().isEmpty()) continue;
    ++captions;
    expectSame(label->text(), label->font(), c->name());
  }
  EXPECT_GT(captions, 100);

  QString ascii;
  for (char ch = 0x20; ch < 0x7f; ++ch) ascii += QLatin1Char(ch);
  const QString texts[] = {
      ascii,
      QStringLiteral("fi ff fl ffi AV To Wa 1/2 -1.5e3 (a)[b]{c}"),
      QStringLiteral("M={(          -         ) /2}　×          /2×1000=           Nm"),
      QStringLiteral("M= (          -         ) 　 ×            /2×1000=           Nm"),
      QStringLiteral("σe=N/A≦fe ㎡ ① ② ③ √ ± ≧ ÷ φ D10@200 ＋－×÷＝（）｛｝「」"),
      QStringLiteral("布 　基 　礎　べた基礎　荷重入力　偏心基礎　ｶﾀｶﾅ"),
  };
  for (const QString& t : texts)
    for (const QFont& f : {paint::SheetFont(12), paint::SheetFont(12, true), paint::SheetFont(10),
                           paint::SheetFont(10, true), paint::SheetFont(16, true),
                           paint::SheetFont(24)})
      expectSame(t, f, "font " + std::to_string(f.pixelSize()) + (f.bold() ? " bold" : ""));
}

}  // namespace
}  // namespace fundolo::gui::test
