/* Small helpers shared by the local twins of the server calls (event,
** queue, item, address-book and resource modules): logging of a failed
** step, opening a named index, reading a cell, and the session checks. */
#ifndef LSTHELP_H
#define LSTHELP_H

#include "lststore.h"
#include "baseaccess.h"

/* Writes "who: step" with the code to the store's log; returns rc. */
ERRCODE ls_LogStep(ERRCODE rc, const char *who, const char *step);
/* The same without the blank after the colon ("who:step"). */
ERRCODE ls_LogStepTight(ERRCODE rc, const char *who, const char *step);

/* Finds the index with this code and makes it current; logs failures. */
ERRCODE ls_IndexOpen(BaseAccess *s, U16 code, U16 *number, const char *who);

/* Reads size bytes of the record at ref; logs failures. */
ERRCODE ls_CellRead(BaseAccess *s, const CellHeader *ref, U32 size, void *out, const char *who);

/* Positions the index (number, code for its padding rule) at the first key
** not below key; *found 0 past the end. ref receives the entry's data. */
ERRCODE ls_PositionFirst(BaseAccess *s, U16 number, U16 code, const void *key, U32 keyLength,
                         U32 *found, CellHeader *ref);

/* Writes text into the stream *sid, or, when *sid is 0, into a new stream
** whose id goes to *sid; *added is then 1 (the owner must record the id),
** else 0. Logs failures. */
ERRCODE ls_StreamTextSet(BaseAccess *s, U32 *sid, const char *text, int *added, const char *who);

/* Session tests: 0 or the refusal code. */
ERRCODE ls_CheckLocal(const BaseAccess *s);          /* LST_E_NOTLOCAL */
ERRCODE ls_CheckOpenLocal(const BaseAccess *s);      /* LST_E_NOTOPEN, then LST_E_NOTLOCAL */

/* The session's signed-in item. */
OVIAPI_xItemId ls_CurrentItem(const BaseAccess *s);

/* Number of keys of the index with this code. */
ERRCODE ls_IndexCount(BaseAccess *s, U16 code, U32 *count, const char *who);

/* Looks a key up in the index with this code (padding cleared by the
** index's rule): *found 1 for an entry with exactly that key, its data in
** ref. */
ERRCODE ls_LookupRef(BaseAccess *s, U16 code, const void *key, U32 keyLength, U32 *found,
                     CellHeader *ref, const char *who);

/* The random source of the identifier draws (rand by default); tests
** install their own. A null source restores rand. The numbers of new
** items, events, tasks, address-book entries and streams
** (ls_RandomNumber) come from the operating system's source
** (ls_RandomSystem: libsodium's randombytes, never the same sequence in
** two processes) unless a test's source is installed. */
typedef int (*LSRANDFCT)(void);
void ls_RandomSourceSet(LSRANDFCT source);
int  ls_RandomSourceScripted(void);
int  ls_Rand(void);
void ls_SRand(unsigned seed);
/* 32 bits of the operating system's random source. */
U32  ls_RandomSystem(void);
/* A random 32-bit number from the operating system's random source, which
** differs per process and per run; from the low bytes of four draws of a
** test's source when one is installed (ls_RandomSourceSet). */
U32  ls_RandomNumber(void);

/* Upper bound of the draws of one free identifier. */
#define LS_MAX_DRAWS 65536u

#endif
