// The allowable shear stress of the concrete from Fc, in extended precision.
#include "sheet/concrete.h"

#include <gtest/gtest.h>

namespace fundolo {
namespace {

TEST(ConcreteShearStress, FcOver30UpToFcPlus49) {
  struct Case {
    Ext fc, fs;
  } cases[] = {
      {18, 60},
      {21, 70},  // both forms give 70
      {24, 73},
      {30, 79},
      {0, 0},
      {-3, -10},  // not a strength, but the lesser of the two all the same
  };
  for (const Case& k : cases) EXPECT_EQ(ConcreteShearStress(k.fc), k.fs) << static_cast<double>(k.fc);
}

TEST(ConcreteShearStress, StaysExtendedAndUnrounded) {
  // Below 21 the value is Fc / 3 x 10 in extended precision, to the last bit.
  EXPECT_EQ(ConcreteShearStress(20), 20.0L / 3 * 10);
  EXPECT_EQ(ConcreteShearStress(1.5L), 1.5L / 3 * 10);
  // Just above 21 the cap already bites: 21 + 49 + 1e-9 < (21 + 1e-9) / 3 x 10.
  const Ext fc = 21 + 1e-9L;
  EXPECT_EQ(ConcreteShearStress(fc), fc + 49);
  const Ext below = 21 - 1e-9L;
  EXPECT_EQ(ConcreteShearStress(below), below / 3 * 10);
}

}  // namespace
}  // namespace fundolo
