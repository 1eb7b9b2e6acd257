/* The sign of a comparison's result: -1, 0 or 1. */
#ifndef HV_TESTS_RECORDS_COMPARE_SIGN_H
#define HV_TESTS_RECORDS_COMPARE_SIGN_H

#include "ovitypes.h"

inline int sign(S32 v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

#endif
