#pragma once
// The tables the two listings are written in: each line is a condition (none for a
// line that is always there), its pieces and, for the few lines whose end reads a
// verdict, a function that writes that end. A formula line of a sheet takes its
// pieces from the sheet's formula table, after the listing's own indent.
#include <initializer_list>
#include <string>
#include <vector>

#include "listing/listing.h"
#include "sheet/formula_line.h"

namespace fundolo::listing_table {

struct Context {
  const Model& m;
  ListingForm form;
};

using Condition = bool (*)(const Context&);
using Tail = std::string (*)(const Context&);

struct Line {
  Condition when = nullptr;
  Pieces pieces;
  Tail tail = nullptr;
};

// The pieces of a formula line as the listing writes it, after `indent`.
Pieces Formula(const char* indent, formula::Line line);
// The same for a line the tables say in parts, written as one line.
Pieces Formula(const char* indent, std::initializer_list<formula::Line> parts);

// A remembered value, 0 for a name the model does not have.
double Remembered(const Model& m, const char* name);
bool Checked(const Model& m, const char* name);
bool Cover(const Model& m, const char* name);

// The control and value pieces of lines, followed by the extra references.
std::vector<Piece> References(const std::vector<const std::vector<Line>*>& tables,
                              const std::vector<const Line*>& lines, const Pieces& extra);

// Appends the lines whose condition holds.
void Append(const Context& c, const std::vector<Line>& lines, std::vector<std::string>& out);
void Append(const Context& c, const Line& line, std::vector<std::string>& out);

}  // namespace fundolo::listing_table
