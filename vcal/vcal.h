/* The vCalendar 1.0 library: tree, reader, checks, recurrence, decoding,
** writer. */
#ifndef VCAL_H
#define VCAL_H

#include "vcaldef.h"
#include "vcalgen.h"
#include "vcalmsg.h"
#include "vcalcheck.h"
#include "vcalrcur.h"
#include "vcalptin.h"
#include "vcaldecode.h"
#include "vcalpout.h"

#endif
