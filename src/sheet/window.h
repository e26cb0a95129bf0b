#pragma once
// The outer size of the main window for each screen. The size depends on the
// platform version the way the program has always sized itself; elsewhere the
// platform reports itself as version 6.1, which gives the common sizes.
namespace fundolo {

// The control that stands for the main window: its width and height are the
// window's size.
inline constexpr const char* kMainWindow = "TForm1";

struct PlatformVersion {
  int major = 6;
  int minor = 1;
};

enum class WindowScreen { Start, StripOrdinary, StripEccentric, Mat };

struct WindowSize {
  int width, height;
};

// The size for a screen, or false when the version matches no column (the window
// then keeps its size).
bool WindowSizeFor(WindowScreen screen, PlatformVersion v, WindowSize& out);

}  // namespace fundolo
