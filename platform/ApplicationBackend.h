// What the application object asks of the window system backend. Private to platform/.
#pragma once

#include <string>

class TApplication;

// Names the program's windows after the executable, where the system groups windows by name.
void NameApplicationWindows(const std::string& executablePath);
// Called once, when the first form has been constructed and before its create event.
void PrepareMainForm();
// Handles events until the application is terminated or no window is left. False, at
// once, when the main form has no window to handle them for: the system refused it.
bool RunEventLoop(const TApplication& application);
// Lets a waiting event loop see that the application was terminated.
void WakeEventLoop();
// Ends a pressed button, a drag or a mouse capture, before an error box takes over.
void CancelPointerModes();
