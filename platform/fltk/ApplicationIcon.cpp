#include "platform/fltk/ApplicationIcon.h"

#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>

#include "resources/IconArtwork.h"

namespace {

constexpr int kIconSize = 32;

}  // namespace

// Drawn once from the vector artwork, as the theme icons are at build time, so that the
// window shows the same picture as the desktop's 32 x 32 icon.
const Fl_RGB_Image& ApplicationIcon() {
  static const Artwork artwork = RenderedIcon(EmblemIconDrawing(), kIconSize);
  static const Fl_RGB_Image icon(reinterpret_cast<const unsigned char*>(artwork.pixels.data()), artwork.width,
                                 artwork.height, 4);
  return icon;
}

void UseApplicationIcon() {
  Fl_Window::default_icon(&ApplicationIcon());
}
