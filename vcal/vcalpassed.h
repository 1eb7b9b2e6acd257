/* What the import passes over of an event or to-do: the values of its
** lines that the agenda has no field for, counted for the import's message. */
#ifndef VCALPASSED_H
#define VCALPASSED_H

#include "vcaldef.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct VCAL_PASSED_OVER {
    U32 Categories;    /* CATEGORIES words an event's class does not stand for; all of a to-do's */
    U32 OtherAlarms;   /* MALARM and PALARM lines: mail and program alarms */
    U32 LateAlarms;    /* an event's AALARM and DALARM at or after its start, which a reminder cannot be */
    U32 FreeTime;      /* a TRANSP other than 0 (OPAQUE): time shown as free */
    U32 Statuses;      /* a STATUS other than the entry holds (TENTATIVE, COMPLETED) or takes as usual */
    U32 Urls;          /* URL lines */
    U32 Files;         /* ATTACH lines in Base64: a file's bytes, not text */
    U32 FileBytes;     /* the bytes those lines hold */
    U32 LateTaskAlarms; /* a to-do's AALARM and DALARM at or after its start of work (DTSTART) */
} VCAL_PASSED_OVER;

/* Counts into *pCount what the import passes over of the entry whose lines
** are props, decoded into *pParam, of kind VCAL_TYPE_EVENT or VCAL_TYPE_TODO. */
void vCal_CountPassedOver(const vCalPropertyNode *props, const vcal_param *pParam, U16 kind,
                          VCAL_PASSED_OVER *pCount);

#ifdef __cplusplus
}
#endif

#endif
