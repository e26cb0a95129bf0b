#pragma once
// The text view beside the sheets: its content, its open and closed states
// with the window widths that go with them, and the text files it is saved to and
// read from.
#include <functional>
#include <string>
#include <vector>

#include "listing/listing.h"
#include "sheet/model.h"

namespace fundolo {

// The view's content is the text of the view control, each line followed by "\n" (an empty
// text is no line at all), so that a view follows it like any other control.
std::vector<std::string> MemoLines(const Control& memo);
std::string MemoText(const std::vector<std::string>& lines);
void SetMemoLines(Model& m, const std::vector<std::string>& lines);

// The outer width of the main window with the view open or closed, by the
// platform version; false for a version the sizes do not cover (the width stays).
bool TextViewWidth(PlatformVersion v, bool open, int& width);

// The "txt→" toggle button of the sheet that is shown. Its caption is the state of the view.
Control& TextViewButton(Model& m);
inline constexpr const char* kViewClosed = "txt→";
inline constexpr const char* kViewOpen = "←txt";

// What opening the view does with the two section pictures below it.
enum class ViewPictures {
  Redraw,  // show them and draw them again from the fields (the toggle button)
  Hide,    // hide them (a text file opened into the view)
};

// Opens the view of the shown sheet when its button reads closed, else closes it.
// redraw draws the section pictures of the shown sheet.
void ToggleTextView(Model& m, ViewPictures pictures, const std::function<void()>& redraw);

// Empties the view and fills it with the listing of the shown sheet.
void FillTextView(Model& m, ListingForm form);

// The file dialogs of the text commands: the save dialog offers text files, the
// open dialog has no filter; both start with the name "*.txt".
inline constexpr const char* kTextFileName = "*.txt";
inline constexpr const char* kTextSaveFilter = "テキスト(*.txt)|*.txt";

// The three commands. ask shows the command's file dialog and returns the chosen
// path, or an empty text when the user cancels; errors end a command with the
// error box.
using AskPath = std::function<std::string()>;
// Either sheet's "txt→" button: the view form of the listing, then the toggle.
void ToggleListingView(Model& m, const std::function<void()>& redraw);
// Save text: the saving form of the listing, then the file.
void SaveListing(Model& m, const AskPath& ask);
// Open text: a text file into the view, then the toggle.
void OpenTextIntoView(Model& m, const AskPath& ask);

// Writes the view's lines to a file in code page 932 with CR LF and no byte-order
// mark, replacing it atomically; a character the code page lacks is written as
// "?", as the platform's conversion does. Returns the error text (without the
// box's final "."), empty on success.
std::string SaveTextView(const Model& m, const std::string& path);
// Replaces the view's content by a text file. Returns the error text as above,
// empty on success; on failure the view keeps what it had.
std::string LoadTextView(Model& m, const std::string& path);

}  // namespace fundolo
