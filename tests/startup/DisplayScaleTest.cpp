// The whole scale of the windows from the requested factor, the X resource Xft.dpi and the
// screen's available area; and Xft.dpi read from the server's resource text.
#include <gtest/gtest.h>

#include <string>

#include "DisplayScale.h"
#include "Form.h"
#include "XServerProbe.h"

namespace {

// The main window's client area at scale 1, and the frame a window manager adds.
constexpr int ClientWidth = 769;
// At scale 2 these become 1538 by 844, the exact-fit sizes in the cases below.
constexpr int ClientHeight = 422;
constexpr int FrameWidth = TForm::FrameWidth;
constexpr int FrameHeight = TForm::FrameHeight;

// A requested factor wins over Xft.dpi and is rounded to the nearest whole number. The dpi is
// divided by 96 and rounded the same way, and results below 1 become 1. The scale then drops until
// 769 and 422 times the scale, plus any frame, fit the area, and an area of 0 sets no limit. For
// dpi 480, a scale of 5 needs 3845 pixels, over 3840, so the result is 4. A dpi of 1e9 with a huge
// area gives 8, so the scale is capped there.
TEST(DisplayScaleTest, ChoosesTheLargestWholeScaleThatFits) {
  const std::optional<double> none;
  static const struct {
    const char* name;
    std::optional<double> requested;
    std::optional<double> dpi;
    int areaWidth, areaHeight;
    bool frame;
    int expected;
  } cases[] = {
      {"nothing known", none, none, 0, 0, false, 1},
      {"plain desktop", none, 96.0, 1920, 1080, true, 1},
      {"2x desktop, room for it", none, 192.0, 2560, 1600, false, 2},
      {"2x desktop, 2x window does not fit", none, 192.0, 1280, 800, false, 1},
      {"dpi 144 rounds to 2", none, 144.0, 3840, 2160, true, 2},
      {"dpi 143 rounds to 1", none, 143.0, 3840, 2160, true, 1},
      {"dpi 120 rounds to 1", none, 120.0, 3840, 2160, true, 1},
      {"dpi 288 on 4K: 3", none, 288.0, 3840, 2160, true, 3},
      {"dpi 480 on 4K: 5 too wide, 4 fits", none, 480.0, 3840, 2160, true, 4},
      {"a dpi below 96 is still 1", none, 48.0, 1920, 1080, true, 1},
      {"factor wins over dpi", 1.0, 192.0, 2560, 1600, true, 1},
      {"factor 2 over plain dpi", 2.0, 96.0, 2560, 1600, true, 2},
      {"fractional factor rounds up", 1.5, none, 2560, 1600, true, 2},
      {"fractional factor rounds down", 1.25, none, 2560, 1600, true, 1},
      {"factor below 1 is 1", 0.5, none, 2560, 1600, true, 1},
      {"factor too large for the screen", 4.0, none, 2560, 1600, true, 3},
      {"factor with the area unknown", 3.0, none, 0, 0, false, 3},
      {"exact fit without frame", none, 192.0, 1538, 844, false, 2},
      {"one pixel short in height", none, 192.0, 1538, 843, false, 1},
      {"exact fit with frame", none, 192.0, 1538 + FrameWidth, 844 + FrameHeight, true, 2},
      {"the frame does not fit", none, 192.0, 1538 + FrameWidth - 1, 844 + FrameHeight, true, 1},
      {"absurd dpi is capped and fitted", none, 1e9, 100000, 100000, false, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScaleInputs inputs;
    inputs.requested = c.requested;
    inputs.xftDpi = c.dpi;
    inputs.availableWidth = c.areaWidth;
    inputs.availableHeight = c.areaHeight;
    // The frame counts only where a case says so. The exact-fit cases show that client times scale
    // plus frame may equal the area.
    inputs.frameWidth = c.frame ? FrameWidth : 0;
    inputs.frameHeight = c.frame ? FrameHeight : 0;
    EXPECT_EQ(ChooseScale(inputs, ClientWidth, ClientHeight), c.expected);
  }
}

// The name must start its line as Xft.dpi followed by a colon, and tabs or spaces may follow it.
// The value is read as a decimal number; a value that is not a number, or is zero, gives no dpi.
TEST(DisplayScaleTest, ReadsXftDpiFromTheResourceText) {
  static const struct {
    const char* name;
    const char* resources;
    std::optional<double> expected;
  } cases[] = {
      {"empty", "", std::nullopt},
      {"only other resources", "Xft.antialias:\t1\nXft.hinting:\t1\n", std::nullopt},
      {"tab after the name", "Xft.dpi:\t192\n", 192.0},
      {"spaces, no final newline", "Xft.dpi:   144", 144.0},
      {"among others", "Xcursor.size:\t24\nXft.dpi:\t96.5\nXft.rgba:\trgb\n", 96.5},
      {"a longer name is not it", "Xft.dpiX:\t192\n", std::nullopt},
      {"a prefixed name is not it", "*Xft.dpi:\t192\nxterm*Xft.dpi:\t192\n", std::nullopt},
      {"no number", "Xft.dpi:\tlarge\n", std::nullopt},
      {"zero", "Xft.dpi:\t0\n", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(XftDpiFromResources(c.resources), c.expected);
  }
}

}  // namespace
