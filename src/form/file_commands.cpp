// The menu commands for New, Open, Save and Save As.
#include "form/form.h"

namespace fundolo {

void Form::installFileCommands() {}

}  // namespace fundolo
