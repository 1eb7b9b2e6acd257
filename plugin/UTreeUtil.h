/* The walk over the first calendar of a parse tree, and the viewer's own
** vCalendar writer: only the items whose correct flag is set, with the
** product identifier "-//VR&X". */
#ifndef UTREEUTIL_H
#define UTREEUTIL_H

#include "vcaldef.h"

class UTreeUtil {
public:
  static vEventPTree *GetFirstEvent(rootPTree *tree);
  static vEventPTree *GetNextEvent(vEventPTree *event);
  static vTodoPTree *GetFirstTodo(rootPTree *tree);
  static vTodoPTree *GetNextTodo(vTodoPTree *todo);

  /* Each calendar: BEGIN:VCALENDAR, PRODID:-//VR&X, its own lines,
  ** VERSION:version, its correct events and to-dos, END:VCALENDAR, each line
  ** ended by one CR LF. 95771 no tree, 95781 no stream, 95783 no put, 95790
  ** no or empty version, 95753 no calendar, or the first failing line's
  ** code. progress is never called. */
  static ERRCODE vCal_ParseTreeToStreamPut(rootPTree *tree, void *stream, VCAL_FUNC_PUT put, const char *version,
                                           PROGRESSPROCPTR progress);

  /* StripQuotedPrintable (dropping LFs) on the description, summary and
  ** location present. */
  static void StripQuotedPrintableParam(vcal_param *param);
};

#endif
