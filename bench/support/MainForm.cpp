#include "bench/support/MainForm.h"

#include "app/Logo.h"
#include "platform/Display.h"
#include "platform/FloatingPoint.h"

std::string CreateMainFormWithContext(TApplication& application) {
  MaskFloatingPointExceptions();
  std::string problem;
  if (!OpenPlatformDisplay(problem)) return problem;
  application.Initialize();
  application.CreateForm(Form1);
  if (!Form1 || !Form1->GLReady) return "the main window has no OpenGL context";
  return "";
}
