/* Helpers of the off-line windows' tests: the program's database, an alert
** answered from a timer with its text kept, a widget's resource and label. */
#ifndef HV_TESTS_OFFLINE_WINDOW_HELPERS_H
#define HV_TESTS_OFFLINE_WINDOW_HELPERS_H

// The records first: Xlib defines Status as a macro.
#include "ovirecs.h"

#include <Xm/Text.h>

#include <string>

#include "CAlert.h"
#include "CDatabase.h"
#include "CUtils.h"
#include "VRX_Profile.h"
#include "VRX_StringMotif.h"
#include "controls_input.h"
#include "dialog_env.h"

namespace offlinewin {

struct ProgramDatabase : CDatabase {
  explicit ProgramDatabase(VRX_Profile *p) : CDatabase("Version 4.5.2", "Harvelin Calendar tests", p) {}
};

/* Answers the next alert with the button from a timer; its text kept. */
struct Answer {
  std::string button, message;
  int answered = 0;
};
inline void AnswerPoll(XtPointer client, XtIntervalId *)
{
  Answer *a = static_cast<Answer *>(client);
  if (Widget b = ctltest::ShownAlertButton(a->button.c_str())) {
    char *text = XmTextGetString(CAlert::GetShownAlert()->GetMessageWidget());
    a->message = text ? text : "";
    XtFree(text);
    a->answered++;
    ctltest::ClickSoon(b);
    return;
  }
  XtAppAddTimeOut(ctltest::App(), 10, AnswerPoll, a);
}

/* An int resource of w, -1 when unread. */
inline int Resource(Widget w, const char *name)
{
  int v = -1;
  XtVaGetValues(w, name, &v, nullptr);
  return v;
}

inline std::string Label(Widget w)
{
  VRX_String s;
  CUtils::GetLabelString(w, s);
  return s.GetText() ? s.GetText() : "";
}

}  // namespace offlinewin

#endif
