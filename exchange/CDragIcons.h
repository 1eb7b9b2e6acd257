/* CDragIcons: the pictures of a drag (the source cursor by dragged kind,
** the no-drop icon over places that refuse the drop) as Motif drag icons
** of width and height 32 and depth 1. */
#ifndef CDRAGICONS_H
#define CDRAGICONS_H

#include <X11/Intrinsic.h>

class CDragIcons {
public:
  enum EPicture { eNone = 0, eTask, eEntry, eMeeting, eDayEvent, eDailyNote, eHoliday, eNoDrop };

  static bool HasPicture(EPicture picture);
  /* A drag icon named name on w; without a picture its pixmap and mask
  ** stay unspecified. */
  static Widget Create(Widget w, const char *name, EPicture picture);
  /* Destroys the icon and frees its pixmaps. */
  static void Destroy(Widget icon);
};

#endif
