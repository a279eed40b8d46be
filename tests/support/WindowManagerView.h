// A top-level window's properties read as window managers read them, through Xlib's ICCCM
// calls. Works on any connection: the test's own or the one the program uses in-process.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <X11/Xlib.h>

// WM_NAME or WM_ICON_NAME: XGetWMName or XGetWMIconName, then Xutf8TextPropertyToTextList.
struct DecodedName {
  std::string type;  // "STRING", "COMPOUND_TEXT", "UTF8_STRING"; empty when the window has none
  std::optional<std::string> text;  // UTF-8; nothing when Xlib could not decode it
};

DecodedName ReadWmName(Display* display, Window window);
DecodedName ReadWmIconName(Display* display, Window window);

// WM_TRANSIENT_FOR; nothing when the window has none.
std::optional<Window> ReadTransientFor(Display* display, Window window);

// _NET_WM_WINDOW_TYPE as atom names, e.g. "_NET_WM_WINDOW_TYPE_DIALOG".
std::vector<std::string> ReadWindowTypes(Display* display, Window window);

// The flags of WM_NORMAL_HINTS (USPosition, PPosition, ...); nothing when the window has none.
std::optional<long> ReadNormalHintsFlags(Display* display, Window window);

// The window functions _MOTIF_WM_HINTS offers, read as Motif reads them: without the hints
// or their functions field, all; with the field's "all" bit, all but the ones listed;
// otherwise the ones listed.
struct MotifFunctions {
  bool move = true, resize = true, minimize = true, maximize = true, close = true;
  bool allBit = false;  // some window managers ignore the list when it is set
};

MotifFunctions ReadMotifFunctions(Display* display, Window window);

// The sizes of the pictures in _NET_WM_ICON, in the order the window lists them.
struct IconSize {
  int width = 0, height = 0;
  bool operator==(const IconSize& other) const { return width == other.width && height == other.height; }
};

std::vector<IconSize> ReadIconSizes(Display* display, Window window);
