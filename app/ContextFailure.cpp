#include "app/ContextFailure.h"

#include "platform/PlatformError.h"

std::string ContextFailureText(const std::string& step, uint32_t code) { return step + std::to_string(code); }

void FailContextStep(const std::string& step) {
  // Read the code first: nothing may run between the failing call and this.
  const uint32_t code = GetLastPlatformError();
  throw std::runtime_error(ContextFailureText(step, code));
}
