// The toolkit environment of the control tests (shells, XTest input, modal
// dialogs driven from their loops, typing, screenshots), built into this
// program too.
#include "controls_env.cpp"
#include "dialog_env.cpp"
#include "entry_env.cpp"

// XInput's names of two device requests (XTest.h brings them) are macros that
// would rename the event editor manager's members in the sources after this one.
#undef AddToList
#undef DeleteFromList
