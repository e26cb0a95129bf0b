#pragma once
// A formula line of a sheet, said once: literal pieces and references to cells,
// fields and remembered values. One line feeds up to three uses:
// - the caption of its label on the sheet, where each cell is the gap of blanks it
//   sits in (a cell without blanks sits after the caption's end, or shares the
//   gap before it);
// - the line of the text listing, where each reference reads the text it shows;
// - the parameter of the report, the same.
// Where the uses truly differ (a word the caption abbreviates, the exponent the
// caption leaves to a small label, a space the listing has and the caption has not)
// the piece says each use's text explicitly. The caption is built at compile
// time, so the control tables keep their constant captions.
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "sheet/numbers.h"

namespace fundolo::formula {

enum class Use : unsigned char { Caption, Listing, Report };

struct Piece {
  enum class Kind : unsigned char { Literal, Cell, Value };
  Kind kind = Kind::Literal;
  // Literal: its text in each use ("" where the use has none).
  const char* caption = "";
  const char* listing = "";
  const char* report = "";
  // Cell: the control whose text the listing and the report read, the blanks of
  // its gap in the caption (0: no blanks of its own, after the caption's end or in
  // the gap before it; -1: not in the caption at all), and the control the sheet
  // puts into that gap when it is not the same one. Value: the remembered value
  // the texts read.
  const char* name = nullptr;
  int blanks = 0;
  const char* gapControl = nullptr;
  // Cell: the number the texts write instead of a larger one the control reads
  // (the value a formula counts at most), or none.
  const char* bound = nullptr;

  // A bare string is the same literal in every use.
  constexpr Piece(const char* all) : caption(all), listing(all), report(all) {}
  constexpr Piece(Kind k, const char* c, const char* l, const char* r, const char* n, int b,
                  const char* g)
      : kind(k), caption(c), listing(l), report(r), name(n), blanks(b), gapControl(g) {}

  constexpr const char* literal(Use use) const {
    return use == Use::Caption ? caption : use == Use::Listing ? listing : report;
  }
  // The control sitting in this piece's gap on the sheet.
  constexpr const char* shownInGap() const { return gapControl ? gapControl : name; }
};

// A literal that reads differently in the caption, the listing and the report.
constexpr Piece Differ(const char* caption, const char* listing, const char* report) {
  return {Piece::Kind::Literal, caption, listing, report, nullptr, 0, nullptr};
}
// A literal of the written texts (listing and report) only.
constexpr Piece NotInCaption(const char* text) { return Differ("", text, text); }
// A literal of the caption only.
constexpr Piece CaptionOnly(const char* text) { return Differ(text, "", ""); }

// The text of a control; in the caption a gap of `blanks` blanks.
constexpr Piece Cell(const char* name, int blanks = 0) {
  return {Piece::Kind::Cell, "", "", "", name, blanks, nullptr};
}
// The text of a control the listing and the report write and the caption does not
// show.
constexpr Piece WrittenCell(const char* name) {
  return {Piece::Kind::Cell, "", "", "", name, -1, nullptr};
}
// The texts read `name` where the sheet shows `shown` in that gap.
constexpr Piece CellShowing(const char* name, int blanks, const char* shown) {
  return {Piece::Kind::Cell, "", "", "", name, blanks, shown};
}
// The text of a control the caption does not show, or `bound` where the control
// reads a larger number: the value a formula counts at most.
constexpr Piece BoundedCell(const char* name, const char* bound) {
  Piece p{Piece::Kind::Cell, "", "", "", name, 0, nullptr};
  p.bound = bound;
  return p;
}
// A remembered value in the general number format; never in a caption.
constexpr Piece Value(const char* name) {
  return {Piece::Kind::Value, "", "", "", name, 0, nullptr};
}

using Line = std::span<const Piece>;

// The same line with the gap of cell `name` `blanks` wide: a second caption of
// the same formula whose gap the sheet draws narrower or wider.
template <size_t N>
constexpr std::array<Piece, N> WithBlanks(const Piece (&line)[N], const char* name, int blanks) {
  std::array<Piece, N> out = std::to_array(line);
  for (Piece& p : out) {
    if (p.kind != Piece::Kind::Cell) continue;
    bool same = true;
    for (size_t i = 0; same && (p.name[i] || name[i]); ++i) same = p.name[i] == name[i];
    if (same) p.blanks = blanks;
  }
  return out;
}

namespace detail {
constexpr size_t Length(const char* s) {
  size_t n = 0;
  while (s[n]) ++n;
  return n;
}
constexpr size_t CaptionLength(Line line) {
  size_t n = 0;
  for (const Piece& p : line)
    n += p.kind == Piece::Kind::Literal ? Length(p.caption)
         : p.kind == Piece::Kind::Cell  ? static_cast<size_t>(p.blanks > 0 ? p.blanks : 0)
                                        : 0;
  return n;
}
template <size_t N>
struct FixedText {
  char text[N] = {};
  constexpr const char* c_str() const { return text; }
};
}  // namespace detail

// The caption of one or more lines drawn as one label, built at compile time.
template <const auto&... Lines>
constexpr auto Caption() {
  constexpr size_t n = (detail::CaptionLength(Line(Lines)) + ... + 0);
  detail::FixedText<n + 1> out;
  size_t k = 0;
  auto add = [&](Line line) {
    for (const Piece& p : line) {
      if (p.kind == Piece::Kind::Literal)
        for (const char* c = p.caption; *c; ++c) out.text[k++] = *c;
      else if (p.kind == Piece::Kind::Cell)
        for (int i = 0; i < p.blanks; ++i) out.text[k++] = ' ';
    }
  };
  (add(Line(Lines)), ...);
  out.text[k] = '\0';
  return out;
}

// The line as the listing or the report writes it: `text(name)` gives a control's
// text, `value(name)` a remembered value already formatted.
template <class TextOf, class ValueOf>
std::string Render(Line line, Use use, TextOf&& text, ValueOf&& value) {
  std::string out;
  for (const Piece& p : line) {
    switch (p.kind) {
      case Piece::Kind::Literal:
        out += p.literal(use);
        break;
      case Piece::Kind::Cell: {
        const std::string& shown = text(p.name);
        out += p.bound && AboveBound(shown, p.bound) ? std::string(p.bound) : shown;
        break;
      }
      case Piece::Kind::Value:
        out += value(p.name);
        break;
    }
  }
  return out;
}

}  // namespace fundolo::formula
