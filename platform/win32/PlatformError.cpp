/*
 * Passes the calling thread's Win32 last-error code through in both directions.
 */
#include "platform/PlatformError.h"

#include <windows.h>

uint32_t GetLastPlatformError() { return GetLastError(); }
void SetLastPlatformError(uint32_t code) { SetLastError(code); }
