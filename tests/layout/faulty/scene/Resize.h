// A scene header that reaches up into the window (a breach the check must name).
#include "app/Logo.h"
