// The menu commands for the print command.
#include "form/form.h"

namespace fundolo {

void Form::installPrintCommand() {}

}  // namespace fundolo
