/*
 * Walks the X window tree with XQueryTree: downwards by recursion to a viewable window of an exact
 * size, upwards in a loop to the child of the root. A failed tree query gives 0.
 */
#include "bench/support/DrawingWindow.h"

Window FindDrawingWindow(Display* display, Window parent, int width, int height) {
  Window root = 0, ancestor = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parent, &root, &ancestor, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    // An unviewable child is skipped with its whole subtree, since nothing below it can be
    // viewable either.
    if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
      continue;
    if (attributes.width == width && attributes.height == height)
      found = children[i];
    else
      found = FindDrawingWindow(display, children[i], width, height);
  }
  if (children) XFree(children);
  return found;
}

Window TopLevelOf(Display* display, Window window) {
  for (;;) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
    if (children) XFree(children);
    if (parent == root || parent == 0) return window;
    window = parent;
  }
}
