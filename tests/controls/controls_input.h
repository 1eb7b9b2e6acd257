/* Input helpers of the control tests beside the list tests' environment. */
#ifndef HV_TESTS_CONTROLS_INPUT_H
#define HV_TESTS_CONTROLS_INPUT_H

#include <X11/Intrinsic.h>

namespace listtest {

/* A click in the middle of w (a gadget too) made with XTest and flushed,
** leaving its processing to the event loop that runs: for use inside a
** modal loop, from a timer or a work procedure. */
void ClickSoon(Widget w);
/* Whether w is realized and its window viewable. */
bool Viewable(Widget w);
/* The managed button of the shown alert with that label, or null while no
** alert is shown. */
Widget ShownAlertButton(const char *label);

}  // namespace listtest

#endif
