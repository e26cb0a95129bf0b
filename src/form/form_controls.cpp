// The controls of the main window outside the two sheets: the window itself, the
// start screen, the text view and the holders of the report figures.
#include "form/form_controls.h"

namespace fundolo {
namespace {
using K = ControlKind;
constexpr Color kTitle = Rgb(45, 45, 255);
constexpr Color kCyan = Rgb(196, 255, 255);
constexpr Color D = kDefaultTextColor;
constexpr Color N = kNoColor;
}  // namespace

const ControlSpec kFormControls[] = {
    {"TForm1", K::Window, "", "Fundolo", 0, 0, 576, 619},
    {"Panel205", K::Screen, "TForm1", "", 0, 0, 300, 180, "", D, Rgb(170, 213, 213)},
    {"Label71", K::Label, "Panel205", "Fundolo", 94, 18, 0, 30, "", kTitle, N, kBigTitle},
    {"Label5", K::Label, "Panel205", "ver.0", 190, 58, 0, 20, "", kTitle, N, kVersion | kBold},
    {"Panel3", K::Panel, "Panel205", "布 基 礎", 30, 96, 110, 30, "", D, kCyan},
    {"Panel210", K::Panel, "Panel205", "べた基礎", 160, 96, 110, 30, "", D, kCyan},
    {"Panel206", K::Panel, "Panel205", "help", 110, 140, 80, 24, "", D, Rgb(255, 255, 255)},
    {"Memo1", K::Memo, "TForm1", "", 560, 0, 350, 675, "", D, N, kHidden},
    {"Panel241", K::Band, "TForm1", "", 560, 0, 350, 280, "", D, N},
    {"Image3", K::Image, "Panel241", "", 10, 5, 150, 130, "", D, N, kHidden},
    {"Image4", K::Image, "Panel241", "", 174, 5, 150, 130},
    {"Chart1", K::Image, "Panel241", "", 10, 5, 150, 130, "", D, N, kHidden},
    {"Chart2", K::Image, "Panel241", "", 174, 5, 150, 130, "", D, N, kHidden},
};

const size_t kFormControlCount = sizeof(kFormControls) / sizeof(kFormControls[0]);

}  // namespace fundolo
