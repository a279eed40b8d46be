// Start-up: floating point set up, the main window created, events handled until the end.
#include <cstdio>
#include <string>

#include "app/Logo.h"
#include "platform/Application.h"
#include "platform/Display.h"
#include "platform/ExecutablePath.h"
#include "platform/FloatingPoint.h"

int main(int, char** argv) {
  TApplication application(ExecutablePath(argv[0]));
  MaskFloatingPointExceptions();

  std::string problem;
  if (!OpenPlatformDisplay(problem)) {
    std::fprintf(stderr, "veirosa: %s.\n", problem.c_str());
    return 1;
  }

  application.Initialize();
  application.CreateForm(Form1);
  application.Run();
  return 0;
}
