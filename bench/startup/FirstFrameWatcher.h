// Sees, from outside, when a program has presented its first OpenGL frame. Its drawing
// window is the one viewable window of the drawing size; the frame has arrived once that
// window shows at least 1% of pixels that are neither white (the background a window
// may be erased to first) nor black (a window with no contents yet). The programs need
// no help from inside for this.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

class FirstFrameWatcher {
public:
  // `display` should show nothing else of that size. Reads go through shared memory
  // when the server offers it, so that looking costs the server little.
  FirstFrameWatcher(Display* display, int width, int height);
  ~FirstFrameWatcher();
  FirstFrameWatcher(const FirstFrameWatcher&) = delete;
  FirstFrameWatcher& operator=(const FirstFrameWatcher&) = delete;

  // Looks once; true when the frame is there.
  bool FrameShown();
  // True while a viewable window of the drawing size is on the display, for instance
  // one of a program that has just been ended and that the server has not yet removed.
  bool DrawingWindowShown() const;

private:
  Display* display_;
  int width_;
  int height_;
  bool sharedMemory_;
  Window window_ = 0;
  XImage* image_ = nullptr;
  XShmSegmentInfo segment_{};

  bool Watch(Window window);
  bool AttachSharedImage(const XWindowAttributes& attributes);
  bool Read();
  bool ShowsContent() const;
  void Forget();
};
