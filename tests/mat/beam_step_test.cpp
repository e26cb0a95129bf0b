// Mat step ③: the foundation beam, its option controls and the two section
// sketches drawn after it.
#include "mat_fixture.h"

namespace fundolo::test {
namespace {

// Step ③ builds on the results of step ① and on the beam inputs, so both are put in place first.
// The tests below type only what differs from them.
class MatStep3 : public MatTest {
 protected:
  void SetUp() override {
    step1();
    beamData();
  }
};

// clang-format off
constexpr const char* kLabel49Long =
    "M中=1/8 ×           ×         ×           =              Nm  ju=7/8×(        -        -        /2)=           cm";
// The form without covers, where a fixed 7 cm is taken off the height: 7/8 x (60 - 7) = 46.375.
// The runs of blanks leave room for the value panels, so their number matters.
constexpr const char* kLabel49Short =
    "M中=1/8 ×           ×         ×           =             Nm  ju=7/8×(         - 7 )=           cm";
// clang-format on

TEST_F(MatStep3, WorkedExample) {
  // Hooks on, with a bar item and a spacing, so that the stirrup term takes part in the shear
  // capacity.
  check("CheckBox2", true);
  choose("ComboBox10", 2);
  type("Edit39", "20");
  click("Button10");
  EXPECT_TRUE(desk.boxes.empty());
  // With ft 19667 the capacities are 1.27 x 19667 x 49.306 / 100 = 12315, short of the 16570
  // needed at midspan, and with 46.681 they are 11660, enough for the 11047 at the ends. The shear
  // capacity is 30 x 49.306 x (70 + 3.71) = 109030.
  expectTexts({
      // 2-D10 at 20 cm with b = 30: 1.43 / 600 = 0.0023833 -> 0.00238; 0.5 x 20000 x 0.00038
      {"Panel73", "0.00238"},
      {"Panel215", "≧"},
      {"Panel216", "OK"},
      {"Panel165", "3.71"},
      {"Panel230", "1.3"},
      {"Panel231", "1.3"},
      {"Panel170", "1.27"},
      {"Panel171", "1.27"},
      {"Panel150", "1.27"},
      {"Panel161", "1.27"},
      {"Panel151", "19667"},
      {"Panel160", "19667"},
      {"Panel144", "60"},
      {"Panel149", "60"},
      {"Panel145", "3"},
      {"Panel148", "6"},
      // 7/8 (60 - 3 - 0.65) = 49.30625 and 7/8 (60 - 6 - 0.65) = 46.68125
      {"Panel146", "49.306"},
      {"Panel152", "49.306"},
      {"Panel147", "46.681"},
      {"Panel159", "46.681"},
      {"Panel132", "6670"},
      {"Panel139", "6670"},
      {"Panel143", "6670"},
      {"Panel133", "1.5"},
      {"Panel138", "1.5"},
      {"Panel142", "1.5"},
      {"Panel134", "3.64"},
      {"Panel137", "3.64"},
      {"Panel141", "3.64"},
      // 3.64² x 1/8 x 6670 x 1.5 = 16570.3 and / 12 = 11046.9
      {"Panel135", "16570"},
      {"Panel136", "11047"},
      // 1.27 x 20000 x 49.306 / 100 = 12523.7 and x 46.681 = 11857.0
      {"Panel153", "12315"},
      {"Panel155", "＜"},
      {"Panel154", "atを増す"},
      {"Panel158", "11660"},
      {"Panel157", "≧"},
      {"Panel156", "OK"},
      // 1/2 x 6670 x 1.5 x 3.64 = 18209.1; alpha 4 / (1104700 / 18209 + 1) -> 1
      {"Panel140", "18209"},
      {"Panel164", "70"},
      // 30 x 49.306 x (70 + 3.8) = 109163.5
      {"Panel162", "30"},
      {"Panel163", "49.306"},
      {"Panel166", "109030"},
      {"Panel167", "≧"},
      {"Panel168", "OK"},
      {"Label49", kLabel49Long},
      {"Label77", "jd=7/8×(        -        -        /2)=           cm"},
  });
  // A check that fails turns its verdict red, one that passes turns it blue.
  EXPECT_EQ(c("Panel154").fontColor(), kRed);
  EXPECT_EQ(c("Panel156").fontColor(), kBlue);
  EXPECT_EQ(c("Panel216").fontColor(), kBlue);
  // The units are mixed: span, beam width and B' are kept in metres, while height, covers and
  // lever arms are in centimetres. MatSigmaE 6.67 enters the moments as 6670.
  struct Kept {
    const char* name;
    double value;
  } kept[] = {
      {"MatLx", 3},           {"MatSigmaE", 6.67},   {"MatBeamL", 3.64},   {"MatBeamB", 0.3},
      {"MatBeamH", 60},       {"MatBeamSu", 3},      {"MatBeamSd", 6},     {"MatFs", 70},
      {"MatBeamFt", 19667},   {"MatPwB", 0.3},       {"MatPw", 0.00238},   {"MatWftTerm", 3.71},
      {"MatAtTop", 1.27},     {"MatAtBottom", 1.27}, {"MatBeamPhiU", 1.3}, {"MatBeamPhiD", 1.3},
      {"MatBeamJu", 49.306},  {"MatBeamJd", 46.681}, {"MatBPrime", 1.5},   {"MatMMid", 16570},
      {"MatMEnd", 11047},     {"MatMaMid", 12315},   {"MatMaEnd", 11660},  {"MatShearQ", 18209},
      {"MatShearQa", 109030}, {"MatAlpha", 1},       {"MatAlphaFs", 70}};
  // Compared exactly, since what is kept is the rounded result as shown: 16570, not 16570.3. Later
  // uses therefore agree with the figures on the sheet.
  for (const auto& k : kept) EXPECT_EQ(mem(k.name), k.value) << k.name;
}

TEST_F(MatStep3, EndMomentWithTheExtendedTwelfth) {
  // 3² x 1/12 x 6670 x 0.6 is 3001.5 in decimals; the stored 6.67 and 0.6 lie just
  // below, and only the extended 1/12 keeps the product on the tie (a binary64
  // 1/12 gives 3001).
  type("Edit33", "300");
  // Both fields are typed in centimetres, giving a span of 3 and a B' of 0.6. The midspan moment
  // is 9 / 8 x 6670 x 0.6 = 4502.25 and the shear 1/2 x 6670 x 0.6 x 3 = 6003.
  type("Edit44", "60");
  click("Button10");
  expectTexts({{"Panel133", "0.6"},
               {"Panel134", "3"},
               {"Panel135", "4502"},
               {"Panel136", "3002"},
               {"Panel140", "6003"},
               {"Panel157", "≧"}});
}

TEST_F(MatStep3, CoverFormsOfTheBeamLines) {
  // Both covers must be given for the full form. One alone is not used: "3" with an empty lower
  // cover gives the same 46.375 as two dashes.
  struct Case {
    const char *su, *sd;
    bool full;
    const char *ju, *jd;
  } cases[] = {
      {"-", "-", false, "46.375", "46.375"},  // 7/8 x 53
      {"3", "", false, "46.375", "46.375"},
      {"3", "6", true, "49.306", "46.681"},
  };
  // The full form comes last, so it also proves that the panels hidden by the short form are shown
  // again.
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.su) + "/" + k.sd);
    type("Edit37", k.su);
    type("Edit38", k.sd);
    click("Button10");
    EXPECT_TRUE(desk.boxes.empty());
    expectTexts({{"Panel146", k.ju},
                 {"Panel147", k.jd},
                 {"Label49", k.full ? kLabel49Long : kLabel49Short},
                 {"Label77", k.full ? "jd=7/8×(        -        -        /2)=           cm"
                                    : "jd=7/8×(         - 7 )=           cm"},
                 {"Edit37", k.su},
                 {"Edit38", k.sd}});  // the covers are not rewritten
    for (const char* p : {"Panel145", "Panel148", "Panel230", "Panel231"})
      EXPECT_EQ(c(p).visible(), k.full) << p;
    // The short label has its gap for the result further left, so the two lever arm panels move
    // with it.
    EXPECT_EQ(c("Panel146").left(), k.full ? 483 : 418);
    EXPECT_EQ(c("Panel147").left(), k.full ? 483 : 418);
    // A cover that is not used is kept as 0, even where the field holds a 3.
    EXPECT_EQ(mem("MatBeamSu"), k.full ? 3 : 0);
    EXPECT_EQ(mem("MatBeamSd"), k.full ? 6 : 0);
  }
  // 30 x 46.375 x 70 = 97387.5 exactly, half up.
  click("Panel248");
  expectTexts({{"Edit37", "-"}, {"Edit38", "-"}});
  click("Button10");
  EXPECT_EQ(text("Panel166"), "97388");
}

TEST_F(MatStep3, ShearSpanFactorStaysWithinOneAndTwo) {
  // M端 / Q = l / 6, so the span sets alpha = 4 / (l[cm] / 6 + 1) up to rounding.
  struct Case {
    const char* l;
    const char *mEnd, *q, *alphaFs, *qa;
    double alpha;
  } cases[] = {
      {"364", "11047", "18209", "70", "103543", 1},  // far below 1
      {"18", "27", "900", "70", "103543", 1},        // exactly 1
      {"12", "12", "600", "93.33", "138052", 4.0 / 3},
      {"9", "7", "450", "109.57", "162074", 4 / (700.0 / 450 + 1)},
      {"6", "3", "300", "140", "207085", 2},  // exactly 2
      {"3", "1", "150", "140", "207085", 2},  // above 2
  };
  // The ratio is taken from the rounded moment and shear. For a span of 9 that is 700 / 450 =
  // 1.556 instead of 1.5, so alpha is 1.565, not 1.6.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.l);
    type("Edit33", k.l);
    click("Button10");
    expectTexts({{"Panel136", k.mEnd},
                 {"Panel140", k.q},
                 {"Panel164", k.alphaFs},
                 {"Panel165", "0"},
                 {"Panel166", k.qa}});
    // Alpha is kept unrounded, whereas the capacity uses the product as shown: 30 x 49.306 x
    // 109.57 = 162074, where the unrounded 109.565 would give 162067.
    EXPECT_EQ(mem("MatAlpha"), k.alpha);
  }
}

TEST_F(MatStep3, Stirrups) {
  struct Case {
    int item;
    const char* spacing;
    const char *pw, *relation, *verdict, *w, *qa;
    Color color;
  } cases[] = {
      {2, "20", "0.00238", "≧", "OK", "3.71", "109030", kBlue},
      // ft 19667 counts 19500 in the term.
      // 0.71 / 600 = 0.00118: below the minimum ratio, and the term is negative
      // (0.5 x 19500 x -0.00082 = -7.995, cut toward zero at the second decimal)
      {0, "20", "0.00118", "＜", "NG", "-7.99", "91724", kRed},
      // 0.5 x 19500 x (0.00108 - 0.002) = -8.97
      {0, "22", "0.00108", "＜", "NG", "-8.97", "90274", kRed},
  };
  // The check box alone enables the stirrup cells and turns them white, before any calculation.
  check("CheckBox2", true);
  for (const char* p : {"ComboBox10", "Edit39", "Panel73", "Panel215", "Panel216"}) {
    EXPECT_TRUE(c(p).enabled()) << p;
    EXPECT_EQ(c(p).background(), kWhite) << p;
  }
  // A ratio below 0.002 does not stop the step. The negative term lowers the capacity instead: 30
  // x 49.306 x (70 - 7.99) = 91724.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.pw);
    choose("ComboBox10", k.item);
    type("Edit39", k.spacing);
    click("Button10");
    expectTexts({{"Panel73", k.pw},
                 {"Panel215", k.relation},
                 {"Panel216", k.verdict},
                 {"Panel165", k.w},
                 {"Panel166", k.qa}});
    EXPECT_EQ(c("Panel216").fontColor(), k.color);
  }

  // Without hooks the term is 0 and the ratio cells keep their last texts.
  check("CheckBox2", false);
  for (const char* p : {"ComboBox10", "Edit39", "Panel73", "Panel215", "Panel216"}) {
    EXPECT_FALSE(c(p).enabled()) << p;
    EXPECT_EQ(c(p).background(), kSilver) << p;
  }
  type("Edit39", "");
  click("Button10");
  EXPECT_TRUE(desk.boxes.empty()) << "the spacing is not read without hooks";
  expectTexts(
      {{"Panel165", "0"}, {"Panel166", "103543"}, {"Panel73", "0.00108"}, {"Panel216", "NG"}});
  // The term is reset, so the capacity falls back to 30 x 49.306 x 70 = 103543. The kept ratio,
  // like its cell, is still that of the last run with hooks.
  EXPECT_EQ(mem("MatWftTerm"), 0);
  EXPECT_EQ(mem("MatPw"), 0.00108);

  // With hooks an empty spacing is missing input.
  check("CheckBox2", true);
  click("Button10");
  EXPECT_EQ(takeBox().text, kMissing);
}

TEST_F(MatStep3, MainBarsShowTheirAreaWhenChosen) {
  // Choosing an item fills the area cell at once, without Button10.
  choose("ComboBox8", 11);
  EXPECT_EQ(text("Panel170"), "8.61");
  choose("ComboBox9", 6);
  EXPECT_EQ(text("Panel171"), "3.98");
  type("ComboBox8", "2-D22");  // typed, no bar of the list: no item, the cell stays
  EXPECT_EQ(text("Panel170"), "8.61");
  // The upper bar now has diameter 1 and the lower 1.6, so the lever arms are 7/8 x (60 - 3 - 0.5)
  // = 49.4375 and 7/8 x (60 - 6 - 0.8) = 46.55.
  click("Button10");
  // ...and the step counts the typed text as "1-D10"
  expectTexts({{"Panel170", "0.71"},
               {"Panel230", "1"},
               {"Panel171", "3.98"},
               {"Panel231", "1.6"},
               {"Panel146", "49.438"},
               {"Panel147", "46.55"}});
  // Choosing from the list replaces the typed text. The larger area gives 8.61 x 19667 x 49.044 /
  // 100 = 83048, well above the moment of 20105 for a B' of 1.82.
  choose("ComboBox8", 11);
  type("Edit44", "182");
  click("Button10");
  expectTexts(
      {{"Panel146", "49.044"}, {"Panel153", "83048"}, {"Panel135", "20105"}, {"Panel155", "≧"}});
}

TEST_F(MatStep3, TributaryWidthFollowsTheSlabSides) {
  EXPECT_TRUE(c("CheckBox4").checked());
  type("Edit21", "364");
  // Unchecking fills in half the short span, 364 / 2 = 182. Checking empties the field again,
  // which leaves B' to be typed.
  check("CheckBox4", false);
  EXPECT_EQ(text("Edit44"), "182");
  check("CheckBox4", true);
  EXPECT_EQ(text("Edit44"), "");
  click("Button10");
  EXPECT_EQ(takeBox().text, kMissing);
  // The step has gone as far as B': the lever arms are shown, the moments not.
  expectTexts({{"Panel146", "49.306"}, {"Panel132", "6670"}, {"Panel133", "B'"}, {"Panel135", ""}});

  // An empty short span leaves B' alone; one that is no number fails.
  type("Edit44", "99");
  type("Edit21", "");
  check("CheckBox4", false);
  EXPECT_EQ(text("Edit44"), "99");
  EXPECT_TRUE(desk.boxes.empty());
  check("CheckBox4", true);
  // Typed again because checking the box has just emptied the field.
  type("Edit44", "99");
  type("Edit21", "3m");
  check("CheckBox4", false);
  EXPECT_EQ(takeBox().text, "'3m' は浮動小数点数ではありません.");
  // The failed read does not put the check mark back, and the field keeps its 99.
  EXPECT_FALSE(c("CheckBox4").checked());
  EXPECT_EQ(text("Edit44"), "99");
}

TEST_F(MatStep3, FirstReadFailsWithoutSketches) {
  // A form of its own, without the steps SetUp runs, so the cells of step ① still hold their
  // captions. The text 'Lx' in the message is such a caption, read as a number.
  Form fresh(desk, desk);
  fresh.FormCreate();
  fresh.click("Panel210");
  fresh.click("Button10");
  Message b = takeBox();
  EXPECT_EQ(b.text, "'Lx' は浮動小数点数ではありません.");
  EXPECT_EQ(b.icon, MessageIcon::Error);
  EXPECT_TRUE(fresh.model.drawings["Image3"].empty());
  EXPECT_TRUE(fresh.model.drawings["Image4"].empty());

  // A zero long side: step ① shows the spans and stops before sigma-e.
  for (auto [name, t] : Texts{{"Edit20", "100"},
                              {"Edit21", "300"},
                              {"Edit22", "0"},
                              {"Edit23", "20"},
                              {"Edit26", "30"},
                              {"Edit33", "364"}})
    fresh.type(name, t);
  fresh.click("Button6");
  EXPECT_EQ(takeBox().text, "0 による浮動小数点数除算.");
  // Step ① has filled in the spans by now, so the read gets past them and fails on the cell left
  // empty. That is still too early for the sketches.
  fresh.click("Button10");
  EXPECT_EQ(takeBox().text, "'' は浮動小数点数ではありません.");
  EXPECT_EQ(fresh.model.memory["MatLx"], 3);
  EXPECT_TRUE(fresh.model.drawings["Image3"].empty());
}

TEST_F(MatStep3, MissingInputsStillDrawTheSketches) {
  std::vector<std::string> notified;
  // Records the name of each control that reports a change, to count the repaints further down.
  m().controls.onChanged = [&](const Control& ctl) { notified.push_back(ctl.name()); };
  // An empty span is missing input, not a failed read: the message appears, but the sketches are
  // drawn all the same.
  type("Edit33", "");
  type("Edit35", "45");
  click("Button10");
  EXPECT_EQ(takeBox().text, kMissing);
  EXPECT_EQ(text("Panel146"), "");  // nothing of the main part was reached
  const Drawing& mat = m().drawings["Image3"];
  const Drawing& beam = m().drawings["Image4"];
  ASSERT_FALSE(mat.empty());
  ASSERT_FALSE(beam.empty());
  EXPECT_EQ(mat.width, 150);
  EXPECT_EQ(mat.height, 125);
  // The texts are the fields as typed: b, Df and d on the mat, b and h on the beam.
  std::vector<std::pair<Point, std::string>> texts3, texts4;
  for (const Primitive& p : mat.items)
    if (p.kind == PrimitiveKind::Text) texts3.push_back({p.points[0], p.text});
  for (const Primitive& p : beam.items)
    if (p.kind == PrimitiveKind::Text) texts4.push_back({p.points[0], p.text});
  EXPECT_EQ(texts3, (std::vector<std::pair<Point, std::string>>{
                        {{71, 8}, "45"}, {{24, 89}, "30"}, {{130, 85}, "15"}, {{7, 68}, "GL"}}));
  EXPECT_EQ(texts4, (std::vector<std::pair<Point, std::string>>{
                        {{71, 8}, "45"}, {{24, 67}, "60"}, {{7, 68}, "GL"}}));
  auto count = [](const std::vector<std::string>& v, const char* n) {
    return std::count(v.begin(), v.end(), n);
  };
  // One notice per sketch, however many shapes it is made of.
  EXPECT_EQ(count(notified, "Image3"), 1);
  EXPECT_EQ(count(notified, "Image4"), 1);
}

TEST_F(MatStep3, SketchesAsDrawn) {
  click("Button10");
  const Color pen = Rgb(4, 162, 95), fill = Rgb(174, 253, 220);
  using PK = PrimitiveKind;
  // The section shared by both sketches, closed by repeating its first point.
  const std::vector<Point> outline = {{143, 70}, {83, 70},  {83, 40},  {71, 40}, {71, 110},
                                      {91, 110}, {116, 85}, {143, 85}, {143, 70}};
  // What is compared of a shape. The texts are left out here, as the test above holds them.
  struct Item {
    PK kind;
    std::vector<Point> points;
    Color pen, brush;
    PenStyle style;
  };
  auto expect = [&](const Drawing& d, const std::vector<Item>& want) {
    std::vector<Item> got;
    for (const Primitive& p : d.items)
      if (p.kind != PK::Text) got.push_back({p.kind, p.points, p.pen, p.brush, p.style});
    // Must be an ASSERT, because the loop indexes both lists by the same i. It leaves the lambda
    // only, so the second sketch is still checked.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].kind, want[i].kind);
      EXPECT_EQ(got[i].points, want[i].points);
      // A fill has no pen and a polyline no brush. The tables put 0 there, and those fields are
      // not compared.
      if (want[i].kind != PK::Fill) {
        EXPECT_EQ(got[i].pen, want[i].pen);
      }
      if (want[i].kind != PK::Polyline) {
        EXPECT_EQ(got[i].brush, want[i].brush);
      }
      EXPECT_EQ(got[i].style, want[i].style);
    }
    // The frame comes first and the texts before the shapes.
    EXPECT_EQ(d.items[0].kind, PK::Fill);
    // Items 0 and 1 are the fill and the rectangle of the frame, so index 2 is where the texts
    // begin.
    EXPECT_EQ(d.items[2].kind, PK::Text);
  };
  const PenStyle S = PenStyle::Solid;
  // A dot 5 wide, placed 2 up and left of the point it marks: dot(69, 18) sits on the line corner
  // at (71, 20).
  auto dot = [&](int x, int y) { return Item{PK::Ellipse, {{x, y}, {x + 5, y + 5}}, pen, pen, S}; };
  expect(m().drawings["Image3"],
         {{PK::Fill, {{0, 0}, {150, 125}}, 0, fill, S},
          {PK::Rect, {{0, 0}, {150, 125}}, pen, fill, S},
          {PK::Polygon, outline, pen, kWhite, S},
          {PK::Polyline, {{7, 80}, {143, 80}}, pen, 0, S},
          {PK::Polyline, {{71, 35}, {71, 20}, {83, 20}, {83, 35}}, pen, 0, S},
          {PK::Polyline, {{36, 80}, {36, 110}, {66, 110}}, pen, 0, S},
          dot(69, 18),
          dot(81, 18),
          dot(34, 78),
          dot(34, 108),
          dot(141, 68),
          dot(141, 83)});
  // The order counts, because later shapes cover earlier ones. The beam rectangle hides part of
  // the outline and of the ground line, so the edge at x = 83 is drawn again dotted and the line
  // at y = 80 a second time. The rectangle ends at (84, 111), one past the outline's corner at
  // (83, 110).
  expect(m().drawings["Image4"],
         {{PK::Fill, {{0, 0}, {150, 125}}, 0, fill, S},
          {PK::Rect, {{0, 0}, {150, 125}}, pen, fill, S},
          {PK::Polygon, outline, pen, kWhite, S},
          {PK::Polyline, {{7, 80}, {143, 80}}, pen, 0, S},
          {PK::Polyline, {{143, 70}, {143, 85}}, fill, 0, S},  // drawn over in the background
          {PK::Polyline, {{71, 35}, {71, 20}, {83, 20}, {83, 35}}, pen, 0, S},
          {PK::Polyline, {{66, 40}, {36, 40}, {36, 110}, {66, 110}}, pen, 0, S},
          dot(69, 18),
          dot(81, 18),
          dot(34, 38),
          dot(34, 108),
          {PK::Rect, {{71, 40}, {84, 111}}, pen, Rgb(170, 213, 213), S},
          {PK::Polyline, {{83, 70}, {83, 110}}, pen, 0, PenStyle::Dot},
          {PK::Polyline, {{7, 80}, {143, 80}}, pen, 0, S}});
}

}  // namespace
}  // namespace fundolo::test
