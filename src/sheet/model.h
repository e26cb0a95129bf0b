#pragma once
// What the steps work on: the controls of the window, the remembered values and
// the way to tell the user something.
#include <functional>
#include <map>
#include <string>

#include "sheet/clock.h"
#include "sheet/control.h"
#include "sheet/handlers.h"
#include "sheet/house.h"
#include "sheet/drawing.h"
#include "sheet/memory.h"
#include "sheet/messages.h"
#include "sheet/window.h"

namespace fundolo {

// The caption of the program's message boxes.
inline constexpr const char* kProgramTitle = "Fundolo";
// The name the title gives a sheet that belongs to no file.
inline constexpr const char* kUntitled = "無題";

struct Model {
  ControlSet controls;
  Memory memory;
  MessageSink* messages = nullptr;
  std::string eccentricMode = "0";  // "1" while the strip sheet shows the eccentric footing
  PlatformVersion version;
  Clock clock;
  // The house the sheet belongs to, for the rules beside the calculation; never
  // written to a data file.
  HouseSettings house = HouseDefaults();

  // The pictures of the images, by image name (Image1, Image3, Image4).
  std::map<std::string, Drawing> drawings;

  // What a click, a change of selection or a check-box click runs, by control name.
  Handlers onClick;
  Handlers onChange;

  // A check box changed by the program runs its click handler, as the user's click does.
  void setChecked(const std::string& name, bool checked);
  // Runs the click (or change) handler of a control, if it has one.
  void runClick(const std::string& name);
  void runChange(const std::string& name);

  // Sets the outer window size for a screen; a version that matches no size keeps it.
  void setWindowSize(WindowScreen screen);
  // Asks the view to centre the window on the desktop.
  std::function<void()> centerWindow;

  Control& operator[](const std::string& name) { return controls[name]; }
  const std::string& text(const std::string& name) const { return controls[name].text(); }
  Control& operator[](const char* name) { return controls[name]; }
  const std::string& text(const char* name) const { return controls[name].text(); }

  void show(const std::string& text, MessageIcon icon);
};

// Runs a handler: a step failure ends it with the error box (its text and ".").
void RunHandler(Model& m, const std::function<void()>& handler);
// Runs the guarded body of a step: a failure shows "未記入のものがあります" instead.
// Returns false when the body failed.
bool RunGuarded(Model& m, const std::function<void()>& body);

// The relation cell and the verdict cell of a check: left < right fails with the
// red failure text, anything else (a tie too) is a blue "OK".
void Judge(double left, double right, Control& relation, Control& verdict,
           const std::string& failureText);
// The same for a comparison made already: holds is !(left < right).
void Judge(bool holds, Control& relation, Control& verdict, const std::string& failureText);

}  // namespace fundolo
