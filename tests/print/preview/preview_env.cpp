// The toolkit environment of the control tests (and through it that of the
// list tests), built into this program too.
#include "controls_env.cpp"
#include "dialog_env.cpp"
