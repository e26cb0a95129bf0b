// The eccentric footing: the switch CheckBox5 and the torsion part of step ③.
// Worked by hand: σe 11.11, B 0.45 m, b 0.15 m, so e = 0.15 m; h 60 cm, fs 70;
// with stirrups D10 @20, Qa = 54508 N; Ma中 = 12524 Nm; Mae = 3.62 kN·m.
#include <cmath>
#include <set>

#include "sheet/numbers.h"
#include "strip_fixture.h"

namespace fundolo::test {
namespace {

constexpr const char* kCheckOk = "(          /          ) + (          /          ) ≦1 → OK";
constexpr const char* kCheckNg = "(          /          ) + (          /          ) ＞1 → NG";
constexpr const char* kCheckNeutral = "(          /          ) + (          /          )";
constexpr const char* kSumOk = "+            =           ≦           → OK";
constexpr const char* kSumNg = "+            =           ＞           → NG";

class Torsion : public StripTest {
 protected:
  // The eccentric sheet through step ③'s inputs, with the stirrups on.
  void prepare() {
    check("CheckBox5", true);
    step1();
    step2();
    check("CheckBox1", true);
    type("Edit17", "20");
  }
  void spans(const char* left, const char* leftClear, const char* right, const char* rightClear) {
    type("Edit43", left);
    type("Edit45", leftClear);
    type("Edit46", right);
    type("Edit47", rightClear);
  }
};

TEST_F(Torsion, BothSides) {
  prepare();
  spans("364", "349", "273", "259");
  step3();
  EXPECT_TRUE(takeBoxes().empty());
  ASSERT_EQ(text("Panel67"), "54441");
  ASSERT_EQ(text("Panel54"), "12315");
  expectTexts({
      // 0.5 x 11.11 x 0.45 x 0.15 x 3.49 = 1.3085; x 2.59: 0.9711
      {"Panel232", "1.31"},
      {"Panel236", "0.97"},
      // 0.0225 x 1.15 / 3 x 60 x 70 / 10 = 3.6225 kN·m (m² · cm · N/cm² is 0.1 kN·m)
      {"Panel233", "3.62"},
      {"Panel237", "3.62"},
      // 0.5 x 11.11 x 0.45 x 3.49 = 8.7238; x 2.59: 6.4742
      {"Panel234", "8.72"},
      {"Panel238", "6.47"},
      // 54441 / 1000 = 54.441
      {"Panel235", "54.44"},
      {"Panel239", "54.44"},
      {"Panel243", "1.31"},
      {"Panel242", "0.97"},
      {"Panel244", "2.28"},
      // 12315 / 1000 = 12.315
      {"Panel240", "12.3"},
  });
  // (1.31 / 3.62)² + (8.72 / 54.44)² = 0.1310 + 0.0257 = 0.1566;
  // (0.97 / 3.62)² + (6.47 / 54.44)² = 0.0718 + 0.0141 = 0.0859
  EXPECT_EQ(mem("StripTorsionLeft"), 0.16);
  EXPECT_EQ(mem("StripTorsionRight"), 0.09);
  EXPECT_EQ(text("Label84"), kCheckOk);
  EXPECT_EQ(text("Label94"), kCheckOk);
  EXPECT_EQ(text("Label89"), kSumOk);

  EXPECT_EQ(mem("StripLeftSpan"), 3.64);
  EXPECT_EQ(mem("StripLeftClear"), 3.49);
  EXPECT_EQ(mem("StripRightSpan"), 2.73);
  EXPECT_EQ(mem("StripRightClear"), 2.59);
  EXPECT_EQ(FormatNumber(mem("StripEcc")), "0.15");
  EXPECT_NEAR(mem("StripEcc"), 0.15, 1e-16);
  EXPECT_EQ(mem("StripMeLeft"), 1.31);
  EXPECT_EQ(mem("StripMeRight"), 0.97);
  EXPECT_EQ(mem("StripMae"), 3.62);
  EXPECT_EQ(mem("StripQLeft"), 8.72);
  EXPECT_EQ(mem("StripQRight"), 6.47);
  EXPECT_EQ(mem("StripQaKn"), 54.44);
  EXPECT_EQ(mem("StripMe"), 1.31 + 0.97);
  EXPECT_EQ(mem("StripMaKn"), 12.3);
  // The span fields keep what was typed.
  EXPECT_EQ(text("Edit43"), "364");
  EXPECT_EQ(text("Edit47"), "259");
}

// Mae = b² x 1.15/3 x h x fs / 10 in kN·m (b in m, h in cm, fs in N/cm²) and the
// left ratio (Me左 / Mae)² + (Q左 / Qa')², without stirrups, left clear span 349 cm:
// σe 11.11, B 0.45 m, e = (0.45 - b) / 2, Me左 = 0.5 x 11.11 x 0.45 x e x 3.49,
// Q左 = 0.5 x 11.11 x 0.45 x 3.49 = 8.72; α is held at 1, so
// Qa = b x 7/8 (h - 3 - 1.3/2) x fs.
TEST_F(Torsion, AllowableTorsionalMomentAndRatio) {
  struct Case {
    const char *b, *h, *fs;
    const char *me, *mae, *qa;
    double ratio;
    const char* label;
  } cases[] = {
      // 0.0225 x 0.38333 x 50 x 70 / 10 = 3.01875; ju 40.556, Qa 42584;
      // (1.31 / 3.02)² + (8.72 / 42.58)² = 0.1882 + 0.0419
      {"15", "50", "70", "1.31", "3.02", "42.58", 0.23, kCheckOk},
      // the worked beam: 3.6225; ju 49.306, Qa 51771; 0.1310 + 0.0284
      {"15", "60", "70", "1.31", "3.62", "51.77", 0.16, kCheckOk},
      // 2.415 in decimals, a tie: with 1.15/3 in extended precision the product
      // stays on the tie and rounds up (a binary64 1.15/3 would give 2.41);
      // ju 31.806, Qa 33396; (1.31 / 2.42)² + (8.72 / 33.4)² = 0.2930 + 0.0682
      {"15", "40", "70", "1.31", "2.42", "33.4", 0.36, kCheckOk},
      // 0.0225 x 0.38333 x 62 x 60 / 10 = 3.2085; ju 51.056, Qa 45950;
      // (1.31 / 3.21)² + (8.72 / 45.95)² = 0.1665 + 0.0360
      {"15", "62", "60", "1.31", "3.21", "45.95", 0.2, kCheckOk},
      // b 20: e 0.125, Me 1.0905; 0.04 x 0.38333 x 45 x 73 / 10 = 5.037;
      // ju 36.181, Qa 52824; (1.09 / 5.04)² + (8.72 / 52.82)² = 0.0468 + 0.0273
      {"20", "45", "73", "1.09", "5.04", "52.82", 0.07, kCheckOk},
      // b 12: e 0.165, Me 1.4394; 0.0144 x 0.38333 x 40 x 60 / 10 = 1.3248;
      // ju 31.806, Qa 22900; (1.44 / 1.32)² + (8.72 / 22.9)² = 1.1901 + 0.1450
      {"12", "40", "60", "1.44", "1.32", "22.9", 1.34, kCheckNg},
      // b 10: e 0.175, Me 1.5267; 0.01 x 0.38333 x 30 x 60 / 10 = 0.69;
      // ju 23.056, Qa 13834; (1.53 / 0.69)² + (8.72 / 13.83)² = 4.9168 + 0.3976
      {"10", "30", "60", "1.53", "0.69", "13.83", 5.31, kCheckNg},
  };
  check("CheckBox5", true);
  step1();
  step2();
  spans("364", "349", "", "");
  type("Edit10", "364");
  choose("ComboBox2", 1);
  choose("ComboBox3", 1);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.b) + " " + k.h + " " + k.fs);
    type("Edit12", k.b);
    type("Edit13", k.h);
    type("Edit19", k.fs);
    spans("364", "349", "", "");
    click("Button5");
    EXPECT_TRUE(takeBoxes().empty());
    expectTexts({{"Panel232", k.me}, {"Panel233", k.mae}, {"Panel234", "8.72"}, {"Panel235", k.qa}});
    EXPECT_EQ(FormatNumber(mem("StripMae")), k.mae);
    EXPECT_EQ(mem("StripTorsionLeft"), k.ratio);
    EXPECT_EQ(text("Label84"), k.label);
  }
}

// A narrow, shallow beam under a long clear span: b 12 cm, h 40 cm, fs 60, top bars
// 1-D16, bottom 1-D13, clear spans 500 and 400 cm. Bending and shear pass:
// ju = 7/8 (40 - 3 - 0.8) = 31.675, Ma中 = 1.99 x 19667 x 31.675 / 100 = 12397 ≧ 8280;
// jd = 7/8 (40 - 6 - 0.65) = 29.181, Ma端 = 7289 ≧ 5520; Qa = 12 x 31.675 x 60 = 22806
// ≧ 9099. e = (0.45 - 0.12) / 2 = 0.165;
// Me左 = 0.5 x 11.11 x 0.45 x 0.165 x 5 = 2.0624 -> 2.06, Q左 = 12.4988 -> 12.5;
// Me右 = 1.6499 -> 1.65, Q右 = 9.999 -> 10;
// Mae = 0.0144 x 1.15/3 x 40 x 60 / 10 = 1.3248 -> 1.32 kN·m.
// Left: (2.06 / 1.32)² + (12.5 / 22.81)² = 2.4355 + 0.3003 = 2.7358 -> 2.74 > 1;
// right: (1.65 / 1.32)² + (10 / 22.81)² = 1.5625 + 0.1922 -> 1.75 > 1.
// Taken as 13.25 "kNm" (ten times too large), the same beam read 0.32 and 0.21, OK.
TEST_F(Torsion, NarrowShallowBeamUnderALongSpanFailsInTorsion) {
  check("CheckBox5", true);
  step1();
  step2();
  type("Edit12", "12");
  type("Edit13", "40");
  type("Edit19", "60");
  type("Edit10", "364");
  choose("ComboBox2", 2);
  choose("ComboBox3", 1);
  spans("530", "500", "430", "400");
  click("Button5");
  EXPECT_TRUE(takeBoxes().empty());
  expectTexts({{"Panel55", "OK"}, {"Panel57", "OK"}, {"Panel69", "OK"}, {"Panel67", "22806"}});
  expectTexts({{"Panel232", "2.06"},
               {"Panel233", "1.32"},
               {"Panel234", "12.5"},
               {"Panel235", "22.81"},
               {"Panel236", "1.65"},
               {"Panel237", "1.32"},
               {"Panel238", "10"},
               {"Panel239", "22.81"}});
  EXPECT_EQ(mem("StripTorsionLeft"), 2.74);
  EXPECT_EQ(mem("StripTorsionRight"), 1.75);
  EXPECT_EQ(text("Label84"), kCheckNg);
  EXPECT_EQ(text("Label94"), kCheckNg);
  // The orthogonal beam is not touched by the mend: 2.06 + 1.65 = 3.71 ≦ 12.6.
  expectTexts({{"Panel244", "3.71"}, {"Panel240", "12.4"}});
  EXPECT_EQ(text("Label89"), kSumOk);
}

TEST_F(Torsion, MissingSides) {
  struct Case {
    const char* name;
    const char *left, *leftClear, *right, *rightClear;
    bool leftSide, rightSide;
    const char* me;
  } cases[] = {
      {"left only", "364", "349", "", "", true, false, "1.31"},
      {"right only", "", "", "273", "259", false, true, "0.97"},
      {"right clear typed 0", "364", "349", "273", "0", true, false, "1.31"},
      {"left span empty", "", "349", "273", "259", false, true, "0.97"},
      {"none", "", "", "", "", false, false, "0"},
  };
  prepare();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    spans(k.left, k.leftClear, k.right, k.rightClear);
    step3();
    EXPECT_TRUE(takeBoxes().empty());
    const struct {
      bool given;
      const char* cells[4];
      const char* fields[2];
      const char* typed[2];
      const char* label;
      const char *me, *ratio, *meMemory;
    } sides[] = {
        {k.leftSide,
         {"Panel232", "Panel233", "Panel234", "Panel235"},
         {"Edit43", "Edit45"},
         {k.left, k.leftClear},
         "Label84",
         "1.31",
         "StripTorsionLeft",
         "StripMeLeft"},
        {k.rightSide,
         {"Panel236", "Panel237", "Panel238", "Panel239"},
         {"Edit46", "Edit47"},
         {k.right, k.rightClear},
         "Label94",
         "0.97",
         "StripTorsionRight",
         "StripMeRight"},
    };
    for (const auto& s : sides) {
      if (s.given) {
        EXPECT_EQ(text(s.cells[0]), s.me);
        EXPECT_EQ(text(s.cells[1]), "3.62");
        EXPECT_EQ(text(s.label), kCheckOk);
        EXPECT_EQ(text(s.fields[0]), s.typed[0]);
        EXPECT_EQ(text(s.fields[1]), s.typed[1]);
      } else {
        for (const char* cell : s.cells) EXPECT_EQ(text(cell), "-") << cell;
        EXPECT_EQ(text(s.label), kCheckNeutral);
        EXPECT_EQ(text(s.fields[0]), "");
        EXPECT_EQ(text(s.fields[1]), "");
        EXPECT_EQ(mem(s.ratio), 0);
        EXPECT_EQ(mem(s.meMemory), 0);
      }
    }
    // A side without spans counts 0 in the sum; its parts are not shown.
    EXPECT_EQ(text("Panel244"), k.me);
    EXPECT_EQ(text("Panel243"), "-");
    EXPECT_EQ(text("Panel242"), "-");
    EXPECT_EQ(text("Label89"), kSumOk);
  }
}

TEST_F(Torsion, OverstressedSides) {
  prepare();
  // A clear span of 100 m on the left: Me左 = 0.5 x 11.11 x 0.45 x 0.15 x 100 = 37.49625 -> 37.5;
  // (37.5 / 3.62)² alone exceeds 1. Me = 37.5 + 0.97 = 38.47 > 12.5.
  spans("10000", "10000", "273", "259");
  step3();
  EXPECT_EQ(text("Panel232"), "37.5");
  EXPECT_EQ(text("Label84"), kCheckNg);
  EXPECT_EQ(text("Label94"), kCheckOk);
  EXPECT_EQ(text("Panel244"), "38.47");
  EXPECT_EQ(text("Label89"), kSumNg);
  EXPECT_GT(mem("StripTorsionLeft"), 1);
}

TEST_F(Torsion, MissingInputInTheTorsionPart) {
  prepare();
  spans("364", "abc", "273", "259");
  step3();
  EXPECT_EQ(takeBoxes(), std::vector<std::string>{"none:" + std::string(kMissing)});
  // Everything before the torsion part stands, the torsion cells keep their design texts.
  EXPECT_EQ(text("Panel69"), "OK");
  EXPECT_EQ(mem("StripLeftSpan"), 3.64);
  EXPECT_EQ(text("Panel232"), "Me左");
  EXPECT_EQ(text("Label84"), "(          /          ) + (          /          ) ");
  // The figures are drawn all the same, in the eccentric form.
  ASSERT_FALSE(m().drawings["Image3"].empty());
  EXPECT_EQ(m().drawings["Image3"].items[1].points[0], (Point{67, 3}));

  // A beam width of 0 leaves no allowable torsional moment to divide by (without
  // stirrups, whose ratio would fail first).
  check("CheckBox1", false);
  spans("364", "349", "", "");
  type("Edit12", "0");
  click("Button5");
  EXPECT_EQ(takeBoxes(), std::vector<std::string>{"none:" + std::string(kMissing)});
  EXPECT_EQ(text("Panel233"), "0");
  EXPECT_EQ(text("Label84"), "(          /          ) + (          /          ) ");
}

TEST_F(Torsion, OrdinaryFootingLeavesTheTorsionRowsAlone) {
  step1();
  step2();
  spans("364", "349", "273", "259");
  step3();
  EXPECT_EQ(text("Panel232"), "Me左");
  EXPECT_EQ(text("Label89"), "+");
  EXPECT_EQ(mem("StripLeftSpan"), 0);
}

class Switch : public StripTest {};

TEST_F(Switch, LayoutWindowAndSketch) {
  struct Layout {
    bool on;
    const char* mode;
    int width, height;
    const char* label8;
    int label9, band, button5, button4, button14Top, button14Left;
    size_t sketchPoints;
  } layouts[] = {
      {true, "1", 576, 711, "M= (          -         ) 　 ×            /2×1000=           Nm", 120,
       241, 206, 171, 125, 493, 7},
      {false, "0", 576, 619, "M={(          -         ) /2}　×          /2×1000=           Nm", 139,
       148, 113, 78, 93, 435, 9},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.mode);
    check("CheckBox5", l.on);
    EXPECT_EQ(m().eccentricMode, l.mode);
    EXPECT_EQ(c("TForm1").width(), l.width);
    EXPECT_EQ(c("TForm1").height(), l.height);
    EXPECT_EQ(text("Label8"), l.label8);
    EXPECT_EQ(c("Label9").left(), l.label9);
    EXPECT_EQ(c("Panel5").height(), l.band);
    EXPECT_EQ(c("Button5").top(), l.button5);
    EXPECT_EQ(c("Button4").top(), l.button4);
    EXPECT_EQ(c("Button14").top(), l.button14Top);
    EXPECT_EQ(c("Button14").left(), l.button14Left);
    const Drawing& sketch = m().drawings["Image1"];
    ASSERT_EQ(sketch.items.size(), 3u);
    EXPECT_EQ(sketch.items[1].points.size(), l.sketchPoints);
  }
}

TEST_F(Switch, ResultsStayAndAPlatformWithoutSizeKeepsTheWindow) {
  step1();
  step2();
  m().version = PlatformVersion{5, 2};
  check("CheckBox5", true);
  EXPECT_EQ(c("TForm1").height(), 619);
  EXPECT_EQ(text("Label8"), "M= (          -         ) 　 ×            /2×1000=           Nm");
  // Nothing is computed again.
  EXPECT_EQ(text("Panel19"), "125");
}

TEST_F(Switch, TextViewButton) {
  struct Case {
    bool memoVisible;
    const char *before, *after;
  } cases[] = {
      {true, "←txt", "txt→"},
      {false, "←txt", "←txt"},
      {true, "txt→", "txt→"},
  };
  for (const Case& k : cases) {
    c("Memo1").setVisible(k.memoVisible);
    c("Button14").setText(k.before);
    check("CheckBox5", !c("CheckBox5").checked());
    EXPECT_EQ(text("Button14"), k.after);
    EXPECT_EQ(c("Memo1").visible(), k.memoVisible);
  }
}

TEST_F(Switch, ThePicturesAreAnnouncedToTheView) {
  std::set<std::string> changed;
  m().controls.onChanged = [&](const Control& ctl) { changed.insert(ctl.name()); };
  check("CheckBox5", true);
  EXPECT_EQ(changed.count("Image1"), 1u);
  changed.clear();
  steps123();
  EXPECT_EQ(changed.count("Image3"), 1u);
  EXPECT_EQ(changed.count("Image4"), 1u);
}

}  // namespace
}  // namespace fundolo::test
