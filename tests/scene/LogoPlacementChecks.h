// Checks that a picture shows the whole logo face-on where a placement puts it.
#pragma once

#include "tests/scene/ModelPlacement.h"
#include "scripts/tools/XScreenshot.h"

// The model's extent in model units, lettering and emblem together.
constexpr double kModelLeft = -69.10;
constexpr double kModelRight = 88.24;
constexpr double kModelBottom = -94.05;
constexpr double kModelTop = 82.22;
// Nothing is drawn inside the hub circle of radius 24.
constexpr double kHubClearRadius = 23.9;

// The ink covers exactly the model's extent (nothing clipped, nothing beyond it),
// within a pixel.
void ExpectWholeLogoAt(const RgbImage& picture, const ModelPlacement& placement);

// Every pixel whose centre lies closer to the origin than kHubClearRadius is white.
void ExpectHubClear(const RgbImage& picture, const ModelPlacement& placement);
