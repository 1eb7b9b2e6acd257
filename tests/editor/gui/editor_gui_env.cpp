// The toolkit environment of the control tests (shells, XTest input, modal
// dialogs driven from their loops, typing, screenshots), built into this
// program too.
#include "controls_env.cpp"
#include "dialog_env.cpp"
#include "entry_env.cpp"
