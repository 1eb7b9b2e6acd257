// The toolkit environment of the control tests, built into this program
// too: shells, XTest input, modal dialogs driven from their loops,
// screenshots. The records first: Xlib defines Status as a macro, and the
// windows' tests compiled after this file in one unit include them.
#include "ovirecs.h"

#include "controls_env.cpp"
#include "dialog_env.cpp"
