// The page the web program's first frame and key presses are measured against: the same
// picture drawn by hand-written WebGL (bench/web/MinimalPage.html) from the program's own
// data, served on 127.0.0.1 from a folder of its own.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/web/SiteServer.h"

// The program's page around its drawing area: its style sheet and its panel's markup
// (#desk, with the caption, the menu bar, the frame and the canvas#client), as shown.
struct PanelMarkup {
  std::string style;
  std::string desk;
};

class MinimalLogoPage {
public:
  // `viewport` is the program's, in CSS pixels (x, y, width, height): its window's outer
  // size, which also gives the projection's volume. `panel` goes around the canvas, as plain
  // markup, so that both pages pay the same layout and compositing.
  MinimalLogoPage(const std::array<int, 4>& viewport, const PanelMarkup& panel);
  ~MinimalLogoPage();
  MinimalLogoPage(const MinimalLogoPage&) = delete;
  MinimalLogoPage& operator=(const MinimalLogoPage&) = delete;

  std::string Url() const { return server_->Address() + "MinimalPage.html"; }

private:
  std::filesystem::path folder_;
  std::unique_ptr<SiteServer> server_;
};
