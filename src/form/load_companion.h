#pragma once
// The load table of a data file kept beside it (loads/load_companion.h): written
// when the sheet is saved (never at the load dialog's OK, so that a data file and
// its take-off are always of the same save), read when the file is opened. Called
// from one place each in Save and Open.
#include <string>

#include "form/form.h"

namespace fundolo {

// After the shown sheet was written to `dataFile`: its load table's saved rows go
// to the file's companion. A table that never held rows writes none. A companion
// that cannot be written is reported with the file error box; the data file stays
// written.
void SaveLoadCompanion(Form& form, const std::string& dataFile, bool strip);

// After `dataFile` was opened into its sheet: a companion fills that sheet's load
// table; without one the table is the working folder's again.
void OpenLoadCompanion(Form& form, const std::string& dataFile, bool strip);

// "鉛直荷重Wと荷重拾いの合計が違います: 198.7 / 176.21 kN" when the file of the sheet
// shown has a companion whose total is not the sheet's W (a file and take-off from
// elsewhere); empty when they agree or there is nothing to compare.
std::string LoadMismatch(const Form& form);

}  // namespace fundolo
