// The application object's side on Win32: the process's executable, title and floating
// point, and the message loop.
#include <float.h>

#include <algorithm>

#include <windows.h>

#include "platform/Application.h"
#include "platform/ApplicationBackend.h"
#include "platform/ApplicationTitle.h"
#include "platform/Display.h"
#include "platform/ExecutablePath.h"
#include "platform/FloatingPoint.h"
#include "platform/win32/FormNative.h"
#include "platform/win32/TextConversion.h"

// Windows has no display connection to open: every process talks to its desktop.
bool OpenPlatformDisplay(std::string&, const char*) { return true; }

std::string ExecutablePath(const char* fallback) {
  // Long paths do not fit MAX_PATH; the system says so by filling the whole buffer.
  constexpr size_t kLongestPath = 32768;
  for (std::wstring path(MAX_PATH, L'\0');; path.resize(std::min(path.size() * 2, kLongestPath))) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) break;
    if (length < path.size()) {
      path.resize(length);
      return Utf8FromUtf16(path);
    }
    if (path.size() == kLongestPath) break;
  }
  return fallback ? fallback : "";
}

namespace {

std::string LowerCase(const std::string& character) {
  std::wstring wide = Utf16FromUtf8(character);
  CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
  return Utf8FromUtf16(wide);
}

}  // namespace

std::string ApplicationTitleFromPath(const std::string& path) {
  const auto separator = path.find_last_of("\\/");
  std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
  name.resize(std::min(name.find('.'), name.size()));

  // Lower whole characters, and keep bytes that are no UTF-8 as they are.
  std::string title;
  for (size_t at = 0; at < name.size();) {
    const size_t length = Utf8CharacterLength(name.data() + at, name.size() - at);
    if (length == 0) {
      title += name[at++];
      continue;
    }
    const std::string character = name.substr(at, length);
    title += at == 0 ? character : LowerCase(character);
    at += length;
  }
  return title;
}

void MaskFloatingPointExceptions() {
#if defined(_M_IX86) || defined(__i386__)
  // Every exception masked, 64-bit precision, rounding to nearest, affine infinity, for
  // the x87 unit and (where the run time has it) SSE.
  _control87(_MCW_EM | _PC_64 | _RC_NEAR | _IC_AFFINE, _MCW_EM | _MCW_PC | _MCW_RC | _MCW_IC);
  // The whole word is loaded too, so that it is 133F hex whatever the run time keeps of
  // the bits it does not set. Real processors read the reserved bit 6 back as set
  // (137F); emulators may keep it as loaded.
#if defined(__GNUC__)
  const unsigned short word = 0x133F;
  __asm__ volatile("fldcw %0" : : "m"(word));
#endif
#else
  // Precision and infinity control are x87 matters the 64-bit run time does not let us set.
  _control87(_MCW_EM, _MCW_EM);
#endif
}

bool FloatingPointExceptionsMasked() { return (_control87(0, 0) & _MCW_EM) == _MCW_EM; }


// Windows groups a program's windows by its executable, whatever their class is called; a
// class named after the executable could even hide a system class of the same name.
void NameApplicationWindows(const std::string&) {}

// The form registers its window class itself, before its window exists.
void PrepareMainForm() {}

bool RunEventLoop(const TApplication& application) {
  const TForm* main = application.MainForm();
  if (!main || !main->Platform().Window()) return false;  // the system refused the window

  MSG message;
  while (!application.Terminated() && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Terminate() posted a quit message that the loop may have left: a box shown while the
  // forms are destroyed would take it and close at once.
  PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  return true;
}

void WakeEventLoop() { PostQuitMessage(0); }

void CancelPointerModes() { ReleaseCapture(); }
