/*
 * Fills the text control from the listing or a text file, writes it out again, and opens or closes
 * the view around it. The control's text is the one store of the content: commands put lines into
 * it first, and saving reads them back from there. Whether the view is open is held in the caption
 * of the shown sheet's button, so changing that caption elsewhere changes what the next toggle
 * does. Opening also rearranges the section pictures, whose positions depend on the sheet.
 */
#include "listing/text_view.h"

#include "files/text_file.h"
#include "sheet/form_names.h"
#include "mat/mat_names.h"
#include "strip/strip_names.h"

namespace fundolo {

namespace n = form_names;

std::vector<std::string> MemoLines(const Control& memo) {
  std::vector<std::string> lines;
  const std::string& t = memo.text();
  std::size_t start = 0;
  // The strict test keeps a final line break from adding an empty line: "a" and "a\n" both give
  // one line, while "a\n\nb" gives "a", "" and "b". Without a final break, start ends one past the
  // size, which also stops the loop.
  while (start < t.size()) {
    std::size_t end = t.find('\n', start);
    if (end == std::string::npos) end = t.size();
    lines.push_back(t.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string MemoText(const std::vector<std::string>& lines) {
  std::string t;
  for (const auto& l : lines) {
    t += l;
    t += '\n';
  }
  return t;
}

void SetMemoLines(Model& m, const std::vector<std::string>& lines) {
  m[n::kTextView].setText(MemoText(lines));
}

bool TextViewWidth(PlatformVersion v, bool open, int& width) {
  // The same three tests as the window sizes, a later match overriding an earlier one.
  int column = -1;
  if (v.major == 5 && v.minor == 1) column = 0;
  if (v.major == 6) column = 1;
  // Works on the minor number alone for 90 and 10, so 4.10 lands in column 2. Version 5.1 takes
  // column 0 and 6.1 column 1, while 10.0 matches no test and returns false with width untouched.
  if ((v.major <= 5 && v.minor == 0) || v.minor == 90 || v.minor == 10) column = 2;
  if (column < 0) return false;
  static constexpr int kOpen[3] = {917, 926, 916};
  static constexpr int kClosed[3] = {567, 576, 566};
  width = open ? kOpen[column] : kClosed[column];
  return true;
}

Control& TextViewButton(Model& m) {
  return m[StripShown(m) ? strip_names::kTextViewButton : mat_names::kTextViewButton];
}

namespace {

void SetViewWidth(Model& m, bool open) {
  // Left unset on purpose of the call: it is read only when TextViewWidth returns true and has
  // filled it.
  int width;
  if (TextViewWidth(m.version, open, width)) m[n::kWindow].setWidth(width);
}

}  // namespace

void ToggleTextView(Model& m, ViewPictures pictures, const std::function<void()>& redraw) {
  const bool strip = StripShown(m);
  Control& button = TextViewButton(m);
  Control& memo = m[n::kTextView];
  // Any caption other than kViewClosed counts as open. Closing leaves the text and the pictures as
  // they are and returns before the layout steps.
  if (button.text() != kViewClosed) {
    memo.setVisible(false);
    button.setText(kViewClosed);
    SetViewWidth(m, false);
    return;
  }
  SetViewWidth(m, true);
  memo.setVisible(true);
  button.setText(kViewOpen);
  memo.setHeight(strip ? 396 : 500);
  Control& holder = m[n::kReportFigures];
  const bool show = pictures == ViewPictures::Redraw;
  for (const char* name : {n::kFootingSection, n::kBeamSection}) m[name].setVisible(show);
  holder.setVisible(show);
  // Follows the memo height set above with a constant difference of 34: 396 gives 430 and 500
  // gives 534. Change the two together.
  holder.setTop(strip ? 430 : 534);
  holder.setHeight(strip ? 148 : 135);
  if (!show) return;
  for (const char* name : {n::kFootingSection, n::kBeamSection}) {
    m[name].setTop(strip ? 12 : 5);
    m[name].setHeight(125);
  }
  // Runs last, once the pictures have their final size. With Hide the function has already
  // returned, so that caller can pass an empty function.
  if (redraw) redraw();
}

void FillTextView(Model& m, ListingForm form) { SetMemoLines(m, BuildListing(m, form)); }

void ToggleListingView(Model& m, const std::function<void()>& redraw) {
  FillTextView(m, ListingForm::View);
  ToggleTextView(m, ViewPictures::Redraw, redraw);
}

// The listing goes into the view before the dialog is asked, so after a cancel the view holds the
// saving form.
void SaveListing(Model& m, const AskPath& ask) {
  // What is saved is always the rebuilt listing, never what the view was showing.
  FillTextView(m, ListingForm::Saving);
  const std::string path = ask();
  if (path.empty()) return;
  const std::string error = SaveTextView(m, path);
  if (!error.empty()) m.show(error + ".", MessageIcon::Error);
}

void OpenTextIntoView(Model& m, const AskPath& ask) {
  m[n::kTextView].setVisible(true);
  const std::string path = ask();
  if (!path.empty()) {
    const std::string error = LoadTextView(m, path);
    if (!error.empty()) {
      m.show(error + ".", MessageIcon::Error);
      return;
    }
  }
  // Also after a cancelled dialog.
  ToggleTextView(m, ViewPictures::Hide, {});
}

std::string SaveTextView(const Model& m, const std::string& path) {
  const std::filesystem::path file = PathFromUtf8(path);
  if (std::error_code ec = WriteTextFile(file, MemoLines(m.controls[n::kTextView])))
    return CreateErrorText(file, ec);
  return {};
}

std::string LoadTextView(Model& m, const std::string& path) {
  const std::filesystem::path file = PathFromUtf8(path);
  TextFile read = ReadTextFile(file);
  if (read.error) return OpenErrorText(file, read.error);
  SetMemoLines(m, read.lines);
  return {};
}

}  // namespace fundolo
