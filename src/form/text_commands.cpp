// The text view toggle, text save and open text.
#include "form/form.h"
#include "listing/text_view.h"
#include "mat/mat_names.h"
#include "strip/strip_names.h"

namespace fundolo {

void Form::installTextCommands() {
  // Both sheets' buttons run the same handler; it acts on the sheet that is shown,
  // whose section pictures it draws again as that sheet's step ③ draws them.
  auto toggle = [this] {
    ToggleListingView(model, [this] {
      if (StripShown(model))
        strip.DrawFigures();
      else
        mat.DrawSectionSketches();
    });
  };
  model.onClick[mat_names::kTextViewButton] = toggle;
  model.onClick[strip_names::kTextViewButton] = toggle;

  // SaveDialog2 offers text files; OpenDialog2 has no filter. Both start at "*.txt"
  // and add no extension.
  actions["TxAction"] = [this] {
    SaveListing(model, [this] {
      FileDialogRequest saveDialog2;
      saveDialog2.filter = kTextSaveFilter;
      saveDialog2.fileName = kTextFileName;
      return platform_.askSaveFile(saveDialog2);
    });
  };
  actions["THAction"] = [this] {
    OpenTextIntoView(model, [this] {
      FileDialogRequest openDialog2;
      openDialog2.fileName = kTextFileName;
      return platform_.askOpenFile(openDialog2);
    });
  };
}

}  // namespace fundolo
