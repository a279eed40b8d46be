// Where model units land in the client area. Pixel coordinates run right and down from
// the client area's top-left corner, pixel edges at whole numbers.
#pragma once

struct ModelPlacement {
  double originX, originY;   // the model origin
  double unitX, unitY;       // pixels per model unit

  double Column(double x) const { return originX + x * unitX; }
  double Row(double y) const { return originY - y * unitY; }
  double ModelX(double column) const { return (column - originX) / unitX; }
  double ModelY(double row) const { return (originY - row) / unitY; }
};

// After a resize: the viewport has the window's outer size and sits on the client
// area's lower-left corner; the shorter side spans 200 units.
ModelPlacement PlacementAfterResize(int outerWidth, int outerHeight, int clientHeight);

// Before any resize: the viewport is the client area as the context first saw it and
// the model-view matrix holds the volume -100 to 100 on both axes.
ModelPlacement PlacementBeforeResize(int clientWidth, int clientHeight);
