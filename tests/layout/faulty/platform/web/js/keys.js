// A page script that knows the program's keys.
#include "controls/KeyPress.h"
