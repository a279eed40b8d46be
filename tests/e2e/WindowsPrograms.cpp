// The end-to-end tests of this binary run both Windows builds under Wine.
#include "tests/e2e/ProgramKinds.h"

std::vector<ProgramKind> ProgramsUnderTest() { return {Win32Program(), Win64Program()}; }
