/* Text utilities of the vCalendar viewer: the details text of a decoded
** item, its times in local time, the local offset from UTC, and the
** clean-up of decoded texts. */
#ifndef MISCUTIL_H
#define MISCUTIL_H

#include "vcaldef.h"

/* The local time's offset from UTC in minutes now, date included (east
** positive). */
int CalcSystemTimeToUTCOffsetInMinutes();

/* Removes the leading white space of text in place. */
void stripLeadingWhiteSpace(char *text);

/* The title and details texts of a decoded item (malloc'ed, the caller
** frees them). The caller sets both to null first; details stays null when
** there is nothing to show, and a null record yields nothing. */
void GetDetailsFromParam(const vcal_param *param, char **title, char **details);

/* Builds the hex digit table once. */
void initHexLUT();
/* The byte of two upper-case hex digits; otherwise out is '!' and false. */
bool EvaluateHexDblChar(const char *pair, char &out);

class UMisc {
public:
  /* Minutes from 1 January 1991 00:00 UTC in local time: mode 1 the date,
  ** 2 the time, 3 both ("%X , %x"); a new 256-byte block, or null for a
  ** mode without either or when none can be had. */
  static char *FormatDateTimeTogether(unsigned long time, int mode);
  /* Decodes "=XX" escapes and drops soft line breaks in place; with
  ** dropLineFeeds a decoded LF is left out. */
  static void StripQuotedPrintable(char *text, int dropLineFeeds);
};

#endif
