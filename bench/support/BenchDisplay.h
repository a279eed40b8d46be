// The X display a benchmark draws on. scripts/bench starts one server for every
// benchmark and comparison of a run and hands it over in $DISPLAY; without it (CTest,
// a benchmark started by hand) the process starts a private Xvfb of its own.
#pragma once

#include <memory>
#include <string>

class XvfbServer;

class BenchDisplay {
public:
  // The screen size matters only for a private server: it must hold the largest window.
  BenchDisplay(int screenWidth, int screenHeight);
  ~BenchDisplay();
  BenchDisplay(const BenchDisplay&) = delete;
  BenchDisplay& operator=(const BenchDisplay&) = delete;

  // The display name; $DISPLAY is set to it as well.
  const std::string& Name() const { return name_; }
  bool Private() const { return server_ != nullptr; }

private:
  std::unique_ptr<XvfbServer> server_;
  std::string name_;
};
