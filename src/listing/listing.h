#pragma once
// The calculation listing: the plain-text restatement of a sheet's formula lines
// with the texts its cells show. A listing is built from the sheet as it stands;
// nothing is computed or checked, so building one never fails.
#include <ctime>
#include <string>
#include <vector>

#include "sheet/model.h"

namespace fundolo {

// The strip listing has a view form (with the torsion section of an eccentric
// footing) and a saving form (one more blank line, no torsion section); the mat
// listing is the same in both.
enum class ListingForm { View, Saving };

// One piece of a listing line: a literal, the current text of a control, or a
// remembered value in the general number format.
struct Piece {
  enum class Kind { Literal, Text, Value };
  Kind kind;
  const char* s;
  // Text: the number written instead of a larger one the control reads, or none.
  const char* bound = nullptr;

  // A bare string in a line table is a literal.
  constexpr Piece(const char* literal) : kind(Kind::Literal), s(literal) {}
  constexpr Piece(Kind k, const char* name, const char* b = nullptr) : kind(k), s(name), bound(b) {}
};

// The current text of a field, cell or selector.
constexpr Piece Text(const char* name) { return {Piece::Kind::Text, name}; }
// FormatNumber of a remembered value.
constexpr Piece Value(const char* name) { return {Piece::Kind::Value, name}; }

using Pieces = std::vector<Piece>;

// The pieces joined. A control or remembered value the model does not have reads
// as empty text or 0, so that a listing can always be built.
std::string JoinPieces(const Model& m, const Pieces& pieces);

// The lines between the hyphen line and the footer.
std::vector<std::string> StripListingBody(const Model& m, ListingForm form);
std::vector<std::string> MatListingBody(const Model& m);

// Every control and remembered value a listing reads (its pieces, its conditions
// and its verdict ends), so that a test can hold the listings against the sheets.
std::vector<Piece> StripListingReferences();
std::vector<Piece> MatListingReferences();

// The whole listing of the sheet that is shown (the strip sheet when its frame is
// visible, otherwise the mat sheet): title line, hyphen line, body and footer, the
// footer dated by the model's clock.
std::vector<std::string> BuildListing(const Model& m, ListingForm form);
// The same for one sheet, whatever is shown.
std::vector<std::string> BuildStripListing(const Model& m, ListingForm form);
std::vector<std::string> BuildMatListing(const Model& m);

// The line of 63 hyphens under the title.
extern const char* const kHyphenLine;
// "2016/04/05 9:05:07": the short date and long time of a Japanese system.
std::string ListingDateTime(const std::tm& t);
// What follows the last line of a sheet: two blank lines, the product line with
// the date and time, and a final blank line.
std::vector<std::string> ListingFooter(const std::tm& t);

// True while the strip sheet is the one shown.
bool StripShown(const Model& m);

}  // namespace fundolo
