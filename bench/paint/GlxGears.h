// glxgears, the classic Mesa demo, as a yardstick on the same display and driver.
#pragma once

#include <optional>

// Runs `glxgears -geometry WIDTHxHEIGHT` on $DISPLAY with vertical sync off for
// `seconds` (at least 5.5: it reports once every 5 s) and returns the mean of the
// frame rates it printed, or nothing when it could not run or printed none.
std::optional<double> MeasureGlxGearsFps(int width, int height, double seconds);
