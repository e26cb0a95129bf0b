// A text typed into a selector that names one of its items chooses that item, as
// choosing it does; any other text leaves no item selected, as it always has.
#include "form_fixture.h"

namespace fundolo::test {
namespace {

class TypedSelector : public FormTest {};

TEST_F(TypedSelector, ANamedItemIsChosenWithItsOwnTextAndItsHandlerRuns) {
  struct Case {
    const char* sheet;  // the start-screen panel that opens it
    const char* selector;
    const char* typed;
    int index;
    const char* shown;
  } cases[] = {
      {"Panel3", "ComboBox1", "D13", 1, "D13"},     // exact
      {"Panel3", "ComboBox1", "d16", 2, "D16"},     // case
      {"Panel3", "ComboBox1", "Ｄ１３", 1, "D13"},  // full width
      {"Panel3", "ComboBox1", "D19", -1, "D19"},    // none
      {"Panel3", "ComboBox2", "2-d13", 4, "2-D13"},
      {"Panel3", "ComboBox2", "２－Ｄ１９", 7, "2-D19"},
      {"Panel3", "ComboBox2", "2-D 13", -1, "2-D 13"},
      {"Panel3", "ComboBox13", "２４", 2, "24"},
      {"Panel3", "ComboBox13", "22", -1, "22"},
      {"Panel210", "ComboBox5", "d10,d13", 1, "D10,D13"},
      {"Panel210", "ComboBox6", "4辺ピン端(外周部)", 3, "４辺ピン端（外周部）"},
      {"Panel210", "ComboBox8", "3-d19", 11, "3-D19"},
      {"Panel210", "ComboBox10", "2-d13", 3, "2-D13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.selector) + " " + c.typed);
    click(c.sheet);
    int runs = 0;
    auto original = m().onChange[c.selector];
    m().onChange[c.selector] = [&] {
      ++runs;
      if (original) original();
    };
    type(c.selector, c.typed);
    m().onChange[c.selector] = original;
    EXPECT_EQ(m()[c.selector].index(), c.index);
    EXPECT_EQ(text(c.selector), c.shown);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(desk.boxes.empty());
  }
}

TEST_F(TypedSelector, ATypedBarShowsItsAreaAsChoosingIt) {
  click("Panel3");
  ASSERT_EQ(form->choose("ComboBox2", 5), EventError::None);
  const std::string chosen = text("Panel71");
  ASSERT_EQ(form->choose("ComboBox2", 0), EventError::None);
  type("ComboBox2", "2-d16");
  EXPECT_EQ(text("Panel71"), chosen);
  EXPECT_EQ(text("Panel71"), "3.98");
  // A text that names none keeps what the cell showed.
  type("ComboBox2", "2-D17");
  EXPECT_EQ(text("Panel71"), "3.98");
  EXPECT_EQ(m()["ComboBox2"].index(), -1);
}

}  // namespace
}  // namespace fundolo::test
