// The toolkit environment of the list tests (shells, XTest input, bounded
// waits, pictures), built into this program too.
#include "lists_env.cpp"
