/*
 * Holds the last code per thread, so one thread's failure never overwrites another's.
 */
#include "platform/PlatformError.h"

namespace {
thread_local uint32_t lastError = 0;
}

uint32_t GetLastPlatformError() { return lastError; }
void SetLastPlatformError(uint32_t code) { lastError = code; }
