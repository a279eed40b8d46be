#include "platform/fltk/ApplicationIcon.h"

#include <iterator>
#include <memory>
#include <vector>

#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>

#include "platform/fltk/XDisplay.h"
#include "resources/IconArtwork.h"

namespace {

// The size of the desktop's own icon first, for whatever reads only the first picture.
constexpr int kIconSizes[] = {32, 16, 48};

}  // namespace

void UseApplicationIcon() {
  std::vector<Artwork> artworks;
  artworks.reserve(std::size(kIconSizes));  // the images point into them
  std::vector<std::unique_ptr<Fl_RGB_Image>> images;
  std::vector<const Fl_RGB_Image*> icons;
  for (const int size : kIconSizes) {
    const Artwork& artwork = artworks.emplace_back(RenderedIcon(EmblemIconDrawing(), ProgramScaled(size)));
    images.push_back(std::make_unique<Fl_RGB_Image>(reinterpret_cast<const unsigned char*>(artwork.pixels.data()),
                                                    artwork.width, artwork.height, 4));
    icons.push_back(images.back().get());
  }
  Fl_Window::default_icons(icons.data(), static_cast<int>(icons.size()));  // FLTK keeps copies
}
