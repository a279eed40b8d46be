// The end-to-end tests of this binary run the Linux program.
#include "tests/e2e/ProgramKinds.h"

std::vector<ProgramKind> ProgramsUnderTest() { return {LinuxProgram()}; }
