// The program's icon, carried in the executable: every window shows it from the first
// time it appears, and window managers and task bars pick it up from there.
#pragma once

class Fl_RGB_Image;

// The icon as 32 x 32 RGBA pixels with smooth edges, transparent around the emblem.
const Fl_RGB_Image& ApplicationIcon();

// Makes the icon the default of every window created from now on.
void UseApplicationIcon();
