// A fresh 64-bit Wine prefix in a temporary folder, removed with the object. Programs run
// without a display, silently, each bounded in time; the prefix's server is waited for,
// so that files and registry are settled when a call returns.
#pragma once

#include <string>

#include "tests/windows/WindowsBuilds.h"

class WinePrefix {
 public:
  WinePrefix();  // throws with wineboot's output when the prefix cannot be made
  ~WinePrefix();
  WinePrefix(const WinePrefix&) = delete;
  WinePrefix& operator=(const WinePrefix&) = delete;

  // Runs a Windows program (a path in the prefix, like C:\..., or one of Linux) with its
  // arguments, then waits for every process of the prefix to end.
  CommandResult Run(const std::string& program, const std::string& arguments) const;
  // Whether this prefix runs 32-bit programs: Wine needs its 32-bit half and the kernel
  // 32-bit support for that.
  bool Runs32BitPrograms() const;

  // A Windows path (C:\...) as a Linux path into the prefix.
  std::string LinuxPath(const std::string& windowsPath) const;
  // The prefix's registry files, as text (after Run, so the server has written them).
  std::string RegistryText() const;
  // Paths under drive_c whose name contains `word`, whatever its case.
  std::vector<std::string> FilesNamed(const std::string& word) const;

 private:
  std::string Environment() const;
  void WaitForServer() const;

  std::string folder_;
};
