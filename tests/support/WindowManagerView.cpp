/*
 * Reads a window's name, owner, type, size hints, Motif functions and icons from its X properties
 * and returns them as plain values. Names go through Xlib's text conversion in Decode, while
 * properties made of 32-bit items share LongItems. What Xlib allocates is released before a reader
 * returns, so callers own nothing of Xlib's. No state is kept between calls.
 */
#include "tests/support/WindowManagerView.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace {

std::string AtomName(Display* display, Atom atom) {
  // None is not a valid atom, and asking the server for its name would raise an X error.
  if (atom == None) return {};
  char* name = XGetAtomName(display, atom);
  std::string result = name ? name : "";
  if (name) XFree(name);
  return result;
}

// Takes over property.value and frees it. The text stays unset when conversion fails, leaves
// characters unconverted or yields several strings.
DecodedName Decode(Display* display, XTextProperty& property) {
  DecodedName name;
  name.type = AtomName(display, property.encoding);
  char** list = nullptr;
  int count = 0;
  // An empty property holds no string at all.
  if (Xutf8TextPropertyToTextList(display, &property, &list, &count) == Success && count <= 1)
    name.text = count == 1 ? list[0] : "";
  if (list) XFreeStringList(list);
  if (property.value) XFree(property.value);
  return name;
}

// The 32-bit items of a property of the given type, as Xlib hands them: in longs.
std::vector<long> LongItems(Display* display, Window window, const char* property, Atom type, long most = 64) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  std::vector<long> items;
  const Atom atom = XInternAtom(display, property, False);
  if (XGetWindowProperty(display, window, atom, 0, most, False, type, &actualType, &format, &count, &remaining,
                         &data) == Success &&
      data && format == 32) {
    // Xlib stores format 32 items as longs even where a long has 64 bits, so stepping by 32-bit
    // integers would misread them.
    const long* values = reinterpret_cast<const long*>(data);
    items.assign(values, values + count);
  }
  if (data) XFree(data);
  return items;
}

}  // namespace

DecodedName ReadWmName(Display* display, Window window) {
  XTextProperty property{};
  if (!XGetWMName(display, window, &property)) return {};
  return Decode(display, property);
}

DecodedName ReadWmIconName(Display* display, Window window) {
  XTextProperty property{};
  if (!XGetWMIconName(display, window, &property)) return {};
  return Decode(display, property);
}

std::optional<Window> ReadTransientFor(Display* display, Window window) {
  Window owner = None;
  if (!XGetTransientForHint(display, window, &owner)) return std::nullopt;
  return owner;
}

std::vector<std::string> ReadWindowTypes(Display* display, Window window) {
  std::vector<std::string> names;
  for (long atom : LongItems(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM))
    names.push_back(AtomName(display, static_cast<Atom>(atom)));
  return names;
}

std::optional<long> ReadNormalHintsFlags(Display* display, Window window) {
  XSizeHints* hints = XAllocSizeHints();
  long supplied = 0;
  std::optional<long> flags;
  // Flags of 0 are still a value: the window has the hints but sets none of their fields.
  if (hints && XGetWMNormalHints(display, window, hints, &supplied)) flags = hints->flags;
  if (hints) XFree(hints);
  return flags;
}

MotifFunctions ReadMotifFunctions(Display* display, Window window) {
  // Motif's MwmUtil.h: the functions flag of the first item, then the function bits.
  constexpr long kFunctionsGiven = 1L << 0;
  enum : long { kAll = 1L << 0, kResize = 1L << 1, kMove = 1L << 2, kMinimize = 1L << 3, kMaximize = 1L << 4,
                kClose = 1L << 5 };
  const std::vector<long> hints =
      LongItems(display, window, "_MOTIF_WM_HINTS", XInternAtom(display, "_MOTIF_WM_HINTS", False));
  MotifFunctions offered;
  // The defaults offer every function, which is the answer when the hints are absent, too short or
  // do not mark the functions field as given.
  if (hints.size() < 2 || !(hints[0] & kFunctionsGiven)) return offered;
  const long listed = hints[1];
  offered.allBit = (listed & kAll) != 0;
  // The "all" bit reverses the list's meaning: 3 (all, resize) offers everything but resize, while
  // 36 (move, close) offers just those two.
  auto offers = [&](long function) { return offered.allBit ? !(listed & function) : (listed & function) != 0; };
  offered.move = offers(kMove);
  offered.resize = offers(kResize);
  offered.minimize = offers(kMinimize);
  offered.maximize = offers(kMaximize);
  offered.close = offers(kClose);
  return offered;
}

std::vector<IconSize> ReadIconSizes(Display* display, Window window) {
  // Each picture: its width, its height, then one ARGB item per pixel.
  const std::vector<long> items = LongItems(display, window, "_NET_WM_ICON", XA_CARDINAL, 1L << 22);
  std::vector<IconSize> sizes;
  // Hops from header to header: a 16x16 picture at 0 puts the next at 2 + 256 = 258. A picture
  // whose pixels were cut off still counts, since only its two size items are needed.
  for (size_t at = 0; at + 2 <= items.size();) {
    const IconSize size{static_cast<int>(items[at]), static_cast<int>(items[at + 1])};
    // A size that is not positive gives no usable step to the next header, so the walk ends with
    // what it has.
    if (size.width <= 0 || size.height <= 0) break;
    sizes.push_back(size);
    at += 2 + static_cast<size_t>(size.width) * static_cast<size_t>(size.height);
  }
  return sizes;
}
