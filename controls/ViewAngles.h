// How far the logo is turned about the model's x, y and z axes, in degrees.
#pragma once

struct TViewAngles {
  double X;
  double Y;
  double Z;
};

// One key press turns the logo by this much.
constexpr double kViewAngleStep = 5;
