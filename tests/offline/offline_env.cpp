// The toolkit environment of the control tests, built into this program
// too: shells, XTest input, modal dialogs driven from their loops,
// screenshots.
#include "controls_env.cpp"
#include "dialog_env.cpp"
