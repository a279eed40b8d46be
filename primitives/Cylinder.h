// A ten-sided upright prism of circumradius R standing on z = 0 at (TX, TY, TZ).
#pragma once

void DrawCylinder(double R, double Depth, double TX, double TY, double TZ);
