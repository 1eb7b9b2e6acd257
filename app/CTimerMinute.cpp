#include "CTimerMinute.h"

#include <cstdlib>

namespace {
const unsigned long kMinute = 60000;

unsigned long Read()
{
  const char *text = std::getenv("HV_TIMER_MINUTE_MS");
  if (text == nullptr || *text == '\0') return kMinute;
  char *end = nullptr;
  const unsigned long ms = std::strtoul(text, &end, 10);
  return *end == '\0' && ms >= 1 && ms <= kMinute ? ms : kMinute;
}
}  // namespace

unsigned long CTimerMinute::Milliseconds()
{
  static const unsigned long ms = Read();
  return ms;
}
