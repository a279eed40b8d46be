// The window system's numeric code for the last failure of the calling thread, as the
// context steps report it. What the numbers mean is the backend's (its ErrorCodes.h, with
// platform/ContextErrorCodes.h where the window system has no numbers of its own).
#pragma once

#include <cstdint>

uint32_t GetLastPlatformError();
void SetLastPlatformError(uint32_t code);
