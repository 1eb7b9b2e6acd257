/* Pieces shared by every agenda test: the alert hook that counts. */
#ifndef HV_TESTS_AGENDA_SUPPORT_H
#define HV_TESTS_AGENDA_SUPPORT_H

#include <gtest/gtest.h>

#include "data/dbtest.h"

/* Counts the alerts and keeps their texts. */
typedef CountingHooks AgendaAlerts;

#endif
