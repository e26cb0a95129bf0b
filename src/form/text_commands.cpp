// The menu commands for the text view, text save and open text.
#include "form/form.h"

namespace fundolo {

void Form::installTextCommands() {}

}  // namespace fundolo
