// The two "新　規" buttons of the mat sheet: what they restore, what they leave,
// and how the steps behave afterwards.
#include <algorithm>
#include <map>

#include "mat/mat_controls.h"
#include "mat_fixture.h"

namespace fundolo::test {
namespace {

class MatResets : public MatTest {
 protected:
  // A sheet with everything filled in and every option away from its design state.
  void SetUp() override {
    choose("ComboBox14", 2);
    step1();
    slabBars();
    choose("ComboBox6", 2);
    click("Button7");
    beamData();
    check("CheckBox2", true);
    choose("ComboBox10", 2);
    type("Edit39", "20");
    click("Button10");
    type("Edit41", "題");
    ASSERT_TRUE(desk.boxes.empty());
  }

  const ControlSpec& design(const std::string& name) {
    for (size_t i = 0; i < kMatControlCount; ++i)
      if (name == kMatControls[i].name) return kMatControls[i];
    throw std::logic_error("no control " + name);
  }
  // Every cell, field and selector in these bands reads its design text again.
  void expectDesignTexts(std::initializer_list<const char*> parents,
                         std::initializer_list<const char*> except) {
    for (size_t i = 0; i < kMatControlCount; ++i) {
      const ControlSpec& s = kMatControls[i];
      if (std::find_if(parents.begin(), parents.end(),
                       [&](const char* p) { return s.parent == std::string(p); }) == parents.end())
        continue;
      if (std::find_if(except.begin(), except.end(),
                       [&](const char* e) { return s.name == std::string(e); }) != except.end())
        continue;
      const ControlKind k = s.kind;
      if (k != ControlKind::Cell && k != ControlKind::Edit && k != ControlKind::Selector) continue;
      EXPECT_EQ(text(s.name), s.text) << s.name;
      if (k == ControlKind::Selector) {
        EXPECT_EQ(c(s.name).index(), -1) << s.name;
      }
    }
  }
  std::map<std::string, double> memory() { return m().memory.all(); }
};

TEST_F(MatResets, SlabResetRestoresStepTwoAndTheBasicData) {
  check("CheckBox3", true);
  click("Panel246");
  click("Button6");  // the short lever-arm form
  const auto before = memory();
  const Texts step1Cells = {{"Panel75", "100"},  {"Panel76", "3"},  {"Panel77", "5"},
                            {"Panel78", "6.67"}, {"Panel79", "20"}, {"Panel80", "0.15"},
                            {"Panel81", "16.4"}, {"Panel82", "≧"},  {"Panel83", "OK"},
                            {"Edit40", "73"}};
  expectTexts(step1Cells);

  click("Button8");
  EXPECT_TRUE(desk.boxes.empty());
  expectDesignTexts({"GroupBox3", "Panel102", "Panel86", "Panel173", "Panel183", "Panel199"},
                    {"ComboBox14", "ComboBox6"});
  expectTexts({{"ComboBox6", "四辺固定"}, {"ComboBox14", "24"}, {"Edit24", "3"}, {"Edit27", "6"}});
  expectTexts(step1Cells);
  EXPECT_EQ(c("ComboBox6").index(), -1);
  EXPECT_EQ(c("ComboBox5").index(), -1);
  EXPECT_EQ(text("ComboBox5"), "D10");  // no item first, then the text
  for (const char* v : {"Panel98", "Panel123", "Panel122", "Panel130"})
    EXPECT_EQ(c(v).fontColor(), kBlack) << v;
  EXPECT_EQ(c("Panel83").fontColor(), kBlue);

  EXPECT_EQ(text("Label41"), mat_text::kSlabLeverArmsWithCovers);
  EXPECT_EQ(c("Label41").left(), 9);
  EXPECT_EQ(c("Panel110").left(), 54);
  EXPECT_EQ(c("Panel112").left(), 99);
  for (const char* p : {"Panel111", "Panel113", "Panel114", "Panel115", "Panel226", "Panel227"})
    EXPECT_TRUE(c(p).visible()) << p;

  // Single mesh is off again, and its fields are usable.
  EXPECT_FALSE(c("CheckBox3").checked());
  for (const char* p :
       {"Edit24", "ComboBox7", "ComboBox12", "Edit30", "Panel104", "Edit42", "Panel217"}) {
    EXPECT_TRUE(c(p).enabled()) << p;
    EXPECT_EQ(c(p).background(), kWhite) << p;
  }
  // The selector was set in code: the block of the condition before stays shown.
  EXPECT_TRUE(c("Panel183").visible());
  EXPECT_FALSE(c("Panel86").visible());
  // Neither the beam, the title nor any remembered value is touched.
  expectTexts({{"Panel135", "16570"}, {"Edit33", "364"}, {"Edit41", "題"}});
  EXPECT_EQ(memory(), before);
}

TEST_F(MatResets, StepTwoAfterTheSlabResetUsesTheOldCells) {
  click("Button8");
  click("Button7");
  EXPECT_EQ(takeBox().text, "'' は浮動小数点数ではありません.");
  type("Edit25", "15");
  slabBars();
  click("Button7");
  EXPECT_TRUE(desk.boxes.empty());
  // "四辺固定" is no item: the four fixed edges, into the block that is hidden.
  expectTexts(
      {{"Panel108", "6.67"}, {"Panel109", "5905"}, {"Panel101", "4429"}, {"Panel116", "1668"}});
  EXPECT_FALSE(c("Panel86").visible());
  EXPECT_TRUE(c("Panel183").visible());
}

TEST_F(MatResets, BeamResetRestoresStepThree) {
  click("Panel246");
  click("Button6");
  type("Edit21", "364");
  check("CheckBox4", false);
  const std::string bPrime = text("Edit44");
  const auto before = memory();
  const auto image3 = m().drawings["Image3"].items.size();
  const auto image4 = m().drawings["Image4"].items;

  click("Button9");
  EXPECT_TRUE(desk.boxes.empty());
  expectDesignTexts({"GroupBox4", "Panel131"}, {"Edit44", "ComboBox10"});
  expectTexts({{"ComboBox10", "D10"},
               {"Edit44", bPrime.c_str()},
               {"Panel170", "0.71"},
               {"Panel171", "0.71"}});
  EXPECT_EQ(c("ComboBox10").index(), -1);
  EXPECT_EQ(c("ComboBox8").index(), -1);
  EXPECT_FALSE(c("CheckBox4").checked());
  EXPECT_FALSE(c("CheckBox2").checked());
  for (const char* p : {"ComboBox10", "Edit39", "Panel73", "Panel215", "Panel216"}) {
    EXPECT_FALSE(c(p).enabled()) << p;
    EXPECT_EQ(c(p).background(), kSilver) << p;
  }
  for (const char* v : {"Panel154", "Panel156", "Panel168", "Panel216"})
    EXPECT_EQ(c(v).fontColor(), kBlack) << v;

  EXPECT_EQ(text("Label49"), mat_text::kBeamMidMomentWithCovers);
  EXPECT_EQ(text("Label77"), mat_text::kBeamBottomLeverArmWithCovers);
  for (const char* p : {"Panel145", "Panel148", "Panel230", "Panel231"})
    EXPECT_TRUE(c(p).visible()) << p;
  EXPECT_EQ(c("Panel146").left(), 483);
  EXPECT_EQ(c("Panel147").left(), 483);
  // The slab line takes its full form too, while the slab covers still read "-".
  EXPECT_EQ(text("Label41"), mat_text::kSlabLeverArmsWithCovers);
  EXPECT_TRUE(c("Panel113").visible());
  expectTexts({{"Edit24", "-"}, {"Edit27", "-"}, {"Panel109", "5905"}});
  // Pictures and remembered values stay.
  EXPECT_EQ(m().drawings["Image3"].items.size(), image3);
  EXPECT_EQ(m().drawings["Image4"].items.size(), image4.size());
  EXPECT_EQ(memory(), before);

  // Until the beam data are typed again step ③ is missing input.
  click("Button10");
  EXPECT_EQ(takeBox().text, kMissing);
}

TEST_F(MatResets, StirrupFieldsGreyEvenWithoutHooks) {
  check("CheckBox2", false);
  c("Panel216").setFontColor(kRed);  // left red by an earlier NG
  click("Button9");
  expectVerdictReset("Panel216");
  EXPECT_FALSE(c("Edit39").enabled());
  EXPECT_EQ(text("Panel73"), "");
}

}  // namespace
}  // namespace fundolo::test
