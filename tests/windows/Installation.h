// Where an architecture's installer puts the program in a Wine prefix, and the checks that
// an installation there is whole, or wholly gone.
#pragma once

#include <string>

#include "tests/support/WinePrefix.h"
#include "tests/support/WindowsBuilds.h"

struct Installation {
  std::string displayName;   // in Apps & features, and the shortcuts' name
  std::string folder;        // C:\Program Files\Veirosa
  std::string registryView;  // "/reg:64" or "/reg:32": where the installer's own view writes

  std::string Program() const;
  std::string Uninstaller() const;
  std::string UninstallKey() const;
  std::string StartMenuShortcut() const;
  std::string DesktopShortcut() const;
};

// The 64-bit program is "Veirosa"; the 32-bit one, which may live beside it, is named apart.
Installation InstallationOf(const WindowsBuild& build);

// The installation of `build` at `version` is whole: its files (the build's program, the
// project's licence, the readme, an uninstaller of that version), its Start-menu shortcut,
// a desktop shortcut exactly when `desktopShortcut`, and its uninstall entry in its own
// registry view only. Each fault is a test failure.
void ExpectWholeInstallation(const WinePrefix& prefix, const WindowsBuild& build, const std::string& version,
                             bool desktopShortcut = false);
// Nothing of `build`'s installation is left: folder, shortcuts, uninstall entry in either view.
void ExpectNoInstallation(const WinePrefix& prefix, const WindowsBuild& build);

// What a text file of the Windows packages holds: UTF-8 with a byte order mark, in CRLF lines.
std::string AsWindowsText(const std::string& text);

// The version resource's ProductVersion string of a Windows program, or "" without one.
std::string ProductVersionOf(const std::string& program);
