// The two "新　規" buttons of the strip sheet, after a full eccentric run with the
// short lever arms and the stirrups.
#include "strip_fixture.h"

namespace fundolo::test {
namespace {

// Shared starting point for the reset tests. fullRun moves inputs, line forms and switches away
// from their design values first, because a control that already held its design value would pass
// even if a reset skipped it.
class Resets : public StripTest {
 protected:
  // Everything off its design state: eccentric, cover "-", stirrups, 1-D13 bars,
  // torsion spans, Fc 24 and a title.
  void fullRun() {
    check("CheckBox5", true);
    type("Edit34", "title");
    choose("ComboBox13", 2);
    // The omitted cover has to be typed before step1: step ① chooses the form of the lever-arm
    // line and step ② only keeps it. Typed later, Label11 would still show the long form with its
    // gaps for s and φ.
    type("Edit7", "-");
    step1();
    step2();
    check("CheckBox1", true);
    choose("ComboBox4", 1);
    type("Edit17", "20");
    type("Edit16", "-");
    type("Edit43", "364");
    type("Edit45", "349");
    type("Edit46", "273");
    type("Edit47", "259");
    // The spans must be in place before step ③ runs, since it computes the torsion rows. The left
    // clear span of 349 cm gives Me左 = 0.5 x 11.11 x 0.45 x 0.15 x 3.49 = 1.3085, shown as 1.31.
    step3();
    ASSERT_TRUE(takeBoxes().empty());
    ASSERT_EQ(text("Label11"), "j=7/8×(           -7 )=           cm");
    ASSERT_EQ(text("Panel232"), "1.31");
  }
};

// Button2 clears steps ① and ② and turns the eccentric switch off, while step ③ and the remembered
// values have to survive.
TEST_F(Resets, FootingReset) {
  fullRun();
  // A copy taken before the click, so the comparison at the end covers every remembered value and
  // not just a chosen few.
  const std::map<std::string, double> before = m().memory.all();
  click("Button2");
  EXPECT_TRUE(takeBoxes().empty());

  EXPECT_EQ(text("Label11"), "j=7/8×(          -          -          /2)=           cm");
  // The long line needs its s and φ cells as well as its text, so visibility and position are
  // checked together with Label11.
  EXPECT_TRUE(c("Panel31").visible());
  EXPECT_TRUE(c("Panel212").visible());
  EXPECT_EQ(c("Panel22").left(), 218);
  expectTexts({{"Edit2", ""},
               {"Edit3", ""},
               {"Edit6", ""},
               {"Edit7", "6"},
               {"Edit1", ""},
               {"Edit4", ""},
               {"Edit5", ""},
               {"Edit15", ""}});
  // Cells that copy an input go back to its symbol, computed ones to empty. Panel10 holds σe, and
  // while it is empty step ② stops with a conversion error.
  expectTexts({{"Panel7", "W"},
               {"Panel8", "L"},
               {"Panel9", "B"},
               {"Panel10", ""},
               {"Panel11", "fe"},
               {"Panel12", "Df"},
               {"Panel13", ""},
               {"Panel14", ""}});
  expectVerdictReset("Panel15");
  // Nothing is chosen, yet the box shows D10: index and text are separate state and both have to
  // be reset.
  EXPECT_EQ(c("ComboBox1").index(), -1);
  expectTexts({{"ComboBox1", "D10"}, {"Edit8", ""}, {"Panel16", ""}, {"Edit9", "19667"}});
  expectTexts({{"Panel17", "B"},
               {"Panel18", "b"},
               {"Panel32", "σe"},
               {"Panel19", ""},
               {"Panel21", "d"},
               {"Panel31", "s"},
               {"Panel212", "φ"},
               {"Panel22", ""},
               {"Panel23", "at"},
               {"Panel24", "ft"},
               {"Panel25", "j"},
               {"Panel26", ""},
               {"Panel27", ""}});
  expectVerdictReset("Panel28");

  // Back to the ordinary footing through the switch.
  EXPECT_FALSE(c("CheckBox5").checked());
  EXPECT_EQ(m().eccentricMode, "0");
  // The eccentric layout is 711 high and the ordinary one 619, so this height shows that the
  // layout followed the switch.
  EXPECT_EQ(c("TForm1").height(), 619);
  EXPECT_EQ(text("Label8"), "M={(          -         ) /2}　×          /2×1000=           Nm");
  EXPECT_EQ(c("Panel5").height(), 148);
  // The sketch outline has 9 points for the ordinary footing and 7 for the eccentric one.
  EXPECT_EQ(m().drawings["Image1"].items[1].points.size(), 9u);

  // Untouched: Fc, the title, fs, step ③ with its torsion rows, remembered values.
  expectTexts({{"ComboBox13", "24"},
               {"Edit34", "title"},
               {"Edit19", "73"},
               {"Panel36", "8280"},
               {"Edit10", "364"},
               {"Panel232", "1.31"},
               {"Edit43", "364"}});
  EXPECT_EQ(c("ComboBox13").index(), 2);
  EXPECT_TRUE(c("CheckBox1").checked());
  EXPECT_EQ(m().memory.all(), before);
}

// Button4 clears step ③, and of steps ① and ② only a few cells and the line form. The eccentric
// switch stays on, which is why the torsion rows are reset too.
TEST_F(Resets, BeamReset) {
  fullRun();
  const std::map<std::string, double> before = m().memory.all();
  const size_t figureItems = m().drawings["Image4"].items.size();
  click("Button4");
  EXPECT_TRUE(takeBoxes().empty());

  // The ② line form only; its cells keep their texts.
  EXPECT_EQ(text("Label11"), "j=7/8×(          -          -          /2)=           cm");
  EXPECT_TRUE(c("Panel31").visible());
  EXPECT_EQ(c("Panel22").left(), 218);
  // Results of step ② that the reset must leave: (15 - 7) x 0.875 = 7 with the cover omitted, and
  // (0.45 - 0.15)² x 11.11 / 2 x 1000 = 499.95, shown as 500.
  EXPECT_EQ(text("Panel22"), "7");
  EXPECT_EQ(text("Panel19"), "500");

  EXPECT_EQ(text("Label16"),
            "M中=1/8 ×           ×         ×           =            Nm   ju=7/8×(        -        "
            "-        /2)=           cm");
  EXPECT_EQ(text("Label78"), "jd=7/8×(        -        -        /2)=           cm");
  for (const char* cell : {"Panel46", "Panel49", "Panel228", "Panel229"})
    EXPECT_TRUE(c(cell).visible()) << cell;
  EXPECT_EQ(c("Panel47").left(), 483);
  EXPECT_EQ(c("Panel48").left(), 483);
  // The covers return to 3 and 6 cm and fs to 70; fullRun had left "-" in Edit16 and 73 in Edit19.
  expectTexts({{"Edit10", ""},
               {"Edit11", ""},
               {"Edit12", ""},
               {"Edit13", ""},
               {"Edit14", "3"},
               {"Edit16", "6"},
               {"Edit19", "70"}});

  EXPECT_FALSE(c("CheckBox1").checked());
  EXPECT_EQ(c("ComboBox4").index(), -1);
  expectTexts({{"ComboBox4", "D10"},
               {"Edit17", ""},
               {"Panel74", ""},
               {"Panel200", ""},
               {"Panel214", "判　定"}});
  // Panel214 keeps the colour of its last verdict.
  EXPECT_EQ(c("Panel214").fontColor(), kBlue);
  // With CheckBox1 off, the stirrup controls must also be locked and greyed, not merely hold their
  // design texts.
  for (const char* n : {"ComboBox4", "Edit17", "Panel74", "Panel200", "Panel214"}) {
    EXPECT_FALSE(c(n).enabled()) << n;
    EXPECT_EQ(c(n).background(), kSilver) << n;
  }

  // Emptying Panel10 takes σe away, so step ① has to be run again before the later steps.
  expectTexts({{"Panel8", "L"}, {"Panel9", "B"}, {"Panel10", ""}});
  // Other step ① cells stay.
  expectTexts({{"Panel7", "50"}, {"Panel13", "25.2"}});

  EXPECT_EQ(c("ComboBox2").index(), -1);
  EXPECT_EQ(c("ComboBox3").index(), -1);
  // The bar areas belong to the texts shown, 0.71 cm² for one D10, although no list entry is
  // chosen.
  expectTexts({{"ComboBox2", "1-D10"},
               {"Panel71", "0.71"},
               {"ComboBox3", "1-D10"},
               {"Panel72", "0.71"},
               {"Edit18", "19667"}});

  expectTexts({{"Panel33", "σe"}, {"Panel34", "B"},  {"Panel35", "l"},   {"Panel36", ""},
               {"Panel45", "h"},  {"Panel46", "su"}, {"Panel228", "φu"}, {"Panel47", ""},
               {"Panel40", "σe"}, {"Panel39", "B"},  {"Panel38", "l"},   {"Panel37", ""},
               {"Panel50", "h"},  {"Panel49", "sd"}, {"Panel229", "φd"}, {"Panel48", ""},
               {"Panel51", "at"}, {"Panel52", "ft"}, {"Panel53", "j"},   {"Panel54", ""},
               {"Panel56", ""},   {"Panel62", "at"}, {"Panel61", "ft"},  {"Panel60", "j"},
               {"Panel59", ""},   {"Panel58", ""},   {"Panel44", "σe"},  {"Panel43", "B"},
               {"Panel42", "l"},  {"Panel41", ""},   {"Panel63", "b"},   {"Panel64", "j"},
               {"Panel65", ""},   {"Panel66", ""},   {"Panel67", ""},    {"Panel68", ""}});
  for (const char* v : {"Panel55", "Panel57", "Panel69"}) expectVerdictReset(v);

  // The torsion rows, in the eccentric layout.
  expectTexts({{"Edit43", ""},
               {"Edit45", ""},
               {"Edit46", ""},
               {"Edit47", ""},
               {"Panel232", "Me左"},
               {"Panel233", "Mae"},
               {"Panel234", "Q左"},
               {"Panel235", "Qa"},
               {"Panel236", "Me右"},
               {"Panel237", "Mae"},
               {"Panel238", "Q右"},
               {"Panel239", "Qa"},
               {"Panel240", "Ma"},
               {"Panel242", "Me右"},
               {"Panel243", "Me左"},
               {"Panel244", "Me"},
               {"Label89", "+"}});
  // The trailing space matters: the design text ends with it, while the neutral text that step ③
  // writes for a side without spans does not. An exact comparison tells the two apart.
  EXPECT_EQ(text("Label84"), "(          /          ) + (          /          ) ");
  EXPECT_EQ(text("Label94"), "(          /          ) + (          /          ) ");

  // Untouched: the switch, the figures, the remembered values.
  EXPECT_TRUE(c("CheckBox5").checked());
  EXPECT_EQ(m().eccentricMode, "1");
  EXPECT_EQ(m().drawings["Image4"].items.size(), figureItems);
  EXPECT_EQ(m().memory.all(), before);
}

TEST_F(Resets, BeamResetOfTheOrdinaryLayoutLeavesTheTorsionRows) {
  fullRun();
  check("CheckBox5", false);
  click("Button4");
  expectTexts({{"Edit43", "364"},
               {"Edit47", "259"},
               {"Panel232", "1.31"},
               {"Panel244", "2.28"},
               {"Label89", "+            =           ≦           → OK"}});
}

// Each pass types all three steps afresh, so the second reset does not depend on what the first
// one left.
TEST_F(Resets, AfterEitherResetTheStepsNeedStepOneAgain) {
  for (const char* reset : {"Button2", "Button4"}) {
    SCOPED_TRACE(reset);
    steps123();
    const std::vector<Primitive> figure = m().drawings["Image3"].items;
    type("Edit15", "changed");
    click(reset);
    // Empties the list of boxes, so that the next check sees only what Button5 raises.
    takeBoxes();
    click("Button5");
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{"error:" + std::string(kEmptyConversion)});
    // The figures were not redrawn.
    ASSERT_EQ(m().drawings["Image3"].items.size(), figure.size());
    EXPECT_EQ(m().drawings["Image3"].items[1].text, figure[1].text);
    click("Button1");
    EXPECT_EQ(takeBoxes().size(), 1u);
  }
}

// The reset may change the window only when it really switches the footing back; here the switch
// is already off.
TEST_F(Resets, FootingResetOnAnOrdinarySheetKeepsTheWindow) {
  step1();
  // On platform 5.2 the switch leaves the height alone anyway, so the test sets another version to
  // keep that from being the reason.
  m().version = PlatformVersion{6, 1};
  c("TForm1").setHeight(600);  // as if the user had resized it
  click("Button2");
  // A layout applied again would give 619, so 600 shows that none was.
  EXPECT_EQ(c("TForm1").height(), 600);
  EXPECT_EQ(m().eccentricMode, "0");
}

}  // namespace
}  // namespace fundolo::test
