// The two load dialogs: created with the window, opened by the sheets' "鉛直荷重"
// panels; OK writes the total into the sheet's W field (and the working folder's
// load file); the data file's companion waits for its Save.
#include "form/form.h"
#include "form/load_companion.h"

#include "files/text_file.h"
#include "mat/mat_names.h"
#include "strip/strip_names.h"

namespace fundolo {

void Form::installLoadCommands() {
  model.onClick[strip_names::kLoadButton] = [this] { loadDialog1.Show(); };
  model.onClick[mat_names::kLoadTableButton] = [this] { loadDialog2.Show(); };
}

// Each dialog reads its load file from the start directory once, when the program
// starts; a file that exists but cannot be read is reported then.
void Form::createLoadDialogs() {
  for (LoadDialog* d : {&loadDialog1, &loadDialog2})
    if (auto error = d->FormCreate(PathFromUtf8(startDirectory_)))
      model.show(*error, MessageIcon::Error);
}

void Form::ComputeLoadTotal(LoadDialog& d) {
  RunHandler(model, [&] { d.ComputeTotal(); });
}

void Form::AcceptLoads(LoadDialog& d) {
  // Without the start directory nothing is written and the dialog stays open.
  if (!enterStartDirectory()) return;
  LoadDialog::AcceptResult r = d.Accept();
  if (!r.saved) {
    model.show(r.error, MessageIcon::Error);
    return;
  }
  // The file's own take-off goes beside it with the data file's next Save.
  recordAs("荷重表の W", [&] { model[d.spec().totalField].setText(r.total); });
}

}  // namespace fundolo
