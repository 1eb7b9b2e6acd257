/* Private helpers of the versit library. */
#ifndef VLIBINT_H
#define VLIBINT_H

#include <stdlib.h>
#include <string.h>

#include "vobject.h"

/* A private copy of text ("" for NULL); NULL when memory runs out. */
static inline char *vlib_strdup(const char *text)
{
    if (!text) text = "";
    size_t n = strlen(text) + 1;
    char *copy = (char *)malloc(n);
    if (copy) memcpy(copy, text, n);
    return copy;
}

static inline void vlib_nomem(const char *function)
{
    VLIB_logError(function, VLIB_ERR_NO_MEMORY, "Not enough core");
}

#endif
