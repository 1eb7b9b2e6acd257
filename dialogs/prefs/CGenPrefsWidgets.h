/* The small widget helpers of the general preferences and scheduling
** dialogs: labelled toggles, push buttons, titled frames and placement by
** position. Every text is set from the string given, so the dialogs show
** without a resource file. */
#ifndef CGENPREFSWIDGETS_H
#define CGENPREFSWIDGETS_H

#include <X11/Intrinsic.h>

#include "VRX_String.h"

namespace GenPrefsParts {

Widget Label(Widget parent, const char *name, const char *text);
/* A toggle; radio gives the one-of-many indicator. */
Widget Toggle(Widget parent, const char *name, const char *text, bool radio, XtCallbackProc changed,
              XtPointer client);
Widget Push(Widget parent, const char *name, const char *text, int width, XtCallbackProc activate, XtPointer client);
/* A radio box (one toggle on at a time). */
Widget RadioBox(Widget parent, const char *name, unsigned char orientation);
/* A frame with its title label and a form inside, both managed. */
Widget TitledFrame(Widget parent, const char *frameName, const char *titleName, const char *title,
                   const char *formName, Widget &frame);
/* Attaches w by positions (hundredths) of its form; -1 leaves a side free. */
void Place(Widget w, int top, int bottom, int left, int right);
/* A read-only text without cursor or border, on the background of bg. */
Widget ReadOnlyText(Widget parent, const char *name, bool multiLine, Widget background);
void SetDisplay(Widget text, const VRX_String &value);
void SetToggle(Widget w, int on);
int GetToggle(Widget w);
void SetTabLabel(Widget page, const char *text);

}  // namespace GenPrefsParts

#endif
