// The toolkit environment of the dialog tests, built into this program too.
#include "dialogs_env.cpp"
