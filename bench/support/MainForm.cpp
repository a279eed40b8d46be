/*
 * Runs the start-up and passes on its problem text, then tests the form and its context
 * separately.
 */
#include "bench/support/MainForm.h"

#include "app/Logo.h"
#include "app/StartUp.h"

std::string CreateMainFormWithContext(TApplication& application) {
  std::string problem;
  if (!StartProgram(application, nullptr, problem)) return problem;
  if (!Form1 || !Form1->GLReady) return "the main window has no OpenGL context";
  return "";
}
