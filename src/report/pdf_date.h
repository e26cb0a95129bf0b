#pragma once
// The creation date that a PDF file's information dictionary carries. The PDF
// writer stamps the moment it writes; the program stamps its own clock instead,
// so that a caller who fixes the clock gets the same file twice.
#include <string>
#include <string_view>

namespace fundolo::report {

// Puts `date` (a PDF date, "D:…") as the value of the first /CreationDate of the
// file's bytes. A date no longer than the one written is padded with blanks after
// its closing parenthesis; a longer one moves what follows, and the
// cross-reference table and startxref are moved with it. False, the bytes as they
// were, when the file has no such entry or its cross-reference table is not one
// this can follow.
bool SetPdfCreationDate(std::string& pdf, std::string_view date);

}  // namespace fundolo::report
