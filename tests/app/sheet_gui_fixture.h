#pragma once
// The real window driven as a user drives it: fields typed with the keyboard,
// selector items chosen with the arrow keys, check boxes and buttons clicked with
// the mouse; and what the user then sees: the texts and colours the widgets
// paint, which controls are greyed, what lies inside the window.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/control_widgets.h"
#include "layout_check.h"
#include "window_fixture.h"

namespace fundolo::gui::test {

using Texts = std::vector<std::pair<const char*, const char*>>;

inline const QColor kOkBlue(0, 0, 255);
inline const QColor kAdviceRed(255, 0, 0);
inline const QColor kGrey(192, 192, 192);

class SheetGuiTest : public WindowTest {
 protected:
  void typeAll(const Texts& texts) {
    for (const auto& [name, t] : texts) typeInto(name, QString::fromUtf8(t));
  }
  // The inputs of step ① of the worked strip footing: W 50 kN on a run of 10 m,
  // B 45, fe 30, Df 24, d 15, b 15.
  void typeWorkedStrip() {
    typeAll({{"Edit1", "50"},
             {"Edit2", "1000"},
             {"Edit3", "45"},
             {"Edit4", "30"},
             {"Edit5", "24"},
             {"Edit6", "15"},
             {"Edit15", "15"}});
  }
  // The worked strip footing on its sheet, through its steps up to `lastStep`:
  // ② with D13 at 20 cm, ③ over 364 cm with h 60.
  void workedStripSteps(int lastStep) {
    clickWidget("Panel3");
    typeWorkedStrip();
    press("Button3", "① 計算");
    if (lastStep < 2) return;
    chooseItem("ComboBox1", 1);
    typeInto("Edit8", QStringLiteral("20"));
    press("Button1", "② 計算");
    if (lastStep < 3) return;
    typeAll({{"Edit10", "364"}, {"Edit13", "60"}});
    press("Button5", "③ 計算");
  }
  // Picks an item with the arrow keys, one step at a time, as the keyboard does.
  void chooseItem(const char* name, int index) {
    auto* cb = widget<QComboBox>(name);
    ASSERT_NE(cb, nullptr);
    for (int steps = 0; cb->currentIndex() != index; ++steps) {
      ASSERT_LE(steps, cb->count()) << name << " never reached item " << index;
      QTest::keyClick(cb, cb->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }
    EXPECT_EQ(model()[name].index(), index) << name;
  }
  // Clicks the box of a check box, and checks that the click took.
  void clickCheckBox(const char* name, bool expected) {
    auto* cb = widget<QCheckBox>(name);
    ASSERT_NE(cb, nullptr);
    QTest::mouseClick(cb, Qt::LeftButton, Qt::NoModifier, QPoint(6, cb->height() / 2));
    EXPECT_EQ(cb->isChecked(), expected) << name;
    EXPECT_EQ(model()[name].checked(), expected) << name;
  }
  // Clicks a step button after checking its caption.
  void press(const char* name, const char* caption) {
    auto* b = widget<QPushButton>(name);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), QString::fromUtf8(caption)) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }

  QString shown(const char* name) {
    if (auto* cell = qobject_cast<CellWidget*>(window->controlWidget(name))) return cell->text();
    if (auto* label = qobject_cast<CaptionLabel*>(window->controlWidget(name)))
      return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(window->controlWidget(name))) return edit->text();
    if (auto* cb = qobject_cast<QComboBox*>(window->controlWidget(name))) return cb->currentText();
    if (auto* b = qobject_cast<QAbstractButton*>(window->controlWidget(name))) return b->text();
    ADD_FAILURE() << name << " shows no text";
    return {};
  }
  // The widgets show what the model holds.
  void expectShown(const Texts& texts) {
    for (const auto& [name, t] : texts) {
      EXPECT_EQ(shown(name).toStdString(), t) << name;
      EXPECT_EQ(text(name), t) << name;
    }
  }

  // Whether the control paints some of its text in this colour (the darkest
  // strokes of anti-aliased text come close to it).
  static bool Paints(QWidget* w, const QColor& ink) {
    const QImage img = w->grab().toImage();
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        if (std::abs(c.red() - ink.red()) < 60 && std::abs(c.green() - ink.green()) < 60 &&
            std::abs(c.blue() - ink.blue()) < 60)
          return true;
      }
    return false;
  }
  // A verdict cell: its text in its colour, as the model has it and as it is painted.
  void expectVerdict(const char* name, const char* verdict, const QColor& ink) {
    auto* cell = widget<CellWidget>(name);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text().toStdString(), verdict) << name;
    EXPECT_EQ(cell->textColor(), ink) << name;
    EXPECT_EQ(model()[name].fontColor(), Rgb(ink.red(), ink.green(), ink.blue())) << name;
    EXPECT_TRUE(Paints(cell, ink)) << name << " paints no " << ink.name().toStdString();
    const QColor other = ink == kOkBlue ? kAdviceRed : kOkBlue;
    EXPECT_FALSE(Paints(cell, other)) << name << " paints " << other.name().toStdString();
  }

  // Greyed controls: silver and disabled, or white and enabled again.
  void expectGreyed(const std::vector<const char*>& names, bool greyed) {
    const QColor background = greyed ? kGrey : QColor(Qt::white);
    for (const char* name : names) {
      QWidget* w = widget(name);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->isEnabled(), !greyed) << name;
      if (auto* cell = qobject_cast<CellWidget*>(w)) {
        EXPECT_EQ(cell->background(), background) << name;
      } else {
        EXPECT_EQ(w->palette().color(QPalette::Base), background) << name;
      }
      EXPECT_EQ(w->grab().toImage().pixelColor(w->width() / 3, w->height() - 4), background)
          << name;
    }
  }

  // The window's outer size in the model and its client area on the screen.
  void expectWindow(QSize outer, QSize client) {
    EXPECT_EQ(modelSize(), std::make_pair(outer.width(), outer.height()));
    EXPECT_EQ(window->size(), WithStatusLine(client));
  }
  // Whether any part of the control lies inside the window's client area.
  bool onScreen(const char* name) {
    QWidget* w = widget(name);
    if (!w || !w->isVisible()) return false;
    return !w->visibleRegion().isEmpty();
  }

  // What a look at the screen would find wrong on a sheet.
  void expectCleanLayout(const char* screen) {
    const std::vector<std::string> faults = LayoutFaults(widget(screen));
    for (const std::string& f : faults) ADD_FAILURE() << f;
  }

  // An image holds a drawing: its frame in the sketch colour and `inside` in `colour`.
  void expectSketch(const char* image, QPoint inside, const QColor& colour) {
    auto d = model().drawings.find(image);
    ASSERT_TRUE(d != model().drawings.end() && !d->second.empty()) << image;
    const QImage img = widget(image)->grab().toImage();
    EXPECT_EQ(img.pixelColor(5, 5), QColor(174, 253, 220)) << image;
    EXPECT_EQ(img.pixelColor(inside), colour) << image;
  }
};

}  // namespace fundolo::gui::test
