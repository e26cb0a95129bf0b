/*
 * Turns tables of line descriptions into the text lines of a calculation listing. A formula line
 * becomes a row of pieces through Formula. Append tests a line's condition, has JoinPieces resolve
 * the names against the model and adds the computed tail. The Build functions put the body and its
 * rule lines between the title and a dated footer. The model is only read, and a name it lacks
 * gives empty text or 0.
 */
#include "listing/listing.h"

#include <cstdio>

#include "listing/line_table.h"
#include "mat/mat_names.h"
#include "rules/rules.h"
#include "sheet/numbers.h"
#include "strip/strip_names.h"

namespace fundolo {

const char* const kHyphenLine = "---------------------------------------------------------------";

namespace listing_table {

double Remembered(const Model& m, const char* name) {
  return m.memory.has(name) ? m.memory[name] : 0.0;
}

bool Checked(const Model& m, const char* name) {
  const Control* c = m.controls.find(name);
  return c && c->checked();
}

bool Cover(const Model& m, const char* name) {
  const Control* c = m.controls.find(name);
  return c && CoverGiven(c->text());
}

Pieces Formula(const char* indent, formula::Line line) { return Formula(indent, {line}); }

// Maps formula pieces to listing pieces in order, putting several formula lines on one listing
// line. Only names are stored, so the result stays valid for later models and JoinPieces looks the
// values up.
Pieces Formula(const char* indent, std::initializer_list<formula::Line> parts) {
  Pieces out;
  if (*indent) out.push_back(indent);
  for (formula::Line line : parts) {
    for (const formula::Piece& p : line) {
      switch (p.kind) {
        case formula::Piece::Kind::Literal:
          // A literal with an empty listing text leaves no piece behind.
          if (*p.listing) out.push_back(p.listing);
          break;
        case formula::Piece::Kind::Cell:
          // The bound travels with the name because the cell's text is not known until JoinPieces
          // runs.
          out.push_back({Piece::Kind::Text, p.name, p.bound});
          break;
        case formula::Piece::Kind::Value:
          out.push_back(Value(p.name));
          break;
      }
    }
  }
  return out;
}

void Append(const Context& c, const Line& line, std::vector<std::string>& out) {
  // A line without a condition is always written; one whose condition fails adds nothing, not even
  // a blank line.
  if (line.when && !line.when(c)) return;
  std::string s = JoinPieces(c.m, line.pieces);
  if (line.tail) s += line.tail(c);
  out.push_back(std::move(s));
}

void Append(const Context& c, const std::vector<Line>& lines, std::vector<std::string>& out) {
  for (const Line& l : lines) Append(c, l, out);
}

// Conditions are not evaluated, so names on lines the current sheet would leave out are collected
// too. Names read inside a condition or tail function do not appear in the pieces and have to come
// in through extra. Duplicates stay.
std::vector<Piece> References(const std::vector<const std::vector<Line>*>& tables,
                              const std::vector<const Line*>& lines, const Pieces& extra) {
  std::vector<Piece> out;
  auto add = [&](const Line& l) {
    for (const Piece& p : l.pieces)
      if (p.kind != Piece::Kind::Literal) out.push_back(p);
  };
  for (const auto* t : tables)
    for (const Line& l : *t) add(l);
  for (const Line* l : lines) add(*l);
  out.insert(out.end(), extra.begin(), extra.end());
  return out;
}

}  // namespace listing_table

std::string JoinPieces(const Model& m, const Pieces& pieces) {
  std::string out;
  for (const Piece& p : pieces) {
    switch (p.kind) {
      case Piece::Kind::Literal:
        out += p.s;
        break;
      case Piece::Kind::Text:
        // A text above its bound is replaced by the bound as written, without reformatting;
        // otherwise the control's text goes in unchanged.
        if (const Control* c = m.controls.find(p.s))
          out += p.bound && AboveBound(c->text(), p.bound) ? p.bound : c->text();
        break;
      case Piece::Kind::Value:
        out += FormatNumber(listing_table::Remembered(m, p.s));
        break;
    }
  }
  return out;
}

// A model without the strip frame counts as not showing it, which makes BuildListing fall back to
// the mat sheet.
bool StripShown(const Model& m) {
  const Control* p = m.controls.find(strip_names::kSheet);
  return p && p->visible();
}

std::string ListingDateTime(const std::tm& t) {
  char buf[64];
  // tm_year counts from 1900 and tm_mon from 0, so 116 and 3 give 2016/04. The hour alone has no
  // leading zero.
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return buf;
}

std::vector<std::string> ListingFooter(const std::tm& t) {
  // Two ideographic spaces and a blank stand between the product code and the date.
  return {"", "", "\t\tFundolo07l\u3000\u3000 " + ListingDateTime(t), ""};
}

namespace {

// The clock is read here, so the footer carries the time the listing was built.
std::vector<std::string> Framed(const Model& m, const char* title, const char* titleField,
                                std::vector<std::string> body) {
  std::vector<std::string> out;
  out.push_back(JoinPieces(m, {title, Text(titleField)}));
  out.push_back(kHyphenLine);
  for (auto& l : body) out.push_back(std::move(l));
  for (auto& l : ListingFooter(m.clock.now())) out.push_back(std::move(l));
  return out;
}

// The sheet's own lines, then the rules beside the calculation.
std::vector<std::string> WithRules(const Model& m, rules::RuleSheet sheet,
                                   std::vector<std::string> body) {
  for (std::string& l : rules::RuleSectionLines(m, sheet)) body.push_back(std::move(l));
  return body;
}

}  // namespace

std::vector<std::string> BuildStripListing(const Model& m, ListingForm form) {
  return Framed(m, "布基礎計算 ： ", strip_names::kTitle,
                WithRules(m, rules::RuleSheet::Strip, StripListingBody(m, form)));
}

std::vector<std::string> BuildMatListing(const Model& m) {
  return Framed(m, "べた基礎計算 ： ", mat_names::kTitle,
                WithRules(m, rules::RuleSheet::Mat, MatListingBody(m)));
}

// The form only affects the strip listing and is dropped for the mat sheet.
std::vector<std::string> BuildListing(const Model& m, ListingForm form) {
  return StripShown(m) ? BuildStripListing(m, form) : BuildMatListing(m);
}

}  // namespace fundolo
