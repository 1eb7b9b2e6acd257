/* A decoded record (vcal_param) of the vCalendar tests that frees its texts. */
#ifndef VCALRECORD_H
#define VCALRECORD_H

#include <stdlib.h>
#include <string.h>

#include <string>

#include "vcalgen.h"

struct Rec {
    vcal_param p;
    Rec(U16 type = VCAL_TYPE_EVENT)
    {
        memset(&p, 0, sizeof p);
        p.vCalType = type;
    }
    ~Rec() { vCal_FreePropertyParam(&p); }
    static char *dup(const std::string &s) { return strdup(s.c_str()); }
};

#endif
