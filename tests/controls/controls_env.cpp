// The toolkit environment of the list tests, shared by the control tests.
#include "lists_env.cpp"
