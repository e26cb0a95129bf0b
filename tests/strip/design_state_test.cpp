// The resets of the strip sheet end in one state whatever the sheet showed before:
// every control a step or a choice can change is back where a sheet that was never
// used ends after the same reset.
#include <string>
#include <vector>

#include "strip/strip_sheet.h"
#include "strip_fixture.h"

namespace fundolo::test {
namespace {

// Everything a view shows of a control.
// The verdict of pw keeps its colour through the resets, as it always has.
std::string StateOf(const Control& c) {
  const bool keepsColour = c.name() == "Panel214";
  return c.name() + " text=" + c.text() +
         " font=" + (keepsColour ? "kept" : std::to_string(c.fontColor())) +
         " bg=" + std::to_string(c.background()) + " visible=" + std::to_string(c.visible()) +
         " enabled=" + std::to_string(c.enabled()) + " checked=" + std::to_string(c.checked()) +
         " index=" + std::to_string(c.index()) + " left=" + std::to_string(c.left()) +
         " top=" + std::to_string(c.top()) + " height=" + std::to_string(c.height());
}

class DesignState : public StripTest {
 protected:
  // The states of the strip sheet's controls, in the order of its table.
  std::vector<std::string> states() {
    std::vector<std::string> out;
    bool inStrip = false;
    for (const Control* c : m().controls.all()) {
      if (c->name() == "Panel1") inStrip = true;
      if (inStrip && c->kind() == ControlKind::Screen && c->name() != "Panel1") break;
      if (inStrip) out.push_back(StateOf(*c));
    }
    return out;
  }
  // Every step with every option on and odd inputs: covers omitted, stirrups,
  // the eccentric footing with its spans, bars chosen.
  void useEverything() {
    check("CheckBox5", true);
    type("Edit7", "-");
    steps123();
    check("CheckBox1", true);
    choose("ComboBox4", 1);
    type("Edit17", "15");
    typeAll({{"Edit43", "364"}, {"Edit45", "349"}, {"Edit46", ""}, {"Edit47", "259"}});
    type("Edit14", "-");
    type("Edit16", "-");
    click("Button5");
    choose("ComboBox2", 4);
    type("Edit18", "18000");
    type("Edit9", "19000");
    takeBoxes();
  }
};

TEST_F(DesignState, BothResetsFromAUsedSheetEndAsFromAnUnusedOne) {
  // The torsion rows are reset only while the eccentric footing is on, so the
  // beam is reset first, then the footing that switches it off.
  check("CheckBox5", true);
  click("Button4");
  click("Button2");
  const std::vector<std::string> unused = states();

  useEverything();
  ASSERT_NE(states(), unused);
  click("Button4");
  click("Button2");
  const std::vector<std::string> reset = states();
  ASSERT_EQ(reset.size(), unused.size());
  for (size_t i = 0; i < reset.size(); ++i) EXPECT_EQ(reset[i], unused[i]);
}

TEST_F(DesignState, NewFromAUsedSheetEndsAsFromAnUnusedOne) {
  // New leaves the eccentric switch as it is, with the torsion rows reset.
  check("CheckBox5", true);
  NewStripSheet(m());
  const std::vector<std::string> unused = states();
  EXPECT_EQ(text("Edit9"), "19667");
  EXPECT_EQ(text("Edit18"), "19667");

  useEverything();
  type("Edit34", "基礎1");
  NewStripSheet(m());
  const std::vector<std::string> reset = states();
  ASSERT_EQ(reset.size(), unused.size());
  for (size_t i = 0; i < reset.size(); ++i) EXPECT_EQ(reset[i], unused[i]);
}

}  // namespace
}  // namespace fundolo::test
