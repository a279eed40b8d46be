// Start-up: floating point set up, the main window created, events handled until the end.
#include <cstdio>
#include <string>

#include "app/ExecutablePath.h"
#include "app/Logo.h"
#include "platform/Application.h"
#include "platform/FloatingPoint.h"
#include "platform/XDisplay.h"

int main(int, char** argv) {
  TApplication application(ExecutablePath(argv[0]));
  MaskFloatingPointExceptions();

  std::string problem;
  if (!OpenPlatformDisplay(problem)) {
    std::fprintf(stderr, "veirosa: %s; the program needs an X11 display.\n", problem.c_str());
    return 1;
  }

  application.Initialize();
  application.CreateForm(Form1);
  application.Run();
  return 0;
}
