// The toolkit environment of the control tests (and through it that of the
// list tests), built into the preference dialogs' program: shells, XTest
// input, modal dialogs driven from their loops, typing, screenshots.
#include "controls_env.cpp"
#include "dialog_env.cpp"
#include "entry_env.cpp"
