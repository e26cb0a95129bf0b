#pragma once
// The form in which the data files keep a remembered value: 23 characters, a sign
// position (blank or "-"), one digit, ".", 14 digits, "E", the exponent's sign and
// four exponent digits (" 1.50000000000000E+0000"). Read back with ParseNumber.
#include <string>

namespace fundolo {

std::string FormatFileReal(double value);

}  // namespace fundolo
