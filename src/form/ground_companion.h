#pragma once
// The ground survey of a data file kept beside it as NAME.sws.csv
// (ground/sws_csv.h): written when the sheet is saved, read when the file is
// opened. Called from one place each in Save and Open.
#include <string>

#include "form/form.h"

namespace fundolo {

// After the sheet was written to `dataFile`: its survey goes beside it. A sheet
// without a survey writes none. A companion that cannot be written is reported
// with the file error box; the data file stays written.
void SaveGroundCompanion(Form& form, const std::string& dataFile, bool strip);

// After `dataFile` was opened into its sheet: the sheet's survey is its companion's,
// or none. A companion that cannot be read leaves the sheet none and its reason for
// the survey dialog to show: opening the data file itself succeeds, headless too.
void OpenGroundCompanion(Form& form, const std::string& dataFile, bool strip);

}  // namespace fundolo
