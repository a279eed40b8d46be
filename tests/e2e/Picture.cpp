/*
 * Compares and reshapes captured pictures, so that tests can tell whether two views show the same
 * logo. Comparisons leave out pixels that lie under a covered rectangle of either picture, and
 * judge the rest channel by channel with a fixed tolerance. The functions that cut or rescale a
 * picture carry its covered rectangles along, so their results can go straight into a comparison.
 * Two further checks turn such pixel counts into GoogleTest results with the numbers in the
 * message.
 */
#include <gtest/gtest.h>

#include "tests/e2e/Picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>

namespace {

// The same frame drawn twice matches to the bit; pictures that differ at all differ by far more.
constexpr int kChannelTolerance = 24;

bool Covered(const Picture& picture, int x, int y) {
  return std::any_of(picture.covered.begin(), picture.covered.end(),
                     [&](const PixelRect& r) { return r.Contains(x, y); });
}

// Looser than exact white: 250, 252, 255 still counts as white, while one channel at 249 does not.
bool White(const unsigned char* pixel) { return pixel[0] >= 250 && pixel[1] >= 250 && pixel[2] >= 250; }

// Each channel is judged by itself, not the sum: 100, 100, 100 is like 124, 76, 100, but not like
// 125, 100, 100.
bool Alike(const unsigned char* p, const unsigned char* q) {
  for (int c = 0; c < 3; ++c)
    if (std::abs(p[c] - q[c]) > kChannelTolerance) return false;
  return true;
}

// Whether `b` has a pixel like a's at (x, y) within one pixel of it.
bool HasAlikeNeighbour(const Picture& a, const Picture& b, int x, int y) {
  // Positions outside b are skipped, so a pixel in a corner has four candidates instead of nine.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx >= 0 && ny >= 0 && nx < b.image.width && ny < b.image.height && Alike(a.image.At(x, y), b.image.At(nx, ny)))
        return true;
    }
  return false;
}

}  // namespace

long ClearlyDifferingPixelsBeyondOneEdgePixel(const Picture& a, const Picture& b) {
  // Neighbours mean nothing between pictures of different sizes; the plain count then gives the
  // larger area, so a wrong size does not pass as a match.
  if (a.image.width != b.image.width || a.image.height != b.image.height) return ClearlyDifferingPixels(a, b);
  long differing = 0;
  // Both directions are needed. If b has a single dark dot where a is plain white, a's white pixel
  // finds white beside the dot in b; only the search from b to a finds no partner and counts the
  // dot. An edge that has merely moved by one pixel finds partners both ways and counts nothing.
  for (int y = 0; y < a.image.height; ++y)
    for (int x = 0; x < a.image.width; ++x)
      if (!Covered(a, x, y) && !Covered(b, x, y) && (!HasAlikeNeighbour(a, b, x, y) || !HasAlikeNeighbour(b, a, x, y)))
        ++differing;
  return differing;
}

long ClearlyDifferingPixels(const Picture& a, const Picture& b) {
  if (a.image.width != b.image.width || a.image.height != b.image.height)
    return static_cast<long>(std::max(a.image.width * a.image.height, b.image.width * b.image.height));
  long differing = 0;
  for (int y = 0; y < a.image.height; ++y) {
    for (int x = 0; x < a.image.width; ++x) {
      if (Covered(a, x, y) || Covered(b, x, y)) continue;
      const unsigned char* p = a.image.At(x, y);
      const unsigned char* q = b.image.At(x, y);
      for (int c = 0; c < 3; ++c) {
        if (std::abs(p[c] - q[c]) > kChannelTolerance) {
          ++differing;
          // A pixel counts once, however many of its channels differ.
          break;
        }
      }
    }
  }
  return differing;
}

long NonWhitePixels(const Picture& picture, const PixelRect& within) {
  const RgbImage& image = picture.image;
  long count = 0;
  // The rectangle is clipped to the picture: x -10 with width 30 reads columns 0 to 19, and one
  // wholly outside gives 0.
  for (int y = std::max(within.y, 0); y < std::min(within.y + within.height, image.height); ++y)
    for (int x = std::max(within.x, 0); x < std::min(within.x + within.width, image.width); ++x)
      if (!Covered(picture, x, y) && !White(image.At(x, y))) ++count;
  return count;
}

long NonWhitePixels(const RgbImage& image) {
  return NonWhitePixels(Picture{image, {}}, {0, 0, image.width, image.height});
}

Picture LowerLeft(const Picture& picture, int width, int height) {
  Picture part;
  const RgbImage& image = picture.image;
  // A part larger than the picture cannot be cut out; the caller gets a picture without pixels.
  if (width > image.width || height > image.height) return part;
  part.image.width = width;
  part.image.height = height;
  // Rows run from the top, so the lower part starts at the height difference: 100 rows of 480 are
  // rows 380 to 479. Each row is copied as one stretch of three bytes per pixel.
  for (int y = image.height - height; y < image.height; ++y)
    part.image.rgb.insert(part.image.rgb.end(), image.At(0, y), image.At(0, y) + 3 * width);
  for (PixelRect rect : picture.covered) {
    // The rectangles move up by the rows cut off: with 380 gone, y 400 becomes 20. One that ends
    // above the part gets negative rows only and covers none of its pixels.
    rect.y -= image.height - height;
    part.covered.push_back(rect);
  }
  return part;
}

Picture Resampled(const Picture& picture, double x, double y, double width, double height, int toWidth, int toHeight) {
  Picture resampled;
  resampled.image.width = toWidth;
  resampled.image.height = toHeight;
  for (int ty = 0; ty < toHeight; ++ty)
    for (int tx = 0; tx < toWidth; ++tx) {
      // Takes the one source pixel under the centre of each target pixel, without blending, so no
      // new colours arise. Halving a width of 600 reads columns 1, 3, up to 599. The area has to
      // lie within the picture, as the coordinates are not clamped here.
      const unsigned char* p = picture.image.At(static_cast<int>(x + (tx + 0.5) * width / toWidth),
                                                static_cast<int>(y + (ty + 0.5) * height / toHeight));
      resampled.image.rgb.insert(resampled.image.rgb.end(), p, p + 3);
    }
  // What was covered stays covered: every pixel that shows any part of it.
  const double across = toWidth / width, down = toHeight / height;
  for (const PixelRect& r : picture.covered) {
    // Rounding outwards keeps partly covered pixels covered: at half size, x 5 with width 3 runs
    // from 2.5 to 4, giving left 2 and width 2.
    const int left = static_cast<int>(std::floor((r.x - x) * across));
    const int top = static_cast<int>(std::floor((r.y - y) * down));
    const int right = static_cast<int>(std::ceil((r.x + r.width - x) * across));
    const int bottom = static_cast<int>(std::ceil((r.y + r.height - y) * down));
    resampled.covered.push_back({left, top, right - left, bottom - top});
  }
  return resampled;
}

// Width and height are scaled independently, so a target of other proportions distorts the
// picture.
Picture ReducedTo(const Picture& picture, int width, int height) {
  return Resampled(picture, 0, 0, picture.image.width, picture.image.height, width, height);
}

testing::AssertionResult SameUpToEdges(const Picture& picture, const Picture& reference) {
  constexpr long kSameUpToEdges = 60;
  const long beyond = ClearlyDifferingPixelsBeyondOneEdgePixel(picture, reference);
  if (beyond <= kSameUpToEdges) return testing::AssertionSuccess();
  // Giving both counts shows whether edges merely moved or the pictures really differ.
  return testing::AssertionFailure() << beyond << " pixels differ beyond one edge pixel ("
                                     << ClearlyDifferingPixels(picture, reference) << " in all)";
}

// Drawn at the device's pixels rather than enlarged: the logo is one grey on white with hard
// edges, so many of the picture's ratio x ratio blocks along its edges hold both (each would
// be one colour in an enlargement without smoothing), and hardly a pixel has a colour between
// them (which an enlargement with smoothing gives along every edge).
testing::AssertionResult DrawnAtTheDevicesPixels(const RgbImage& image, int ratio) {
  constexpr unsigned char kWhite[3] = {255, 255, 255};
  std::map<std::array<unsigned char, 3>, long> colours;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const unsigned char* p = image.At(x, y);
      if (!Alike(p, kWhite)) ++colours[{p[0], p[1], p[2]}];
    }
  // Has to come before the search for the most frequent colour, which would have no element to
  // read in an empty map.
  if (colours.empty()) return testing::AssertionFailure() << "no logo";
  // The logo's grey is taken from the picture itself, as the most frequent exact colour that is
  // not close to white.
  const auto grey = std::max_element(colours.begin(), colours.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; })->first;
  long between = 0, mixedBlocks = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const unsigned char* p = image.At(x, y);
      if (!Alike(p, kWhite) && !Alike(p, grey.data())) ++between;
    }
  // Blocks are counted from the top left corner, and incomplete ones at the right and bottom are
  // left out. The ratio has to be at least 2: at 1 each block is a single pixel, none is mixed,
  // and the check fails.
  for (int by = 0; by + ratio <= image.height; by += ratio)
    for (int bx = 0; bx + ratio <= image.width; bx += ratio) {
      bool mixed = false;
      // One pixel unlike the block's first is enough, so both loops stop there.
      for (int y = by; y < by + ratio && !mixed; ++y)
        for (int x = bx; x < bx + ratio && !mixed; ++x) mixed = !Alike(image.At(x, y), image.At(bx, by));
      mixedBlocks += mixed;
    }
  constexpr long kFewBetween = 60, kManyMixed = 500;
  if (between <= kFewBetween && mixedBlocks >= kManyMixed) return testing::AssertionSuccess();
  return testing::AssertionFailure() << between << " pixels between white and the logo's grey, " << mixedBlocks << " of the "
                                     << ratio << " x " << ratio << " blocks hold two colours";
}
