#include "platform/PlatformError.h"

namespace {
uint32_t lastError = 0;  // the page runs the program on one thread
}

uint32_t GetLastPlatformError() { return lastError; }
void SetLastPlatformError(uint32_t code) { lastError = code; }
