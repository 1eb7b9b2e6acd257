/* Input for the entry-control tests: keys typed through XTest into a text
** field that has the focus, clicks on characters of a text field and on
** the arrows of a spin, and scripts run inside a picker's modal loop. */
#ifndef HV_TESTS_CONTROLS_ENTRY_ENV_H
#define HV_TESTS_CONTROLS_ENTRY_ENV_H

#include <X11/Intrinsic.h>

#include <functional>
#include <string>

namespace entrytest {

/* Gives the shell of w the X focus and w the Motif focus. */
void FocusOn(Widget w);
/* Types each character of keys (digits, letters) as a key press and release. */
void Type(Widget w, const char *keys);
/* Presses and releases one key by its keysym. */
void TypeKeysym(Widget w, unsigned long keysym);
/* A click on the character at position pos of a text field. */
void ClickChar(Widget text, int pos);
/* A click on the upper (up) or lower arrow of a vertical spin. */
void ClickSpin(Widget spin, bool up);
/* The text of a text field. */
std::string TextOf(Widget text);
/* Runs script once the next modal loop runs: the picker's shown hook calls
** this through a zero-length timer. */
void RunInModalLoop(const std::function<void()> &script);
/* The hook functions. */
void ScheduleScript();
/* Waits until the shell of w is viewable. */
bool WaitViewable(Widget w);

}  // namespace entrytest

#endif
