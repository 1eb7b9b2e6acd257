/* vCalendar writer: a parse tree as vCalendar 1.0 text through a put-byte
** function, one call a byte, every line followed by CR LF. */
#ifndef VCALPOUT_H
#define VCALPOUT_H

#include "vcaldef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The product id written by vCal_ParseTreeToStreamPut. */
#define VCAL_PRODUCT_ID "Harvelin Calendar"

/* Writes every calendar: BEGIN:VCALENDAR, "PRODID:-//" prodid (when given),
** its own lines, "VERSION:" version (when given), its correct events and
** to-dos with their lines, END:VCALENDAR. Progress (when given) is called
** with (null, 3, 4, 70..98) before each event and to-do.
** 95771 null handle, 95781 null stream, 95783 null put function, 95765 no
** event or to-do marked correct, 95753 no calendar, or the put code. */
ERRCODE vCal_ParseTreeToStreamPutEx(VCAL_PARSETREE_HANDLE handle, void *stream,
                                    VCAL_FUNC_PUT put, const char *version,
                                    const char *prodid, PROGRESSPROCPTR progress);

/* The same with the PRODID "-//Harvelin Calendar" and a required version
** (95790 when null or empty); writes calendars without correct items too. */
ERRCODE vCal_ParseTreeToStreamPut(VCAL_PARSETREE_HANDLE handle, void *stream,
                                  VCAL_FUNC_PUT put, const char *version,
                                  PROGRESSPROCPTR progress);

/* Writes the text without the CR and LF characters it ends in (the line end
** of a line read from a stream), then CR LF. 95778 for a null text. */
ERRCODE vCal_PutALineToStream(void *stream, VCAL_FUNC_PUT put, const char *line);

#ifdef __cplusplus
}
#endif

#endif
