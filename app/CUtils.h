/* CUtils: label and title texts, labels shortened with "...", where the
** window manager put a shell, depth-1 pixmaps from XPM data, line-end
** conversion and the keyboard order of a form. Static, stateless; every compound string made here is freed
** before returning.
*/
#ifndef CUTILS_H
#define CUTILS_H

#include <X11/Intrinsic.h>

#include "VRX_String.h"
#include "morvane/defs.h"

class CUtils {
public:
  static void SetLabelString(Widget w, const VRX_String &text);   // nothing for a null widget
  static void SetLabelString(Widget w, unsigned long number);     // printed with "%ld"
  /* Sets the text only when it differs (bytes) from the current label. */
  static void SetLabelStringIfRequired(Widget w, const VRX_String &text);
  static void SetTabLabelString(Widget w, const VRX_String &text);
  static void GetLabelString(Widget w, VRX_String &out);
  /* 1 when the label equals text and text is not empty. */
  static int HasLabelString(Widget w, const VRX_String &text);
  static void SetWindowTitle(Widget shell, const VRX_String &title);
  static void SetDialogTitle(Widget w, const VRX_String &title);   // nothing for a null widget
  /* The text with line feeds as spaces, cut and ended with "..." (string
  ** 4555) when it is not narrower than width pixels in w's font list. */
  static void PutDotsAndSet(Widget w, VRX_String text, unsigned short width);
  /* The shell's position as the window manager placed it (its frame's
  ** corner for the gravities that the frame decides). */
  static void GetWmPos(Widget shell, short *x, short *y);
  /* Depth-1 pixmap and mask; on failure the warning "Could not create
  ** pixmap." and both the unspecified pixmap. Answers the XPM status. */
  static int Depth1PixmapFromData(Display *display, char **xpm, Pixmap *pixmap, Pixmap *mask);
  /* The pixmap freed when w is destroyed. A window's parts go before its
  ** shell, whose widgets Xt frees only when the event's dispatch ends:
  ** they may still draw the pixmap until then. Nothing for none. */
  static void FreePixmapWithWidget(Widget w, Pixmap pixmap);
  /* The pixmap w no longer shows freed now, no longer with w. */
  static void FreePixmapNow(Widget w, Pixmap pixmap);
  /* CR LF, LF CR or lone CR line ends to LF, after the first CR's kind. */
  static void StrConvertToMotif(VRX_String &text);
  /* Every LF to CR LF. */
  static void StrConvertMotifToWin(VRX_String &text);
  /* Tab through the forms under w in the order they are shown: in a form
  ** that holds fields or lists (tab groups), a button beside them is made
  ** a tab group of its own. Motif visits a group's own buttons before the
  ** groups inside it, and sorts sibling groups by their places. */
  static void TabInShownOrder(Widget w);

  static const U16 kDotsStringId = 4555;
};

#endif
