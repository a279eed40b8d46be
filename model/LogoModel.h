// The logo as a fixed table of solids: the emblem about the origin, then the
// lettering "VEIROSA" below it, glyph by glyph from left to right.
#pragma once

#include <array>
#include <cstddef>

// Which solid a row draws; the row's parameters follow that procedure's own order.
enum class LogoPrimitive { HubBand, Cylinder, TrianglePrism, QuadPrism, ArcBand };

// How many parameters each solid takes: DrawHubBand 9, DrawCylinder 5,
// DrawTrianglePrism 9, DrawQuadPrism 11, DrawArcBand 13.
constexpr std::size_t ParameterCount(LogoPrimitive kind) {
  switch (kind) {
    case LogoPrimitive::HubBand: return 9;
    case LogoPrimitive::Cylinder: return 5;
    case LogoPrimitive::TrianglePrism: return 9;
    case LogoPrimitive::QuadPrism: return 11;
    case LogoPrimitive::ArcBand: return 13;
  }
  return 0;
}

constexpr std::size_t MaxParameterCount = 13;

struct LogoRow {
  LogoPrimitive Kind;
  double Params[MaxParameterCount];  // the first ParameterCount(Kind) are used, the rest are 0
};

constexpr std::size_t EmblemRowCount = 22;    // 19 hub bands, then 3 studs
constexpr std::size_t LetteringRowCount = 41;
constexpr std::size_t LogoRowCount = EmblemRowCount + LetteringRowCount;

// Table order is draw order.
extern const std::array<LogoRow, LogoRowCount> LogoModel;

// Draws one row: calls the row's solid with the row's parameters.
void DrawLogoRow(const LogoRow& row);

// Draws every row of LogoModel in table order. Expects a current context with the
// frame prepared by the caller; leaves the current matrix as it found it, up to rounding.
void DrawLogoModel();
