// Bands between two arcs of ten segments each, extruded from z = 0 to z = Depth.
// Angles are in degrees, counterclockwise from +X.
#pragma once

// Between two free arcs, relative to the anchor (TX, TY); both ends stay open.
void DrawArcBand(double TX, double TY,
                 double CX1, double CY1, double R1, double Start1, double Sweep1,
                 double CX2, double CY2, double R2, double Start2, double Sweep2,
                 double Depth);

// Between a free arc and an arc about the origin; closed by two end walls.
void DrawHubBand(double CX, double CY, double Start, double Sweep, double R,
                 double HubStart, double HubSweep, double HubR, double Depth);
