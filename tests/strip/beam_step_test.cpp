// Strip step ③: the foundation beam. Expected values are worked by hand from the
// sheet's formulas (σe 11.11, B 45 cm, b 15 cm, l 364 cm, h 60 cm, covers 3 and 6).
#include "strip_fixture.h"

namespace fundolo::test {
namespace {

using Beam = StripTest;

TEST_F(Beam, WorkedExample) {
  steps123();
  EXPECT_TRUE(takeBoxes().empty());
  struct Cell {
    const char *name, *text;
  } cells[] = {
      {"Panel33", "11110"},
      {"Panel40", "11110"},
      {"Panel44", "11110"},
      {"Panel34", "0.45"},
      {"Panel39", "0.45"},
      {"Panel43", "0.45"},
      {"Panel35", "3.64"},
      {"Panel38", "3.64"},
      {"Panel42", "3.64"},
      // 3.64² x 11.11 x 0.125 x 1000 x 0.45 = 8280.2; with 1/12: 5520.1
      {"Panel36", "8280"},
      {"Panel37", "5520"},
      {"Panel45", "60"},
      {"Panel50", "60"},
      {"Panel46", "3"},
      {"Panel49", "6"},
      {"Panel228", "1.3"},
      {"Panel229", "1.3"},
      // (60 - 3 - 0.65) x 0.875 = 49.30625; (60 - 6 - 0.65) x 0.875 = 46.68125
      {"Panel47", "49.306"},
      {"Panel48", "46.681"},
      {"Panel51", "1.27"},
      {"Panel62", "1.27"},
      {"Panel52", "19667"},
      {"Panel61", "19667"},
      {"Panel53", "49.306"},
      {"Panel60", "46.681"},
      {"Panel64", "49.306"},
      // 1.27 x 19667 x 49.306 / 100 = 12315.20; x 46.681: 11659.56
      {"Panel54", "12315"},
      {"Panel59", "11660"},
      {"Panel56", "≧"},
      {"Panel55", "OK"},
      {"Panel58", "≧"},
      {"Panel57", "OK"},
      // 11.11 x 0.5 x 1000 x 0.45 x 3.64 = 9099.09
      {"Panel41", "9099"},
      {"Panel63", "15"},
      // α = 4 / (5520 x 100 / 9099 + 1) = 0.065, raised to 1
      {"Panel65", "70"},
      {"Panel66", "0"},
      // 15 x 49.306 x 70 = 51771.3
      {"Panel67", "51771"},
      {"Panel68", "≧"},
      {"Panel69", "OK"},
      {"Panel71", "1.27"},
      {"Panel72", "1.27"},
  };
  for (const Cell& k : cells) EXPECT_EQ(text(k.name), k.text) << k.name;
  for (const char* v : {"Panel55", "Panel57", "Panel69"}) EXPECT_EQ(c(v).fontColor(), kBlue) << v;
  EXPECT_EQ(text("Label16"),
            "M中=1/8 ×           ×         ×           =            Nm   ju=7/8×(        -        "
            "-        /2)=           cm");
  EXPECT_EQ(text("Label78"), "jd=7/8×(        -        -        /2)=           cm");
  EXPECT_EQ(c("Panel47").left(), 483);
  EXPECT_EQ(c("Panel48").left(), 483);

  struct Value {
    const char* name;
    double value;
  } values[] = {
      {"StripSigmaE", 11.11},
      {"StripBeamFt", 19667},
      {"StripBeamWidth", 0.15},
      {"StripPw", 0},
      {"StripShearRebarTerm", 0},
      {"StripAtUpper", 1.27},
      {"StripAtLower", 1.27},
      {"StripPhiU", 1.3},
      {"StripPhiD", 1.3},
      {"StripSpan", 3.64},
      {"StripBeamB", 0.45},
      {"StripBeamH", 60},
      {"StripSu", 3},
      {"StripSd", 6},
      {"StripFs", 70},
      {"StripMMid", 8280},
      {"StripMEnd", 5520},
      {"StripJu", 49.306},
      {"StripJd", 46.681},
      {"StripMaMid", 12315},
      {"StripMaEnd", 11660},
      {"StripQ", 9099},
      {"StripAlpha", 1},
      {"StripAlphaFs", 70},
      {"StripQa", 51771},
  };
  for (const Value& v : values) EXPECT_EQ(mem(v.name), v.value) << v.name;
}

TEST_F(Beam, ShearReinforcement) {
  struct Case {
    const char* name;
    int bar;
    const char *spacing, *width;
    const char *pw, *relation, *verdict;
    Color color;
    const char *tau, *Qa;
    double pwValue, tauValue;
  } cases[] = {
      // ft 19667 counts 19500 in the term.
      // 0.71 / (20 x 15) = 0.0023667; 0.5 x 19500 x 0.00037 = 3.6075; 15 x 49.306 x 73.61 = 54441.2
      {"D10 @20", 0, "20", "15", "0.00237", "≧", "OK", kBlue, "3.61", "54441", 0.00237, 3.61},
      // 0.71 / 360 = 0.0019722; 0.5 x 19500 x (-0.00003) = -0.2925; 15 x 49.306 x 69.71 = 51556.8
      {"D10 @24", 0, "24", "15", "0.00197", "＜", "NG", kRed, "-0.29", "51557", 0.00197, -0.29},
      // 0.71 / 355 = 0.002 exactly: the tie passes and the term is 0; 10 x 49.306 x 70 = 34514.2
      {"D10 @35.5, b 10", 0, "35.5", "10", "0.002", "≧", "OK", kBlue, "0", "34514", 0.002, 0},
      // 1.27 / 300 = 0.0042333; 0.5 x 19500 x 0.00223 = 21.7425; 15 x 49.306 x 91.74 = 67850.0
      {"D13 @20", 1, "20", "15", "0.00423", "≧", "OK", kBlue, "21.74", "67850", 0.00423, 21.74},
  };
  steps123();
  check("CheckBox1", true);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    choose("ComboBox4", k.bar);
    type("Edit17", k.spacing);
    type("Edit12", k.width);
    click("Button5");
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(text("Panel74"), k.pw);
    EXPECT_EQ(text("Panel200"), k.relation);
    EXPECT_EQ(text("Panel214"), k.verdict);
    EXPECT_EQ(c("Panel214").fontColor(), k.color);
    EXPECT_EQ(text("Panel66"), k.tau);
    EXPECT_EQ(text("Panel67"), k.Qa);
    EXPECT_EQ(mem("StripPw"), k.pwValue);
    EXPECT_EQ(mem("StripShearRebarTerm"), k.tauValue);
  }

  // Without the option the term is 0 and the ratio cells keep the last check.
  type("Edit12", "15");
  check("CheckBox1", false);
  click("Button5");
  EXPECT_EQ(text("Panel66"), "0");
  EXPECT_EQ(mem("StripShearRebarTerm"), 0);
  EXPECT_EQ(text("Panel67"), "51771");
  EXPECT_EQ(text("Panel74"), "0.00423");
  EXPECT_EQ(text("Panel214"), "OK");
  EXPECT_EQ(mem("StripPw"), 0.00423);
}

TEST_F(Beam, ShearOptionFreesAndGreysItsControls) {
  const char* controls[] = {"ComboBox4", "Edit17", "Panel74", "Panel200", "Panel214"};
  for (const char* n : controls) {
    EXPECT_FALSE(c(n).enabled()) << n;
    EXPECT_EQ(c(n).background(), kSilver) << n;
  }
  check("CheckBox1", true);
  for (const char* n : controls) {
    EXPECT_TRUE(c(n).enabled()) << n;
    EXPECT_EQ(c(n).background(), kWhite) << n;
  }
  check("CheckBox1", false);
  for (const char* n : controls) {
    EXPECT_FALSE(c(n).enabled()) << n;
    EXPECT_EQ(c(n).background(), kSilver) << n;
  }
  EXPECT_EQ(text("ComboBox4"), "D10");
  EXPECT_EQ(text("Panel214"), "判　定");
}

TEST_F(Beam, OmittedCovers) {
  struct Case {
    const char *name, *su, *sd;
    bool longForm;
    const char *ju, *jd;
    double suValue, sdValue;
  } cases[] = {
      // (60 - 7) x 0.875 = 46.375 for both
      {"su -", "-", "6", false, "46.375", "46.375", 0, 0},
      {"sd empty", "3", "", false, "46.375", "46.375", 0, 0},
      {"both -", "-", "-", false, "46.375", "46.375", 0, 0},
      {"both given", "3", "6", true, "49.306", "46.681", 3, 6},
  };
  step1();
  step2();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    type("Edit14", k.su);
    type("Edit16", k.sd);
    step3();
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(text("Label16"), k.longForm
                                   ? "M中=1/8 ×           ×         ×           =            Nm   "
                                     "ju=7/8×(        -        -        /2)=           cm"
                                   : "M中=1/8 ×           ×         ×           =            Nm   "
                                     "ju=7/8×(         - 7 )=           cm");
    EXPECT_EQ(text("Label78"), k.longForm ? "jd=7/8×(        -        -        /2)=           cm"
                                          : "jd=7/8×(         - 7 )=           cm");
    for (const char* cell : {"Panel46", "Panel49", "Panel228", "Panel229"})
      EXPECT_EQ(c(cell).visible(), k.longForm) << cell;
    EXPECT_EQ(c("Panel47").left(), k.longForm ? 483 : 418);
    EXPECT_EQ(c("Panel48").left(), k.longForm ? 483 : 418);
    EXPECT_EQ(text("Panel47"), k.ju);
    EXPECT_EQ(text("Panel48"), k.jd);
    EXPECT_EQ(text("Panel64"), k.ju);
    EXPECT_EQ(mem("StripSu"), k.suValue);
    EXPECT_EQ(mem("StripSd"), k.sdValue);
    // The cover fields keep their texts; the cells copy them.
    EXPECT_EQ(text("Edit14"), k.su);
    EXPECT_EQ(text("Panel46"), k.su);
    EXPECT_EQ(text("Panel49"), k.sd);
  }

  // A blank before "-" is no omitted cover: the text is read, and fails.
  type("Edit14", " -");
  click("Button5");
  EXPECT_EQ(takeBoxes(), std::vector<std::string>{"none:" + std::string(kMissing)});

  click("Panel247");
  EXPECT_EQ(text("Edit14"), "-");
  EXPECT_EQ(text("Edit16"), "-");
}

TEST_F(Beam, MainBarSelectors) {
  const char* areas[] = {"0.71", "1.27", "1.99", "1.43", "2.54", "3.98", "2.87", "5.74"};
  for (int i = 0; i < 8; ++i) {
    choose("ComboBox2", i);
    choose("ComboBox3", 7 - i);
    EXPECT_EQ(text("Panel71"), areas[i]) << i;
    EXPECT_EQ(text("Panel72"), areas[7 - i]) << i;
  }
  // A typed name of a bar chooses it, in any case and width.
  type("ComboBox2", "1-d13");
  EXPECT_EQ(c("ComboBox2").index(), 1);
  EXPECT_EQ(text("ComboBox2"), "1-D13");
  EXPECT_EQ(text("Panel71"), "1.27");
  // Any other text leaves no item selected: the cells stay.
  type("ComboBox2", "1-D22");
  EXPECT_EQ(c("ComboBox2").index(), -1);
  EXPECT_EQ(text("ComboBox2"), "1-D22");
  EXPECT_EQ(text("Panel71"), "1.27");

  // 1-D19 on top: (60 - 3 - 0.95) x 0.875 = 49.04375; 2.87 x 19667 x 49.044 / 100 = 27682.6
  step1();
  step2();
  type("Edit10", "364");
  type("Edit13", "60");
  choose("ComboBox2", 6);
  EXPECT_EQ(text("Panel71"), "2.87");
  type("ComboBox3", "2-D22");  // no bar of the list, so the first item
  click("Button5");
  EXPECT_EQ(text("Panel228"), "1.9");
  EXPECT_EQ(text("Panel47"), "49.044");
  EXPECT_EQ(text("Panel54"), "27683");
  EXPECT_EQ(mem("StripAtUpper"), 2.87);
  EXPECT_EQ(mem("StripPhiU"), 1.9);
  // the typed bottom bar counts as 1-D10: (60 - 6 - 0.5) x 0.875 = 46.8125, a tie, up
  EXPECT_EQ(text("Panel72"), "0.71");
  EXPECT_EQ(text("Panel229"), "1");
  EXPECT_EQ(text("Panel48"), "46.813");
  EXPECT_EQ(mem("StripAtLower"), 0.71);
}

TEST_F(Beam, ShearSpanFactorStaysWithinOneAndTwo) {
  struct Case {
    const char* span;
    const char *Mend, *Q, *alphaFs, *Qa;
    double alpha;
  } cases[] = {
      // 3.64 m: 4 / (5520 x 100 / 9099 + 1) = 0.065 -> 1
      {"364", "5520", "9099", "70", "51771", 1.0},
      // 0.1 m: M端 = 0.01 x 416.625 = 4.17 -> 4, Q = 249.975 -> 250, α = 4 / 2.6 = 1.53846...
      // α fs = 107.6923 -> 107.69; 15 x 49.306 x 107.69 = 79646.45
      {"10", "4", "250", "107.69", "79646", 20.0 / 13},
      // 0.03 m: M端 = 0.375 -> 0, Q = 74.99 -> 75, α = 4 -> 2; 15 x 49.306 x 140 = 103542.6
      {"3", "0", "75", "140", "103543", 2.0},
  };
  step1();
  step2();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.span);
    type("Edit10", k.span);
    type("Edit13", "60");
    choose("ComboBox2", 1);
    click("Button5");
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(text("Panel37"), k.Mend);
    EXPECT_EQ(text("Panel41"), k.Q);
    EXPECT_EQ(text("Panel65"), k.alphaFs);
    EXPECT_EQ(text("Panel67"), k.Qa);
    EXPECT_DOUBLE_EQ(mem("StripAlpha"), k.alpha);
  }
  EXPECT_EQ(mem("StripAlpha"), 2.0);
}

TEST_F(Beam, RoundingTiesFollowTheExtendedFormulas) {
  step1();
  step2();
  type("Edit10", "200");
  type("Edit13", "60");
  choose("ComboBox2", 1);
  check("CheckBox1", true);
  // 0.71 / (23.79 x 15) = 0.0019896 -> 0.00199
  type("Edit17", "23.79");
  click("Button5");
  EXPECT_TRUE(takeBoxes().empty());
  // 2² x 11.11 x 0.125 x 1000 x 0.45 = 2499.75
  EXPECT_EQ(text("Panel36"), "2500");
  // 2² x 1/12 x 11.11 x 1000 x 0.45 = 1666.5 in decimals. The binary 11.11 and 0.45
  // together lie 2.6e-17 (relative) low; with 1/12 in extended precision the product
  // still stores as 1666.5 and rounds up. A binary64 1/12 (5.6e-17 low) would make it
  // 1666.4999999999998 and 1666.
  EXPECT_EQ(text("Panel37"), "1667");
  // 11.11 x 0.5 x 1000 x 0.45 x 2 = 4999.5, stored as 4999.5
  EXPECT_EQ(text("Panel41"), "5000");
  // 0.5 x 20000 x (0.00199 - 0.002): the binary 0.00199 lies above 0.00199, so the
  // product is just short of -0.1, and a negative value is cut toward zero.
  EXPECT_EQ(text("Panel66"), "-0.09");
  EXPECT_EQ(text("Panel200"), "＜");
  EXPECT_EQ(text("Panel214"), "NG");
  // 15 x 49.306 x 69.91 = 51704.7
  EXPECT_EQ(text("Panel67"), "51705");
}

TEST_F(Beam, TiesPass) {
  steps123();
  // M中 = 8280: ft 13223 gives 1.27 x 13223 x 49.306 / 100 = 8280.06 -> 8280, ft 13222 gives 8279.
  struct Case {
    const char *ft, *Ma, *relation, *verdict;
    Color color;
  } cases[] = {{"13223", "8280", "≧", "OK", kBlue}, {"13222", "8279", "＜", "atを増す", kRed}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.ft);
    type("Edit18", k.ft);
    click("Button5");
    EXPECT_EQ(text("Panel36"), "8280");
    EXPECT_EQ(text("Panel54"), k.Ma);
    EXPECT_EQ(text("Panel56"), k.relation);
    EXPECT_EQ(text("Panel55"), k.verdict);
    EXPECT_EQ(c("Panel55").fontColor(), k.color);
  }

  // Qa = 51771: l 2071.04 cm gives Q = 2499.75 x 20.7104 = 51770.8 -> 51771; 2071.08 gives 51772.
  type("Edit18", "20000");
  struct Shear {
    const char *span, *Q, *relation, *verdict;
  } shear[] = {{"2071.04", "51771", "≧", "OK"}, {"2071.08", "51772", "＜", "atを増す"}};
  for (const Shear& k : shear) {
    SCOPED_TRACE(k.span);
    type("Edit10", k.span);
    click("Button5");
    EXPECT_EQ(text("Panel41"), k.Q);
    EXPECT_EQ(text("Panel67"), "51771");
    EXPECT_EQ(text("Panel68"), k.relation);
    EXPECT_EQ(text("Panel69"), k.verdict);
  }
}

// Fc 24 gives fs = min(24 / 3 x 10, 24 + 49) = 73, not 80, and a beam that passed
// in shear with 80 fails with 73. W 200 kN: σe = 200 / 4.5 = 44.44;
// Q = 44.44 x 0.5 x 1000 x 0.45 x 3.64 = 36396.4; h 40 with 2-D19:
// ju = 7/8 (40 - 3 - 0.95) = 31.544, α held at 1, Qa = 15 x 31.544 x fs.
TEST_F(Beam, ShearOfABeamWithFc24) {
  type("Edit1", "200");
  type("Edit2", "1000");
  type("Edit3", "45");
  type("Edit4", "50");
  type("Edit5", "24");
  type("Edit6", "15");
  type("Edit15", "15");
  choose("ComboBox13", 2);
  click("Button3");
  ASSERT_EQ(text("Panel10"), "44.44");
  EXPECT_EQ(text("Edit19"), "73");
  step2();
  type("Edit10", "364");
  type("Edit13", "40");
  choose("ComboBox2", 7);
  choose("ComboBox3", 7);
  struct Case {
    const char *fs, *qa, *relation, *verdict;
    Color color;
  } cases[] = {
      {nullptr, "34541", "＜", "atを増す", kRed},  // as step ① gives it: 34540.7 < 36396
      {"80", "37853", "≧", "OK", kBlue},           // Fc / 30 uncapped: 37852.8
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.fs ? k.fs : "73");
    if (k.fs) type("Edit19", k.fs);
    click("Button5");
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(text("Panel41"), "36396");
    EXPECT_EQ(text("Panel47"), "31.544");
    EXPECT_EQ(text("Panel65"), k.fs ? k.fs : "73");
    EXPECT_EQ(text("Panel67"), k.qa);
    EXPECT_EQ(text("Panel68"), k.relation);
    EXPECT_EQ(text("Panel69"), k.verdict);
    EXPECT_EQ(c("Panel69").fontColor(), k.color);
    // Bending passes either way: 36213 ≧ 33121, 33199 ≧ 22080.
    EXPECT_EQ(text("Panel55"), "OK");
    EXPECT_EQ(text("Panel57"), "OK");
  }
}

TEST_F(Beam, WithoutSigmaNothingRunsNotEvenTheFigures) {
  type("Edit10", "364");
  type("Edit11", "45");
  type("Edit12", "15");
  type("Edit13", "60");
  click("Button5");
  EXPECT_EQ(takeBoxes(), std::vector<std::string>{"error:" + std::string(kEmptyConversion)});
  EXPECT_EQ(text("Panel66"), "");
  EXPECT_EQ(text("Panel33"), "σe");
  EXPECT_EQ(m().drawings.count("Image3"), 0u);
  EXPECT_EQ(m().drawings.count("Image4"), 0u);
}

TEST_F(Beam, MissingInputKeepsWhatWasWrittenAndStillDrawsTheFigures) {
  step1();
  step2();
  type("Edit10", "364");
  choose("ComboBox2", 2);
  click("Button5");  // h is empty
  EXPECT_EQ(takeBoxes(), std::vector<std::string>{"none:" + std::string(kMissing)});
  EXPECT_EQ(text("Panel66"), "0");
  EXPECT_EQ(text("Panel71"), "1.99");
  EXPECT_EQ(text("Panel228"), "1.6");
  EXPECT_EQ(mem("StripSpan"), 3.64);
  EXPECT_EQ(mem("StripBeamB"), 0.45);
  EXPECT_EQ(text("Panel35"), "l");
  EXPECT_EQ(text("Panel36"), "");
  ASSERT_EQ(m().drawings.count("Image3"), 1u);
  ASSERT_EQ(m().drawings.count("Image4"), 1u);
  EXPECT_FALSE(m().drawings["Image3"].empty());
  // The figure shows the fields as they stand: h is empty.
  const Primitive& h = m().drawings["Image4"].items[2];
  EXPECT_EQ(h.kind, PrimitiveKind::Text);
  EXPECT_EQ(h.text, "");

  // A zero span makes Q zero: α cannot be formed.
  type("Edit13", "60");
  type("Edit10", "0");
  click("Button5");
  EXPECT_EQ(takeBoxes(), std::vector<std::string>{"none:" + std::string(kMissing)});
  EXPECT_EQ(text("Panel41"), "0");
  EXPECT_EQ(text("Panel65"), "");
  EXPECT_EQ(m().drawings["Image4"].items[2].text, "60");

  // An empty fs fails after the covers' form has been set.
  type("Edit10", "364");
  type("Edit14", "-");
  type("Edit19", "");
  click("Button5");
  EXPECT_EQ(takeBoxes(), std::vector<std::string>{"none:" + std::string(kMissing)});
  EXPECT_EQ(c("Panel47").left(), 418);
  EXPECT_EQ(text("Panel33"), "11110");  // from the previous run
  EXPECT_EQ(mem("StripSu"), 0);
}

}  // namespace
}  // namespace fundolo::test
