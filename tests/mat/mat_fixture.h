#pragma once
// The mat sheet open on the recording desktop, and the inputs of the worked
// example that most tests start from.
#include "sheet_fixture.h"

namespace fundolo::test {

class MatTest : public SheetTest {
 protected:
  MatTest() : SheetTest("Panel210") {}

  // Step ①: W = 100 kN on a mat of 3 m x 5 m, qa = 20, d = 15 cm, covers 3 and 6.
  void step1() {
    typeAll({{"Edit20", "100"},
             {"Edit21", "300"},
             {"Edit22", "500"},
             {"Edit23", "20"},
             {"Edit25", "15"},
             {"Edit26", "30"}});
    click("Button6");
  }
  // Step ②: D13 @20 and D10 @15 on top, "D10,D13" @20 and D10 @20 below.
  void slabBars() {
    choose("ComboBox5", 2);
    type("Edit28", "20");
    type("Edit31", "15");
    choose("ComboBox7", 1);
    type("Edit30", "20");
    type("Edit42", "20");
  }
  // Step ③: l = 364, b = 30, h = 60, 1-D13 top and bottom, B' typed as 150.
  void beamData() {
    typeAll({{"Edit33", "364"}, {"Edit35", "30"}, {"Edit36", "60"}, {"Edit44", "150"}});
    choose("ComboBox8", 1);
    choose("ComboBox9", 1);
  }
};

}  // namespace fundolo::test
