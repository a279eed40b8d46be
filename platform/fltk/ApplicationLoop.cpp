// The application object's side on FLTK: the process's executable, title and floating
// point, the windows' class and icon, and the event loop.
#include <algorithm>
#include <cfenv>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>
#include <FL/fl_utf8.h>

#include "platform/Application.h"
#include "platform/ApplicationBackend.h"
#include "platform/ApplicationTitle.h"
#include "platform/ExecutablePath.h"
#include "platform/FloatingPoint.h"
#include "platform/fltk/FormNative.h"

namespace {

// In the desktop's logical pixels: the size of the desktop's own icon first, for whatever
// reads only the first picture.
constexpr int kIconSizes[] = {32, 16, 48};

}  // namespace

std::string ExecutablePath(const char* fallback) {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return path.string();
  return fallback ? fallback : "";
}

std::string ApplicationTitleFromPath(const std::string& path) {
  const auto slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  name.resize(std::min(name.find('.'), name.size()));

  // File names are UTF-8: lower whole characters, and keep bytes that are no UTF-8 as they are.
  std::string title;
  const char* end = name.data() + name.size();
  for (const char* p = name.data(); p < end;) {
    int length = 0;
    const unsigned code = fl_utf8decode(p, end, &length);
    length = std::max(length, 1);
    const bool character = length > 1 || static_cast<unsigned char>(*p) < 0x80;
    if (p == name.data() || !character) {
      title.append(p, static_cast<size_t>(length));
    } else {
      char lower[4];
      title.append(lower, static_cast<size_t>(fl_utf8encode(static_cast<unsigned>(fl_tolower(code)), lower)));
    }
    p += length;
  }
  return title;
}

void MaskFloatingPointExceptions() {
  // x87 and SSE both start masked on this platform; this keeps them so against
  // anything that unmasked them before us.
  fedisableexcept(FE_ALL_EXCEPT);
}

bool FloatingPointExceptionsMasked() { return fegetexcept() == 0; }

void NameApplicationWindows(const std::string& executablePath) {
  // Desktops match windows to their desktop entry by the window class: name it after the
  // executable rather than the toolkit.
  const std::string name = std::filesystem::path(executablePath).filename().string();
  if (!name.empty()) Fl_Window::default_xclass(name.c_str());
}

// The application's icon becomes the default of every window created from now on, each
// size as many device pixels as the program's scale. Not earlier: decoding the icon's
// colours needs the display.
void PrepareMainForm() {
  if (!Application || !Application->Icon()) return;
  std::vector<TIconPicture> pictures;
  std::vector<std::unique_ptr<Fl_RGB_Image>> images;
  std::vector<const Fl_RGB_Image*> icons;
  for (const int size : kIconSizes) pictures.push_back(Application->Icon()(ProgramScaled(size)));
  for (const TIconPicture& picture : pictures) {  // the images point into the pictures
    if (picture.size <= 0 || picture.rgba.size() != static_cast<size_t>(picture.size) * picture.size * 4) continue;
    images.push_back(std::make_unique<Fl_RGB_Image>(picture.rgba.data(), picture.size, picture.size, 4));
    icons.push_back(images.back().get());
  }
  if (!icons.empty()) Fl_Window::default_icons(icons.data(), static_cast<int>(icons.size()));  // FLTK keeps copies
}

bool RunEventLoop(const TApplication& application) {
  // Terminate() is only ever called from a handler, so the loop sees it right after.
  while (!application.Terminated() && Fl::first_window()) Fl::wait();
  return true;  // an FLTK window exists once shown: the X server reports a refusal later, as an error
}

// The loop looks at Terminated() after every event it handles.
void WakeEventLoop() {}

void CancelPointerModes() { Fl::pushed(nullptr); }
