// The text view beside the sheets, text save and open text.
#include "listing/text_view.h"

#include <gtest/gtest.h>

#include "files/text_file.h"
#include "listing/listing.h"
#include "listing_fixture.h"

namespace fundolo::test {
namespace {

// Compares the whole text of a primitive, so "17" does not match an item reading "17.5".
bool HasText(const Drawing& d, const std::string& text) {
  for (const Primitive& p : d.items)
    if (p.kind == PrimitiveKind::Text && p.text == text) return true;
  return false;
}

// The places the toggle gives the view and the pictures below it, per sheet.
struct SheetCase {
  const char* name;
  const char* opener;  // start-screen button of the sheet
  const char* button;  // its view toggle
  const char* other;   // the other sheet's toggle, which stays as it is
  // holderTop is memoHeight + 34 in both cases, 396 + 34 = 430 and 500 + 34 = 534. imageTop plus
  // the picture height of 125 stays under holderHeight: 137 of 148 and 130 of 135.
  int memoHeight, holderTop, holderHeight, imageTop;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

class TextViewToggle : public ListingTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(TextViewToggle, OpensBesideTheSheetAndClosesAgain) {
  const SheetCase& c = GetParam();
  click(c.opener);
  const int height = m()["TForm1"].height();
  click(c.button);
  EXPECT_EQ(m()[c.button].text(), "←txt");
  EXPECT_EQ(m()[c.other].text(), "txt→");
  // 926 and 576 are the open and closed widths the width tests give for versions 6.0 to 6.3, so
  // the form starts with a version that is covered; the two lie 350 apart.
  EXPECT_EQ(m()["TForm1"].width(), 926);
  EXPECT_EQ(m()["TForm1"].height(), height);
  const Control& memo = m()["Memo1"];
  EXPECT_TRUE(memo.visible());
  EXPECT_EQ(memo.height(), c.memoHeight);
  // Building the listing again gives equal text because the fixture fixed the clock, and with it
  // the time in the footer.
  EXPECT_EQ(memo.text(), MemoText(BuildListing(m(), ListingForm::View)));
  EXPECT_TRUE(m()["Panel241"].visible());
  EXPECT_EQ(m()["Panel241"].top(), c.holderTop);
  EXPECT_EQ(m()["Panel241"].height(), c.holderHeight);
  for (const char* image : {"Image3", "Image4"}) {
    EXPECT_TRUE(m()[image].visible()) << image;
    EXPECT_EQ(m()[image].top(), c.imageTop) << image;
    EXPECT_EQ(m()[image].height(), 125) << image;
  }

  click(c.button);
  EXPECT_EQ(m()[c.button].text(), "txt→");
  EXPECT_FALSE(memo.visible());
  EXPECT_EQ(m()["TForm1"].width(), 576);
  EXPECT_EQ(m()["TForm1"].height(), height);
  // The listing built for the closing click stays in the hidden view.
  EXPECT_EQ(memo.text(), MemoText(BuildListing(m(), ListingForm::View)));
  // Closing hides the memo but leaves the holder visible; open text is what hides it.
  EXPECT_TRUE(m()["Panel241"].visible());
}

TEST_P(TextViewToggle, AVersionTheWidthsDoNotCoverKeepsTheWidth) {
  const SheetCase& c = GetParam();
  click(c.opener);
  m().version = {5, 2};
  const int width = m()["TForm1"].width();
  click(c.button);
  EXPECT_EQ(m()["TForm1"].width(), width);
  EXPECT_TRUE(m()["Memo1"].visible());
  // The version is looked up at each click. Opening under 5.2 left the width alone, yet closing
  // under 5.1 still sets 567, the closed width as such and not the current width less 350.
  m().version = {5, 1};
  click(c.button);
  EXPECT_EQ(m()["TForm1"].width(), 567);
}

TEST_P(TextViewToggle, TextSaveKeepsTheViewAsItIs) {
  const SheetCase& c = GetParam();
  click(c.opener);
  desk.answer = path("a.txt");
  // TxAction is the text save. It fills Memo1 without showing it, and the width and the button
  // text stay those of a closed view.
  ASSERT_TRUE(form->runAction("TxAction"));
  EXPECT_FALSE(m()["Memo1"].visible());
  EXPECT_EQ(m()[c.button].text(), "txt→");
  EXPECT_EQ(m()["TForm1"].width(), 576);

  click(c.button);
  ASSERT_TRUE(form->runAction("TxAction"));
  EXPECT_TRUE(m()["Memo1"].visible());
  EXPECT_EQ(m()[c.button].text(), "←txt");
  EXPECT_EQ(m()["TForm1"].width(), 926);
  // An open view shows what was saved.
  EXPECT_EQ(memo(), BuildListing(m(), ListingForm::Saving));
}

TEST_P(TextViewToggle, OpenTextShowsTheFileWithoutThePictures) {
  const SheetCase& c = GetParam();
  click(c.opener);
  WriteBytes(path("in.txt"), "one\r\ntwo\r\n");
  const auto image3 = m().drawings["Image3"].items.size();
  desk.answer = path("in.txt");
  // THAction is open text: it loads the file into Memo1 and then toggles the view, so from a
  // closed view it ends open.
  ASSERT_TRUE(form->runAction("THAction"));
  EXPECT_EQ(memo(), (std::vector<std::string>{"one", "two"}));
  EXPECT_TRUE(m()["Memo1"].visible());
  EXPECT_EQ(m()["Memo1"].height(), c.memoHeight);
  EXPECT_EQ(m()[c.button].text(), "←txt");
  EXPECT_EQ(m()["TForm1"].width(), 926);
  EXPECT_FALSE(m()["Panel241"].visible());
  EXPECT_FALSE(m()["Image3"].visible());
  EXPECT_FALSE(m()["Image4"].visible());
  // The holder gets its place even though it is hidden, with the same numbers as when the toggle
  // opens the view.
  EXPECT_EQ(m()["Panel241"].top(), c.holderTop);
  EXPECT_EQ(m()["Panel241"].height(), c.holderHeight);
  EXPECT_EQ(m().drawings["Image3"].items.size(), image3);  // not drawn

  // With the view open the next file is loaded and the view closes.
  WriteBytes(path("in2.txt"), "three");
  desk.answer = path("in2.txt");
  ASSERT_TRUE(form->runAction("THAction"));
  EXPECT_EQ(memo(), (std::vector<std::string>{"three"}));
  EXPECT_FALSE(m()["Memo1"].visible());
  EXPECT_EQ(m()[c.button].text(), "txt→");
  EXPECT_EQ(m()["TForm1"].width(), 576);

  // A cancelled dialog still toggles, and the content stays.
  desk.answer.clear();
  ASSERT_TRUE(form->runAction("THAction"));
  EXPECT_EQ(memo(), (std::vector<std::string>{"three"}));
  EXPECT_TRUE(m()["Memo1"].visible());
  EXPECT_EQ(m()[c.button].text(), "←txt");
  EXPECT_TRUE(desk.boxes.empty());
}

// The lambda makes the case name the last part of the test name, so it may hold only ASCII
// letters, digits and underscores. The toggles are crossed: what is button for one sheet is other
// for the second.
INSTANTIATE_TEST_SUITE_P(
    Sheets, TextViewToggle,
    ::testing::Values(SheetCase{"Strip", "Panel3", "Button14", "Button13", 396, 430, 148, 12},
                      SheetCase{"Mat", "Panel210", "Button13", "Button14", 500, 534, 135, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListingTest, OpeningTheViewDrawsTheStripPicturesFromTheFields) {
  click("Panel3");
  // Typed before the opening click, since the pictures are made from the fields at that moment;
  // the two values differ so that each is tied to its own image.
  type("Edit15", "17");
  type("Edit13", "55");
  click("Button14");
  EXPECT_TRUE(HasText(m().drawings["Image3"], "17"));
  EXPECT_TRUE(HasText(m().drawings["Image4"], "55"));
  // Closing draws nothing.
  type("Edit13", "66");
  click("Button14");
  EXPECT_FALSE(HasText(m().drawings["Image4"], "66"));
}

TEST_F(ListingTest, OpeningTheViewDrawsTheMatPicturesFromTheFields) {
  click("Panel210");
  type("Edit35", "30");
  type("Edit36", "70");
  click("Button13");
  EXPECT_TRUE(HasText(m().drawings["Image3"], "30"));
  EXPECT_TRUE(HasText(m().drawings["Image4"], "70"));
}

TEST_F(ListingTest, TheDialogsOfferTextFilesAndAddNoExtension) {
  click("Panel3");
  desk.answer.clear();
  // runAction returns true for a cancelled dialog, and in the failing cases further down too, so
  // the result does not tell whether a file was written or read.
  ASSERT_TRUE(form->runAction("TxAction"));
  ASSERT_TRUE(form->runAction("THAction"));
  ASSERT_EQ(desk.saves.size(), 1u);
  EXPECT_EQ(desk.saves[0].fileName, "*.txt");
  EXPECT_EQ(desk.saves[0].filter, "テキスト(*.txt)|*.txt");
  EXPECT_EQ(desk.saves[0].defaultExt, "");
  ASSERT_EQ(desk.opens.size(), 1u);
  EXPECT_EQ(desk.opens[0].fileName, "*.txt");
  EXPECT_EQ(desk.opens[0].filter, "");
  EXPECT_EQ(desk.opens[0].defaultExt, "");

  desk.answer = path("plan");
  ASSERT_TRUE(form->runAction("TxAction"));
  EXPECT_TRUE(std::filesystem::exists(path("plan")));
  EXPECT_FALSE(std::filesystem::exists(path("plan.txt")));
}

TEST_F(ListingTest, TextSaveWritesCodePage932WithCrLfAndNoByteOrderMark) {
  click("Panel3");
  type("Edit34", "テスト");
  desk.answer = path("strip.txt");
  ASSERT_TRUE(form->runAction("TxAction"));
  const std::string bytes = ReadBytes(path("strip.txt"));
  // "布基礎計算 ： テスト" and the hyphen line, in code page 932.
  EXPECT_EQ(bytes.substr(0, 20),
            std::string("\x95\x7a\x8a\xee\x91\x62\x8c\x76\x8e\x5a\x20\x81\x46\x20"
                        "\x83\x65\x83\x58\x83\x67",
                        20));
  // The title line takes 20 bytes: five double-byte characters make 10, blank, wide colon and
  // blank 4, and テスト 6. The line end follows at offset 20, then 63 hyphens and the next line end.
  EXPECT_EQ(bytes.substr(20, 2 + 63 + 2), "\r\n" + std::string(63, '-') + "\r\n");
  // The footer line and the final blank line end the file.
  const std::string footer = "\t\tFundolo07l\x81\x40\x81\x40 2016/04/05 9:05:07\r\n\r\n";
  // Without this, a file shorter than the footer would wrap the unsigned subtraction below.
  ASSERT_GE(bytes.size(), footer.size());
  EXPECT_EQ(bytes.substr(bytes.size() - footer.size()), footer);
  // Scanning single bytes works in code page 932, whose second bytes start at 0x40, so 0x0A is
  // never half of a character.
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ASSERT_EQ(bytes[i - 1], '\r') << "bare LF at " << i;
    }
  }
  // Every line of the saving form, each ended by CR LF.
  const auto lines = BuildListing(m(), ListingForm::Saving);
  EXPECT_EQ(bytes, EncodeText(JoinLines(lines), TextEncoding::Cp932));
  EXPECT_TRUE(desk.boxes.empty());
}

TEST_F(ListingTest, TextSaveWritesTheRebuiltListingNotWhatTheViewShows) {
  click("Panel210");
  click("Button13");
  // Planted text that the listing does not hold, so a save taken from the view would show.
  m()["Memo1"].setText("typed by hand\n");
  desk.answer = path("mat.txt");
  ASSERT_TRUE(form->runAction("TxAction"));
  const TextFile saved = ReadTextFile(path("mat.txt"));
  ASSERT_FALSE(saved.error);
  EXPECT_EQ(saved.lines, BuildListing(m(), ListingForm::Saving));
  EXPECT_EQ(memo(), saved.lines);

  // A cancelled save still rebuilt the view and wrote nothing.
  std::filesystem::remove(path("mat.txt"));
  m()["Memo1"].setText("typed again\n");
  desk.answer.clear();
  ASSERT_TRUE(form->runAction("TxAction"));
  // The file of the first save was removed above, so one found here would come from the cancelled
  // save.
  EXPECT_FALSE(std::filesystem::exists(path("mat.txt")));
  EXPECT_EQ(memo(), BuildListing(m(), ListingForm::Saving));
}

TEST_F(ListingTest, TextSaveReplacesAnExistingFile) {
  click("Panel3");
  WriteBytes(path("old.txt"), std::string(5000, 'x'));
  desk.answer = path("old.txt");
  ASSERT_TRUE(form->runAction("TxAction"));
  EXPECT_EQ(ReadTextFile(path("old.txt")).lines, BuildListing(m(), ListingForm::Saving));
  EXPECT_TRUE(desk.boxes.empty());
}

TEST_F(ListingTest, AFileThatCannotBeCreatedEndsTextSaveWithTheErrorBox) {
  click("Panel3");
  m()["Memo1"].setText("before\n");
  const std::string target = path("no-such-folder/x.txt");
  desk.answer = target;
  ASSERT_TRUE(form->runAction("TxAction"));
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].icon, MessageIcon::Error);
  const std::string& text = desk.boxes[0].text;
  // rfind with position 0 tests for a prefix. Whatever follows it is checked just for its final
  // full stop.
  EXPECT_EQ(text.rfind("ファイル \"" + target + "\" を作成できません。", 0), 0u) << text;
  EXPECT_EQ(text.back(), '.');
  // The view keeps the rebuilt listing.
  EXPECT_EQ(memo(), BuildListing(m(), ListingForm::Saving));
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(ListingTest, AFileThatCannotBeReadEndsOpenTextBeforeTheToggle) {
  click("Panel3");
  m()["Memo1"].setText("kept\n");
  const std::string target = path("missing.txt");
  desk.answer = target;
  ASSERT_TRUE(form->runAction("THAction"));
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].icon, MessageIcon::Error);
  EXPECT_EQ(desk.boxes[0].text.rfind("ファイル \"" + target + "\" を開けません。", 0), 0u)
      << desk.boxes[0].text;
  EXPECT_EQ(desk.boxes[0].text.back(), '.');
  // The read fails before the memo is filled and before the toggle. A cancelled dialog is
  // different: it skips the load but still toggles.
  EXPECT_EQ(memo(), (std::vector<std::string>{"kept"}));
  EXPECT_EQ(m()["Button14"].text(), "txt→");
  EXPECT_EQ(m()["TForm1"].width(), 576);

  // A folder is no text file either.
  desk.boxes.clear();
  desk.answer = dir.string();
  ASSERT_TRUE(form->runAction("THAction"));
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(memo(), (std::vector<std::string>{"kept"}));
}

// Open text decodes by the byte-order mark, else as code page 932, and ends a line
// at CR LF, CR or LF.
struct Encoded {
  const char* name;
  // A std::string because the UTF-16 cases hold zero bytes; those pass a length, 14 = a 2-byte
  // mark + 6 characters of 2 bytes, with CR and LF among the six.
  std::string bytes;
  std::vector<std::string> lines;
};

void PrintTo(const Encoded& c, std::ostream* os) { *os << c.name; }

class OpenTextEncoding : public ListingTest, public ::testing::WithParamInterface<Encoded> {};

TEST_P(OpenTextEncoding, GivesTheLinesOfTheFile) {
  click("Panel3");
  WriteBytes(path("in.txt"), GetParam().bytes);
  desk.answer = path("in.txt");
  ASSERT_TRUE(form->runAction("THAction"));
  // Bytes that do not decode raise no box: in Utf8WithoutBomIsCp932 the first two bytes pair up as
  // one character and the third, a lead byte with nothing after it, becomes U+FFFD.
  EXPECT_TRUE(desk.boxes.empty());
  EXPECT_EQ(memo(), GetParam().lines);
}

// In BlankLines the bytes are CR LF, LF, CR, then a: LF before CR counts as two line ends, which
// gives three empty lines.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenTextEncoding,
    ::testing::Values(
        Encoded{"Cp932", std::string("\x95\x7a\x8a\xee\x91\x62\r\n\x87\x75"), {"布基礎", "㎡"}},
        Encoded{"Utf8Bom",
                std::string("\xEF\xBB\xBF\xE5\xB8\x83\xE5\x9F\xBA\xE7\xA4\x8E\r\n\xE3\x8E\xA1"),
                {"布基礎", "㎡"}},
        Encoded{"Utf16LeBom",
                std::string("\xFF\xFE\x03\x5E\xFA\x57\x0E\x79\x0D\x00\x0A\x00\xA1\x33", 14),
                {"布基礎", "㎡"}},
        Encoded{"Utf16BeBom",
                std::string("\xFE\xFF\x5E\x03\x57\xFA\x79\x0E\x00\x0D\x00\x0A\x33\xA1", 14),
                {"布基礎", "㎡"}},
        // UTF-8 without its mark is taken for code page 932: "布" does not come back.
        Encoded{"Utf8WithoutBomIsCp932", std::string("\xE5\xB8\x83"), {"蟶\uFFFD"}},
        Encoded{"LineEnds", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        Encoded{"LineEndAtTheEndAddsNoLine", "a\r\n", {"a"}},
        Encoded{"BlankLines", "\r\n\n\ra", {"", "", "", "a"}}, Encoded{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListingTest, ASavedListingOpensAgainLineForLineAndByteForByte) {
  click("Panel3");
  type("Edit34", "髙橋邸 ～ ①");  // characters beyond JIS X 0208 that code page 932 holds
  type("Edit1", "50");
  desk.answer = path("first.txt");
  ASSERT_TRUE(form->runAction("TxAction"));
  const auto saved = memo();
  desk.answer = path("first.txt");
  ASSERT_TRUE(form->runAction("THAction"));
  EXPECT_EQ(memo(), saved);
  EXPECT_EQ(memo()[0], "布基礎計算 ： 髙橋邸 ～ ①");
  // The view's lines written out again give the same bytes.
  ASSERT_EQ(SaveTextView(m(), path("second.txt")), "");
  // Both files match though the first came from a built listing and the second from decoded lines,
  // so the round trip through code page 932 loses nothing here.
  EXPECT_EQ(ReadBytes(path("second.txt")), ReadBytes(path("first.txt")));
  EXPECT_TRUE(desk.boxes.empty());
}

TEST_F(ListingTest, MemoLinesAndTextAgree) {
  struct Case {
    std::vector<std::string> lines;
    std::string text;
  } cases[] = {
      {{}, ""}, {{""}, "\n"}, {{"a"}, "a\n"}, {{"a", ""}, "a\n\n"}, {{"", "b", ""}, "\nb\n\n"},
  };
  // Each line carries its own "\n", so n lines give n line ends and an empty list stays distinct
  // from one empty line: "" against "\n".
  for (const auto& c : cases) {
    EXPECT_EQ(MemoText(c.lines), c.text);
    m()["Memo1"].setText(c.text);
    EXPECT_EQ(memo(), c.lines) << c.text;
  }
  // A text typed without a final line end still ends with its last line.
  m()["Memo1"].setText("a\nb");
  EXPECT_EQ(memo(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace fundolo::test
