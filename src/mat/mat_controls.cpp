// The mat sheet as it is designed; the same columns as the strip sheet's table.
#include "mat/mat_controls.h"

namespace fundolo {
namespace {
using K = ControlKind;
constexpr Color kBand2 = Rgb(170, 213, 213);
constexpr Color kYellow = Rgb(255, 255, 128);
constexpr Color D = kDefaultTextColor;
}  // namespace

const ControlSpec kMatControls[] = {
    {"Panel2", K::Screen, "TForm1", "", 0, 0, 560, 675, "", D, kBand2, kHidden},
    {"Panel204", K::Panel, "Panel2", "べた基礎", 4, 3, 104, 22, "", D, kYellow, kBold},
    {"ToolBar2", K::ToolBar, "Panel2", "", 114, 2, 190, 24},
    {"Label76", K::Label, "Panel2", "タイトル", 318, 7, 48, 14},
    {"Edit41", K::Edit, "Panel2", "", 370, 3, 180, 21},
    {"Button13", K::Button, "Panel2", "txt→", 493, 640, 40, 22, "", D, kNoColor, kMovable},
};

const size_t kMatControlCount = sizeof(kMatControls) / sizeof(kMatControls[0]);

}  // namespace fundolo
