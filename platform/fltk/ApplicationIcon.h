// The program's icon, carried in the executable: every window shows it from the first
// time it appears, and window managers and task bars pick it up from there.
#pragma once

// Makes the icon the default of every window created from now on: drawn from the vector
// artwork with smooth edges at 32, 16 and 48 of the desktop's logical pixels (at 100 %, the
// desktop's own 32 x 32 icon first), each as many device pixels as the program's scale.
void UseApplicationIcon();
