#include "app/StartUp.h"

#include "app/Logo.h"
#include "platform/Display.h"
#include "platform/FloatingPoint.h"
#ifndef __EMSCRIPTEN__
#include "resources/IconArtwork.h"
#endif

#ifndef __EMSCRIPTEN__
namespace {

// The program's icon: the emblem's vector artwork, drawn with smooth edges at the size asked.
TIconPicture LogoIcon(int size) {
  const Artwork artwork = RenderedIcon(EmblemIconDrawing(), size);
  TIconPicture picture;
  picture.size = artwork.width;
  picture.rgba.reserve(artwork.pixels.size() * 4);
  for (const Rgba& pixel : artwork.pixels)
    picture.rgba.insert(picture.rgba.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
  return picture;
}

}  // namespace
#endif

bool StartProgram(TApplication& application, const char* display, std::string& problem) {
  MaskFloatingPointExceptions();
  if (!OpenPlatformDisplay(problem, display)) return false;
  application.Initialize();
#ifndef __EMSCRIPTEN__
  // A page shows no window icon (its icons are the site's files), and its size is limited.
  application.SetIcon(LogoIcon);
#endif
  application.CreateForm(Form1);
  return true;
}
