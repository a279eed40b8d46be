// What the application object asks of the window system backend. Private to platform/.
// Each backend's ApplicationLoop.cpp has them; where a hook has nothing to do on some
// backend, its comment says who needs it.
#pragma once

#include <string>

class TApplication;

// Names the program's windows after the executable, where the system groups windows by name:
// X11, whose desktops match a window's class to the desktop entry. Windows groups them by the
// executable itself, and a page has one window: nothing to do there.
void NameApplicationWindows(const std::string& executablePath);
// Called once, when the first form has been constructed and before its create event: X11
// makes the application's icon the default of its windows here, once the display is open.
// A Windows window takes the icon itself, at its own DPI; a page has the site's: nothing to
// do there.
void PrepareMainForm();
// Handles events until the application is terminated or no window is left. False, at
// once, when the main form has no window to handle them for: the system refused it.
bool RunEventLoop(const TApplication& application);
// Lets a waiting event loop see that the application was terminated: Windows, whose loop
// waits in GetMessage for a quit message. FLTK's loop and the page's look at Terminated()
// after every event they handle: nothing to do there.
void WakeEventLoop();
// Ends a pressed button, a drag or a mouse capture, before an error box takes over.
void CancelPointerModes();
