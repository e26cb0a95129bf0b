#pragma once
// The strip sheet open on the recording desktop, and the worked example of the
// sheet ready to be typed in step by step.
#include "sheet_fixture.h"

namespace fundolo::test {

class StripTest : public SheetTest {
 protected:
  StripTest() : SheetTest("Panel3") {}

  // Step ①: W 50 kN, L 1000 cm, B 45 cm, fe 30, Df 24 cm, d 15 cm, b 15 cm, s 6 cm.
  void step1() {
    type("Edit1", "50");
    type("Edit2", "1000");
    type("Edit3", "45");
    type("Edit4", "30");
    type("Edit5", "24");
    type("Edit6", "15");
    type("Edit15", "15");
    click("Button3");
    ASSERT_EQ(text("Panel10"), "11.11");
  }
  // Step ②: D13 at 20 cm.
  void step2() {
    choose("ComboBox1", 1);
    type("Edit8", "20");
    click("Button1");
  }
  // Step ③: l 364 cm, h 60 cm, 1-D13 top and bottom; B and b come from step ②.
  void step3() {
    type("Edit10", "364");
    type("Edit13", "60");
    choose("ComboBox2", 1);
    choose("ComboBox3", 1);
    click("Button5");
  }
  void steps123() {
    step1();
    step2();
    step3();
  }
};

}  // namespace fundolo::test
