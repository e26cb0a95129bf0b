// The text view toggle, text save and open text.
#include "form/form.h"
#include "listing/text_view.h"

namespace fundolo {

void Form::installTextCommands() {
  // Both sheets' buttons run the same handler; it acts on the sheet that is shown,
  // whose section pictures it draws again as that sheet's step ③ draws them.
  auto toggle = [this] {
    Button13Click(model, [this] {
      if (StripShown(model))
        strip.DrawFigures();
      else
        mat.DrawSectionSketches();
    });
  };
  model.onClick["Button13"] = toggle;
  model.onClick["Button14"] = toggle;

  // SaveDialog2 offers text files; OpenDialog2 has no filter. Both start at "*.txt"
  // and add no extension.
  actions["TxAction"] = [this] {
    TxActionExecute(model, [this] {
      FileDialogRequest saveDialog2;
      saveDialog2.filter = kTextSaveFilter;
      saveDialog2.fileName = kTextFileName;
      return platform_.askSaveFile(saveDialog2);
    });
  };
  actions["THAction"] = [this] {
    THActionExecute(model, [this] {
      FileDialogRequest openDialog2;
      openDialog2.fileName = kTextFileName;
      return platform_.askOpenFile(openDialog2);
    });
  };
}

}  // namespace fundolo
