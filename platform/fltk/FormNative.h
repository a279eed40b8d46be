// What a form is on X11: an FLTK window holding the menu bar, and the client surface
// below it that OpenGL draws on.
#pragma once

#include <memory>

#include <FL/Fl_Window.H>

#include "platform/Form.h"
#include "platform/fltk/ClientSurface.h"

class TForm::Native {
public:
  explicit Native(TForm& form);
  ~Native();
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  Fl_Window& Window() { return *window_; }
  const Fl_Window& Window() const { return *window_; }
  ClientSurface& Surface() { return surface_; }

  // The bar `height` device pixels high, its titles and the items of its menus in `textSize`.
  void BuildMenuBar(const TMainMenu& menu, int height, Fl_Fontsize textSize);
  int MenuHeight() const { return menuHeight_; }
  void PlaceSurface();

private:
  ClientSurface surface_;
  std::unique_ptr<Fl_Window> window_;
  int menuHeight_ = 0;
};
