/* The printing options and printer setup tests under Xvfb: the next
** text prompt answered with a text from the loop it runs, and the alert
** answered likewise. */
#ifndef HV_TESTS_PRINT_DIALOGS_OPTIONS_GUI_H
#define HV_TESTS_PRINT_DIALOGS_OPTIONS_GUI_H

#include "print_gui.h"

#include <Xm/TabStack.h>

#include "CAskForText.h"
#include "CTextField.h"
#include "Xi.h"

namespace printgui {

struct PromptAnswer {
  std::string text;      // typed in place of the proposed text
  std::string offered;   // the proposed text
  int answered = 0;
  int tries = 0;
};

inline void PromptPoll(XtPointer client, XtIntervalId *)
{
  PromptAnswer *a = static_cast<PromptAnswer *>(client);
  if (CAskForText *prompt = CAskForText::GetShown()) {
    if (Viewable(prompt->GetOKButton())) {
      VRX_String s;
      prompt->GetTextField()->GetString(s);
      a->offered = s.GetText();
      prompt->GetTextField()->SetString(VRX_String(a->text.c_str()));
      a->answered++;
      ClickSoon(prompt->GetOKButton());
      return;
    }
  }
  if (++a->tries < 2000) XtAppAddTimeOut(App(), 5, PromptPoll, a);
}

/* Answers the next text prompt with the text and OK; a outlives it. */
inline void AnswerNextPrompt(PromptAnswer &a, const char *text)
{
  a.text = text;
  a.tries = 0;
  XtAppAddTimeOut(App(), 5, PromptPoll, &a);
}

/* Selects the tab as a click on it does (the tab change is asked). */
inline std::string SelectTab(Widget shell, const char *page)
{
  Widget w = Child(shell, page);
  if (!w) return "";
  XiTabStackSelectTab(w, True);
  Flush();
  Widget now = XiTabStackGetSelectedTab(Child(shell, "*tabStack"));
  return now ? XtName(now) : "";
}


}  // namespace printgui

#endif
