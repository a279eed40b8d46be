/*
 * Defines the two shared angle sets, both starting at zero.
 */
#include "controls/ViewAngles.h"

TViewAngles ViewAngles = {0, 0, 0};
TViewAngles InitialViewAngles = {0, 0, 0};
