#ifndef CTIMERMINUTE_H
#define CTIMERMINUTE_H

/* The minute of the periodic timers that count in minutes (the reminder
** check, the new-entries check, the automatic refresh): 60000 ms, or fewer
** when HV_TIMER_MINUTE_MS gives 1 to 60000 at start (tests make the timers
** fire sooner with it; nothing else changes). */
namespace CTimerMinute {
unsigned long Milliseconds();
}

#endif
