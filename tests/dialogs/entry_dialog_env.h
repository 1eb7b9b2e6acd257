/* Helpers of the entry-operation dialog tests: an alert answered from the
** loop it runs, toggle states and texts of widgets found by name. */
#ifndef HV_TESTS_DIALOGS_ENTRY_DIALOG_ENV_H
#define HV_TESTS_DIALOGS_ENTRY_DIALOG_ENV_H

#include <Xm/Text.h>
#include <Xm/ToggleB.h>

#include <string>

#include "CAlert.h"
#include "controls_input.h"
#include "dialog_env.h"

namespace entrygui {

using namespace ctltest;

/* A poll still waiting when the answer goes out of scope (no alert came)
** is removed with it. */
struct AlertAnswer {
  std::string button;
  std::string message;   // the alert's text once answered
  int answered = 0;
  int tries = 0;
  XtIntervalId poll = 0;
  AlertAnswer() = default;
  AlertAnswer(const AlertAnswer &) = delete;
  AlertAnswer &operator=(const AlertAnswer &) = delete;
  ~AlertAnswer()
  {
    if (poll) XtRemoveTimeOut(poll);
  }
};

inline void AnswerPoll(XtPointer client, XtIntervalId *)
{
  AlertAnswer *a = static_cast<AlertAnswer *>(client);
  a->poll = 0;
  if (Widget b = listtest::ShownAlertButton(a->button.c_str())) {
    char *text = XmTextGetString(CAlert::GetShownAlert()->GetMessageWidget());
    a->message = text ? text : "";
    XtFree(text);
    a->answered++;
    listtest::ClickSoon(b);
    return;
  }
  if (++a->tries < 2000) a->poll = XtAppAddTimeOut(App(), 5, AnswerPoll, a);
}

/* Presses the button of the next alert shown; a outlives the alert. */
inline void AnswerNextAlert(AlertAnswer &a, const char *button)
{
  a.button = button;
  a.tries = 0;
  if (a.poll) XtRemoveTimeOut(a.poll);
  a.poll = XtAppAddTimeOut(App(), 5, AnswerPoll, &a);
}

inline bool IsOn(Widget toggle) { return toggle && XmToggleButtonGetState(toggle); }

inline std::string TextOf(Widget text)
{
  char *s = text ? XmTextGetString(text) : nullptr;
  std::string out = s ? s : "";
  XtFree(s);
  return out;
}

inline bool Sensitive(Widget w) { return w && XtIsSensitive(w); }

}  // namespace entrygui

#endif
