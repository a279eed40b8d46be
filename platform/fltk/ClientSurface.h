// The client area below the menu bar as a window of its own, created with the
// framebuffer configuration chosen for OpenGL. It exists, hidden, from the moment a
// configuration is applied, and joins the form's window when the form is shown.
#pragma once

#include <GL/glx.h>
#include <X11/Xlib.h>

class ClientSurface {
public:
  ClientSurface() = default;
  ~ClientSurface();
  ClientSurface(const ClientSurface&) = delete;
  ClientSurface& operator=(const ClientSurface&) = delete;

  bool HasConfig() const { return window_ != 0; }
  GLXFBConfig Config() const { return config_; }
  Window XWindow() const { return window_; }

  // Creates the window with the configuration's visual at the current geometry; 0 on
  // success, else the X error code (or 255 when the configuration has no visual).
  unsigned char Create(GLXFBConfig config);

  // The window it belongs into once that is shown; the surface joins it and shows itself.
  void SetHost(Window host);
  void SetGeometry(int x, int y, int width, int height);
  // Fills the whole surface with white, as the window's background.
  void Erase();
  void Destroy();

private:
  GLXFBConfig config_ = nullptr;
  Window window_ = 0;
  Colormap colormap_ = 0;
  Window host_ = 0;
  bool attached_ = false;
  int x_ = 0, y_ = 0, width_ = 1, height_ = 1;

  void Attach();
};
