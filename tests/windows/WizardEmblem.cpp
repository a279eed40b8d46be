#include "tests/windows/WizardEmblem.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "resources/IconArtwork.h"

namespace {

// The emblem's width at 96 DPI on the pages.
constexpr int kEmblemAt96Dpi = 128;
// Channels further apart than this are different colours; the rounding of a blend is not.
constexpr int kChannelTolerance = 24;

using Rgb = std::array<int, 3>;

Rgb At(const RgbImage& image, int x, int y) {
  const unsigned char* p = image.At(x, y);
  return {p[0], p[1], p[2]};
}

bool White(const Rgb& colour) { return colour[0] >= 250 && colour[1] >= 250 && colour[2] >= 250; }

bool Alike(const Rgb& a, const Rgb& b) {
  for (int c = 0; c < 3; ++c)
    if (std::abs(a[c] - b[c]) > kChannelTolerance) return false;
  return true;
}

// The artwork at `size` pixels laid over white by each pixel's opacity.
RgbImage OnWhite(int size) {
  const Artwork artwork = RenderedIcon(EmblemIconDrawing(), size);
  RgbImage image{artwork.width, artwork.height, {}};
  for (const Rgba& pixel : artwork.pixels)
    for (const unsigned char channel : {pixel.r, pixel.g, pixel.b})
      image.rgb.push_back(static_cast<unsigned char>((channel * pixel.a + 255 * (255 - pixel.a) + 127) / 255));
  return image;
}

// Whether a pixel's colour is one the emblem's drawing fills with (or white, around it).
bool DrawingColour(const Rgb& colour) {
  if (Alike(colour, {255, 255, 255})) return true;
  const std::vector<IconLayer>& layers = EmblemIconDrawing().layers;
  return std::any_of(layers.begin(), layers.end(),
                     [&](const IconLayer& layer) { return Alike(colour, {layer.fill.r, layer.fill.g, layer.fill.b}); });
}

}  // namespace

// Around the pixels within `within` that are not white; empty when all are.
WizardEmblem::Box WizardEmblem::NonWhiteBounds(const RgbImage& image, const Box& within) {
  Box bounds{within.right, within.bottom, within.left, within.top};
  for (int y = within.top; y < within.bottom; ++y)
    for (int x = within.left; x < within.right; ++x)
      if (!White(At(image, x, y))) {
        bounds.left = std::min(bounds.left, x);
        bounds.top = std::min(bounds.top, y);
        bounds.right = std::max(bounds.right, x + 1);
        bounds.bottom = std::max(bounds.bottom, y + 1);
      }
  return bounds;
}

WizardEmblem::WizardEmblem(int dpi)
    : dpi_(dpi),
      artwork_(OnWhite((kEmblemAt96Dpi * dpi + 48) / 96)),
      drawn_(NonWhiteBounds(artwork_, {0, 0, artwork_.width, artwork_.height})) {}

testing::AssertionResult WizardEmblem::IsIn(const RgbImage& picture) const {
  return IsWithin(picture, {0, 0, picture.width, picture.height});
}

testing::AssertionResult WizardEmblem::IsShownIn(const RgbImage& wizard) const {
  return IsWithin(wizard, {0, 0, wizard.width / 3, wizard.height * 3 / 4});
}

testing::AssertionResult WizardEmblem::IsWithin(const RgbImage& image, const Box& within) const {
  const Box shown = NonWhiteBounds(image, within);
  if (shown.Empty()) return testing::AssertionFailure() << "no picture shows";

  // The artwork laid where the emblem shows, pixel for pixel.
  long differing = 0;
  for (int v = 0; v < artwork_.height; ++v)
    for (int u = 0; u < artwork_.width; ++u) {
      const int x = shown.left - drawn_.left + u, y = shown.top - drawn_.top + v;
      const bool inside = x >= 0 && y >= 0 && x < image.width && y < image.height;
      if (!inside || !Alike(At(image, x, y), At(artwork_, u, v))) ++differing;
    }
  // Smooth edges give colours between white and the drawing's. An enlargement of a smaller
  // picture repeats each of its pixels at least twice across and down, so no pixel of it
  // differs from both its neighbours in a row, nor in a column, as many along edges do.
  long between = 0, loneAcross = 0, loneDown = 0;
  for (int y = shown.top; y < shown.bottom; ++y)
    for (int x = shown.left; x < shown.right; ++x) {
      const Rgb colour = At(image, x, y);
      between += !DrawingColour(colour);
      loneAcross += x > shown.left && x + 1 < shown.right && colour != At(image, x - 1, y) && colour != At(image, x + 1, y);
      loneDown += y > shown.top && y + 1 < shown.bottom && colour != At(image, x, y - 1) && colour != At(image, x, y + 1);
    }

  const bool sized = std::abs(shown.Width() - drawn_.Width()) <= 1 && std::abs(shown.Height() - drawn_.Height()) <= 1;
  const long fewDiffering = static_cast<long>(artwork_.width) * artwork_.height / 100;
  const long manyAtEdges = shown.Width();
  testing::AssertionResult result = sized && differing <= fewDiffering && between >= manyAtEdges &&
                                                loneAcross >= manyAtEdges && loneDown >= manyAtEdges
                                        ? testing::AssertionSuccess()
                                        : testing::AssertionFailure();
  return result << "the emblem shows " << shown.Width() << " x " << shown.Height() << " at (" << shown.left << ", "
                << shown.top << "), drawn for " << dpi_ << " DPI it is " << drawn_.Width() << " x " << drawn_.Height()
                << "; " << differing << " of its pixels differ from the artwork's (at most " << fewDiffering
                << "); " << between << " are between white and its colours, " << loneAcross << " differ from both neighbours across and "
                << loneDown << " from both neighbours down (at least " << manyAtEdges << " each)";
}
