/*
 * Carries one sheet's ground survey to and from the companion of its data file.
 */
#include "form/ground_companion.h"

#include "files/text_file.h"
#include "ground/sws_csv.h"

namespace fundolo {

void SaveGroundCompanion(Form& form, const std::string& dataFile, bool strip) {
  const auto file = PathFromUtf8(dataFile);
  if (const std::error_code e = WriteSwsCompanion(file, form.ground(strip)))
    form.model.show(CreateErrorText(SwsCompanionPath(file), e), MessageIcon::Error);
}

void OpenGroundCompanion(Form& form, const std::string& dataFile, bool strip) {
  const SwsRead r = ReadSwsCompanion(PathFromUtf8(dataFile));
  // Replaces the whole survey, so nothing of the previous file's stays; a read error is stored
  // with it, not shown.
  form.ground(strip) = {r.survey, r.groundLevel, r.error, {}};
}

}  // namespace fundolo
