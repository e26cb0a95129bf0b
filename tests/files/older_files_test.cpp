// Files saved before Mae was taken in kN·m and fs capped at Fc + 49, and before the
// stirrup term was bounded (made by the earlier versions,
// tests/data/older-files/make-fixtures.txt and make-stirrup-fixtures.txt): they
// open with the texts they were saved with, and pressing the steps again gives
// today's results.
#include <algorithm>
#include <filesystem>

#include "file_fixture.h"
#include "listing/listing.h"

namespace fundolo::test {
namespace {

namespace fs = std::filesystem;
using fundolo::testing::ReadBytes;
using fundolo::testing::TempDir;

const fs::path kOlder = fs::path(FUNDOLO_TESTDATA) / "older-files";
constexpr int kVerdictRed = 255;
constexpr int kVerdictBlue = 16711680;

constexpr const char* kCheckOk = "(          /          ) + (          /          ) ≦1 → OK";
constexpr const char* kCheckNg = "(          /          ) + (          /          ) ＞1 → NG";

class OlderFile : public ::testing::Test {
 protected:
  void expectTexts(std::initializer_list<std::pair<const char*, const char*>> texts) {
    for (const auto& [name, t] : texts) EXPECT_EQ(w.text(name), t) << name;
  }
  Window w;
};

TEST_F(OlderFile, TorsionFileOpensWithItsTextsAndRecalculatesInKilonewtonMetres) {
  w.open((kOlder / "strip-torsion.nuk").string());
  EXPECT_TRUE(w.takeBoxes().empty());
  // As saved: Mae 13.25 and both sides "≦1 → OK".
  expectTexts({{"Edit19", "60"},
               {"Panel233", "13.25"},
               {"Panel237", "13.25"},
               {"Panel235", "22.81"},
               {"Label84", kCheckOk},
               {"Label94", kCheckOk}});

  w.click("Button3");
  w.click("Button1");
  w.click("Button5");
  EXPECT_TRUE(w.takeBoxes().empty());
  // Mae = 0.0144 x 1.15/3 x 40 x 60 / 10 = 1.3248; (2.06 / 1.32)² + (12.5 / 22.81)²,
  // (1.65 / 1.32)² + (10 / 22.81)².
  expectTexts({{"Edit19", "60"},
               {"Panel233", "1.32"},
               {"Panel237", "1.32"},
               {"Panel235", "22.81"},
               {"Label84", kCheckNg},
               {"Label94", kCheckNg}});
  EXPECT_EQ(w.m().memory["StripTorsionLeft"], 2.74);
  EXPECT_EQ(w.m().memory["StripTorsionRight"], 1.75);
}

TEST_F(OlderFile, Fc24FileOpensWithFs80AndRecalculatesWithTheCap) {
  w.open((kOlder / "strip-fc24.nuk").string());
  EXPECT_TRUE(w.takeBoxes().empty());
  expectTexts({{"ComboBox13", "24"}, {"Edit19", "80"}, {"Panel41", "36396"}, {"Panel67", "37853"},
               {"Panel69", "OK"}});
  EXPECT_EQ(w.c("Panel69").fontColor(), kVerdictBlue);

  w.click("Button3");
  w.click("Button1");
  w.click("Button5");
  EXPECT_TRUE(w.takeBoxes().empty());
  // fs = min(80, 24 + 49) = 73; Qa = 15 x 31.544 x 73 = 34540.7 < Q 36396.
  expectTexts({{"Edit19", "73"}, {"Panel65", "73"}, {"Panel41", "36396"}, {"Panel67", "34541"},
               {"Panel68", "＜"}, {"Panel69", "atを増す"}});
  EXPECT_EQ(w.c("Panel69").fontColor(), kVerdictRed);
}

TEST_F(OlderFile, MatFc24FileOpensWithFs80AndRecalculatesWithTheCap) {
  w.open((kOlder / "mat-fc24.bek").string());
  EXPECT_TRUE(w.takeBoxes().empty());
  expectTexts({{"ComboBox14", "24"}, {"Edit40", "80"}, {"Panel164", "80"}, {"Panel166", "117706"}});

  w.click("Button6");
  w.click("Button7");
  w.click("Button10");
  EXPECT_TRUE(w.takeBoxes().empty());
  // ju 49.044: Qa = 30 x 49.044 x 73 = 107406.4
  expectTexts({{"Edit40", "73"}, {"Panel164", "73"}, {"Panel166", "107406"}, {"Panel168", "OK"}});
}

bool Lists(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Stirrups of pw 2.117 % with ft 20000: saved with the unbounded term 191.7; the
// listing of the file as it stands prints the bounded operands beside that value
// until the steps run again, as the guide says.
TEST_F(OlderFile, StirrupFilesOpenWithTheUnboundedTermAndRecalculateBounded) {
  w.open((kOlder / "mat-stirrups.bek").string());
  EXPECT_TRUE(w.takeBoxes().empty());
  expectTexts({{"Edit32", "20000"}, {"Panel73", "0.02117"}, {"Panel165", "191.7"},
               {"Panel166", "100298"}});
  EXPECT_TRUE(Lists(BuildMatListing(w.m()), "  0.5ft(pw-0.002)=0.5×19500×(0.012-0.002)=191.7"));

  w.click("Button6");
  w.click("Button7");
  w.click("Button10");
  EXPECT_TRUE(w.takeBoxes().empty());
  // 0.5 x 19500 x (0.012 - 0.002) = 97.5; Qa = 12 x 31.938 x (70 + 97.5) = 64195.4
  expectTexts({{"Edit32", "20000"}, {"Panel73", "0.02117"}, {"Panel165", "97.5"},
               {"Panel166", "64195"}, {"Panel216", "OK"}});
  EXPECT_TRUE(Lists(BuildMatListing(w.m()), "  0.5ft(pw-0.002)=0.5×19500×(0.012-0.002)=97.5"));

  w.open((kOlder / "strip-stirrups.nuk").string());
  EXPECT_TRUE(w.takeBoxes().empty());
  expectTexts({{"Edit18", "20000"}, {"Panel74", "0.02117"}, {"Panel66", "191.7"},
               {"Panel67", "155255"}});
  w.click("Button3");
  w.click("Button1");
  w.click("Button5");
  EXPECT_TRUE(w.takeBoxes().empty());
  // Qa = 12 x 49.438 x (70 + 97.5) = 99370.4; the moments still take ft 20000.
  expectTexts({{"Edit18", "20000"}, {"Panel52", "20000"}, {"Panel66", "97.5"},
               {"Panel67", "99370"}});
  EXPECT_TRUE(Lists(BuildStripListing(w.m(), ListingForm::View),
                    "  0.5ft(pw-0.002)=0.5×19500×(0.012-0.002)=97.5"));
}

// Opening computes nothing, so saving an older file unchanged gives its bytes back.
TEST_F(OlderFile, SavedAgainWithoutTheStepsItKeepsItsBytes) {
  TempDir dir;
  for (const char* name : {"strip-torsion.nuk", "strip-fc24.nuk", "mat-fc24.bek",
                           "mat-stirrups.bek", "strip-stirrups.nuk"}) {
    SCOPED_TRACE(name);
    w.open((kOlder / name).string());
    w.saveAs((dir / name).string());
    EXPECT_TRUE(w.takeBoxes().empty());
    EXPECT_EQ(ReadBytes(dir / name), ReadBytes(kOlder / name));
  }
}

}  // namespace
}  // namespace fundolo::test
