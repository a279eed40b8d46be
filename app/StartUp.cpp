/*
 * Runs the start-up steps in order and stops before touching the application when the display
 * cannot be opened.
 */
#include "app/StartUp.h"

#include "app/Logo.h"
#include "platform/Display.h"
#include "platform/FloatingPoint.h"

bool StartProgram(TApplication& application, const char* display, std::string& problem) {
  MaskFloatingPointExceptions();
  if (!OpenPlatformDisplay(problem, display)) return false;
  application.Initialize();
  application.CreateForm(Form1);
  return true;
}
