// What a form is on X11: an FLTK window holding the menu bar, and the client surface
// below it that OpenGL draws on (platform/fltk/FormWindow.cpp); the desktop's scale it is
// drawn at; what window managers read of our windows; the program's opaque contexts as
// what they are on X11.
#pragma once

#include <memory>
#include <string>

#include <FL/Fl_Window.H>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include "platform/Form.h"
#include "platform/RenderingContext.h"
#include "platform/fltk/ClientSurface.h"

class TForm::Native {
public:
  Native(TForm& form, int width, int height);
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

// The program's opaque device and rendering contexts as what they are on X11.
inline ClientSurface* SurfaceOf(TDeviceContext dc) { return reinterpret_cast<ClientSurface*>(dc); }
inline TDeviceContext DeviceContextOf(ClientSurface* surface) { return reinterpret_cast<TDeviceContext>(surface); }
inline GLXContext GlxContextOf(TRenderContext rc) { return reinterpret_cast<GLXContext>(rc); }
inline TRenderContext RenderContextOf(GLXContext context) { return reinterpret_cast<TRenderContext>(context); }

// The scale the desktop asks X11 programs to draw at, as GTK, Qt and FLTK 1.4 read it:
// Xft.dpi from the display's resource database (the root window's RESOURCE_MANAGER)
// divided by 96; 1 where it is not set, not a number, or below 96, so that a window is
// never smaller than designed. Read each time it is asked.
double DesktopScale(Display* display);

// The scale this run of the program draws at: its display's (FLTK's, which it shares), read
// the first time it is asked once the display is open, and kept. The main window, its menus,
// the boxes and the window icon all take it from here; a change of Xft.dpi while the program
// runs takes effect at its next start.
double ProgramScale();
// A length in the desktop's logical pixels, in device pixels at that scale (rounded as
// TForm::Scaled rounds): for what shows without a form, such as the boxes and the icon.
int ProgramScaled(int logical);

// What window managers learn of our windows beyond FLTK's hints: who placed the main
// window, and which boxes are dialogs of which window. Each call rewrites what FLTK wrote
// when it showed the window, so it comes right after show().
//
// The program chose the window's position (PPosition). FLTK claims USPosition, the user's
// choice, for every window placed with position(), and window managers then keep it
// there even against their own placement rules.
void MarkPositionChosenByProgram(Fl_Window& window);

// A box of `owner` (None when it belongs to no window): transient for it, typed as a
// dialog, and offered only moving and closing, without minimise, maximise or resize.
void MarkAsDialog(Fl_Window& box, Window owner);

// A window's name as every window manager reads it. FLTK writes WM_NAME and WM_ICON_NAME
// as the label's UTF-8 bytes typed STRING, which means Latin-1: window managers that read
// only those (twm and its kin) show "Ã§" for "ç". _NET_WM_NAME and _NET_WM_ICON_NAME, in
// UTF-8, are right as FLTK writes them.
//
// Writes WM_NAME and WM_ICON_NAME as ICCCM clients decode them: STRING when the text is
// Latin-1, COMPOUND_TEXT when not, UTF8_STRING when even that cannot hold it. The names
// are UTF-8 in any locale.
void SetIcccmNames(Display* display, Window window, const std::string& name, const std::string& iconName);

// The same for a shown top-level FLTK window, from its label and icon label as FLTK takes
// them. FLTK writes its own on show() and on every label change of a shown window: call
// this after those.
void RenameShownWindow(Fl_Window& window);

// Input that arrives while a menu is closing. FLTK 1.3 hides a finished menu at once but
// keeps its grab until it has handled every event already waiting; a close request among
// them is dropped and typed keys go to the closed menu. Holds such events back and queues
// them again once the grab is gone, so a key typed or a close asked for right after Esc
// closes a menu is not lost.
void KeepEventsPastClosingMenus();
