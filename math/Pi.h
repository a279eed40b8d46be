// The one value of pi for the solids, the icon tools, the web's GL layer and the tests:
// C++17 has no standard constant, and M_PI is not standard C++.
#pragma once

constexpr double kPi = 3.14159265358979323846;
