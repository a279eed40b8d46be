/*
 * Polls the X server for a window of the drawing size, copies its pixels into one XImage and
 * counts the coloured ones. FrameShown drives this: with no window held it finds one and sets it
 * up through Watch, then Read fills the image and ShowsContent judges it. A failed read goes to
 * Forget, which drops window and image so that the next call searches again. sharedMemory_ decides
 * how image_ is filled and released.
 */
#include "bench/startup/FirstFrameWatcher.h"

#include <cstdint>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <X11/Xutil.h>

#include "bench/support/DrawingWindow.h"

namespace {

// Windows come and go while the programs start; a request about one that has just
// gone fails, and the next look tries again.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

FirstFrameWatcher::FirstFrameWatcher(Display* display, int width, int height)
    : display_(display), width_(width), height_(height), sharedMemory_(XShmQueryExtension(display)) {
  // Xlib's default handler ends the process on a protocol error; this setting holds for the whole
  // process.
  XSetErrorHandler(IgnoreError);
}

FirstFrameWatcher::~FirstFrameWatcher() { Forget(); }

bool FirstFrameWatcher::FrameShown() {
  if (!window_) {
    const Window found = FindDrawingWindow(display_, DefaultRootWindow(display_), width_, height_);
    if (!found || !Watch(found)) return false;
  }
  if (!Read()) {
    Forget();  // gone or unmapped again: find it anew
    return false;
  }
  return ShowsContent();
}

bool FirstFrameWatcher::DrawingWindowShown() const {
  return FindDrawingWindow(display_, DefaultRootWindow(display_), width_, height_) != 0;
}

bool FirstFrameWatcher::Watch(Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window, &attributes)) return false;
  window_ = window;
  // One failure turns shared memory off for the rest of this watcher's life, and Read falls back
  // to XGetImage.
  if (sharedMemory_ && !AttachSharedImage(attributes)) sharedMemory_ = false;
  return true;
}

bool FirstFrameWatcher::AttachSharedImage(const XWindowAttributes& attributes) {
  image_ = XShmCreateImage(display_, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap,
                           nullptr, &segment_, static_cast<unsigned>(width_), static_cast<unsigned>(height_));
  if (!image_) return false;
  // A 600 x 480 image at 32 bits a pixel has rows of 2400 bytes, so it takes 1,152,000 bytes.
  segment_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * image_->height,
                          IPC_CREAT | 0600);
  void* memory = segment_.shmid < 0 ? reinterpret_cast<void*>(-1) : shmat(segment_.shmid, nullptr, 0);
  if (memory == reinterpret_cast<void*>(-1)) {
    XDestroyImage(image_);
    image_ = nullptr;
    return false;
  }
  segment_.shmaddr = image_->data = static_cast<char*>(memory);
  segment_.readOnly = False;
  XShmAttach(display_, &segment_);
  // The server must have attached before the segment is marked for removal below.
  XSync(display_, False);
  shmctl(segment_.shmid, IPC_RMID, nullptr);  // goes once both sides have let go
  return true;
}

bool FirstFrameWatcher::Read() {
  if (sharedMemory_) return XShmGetImage(display_, window_, image_, 0, 0, AllPlanes);
  // XGetImage allocates a new image at each look, so the last one goes first.
  if (image_) XDestroyImage(image_);
  image_ = XGetImage(display_, window_, 0, 0, static_cast<unsigned>(width_), static_cast<unsigned>(height_),
                     AllPlanes, ZPixmap);
  return image_ != nullptr;
}

bool FirstFrameWatcher::ShowsContent() const {
  // Masking drops bits that carry no colour: 0xFF000000 counts as black on a 24-bit screen.
  const unsigned long colour = image_->red_mask | image_->green_mask | image_->blue_mask;
  // For 600 x 480 this is 2880 pixels; the scan stops as soon as it has them.
  const long needed = static_cast<long>(width_) * height_ / 100;
  long seen = 0;
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image_->data + static_cast<long>(y) * image_->bytes_per_line);
    for (int x = 0; x < width_; ++x) {
      // 32 bits a pixel is what a 24-bit screen gives; anything else takes the slow road.
      const unsigned long pixel = (image_->bits_per_pixel == 32 ? row[x] : XGetPixel(image_, x, y)) & colour;
      if (pixel != 0 && pixel != colour && ++seen >= needed) return true;
    }
  }
  return false;
}

void FirstFrameWatcher::Forget() {
  if (image_ && sharedMemory_) {
    XShmDetach(display_, &segment_);
    XSync(display_, False);
    shmdt(segment_.shmaddr);
    image_->data = nullptr;
  }
  if (image_) XDestroyImage(image_);
  image_ = nullptr;
  window_ = 0;
}
