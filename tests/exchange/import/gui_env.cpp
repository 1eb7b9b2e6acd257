// The toolkit environment of the list tests, built into this program too.
#include "lists_env.cpp"
