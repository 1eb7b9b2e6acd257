/* VRX_AgendaDrop: what an agenda's drop site does with dropped text, without
** the toolkit: the vCalendar buffer and marker tests, the choice between an
** import and the error alert for plain text, and the import of vCalendar
** text into one agenda.
**
** The import reads the text with the vCalendar reader and hands the tree to
** the calendar (VRX_Database::vCalAgendaForXItemIdAddExt) for the agenda's
** item, then refreshes each created instance and task in the item cache and
** tells the views. Server failures are raised as the database raises them
** (1003); a text that does not read shows "There are no valid entries to
** import" (22750) and creates nothing.
*/
#ifndef VRX_AGENDADROP_H
#define VRX_AGENDADROP_H

#include <stddef.h>

#include "ovitypes.h"

class VRX_Database;

class VRX_AgendaDrop {
public:
  /* What a drop of data does at a site. */
  enum EAction { eImportCalendar = 1, eImportCard = 2, eUnusableText = 3, eDragRecord = 4, eNothing = 0 };

  /* The line (changed to upper case in place) holds BEGIN (begin set) or
  ** END, then a ":", then VCALENDAR. */
  static int CheckForVCalMarker(char *line, int begin);
  /* The buffer holds vCalendar text: an opening line among its first 26
  ** lines and, unless beginOnly, a closing line after it. Never reads past
  ** length; a last line without its line end is not tested. */
  static int CheckForPossibleVCalInBuffer(const char *text, int length, int beginOnly);

  /* The action for data of that type at a site that imports what the flags
  ** say: "VCAL", or STRING that passes the vCalendar test at a site importing
  ** "VCAL", is imported; likewise for cards; other STRING is unusable; any
  ** other type is the internal record. Length 0 does nothing. */
  static EAction ActionFor(bool typeVCal, bool typeVCard, bool typeString, const char *data, size_t length,
                           bool importsVCal, bool importsVCard);
  /* The error text of unusable plain text at a site importing those. */
  static const char *UnusableTextMessage(bool importsVCal, bool importsVCard);

  /* Creates the entries of the vCalendar text in the agenda of item. The
  ** number of instances and tasks created; 0 (after the alert) when the text
  ** does not read. */
  static int ImportText(VRX_Database &db, const OVIAPI_xItemId &item, const char *data, size_t length);
};

#endif
