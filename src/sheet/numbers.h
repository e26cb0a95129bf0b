#pragma once
// The number rules every step shares: reading a typed number, showing a computed
// one, and the rounding family. Formulas are evaluated in long double (the x87
// extended format) from stored doubles; a result is stored as a double before it is
// rounded or shown.
#include <limits>
#include <string>
#include <string_view>

namespace fundolo {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the formulas need long double with a 64-bit significand (x87 extended)");

using Ext = long double;

// Reads a number as typed: blanks, sign, digits with at most one ".", an optional
// exponent, blanks. Fails with the conversion error naming the text.
Ext ParseNumber(std::string_view text);
// True when ParseNumber would accept the text.
bool IsNumber(std::string_view text);

// The general format with 15 significant digits ("0.9", "66.6666666666667", "1E-5").
std::string FormatNumber(Ext value);

// Stores an extended result as a double; fails with overflow when it does not fit
// and with an invalid operation when it is not a number.
double Store(Ext value);

// Checks an extended result that stays extended: an infinity fails with overflow,
// a value that is not a number with an invalid operation.
Ext Checked(Ext value);

// a / b in extended precision; b == 0 fails with the division-by-zero error, or the
// invalid-operation error when a is 0 too.
Ext Div(Ext a, Ext b);

// Half up on the fraction, toward zero for negative values; the argument is stored
// as a double first, the scaling is done in extended precision.
double Round0(Ext x);
double Round1(Ext x);
double Round2(Ext x);
double Round3(Ext x);
double Round5(Ext x);

// True when the text reads a number greater than the bound's; a text that is no
// number is not above any bound.
bool AboveBound(std::string_view text, std::string_view bound);

// A cover field counts as given when it is not empty and not exactly "-".
bool CoverGiven(std::string_view text);

}  // namespace fundolo
