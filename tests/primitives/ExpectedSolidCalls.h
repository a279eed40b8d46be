// The calls each solid must issue, built from its face tables as written down
// for the product, with the same parameters as the solid itself. The points are
// evaluated here from their formulas; the tables of faces and vertex orders are
// transcribed by hand in ExpectedSolidCalls.cpp.
#pragma once

#include "tests/support/GlRecorder.h"

#include <string>
#include <vector>

namespace expected_calls {

using gl_recorder::Call;

std::vector<Call> TrianglePrism(double TX, double TY, double X1, double Y1, double X2, double Y2,
                                double X3, double Y3, double Depth);

std::vector<Call> QuadPrism(double TX, double TY, double X1, double Y1, double X2, double Y2,
                            double X3, double Y3, double X4, double Y4, double Depth);

std::vector<Call> ArcBand(double TX, double TY,
                          double CX1, double CY1, double R1, double Start1, double Sweep1,
                          double CX2, double CY2, double R2, double Start2, double Sweep2,
                          double Depth);

std::vector<Call> HubBand(double CX, double CY, double Start, double Sweep, double R,
                          double HubStart, double HubSweep, double HubR, double Depth);

std::vector<Call> Cylinder(double R, double Depth, double TX, double TY, double TZ);

// The five solids behind one interface, for tables that mix them: arguments in
// the solid's own parameter order.
enum class Solid { kTrianglePrism, kQuadPrism, kArcBand, kHubBand, kCylinder };

std::size_t ParameterCount(Solid solid);
void Draw(Solid solid, const std::vector<double>& args);         // calls the product
std::vector<Call> Expected(Solid solid, const std::vector<double>& args);
std::string NameOf(Solid solid);

}  // namespace expected_calls
