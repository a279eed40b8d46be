// The logo's table. The emblem stands about the origin with its hub circle of
// radius 24 left open; the lettering hangs below it, each glyph's rows carrying
// the glyph's anchor as their translation and their outline relative to it.
// Flat outlines are convex and counterclockwise seen from +Z; small triangles
// soften the inner corners where a bar meets a stem, in keeping with the round letters.
#include "model/LogoModel.h"

const std::array<LogoRow, LogoRowCount> LogoModel = {{
  // Emblem bands: CX, CY, Start, Sweep, R, HubStart, HubSweep, HubR, Depth.
  {LogoPrimitive::HubBand, {81.24, 0, 125.2552, 42.7425, 10, 4.6971, 0, 24, 20}},  // fan beside the stud at (81.24, 0)
  {LogoPrimitive::HubBand, {-179.711, -68.1, 16.545, 4.1589, 265.82, 4.6971, 12.7507, 24, 20}},  // ray
  {LogoPrimitive::HubBand, {-66.29, -24.64, 22.2006, 10.2277, 144, 27.0211, 13.1703, 24, 20}},  // ray
  {LogoPrimitive::HubBand, {8.79, 25.45, 36.7097, 18.5996, 53.38, 49.702, 12.784, 24, 20}},  // ray
  {LogoPrimitive::HubBand, {31.67, 75.56, 258.6713, 59.4439, 10, 62.486, 0, 24, 20}},  // fan beside the stud at (31.67, 75.56)
  {LogoPrimitive::HubBand, {31.67, 75.56, 170.3292, 65.206, 10, 72.0415, 0, 24, 20}},  // fan beside the stud at (31.67, 75.56)
  {LogoPrimitive::HubBand, {0.24, -2.53, 74.7492, 13.8, 82.58, 72.0976, 11.9556, 24, 20}},  // ray
  {LogoPrimitive::HubBand, {1.14, 11.55, 92.937, 22.2837, 68.49, 96.5274, 11.0774, 24, 20}},  // ray
  {LogoPrimitive::HubBand, {2.97, 4.83, 117.1409, 20.6784, 75.31, 117.1229, 13.1816, 24, 20}},  // ray
  {LogoPrimitive::HubBand, {-4.62, 10.17, 139.8985, 22.3965, 66.11, 139.9496, 12.7084, 24, 20}},  // ray
  {LogoPrimitive::HubBand, {12.93, 16.28, 172.6573, 17.5114, 82.03, 162.2937, 13.093, 24, 20}},  // ray
  {LogoPrimitive::HubBand, {19.6, 30.01, 201.141, 13.0579, 91.45, 184.9244, 12.7276, 24, 20}},  // ray
  {LogoPrimitive::HubBand, {11.03, 41.88, 225.2233, 12.4855, 92.84, 207.1525, 12.1559, 24, 20}},  // ray
  {LogoPrimitive::HubBand, {-3.22, 22.72, 242.0099, 37.1856, 69.1, 229.7767, 57.426, 24, 20}},  // ray
  {LogoPrimitive::HubBand, {17.72, -44.19, 122.2013, 65.0773, 10, 287.0306, 0, 24, 20}},  // fan beside the stud at (17.72, -44.19)
  {LogoPrimitive::HubBand, {17.72, -44.19, 31.8347, 67.6796, 10, 296.772, 0, 24, 20}},  // fan beside the stud at (17.72, -44.19)
  {LogoPrimitive::HubBand, {-48.01, 116.22, 295.5535, 2.4305, 172.01, 296.6622, 13.4981, 24, 20}},  // ray
  {LogoPrimitive::HubBand, {-57.58, 135.1, 299.0139, 13.7509, 193.11, 319.7026, 35.549, 24, 20}},  // ray
  {LogoPrimitive::HubBand, {81.24, 0, 187.8288, 35.1029, 10, 355.1336, 0, 24, 20}},  // fan beside the stud at (81.24, 0)

  // Emblem studs: R, Depth, TX, TY, TZ.
  {LogoPrimitive::Cylinder, {7, 20, 31.67, 75.56, 0}},
  {LogoPrimitive::Cylinder, {7, 20, 81.24, 0, 0}},
  {LogoPrimitive::Cylinder, {7, 20, 17.72, -44.19, 0}},

  // Lettering: TX, TY, then the outline (X1, Y1, ...) or the two arcs
  // (CX1, CY1, R1, Start1, Sweep1, CX2, CY2, R2, Start2, Sweep2), then Depth.
  // V
  {LogoPrimitive::QuadPrism, {-68, -78, 0, 0, 7.9, -16, 10.1, -10.5316, 4.9, 0, 20}},  // left arm
  {LogoPrimitive::TrianglePrism, {-68, -78, 7.9, -16, 10.1, -16, 10.1, -10.5316, 20}},  // foot, left half
  {LogoPrimitive::TrianglePrism, {-68, -78, 10.1, -16, 12.3, -16, 10.1, -10.5316, 20}},  // foot, right half
  {LogoPrimitive::QuadPrism, {-68, -78, 15.3, 0, 10.1, -10.5316, 12.3, -16, 20.2, 0, 20}},  // right arm

  // E
  {LogoPrimitive::QuadPrism, {-44, -78, 0, 0, 0, -16, 4.46, -16, 4.46, 0, 20}},  // stem
  {LogoPrimitive::QuadPrism, {-44, -78, 4.46, 0, 4.46, -3.2, 20.84, -3.2, 20.84, 0, 20}},  // top arm
  {LogoPrimitive::TrianglePrism, {-44, -78, 4.46, -3.2, 4.46, -4.2, 5.46, -3.2, 20}},  // fillet under the top arm
  {LogoPrimitive::TrianglePrism, {-44, -78, 4.46, -6.4, 5.46, -6.4, 4.46, -5.4, 20}},  // fillet over the middle arm
  {LogoPrimitive::QuadPrism, {-44, -78, 4.46, -6.4, 4.46, -9.6, 18.64, -9.6, 18.64, -6.4, 20}},  // middle arm
  {LogoPrimitive::TrianglePrism, {-44, -78, 4.46, -9.6, 4.46, -10.6, 5.46, -9.6, 20}},  // fillet under the middle arm
  {LogoPrimitive::TrianglePrism, {-44, -78, 4.46, -12.8, 5.46, -12.8, 4.46, -11.8, 20}},  // fillet over the bottom arm
  {LogoPrimitive::QuadPrism, {-44, -78, 4.46, -12.8, 4.46, -16, 20.84, -16, 20.84, -12.8, 20}},  // bottom arm

  // I
  {LogoPrimitive::QuadPrism, {-19, -78, 0, 0, 0, -16, 4.46, -16, 4.46, 0, 20}},  // stem

  // R
  {LogoPrimitive::QuadPrism, {-10.2057, -82.0282, 0, 4.0282, 0, -11.9718, 4.46, -11.9718, 4.46, 4.0282, 20}},  // stem
  {LogoPrimitive::QuadPrism, {-10.2057, -82.0282, 4.46, 4.0282, 4.46, 0.8282, 10.1157, 0.8282, 11.1157, 4.0282, 20}},  // top of the bowl
  {LogoPrimitive::TrianglePrism, {-10.2057, -82.0282, 4.46, 0.8282, 4.46, -0.1718, 5.46, 0.8282, 20}},  // fillet in the bowl, top
  {LogoPrimitive::ArcBand, {-10.2057, -82.0282, 11.1157, -0.7718, 4.8, 0, 90, 10.1157, -0.7718, 1.6, 0, 90, 20}},  // bowl, upper curve
  {LogoPrimitive::ArcBand, {-10.2057, -82.0282, 11.1157, -0.7718, 4.8, -90, 90, 10.1157, -0.7718, 1.6, -90, 90, 20}},  // bowl, lower curve
  {LogoPrimitive::TrianglePrism, {-10.2057, -82.0282, 4.46, -2.3718, 5.46, -2.3718, 4.46, -1.3718, 20}},  // fillet in the bowl, bottom
  {LogoPrimitive::QuadPrism, {-10.2057, -82.0282, 4.46, -2.3718, 4.46, -5.5718, 11.1157, -5.5718, 10.1157, -2.3718, 20}},  // bottom of the bowl
  {LogoPrimitive::TrianglePrism, {-10.2057, -82.0282, 4.46, -5.5718, 4.46, -6.5718, 5.46, -5.5718, 20}},  // fillet over the leg
  {LogoPrimitive::QuadPrism, {-10.2057, -82.0282, 6.7157, -5.5718, 12.8157, -11.9718, 17.8157, -11.9718, 11.7157, -5.5718, 20}},  // leg

  // O
  {LogoPrimitive::ArcBand, {17.36, -78, 7.03, -7, 7, 0, 90, 5.67, -7.1, 3.9, 0, 90, 20}},  // upper right curve
  {LogoPrimitive::QuadPrism, {17.36, -78, 7.03, 0, 0.44, 0, 1.8, -3.2, 5.67, -3.2, 20}},  // top
  {LogoPrimitive::ArcBand, {17.36, -78, 0.44, -7, 7, 90, 90, 1.8, -7.1, 3.9, 90, 90, 20}},  // upper left curve
  {LogoPrimitive::QuadPrism, {17.36, -78, -6.56, -7, -6.56, -9.05, -2.1, -8.95, -2.1, -7.1, 20}},  // left side
  {LogoPrimitive::ArcBand, {17.36, -78, 0.44, -9.05, 7, 180, 90, 1.8, -8.95, 3.9, 180, 90, 20}},  // lower left curve
  {LogoPrimitive::QuadPrism, {17.36, -78, 0.44, -16.05, 7.03, -16.05, 5.67, -12.85, 1.8, -12.85, 20}},  // bottom
  {LogoPrimitive::ArcBand, {17.36, -78, 7.03, -9.05, 7, 270, 90, 5.67, -8.95, 3.9, 270, 90, 20}},  // lower right curve
  {LogoPrimitive::QuadPrism, {17.36, -78, 14.03, -9.05, 14.03, -7, 9.57, -7.1, 9.57, -8.95, 20}},  // right side

  // S
  {LogoPrimitive::QuadPrism, {35.2, -78, 4.8, 0, 5.8, -3.2, 25.72, -3.2, 25.72, 0, 20}},  // top bar
  {LogoPrimitive::ArcBand, {35.2, -78, 4.8, -4.8, 4.8, 90, 180, 5.8, -4.8, 1.6, 90, 180, 20}},  // upper bowl
  {LogoPrimitive::QuadPrism, {35.2, -78, 4.8, -9.6, 19.92, -9.6, 20.92, -6.4, 5.8, -6.4, 20}},  // middle bar
  {LogoPrimitive::ArcBand, {35.2, -78, 20.92, -11.2, 4.8, -90, 180, 19.92, -11.2, 1.6, -90, 180, 20}},  // lower bowl
  {LogoPrimitive::QuadPrism, {35.2, -78, 0, -16, 20.92, -16, 19.92, -12.8, 0, -12.8, 20}},  // bottom bar

  // A
  {LogoPrimitive::QuadPrism, {65, -78, 0, -16, 4.5, -16, 9.12, -6.2992, 7.62, 0, 20}},  // left leg
  {LogoPrimitive::TrianglePrism, {65, -78, 7.62, 0, 9.12, -6.2992, 9.12, 0, 20}},  // apex, left half
  {LogoPrimitive::QuadPrism, {65, -78, 6.024, -12.8, 9.12, -12.8, 9.12, -9.9, 7.4051, -9.9, 20}},  // crossbar, left half
  {LogoPrimitive::QuadPrism, {65, -78, 9.12, -12.8, 12.216, -12.8, 10.8349, -9.9, 9.12, -9.9, 20}},  // crossbar, right half
  {LogoPrimitive::TrianglePrism, {65, -78, 9.12, 0, 9.12, -6.2992, 10.62, 0, 20}},  // apex, right half
  {LogoPrimitive::QuadPrism, {65, -78, 10.62, 0, 9.12, -6.2992, 13.74, -16, 18.24, -16, 20}},  // right leg
}};
