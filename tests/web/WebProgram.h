// The web program in headless Chromium, loaded from the built site (scripts/build-web),
// its first frame drawn; every test ends with a console that showed no error.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/Picture.h"
#include "tests/e2e/TestScreens.h"
#include "tests/web/WebPage.h"

// The folder scripts/build-web writes, and its files.
std::string SiteFolder();
inline const std::string kSitePage = "index.html";
inline const std::string kSingleFilePage = "veirosa-single.html";
// The site served on 127.0.0.1, shared by the tests of a binary (started on first use).
std::string SiteAddress();

// Whether `url` lies in the site: served from `served` (an address as SiteAddress()), in
// SiteFolder() on disk, or data within the page (data:, blob:).
bool InTheSite(const std::string& url, const std::string& served);

// Whether a picture shows the logo on white (far more than edge pixels differ from white,
// and much of it is white).
bool ShowsTheLogo(const Picture& picture);

class WebProgram : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // Opens Url() and, where the logo is drawn, waits for its first frame (atRest).
  void OpenTheProgram();
  // The drawing area once it shows the logo and has stopped changing (the page may still be
  // laying itself out, or loading, when the first frame shows); empty when it did not.
  Picture SettledLogo();

  // Chromium's flags, where the site is served and the page's address; the site served over
  // HTTP unless a test says.
  virtual std::vector<std::string> ChromiumFlags() const { return {}; }
  virtual std::string ServedAt() const { return SiteAddress(); }
  virtual std::string Url() const { return ServedAt() + kSitePage; }
  // Whether SetUp waits for the logo's first frame.
  virtual bool DrawsTheLogo() const { return true; }
  // Device pixels per CSS pixel of the screen the page is opened on.
  virtual double DevicePixelRatio() const { return 1; }
  // Sets up the screen the page is opened on: by default kViewportWidth x kViewportHeight
  // at DevicePixelRatio().
  virtual void ChooseScreen();

  // The drawing area as it shows now (every key sent so far has been handled and drawn), a
  // pixel per device pixel.
  Picture ClientArea();
  // Opens a menu of the bar with Alt and its mnemonic, then chooses an item by its own.
  void ChooseFromMenu(const std::string& mnemonic, const std::string& item);
  // Whether a menu's item list shows.
  bool MenuIsOpen();
  // The open box: its title, its text's lines and whether it has the error icon; an empty
  // title when no box is open.
  struct Box {
    std::string title;
    std::vector<std::string> lines;
    bool errorIcon = false;
    bool okFocused = false;
  };
  Box WaitForBox();
  bool WaitUntilNoBox();

  std::unique_ptr<WebPage> page;
  Picture atRest;  // the first frame
};
