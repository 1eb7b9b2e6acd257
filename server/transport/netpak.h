/* Typed item lists: all data of a request or response described as one
** variable argument list of items ended by TR_ITEM_END, sent or read with
** one call.
**
**   kind            sending form           receiving form              size-only form
**   0 END           -                      -                           -
**   1 STRING        const char *text       char *buf, U32 capacity     const char *text
**   2 ARRAY         U32 count, U32 id,     U32 count, U32 id,          U32 count, U32 id
**                   const void *first      void *first
**   3 BINARY        const void *p, U32 n   void *buf, U32 *pLen,       U32 n
**                                          U32 capacity
**   4 STRINGALLOC   -                      char **ppText (null)        -
**   5 BINARYALLOC   -                      void **ppData (null),       -
**                                          U32 *pLen
**   >= 6 a structure id: const void *rec / void *rec / U32 number
**
** Every count, id, length and capacity is passed as a 32-bit value (U32 or
** int, never size_t); counts and string capacities use their low 16 bits.
**
** WIRE FORMS (most significant byte first)
**   string:  length L (16 bits) = strlen + 1, or 0 for a null text, then L
**            bytes NUL included:  "abc" -> 00 04 61 62 63 00, null -> 00 00
**   array:   the records back to back, no count
**   binary:  length (32 bits), then the bytes: 00 00 00 03 xx xx xx
**
** Received texts are always NUL-terminated in the caller's buffer. A
** received binary length beyond what the message still holds, or beyond
** TR_ALLOC_MAX for a new buffer, is refused with TR_ERR_TOOLARGE.
** Soft results (truncation, a null text, a badly terminated text into a
** buffer, binary truncation) let the list go on; the first is returned at
** the end when nothing harder failed. */
#ifndef HV_TRANSPORT_NETPAK_H
#define HV_TRANSPORT_NETPAK_H

#include "trnutl.h"

#define TR_ITEM_END         0u
#define TR_ITEM_STRING      1u
#define TR_ITEM_ARRAY       2u
#define TR_ITEM_BINARY      3u
#define TR_ITEM_STRINGALLOC 4u
#define I_BINARYALLOC       5u

/* Result codes (range 0x116xx, log id 278) */
#define TR_ERR_STRLONG      0x1161bu  /* text too long (hard when sending, soft when received) */
#define TR_ERR_NULLSTR      0x1161cu  /* null text received into a buffer (soft) */
#define TR_ERR_STRTERM      0x1161du  /* text not terminated at its length */
#define TR_ERR_ARRAYNATIVE  0x1161eu  /* array of a structure of native size >= 65536 */
#define TR_ERR_BINLONG      0x1161fu  /* binary longer than the buffer (soft) */
#define TR_ERR_K4_NOADDR    0x11621u  /* kind 4: null address of the text pointer */
#define TR_ERR_K4_NOTNULL   0x11622u  /* kind 4: text pointer not null on entry */
#define TR_ERR_K5_NOADDR    0x11623u  /* kind 5: null address of the data pointer */
#define TR_ERR_K5_NOTNULL   0x11624u  /* kind 5: data pointer not null on entry */
#define TR_ERR_K5_NOLEN     0x11625u  /* kind 5: null address of the length */
#define TR_ERR_TOOLARGE     0x11626u  /* received length beyond the message or the cap */

#define TR_ALLOC_MAX (64u * 1024u * 1024u)   /* largest binary item read into a new buffer */

/* Sets header->size to the list's wire size, starts the request
** (PutTrRequest) and writes the items. Nothing is written when the list
** cannot be sized. */
ERRCODE PutTrRequestVarg(TrHandle *trh, TrHeader *header, ...);
/* The same for a server response (PutTrResponse). */
ERRCODE PutTrResponseVarg(TrHandle *trh, TrHeader *header, ...);
/* Reads the response header, then the items. */
ERRCODE GetTrResponseVarg(TrHandle *trh, TrHeader *header, ...);
/* More items of the current message. */
ERRCODE PutTrDataFVarg(TrHandle *trh, ...);
ERRCODE GetTrDataFVarg(TrHandle *trh, ...);
/* Wire size of a size-only list; 0 on failure. */
ERRCODE GetTrSizeOfDataFVarg(TrHandle *trh, U32 *pSize, ...);

#endif
