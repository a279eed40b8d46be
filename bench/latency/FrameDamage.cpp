#include "bench/latency/FrameDamage.h"

#include <stdexcept>

#include <poll.h>

FrameDamage::FrameDamage(Display* display, Window window) : display_(display), window_(window) {
  int errorBase = 0;
  if (!XDamageQueryExtension(display_, &eventBase_, &errorBase))
    throw std::runtime_error("the X server has no Damage extension");
  // Raw rectangles: a report for every drawing, with nothing to acknowledge between them.
  damage_ = XDamageCreate(display_, window_, XDamageReportRawRectangles);
  XSync(display_, False);
}

FrameDamage::~FrameDamage() {
  XDamageDestroy(display_, damage_);  // fails quietly when the window has gone with its program
  XSync(display_, False);
}

bool FrameDamage::NextReport(Clock::time_point until) {
  for (;;) {
    while (XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type != eventBase_ + XDamageNotify) continue;
      const auto& notice = reinterpret_cast<const XDamageNotifyEvent&>(event);
      // One drawing may come as several rectangles; the last says no more follow.
      if (notice.drawable == window_ && !notice.more) return true;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return false;
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left));
  }
}

std::vector<FrameDamage::Clock::time_point> FrameDamage::WaitForReports(int count, Clock::duration limit) {
  const Clock::time_point until = Clock::now() + limit;
  std::vector<Clock::time_point> arrivals;
  for (int i = 0; i < count; ++i) {
    if (!NextReport(until)) return {};
    arrivals.push_back(Clock::now());
  }
  return arrivals;
}

int FrameDamage::CountUntilQuiet(Clock::duration quiet, Clock::duration limit) {
  const Clock::time_point end = Clock::now() + limit;
  int count = 0;
  while (NextReport(std::min(Clock::now() + quiet, end))) ++count;
  return count;
}
