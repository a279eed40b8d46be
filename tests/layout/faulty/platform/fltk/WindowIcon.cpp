// A backend that draws the program's icon itself.
#include "resources/IconArtwork.h"
