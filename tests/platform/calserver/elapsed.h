/* Milliseconds of the steady clock since a point of it. */
#ifndef HV_TESTS_CALSERVER_ELAPSED_H
#define HV_TESTS_CALSERVER_ELAPSED_H

#include <chrono>

namespace cstest {

typedef std::chrono::steady_clock Clock;

inline long long Ms(Clock::time_point since)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
}

}  // namespace cstest

#endif
