// A fresh 64-bit Wine prefix in a temporary folder, removed with the object. Programs run
// without a display, silently, each bounded in time; the prefix's server is waited for,
// so that files and registry are settled when a call returns. Wine keeps to the prefix's
// folder: nothing lands in the user's home. Where VEIROSA_WINE_PREFIX_TEMPLATE names a booted
// prefix, the new one is a copy of it instead of a new boot.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/WindowsBuilds.h"

// Wine's messages a Windows build's tests keep by default: only the errors that say why a
// process did not start or could make no window (its address space, its desktop process,
// its modules). A program that runs well makes Wine print none of them.
inline const std::string kWineStartErrors = "-all,err+virtual,err+process,err+module,err+win";

// Wine's 64-bit loader, which hands a 32-bit program to the 32-bit one; throws, naming the
// package, when it is missing.
std::string Wine64();

class WinePrefix {
 public:
  // Throws with wineboot's output when the prefix cannot be made. wineboot runs without a
  // display, or on `display` when one is given (it is quicker with one).
  explicit WinePrefix(const std::string& display = "");
  ~WinePrefix();
  WinePrefix(const WinePrefix&) = delete;
  WinePrefix& operator=(const WinePrefix&) = delete;

  // A new prefix as this one is now, its files linked as from VEIROSA_WINE_PREFIX_TEMPLATE and
  // its registry copied: a fresh prefix in a moment, where wineboot takes 20 s. This
  // prefix's server must not run.
  std::unique_ptr<WinePrefix> Copy() const;
  // Sets the desktop's DPI as Windows' display settings keep it (LogPixels, a REG_DWORD under
  // HKCU\Control Panel\Desktop): 96 at 100 % scale, 192 at 200 %. Programs started after it
  // run at that scale. Ends the prefix's server first, and starts no Wine.
  void SetLogPixels(int dpi) const;

  // Runs a Windows program (a path in the prefix, like C:\..., or one of Linux) with its
  // arguments, then waits for every process of the prefix to end.
  CommandResult Run(const std::string& program, const std::string& arguments) const;

  // Runs a Windows program beside those running in the prefix, on their display, and
  // returns when it has ended (without waiting for the others).
  CommandResult RunBeside(const std::string& program, const std::string& arguments, const std::string& display) const;

  // Starts the prefix's desktop process on `display` and waits until a window can be made
  // there, trying `probe` (tests/windows/probe/DesktopReadyProbe.cpp) in a new process each
  // time with Wine's `variables` (NAME=VALUE, after this prefix's), for a minute at most
  // (longer on an emulated processor). Where the desktop process could not start or was not
  // ready by then, it prints the probe's Wine errors: a program started next meets the same,
  // and says so.
  void WaitForDesktop(const std::string& display, const std::string& probe,
                      const std::vector<std::string>& variables) const;

  // The variables Wine runs with in this prefix (NAME=VALUE), DISPLAY and WINEDEBUG aside:
  // the same for installers and programs.
  std::vector<std::string> Variables() const;
  // Ends the prefix's server and every Windows process in it, and waits until it has gone.
  // A server keeps the display it first saw: the next program on another display needs this.
  void EndServer() const;

  // A Windows path (C:\...) as a Linux path into the prefix.
  std::string LinuxPath(const std::string& windowsPath) const;
  // The prefix's registry files, as text (after Run, so the server has written them).
  std::string RegistryText() const;
  // Paths under drive_c whose name contains `word`, whatever its case.
  std::vector<std::string> FilesNamed(const std::string& word) const;

 private:
  struct LinkedFrom {
    std::string folder;
  };
  explicit WinePrefix(const LinkedFrom& booted);
  static std::string NewFolder();
  void LinkFiles(const std::string& booted);
  std::string Environment(const std::string& display = "") const;
  void WaitForServer() const;

  std::string folder_;
};
