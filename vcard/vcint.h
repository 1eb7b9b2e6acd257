/* Private helpers of the vCard layer. */
#ifndef VCINT_H
#define VCINT_H

#include "vcard.h"

#define VCARD_CHECK_CONTEXT(ctx) \
    do { if (!(ctx)) return VCARD_ERR_NO_CONTEXT; } while (0)

/* The class bits of a code (0x0f00). */
static inline U32 vc_classOf(U32 code) { return code & 0x0f00u; }
static inline bool vc_isProperty(U32 code) { return (code & 0xff00u) == VCARD_CLASS_PROPERTY; }
static inline bool vc_isParameter(U32 code) { return (code & 0xff00u) == VCARD_CLASS_PARAMETER; }

/* Logs a failure with its message when the context traces. */
void vc_fail(VCARD_CONTEXT *context, const char *function, ERRCODE code, const char *message);
/* A trace line for one call when the context traces. */
void vc_trace(VCARD_CONTEXT *context, const char *function);

/* The property's name after a group prefix ("a.TEL" -> "TEL"). */
const char *vc_baseName(const char *name);

#endif
