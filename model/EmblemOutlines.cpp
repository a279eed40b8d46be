#include "model/EmblemOutlines.h"

#include <algorithm>
#include <utility>

#include "model/LogoModel.h"

namespace {

// Parameters of the rows, in their table order.
enum HubBandParameter { kBandCX, kBandCY, kBandStart, kBandSweep, kBandR, kHubStart, kHubSweep, kHubR };
enum CylinderParameter { kStudR, kStudDepth, kStudTX, kStudTY };

double SignedArea(const std::vector<OutlinePoint>& corners) {
  double twice = 0;
  for (std::size_t a = 0; a < corners.size(); ++a) {
    const OutlinePoint& from = corners[a];
    const OutlinePoint& to = corners[(a + 1) % corners.size()];
    twice += from.X * to.Y - to.X * from.Y;
  }
  return twice / 2;
}

// Drops repeated points (a band whose hub arc has no sweep ends in one point) and turns
// the outline counterclockwise, so that overlapping outlines filled together add up.
EmblemOutline Outline(EmblemPart part, std::vector<OutlinePoint> corners) {
  const auto same = [](const OutlinePoint& a, const OutlinePoint& b) { return a.X == b.X && a.Y == b.Y; };
  corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
  while (corners.size() > 1 && same(corners.front(), corners.back())) corners.pop_back();
  if (SignedArea(corners) < 0) std::reverse(corners.begin(), corners.end());
  return EmblemOutline{part, std::move(corners)};
}

bool IsStudAt(const LogoRow& row, double x, double y) {
  return row.Kind == LogoPrimitive::Cylinder && row.Params[kStudTX] == x && row.Params[kStudTY] == y;
}

// A band whose free arc is centred on a stud holds that stud; the others are rays.
EmblemPart PartOfBand(const LogoRow& band) {
  const auto emblem = LogoModel.begin() + EmblemRowCount;
  const bool mount = std::any_of(LogoModel.begin(), emblem, [&](const LogoRow& row) {
    return IsStudAt(row, band.Params[kBandCX], band.Params[kBandCY]);
  });
  return mount ? EmblemPart::StudMount : EmblemPart::Ray;
}

// The band's free arc outwards, then its hub arc back.
EmblemOutline BandOutline(const LogoRow& band) {
  const double* p = band.Params;
  const ArcPoints free = PointsOfArc(p[kBandCX], p[kBandCY], p[kBandR], p[kBandStart] * kRadiansPerDegree,
                                     p[kBandSweep] * kRadiansPerDegree);
  const ArcPoints hub = PointsOfHubArc(p[kHubR], p[kHubStart] * kRadiansPerDegree, p[kHubSweep] * kRadiansPerDegree);
  std::vector<OutlinePoint> corners(free.begin(), free.end());
  corners.insert(corners.end(), hub.rbegin(), hub.rend());
  return Outline(PartOfBand(band), std::move(corners));
}

EmblemOutline StudOutline(const LogoRow& stud) {
  const ArcPoints ring = PointsOfRing(stud.Params[kStudR]);
  std::vector<OutlinePoint> corners;
  for (int k = 0; k < kOutlineSegments; ++k)
    corners.push_back({ring[k].X + stud.Params[kStudTX], ring[k].Y + stud.Params[kStudTY]});
  return Outline(EmblemPart::Stud, std::move(corners));
}

}  // namespace

std::vector<EmblemOutline> EmblemOutlines() {
  std::vector<EmblemOutline> outlines;
  for (std::size_t i = 0; i < EmblemRowCount; ++i) {
    const LogoRow& row = LogoModel[i];
    if (row.Kind == LogoPrimitive::HubBand)
      outlines.push_back(BandOutline(row));
    else if (row.Kind == LogoPrimitive::Cylinder)
      outlines.push_back(StudOutline(row));
  }
  return outlines;
}

double EmblemHubRadius() { return LogoModel[0].Params[kHubR]; }
