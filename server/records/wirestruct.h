/* Layout strings, the structure registry and the packer.
**
** A layout string lists a record's fields as units, read left to right;
** spaces are ignored:
**   B  8-bit unit        S  16-bit unit        L  32-bit unit
**   {  }  a group (nested record)
**   [n]   prefix: the next unit or group n times (n >= 1)
**   *     prefix: the next unit or group is in memory but not on the wire
** [n]*B is valid, *[n]B is not. The outermost level holds exactly one unit
** or one group.
**
** Native form: a unit at the next multiple of its size; a group aligned to
** its widest unit and its size rounded up to that; starred parts take their
** place like any other. Wire form: the units in order with no padding,
** starred parts left out, S and L most significant byte first, B as is.
**
** Compiled form: spaces removed, each "{" written "(X){" with X the group's
** alignment letter (B 1, S 2, L 4). At most 50 groups, nested 20 deep.
**
** Examples:  {SL}     native 8 (2 padding after S), wire 6
**            {B{L}}   native 8, the inner group at offset 4
**            [3]{BL}  native 24, wire 15
**
** Registry: a list keyed by the 32-bit structure id holding StructDesc
** records (priority list: a looked-up id moves to the head). Ids 128..135
** are the transport's own, ids from 256 the application's. */
#ifndef WIRESTRUCT_H
#define WIRESTRUCT_H

#include "morvane/defs.h"
#include "morvane/errdef.h"
#include "morvane/list.h"

/* Registry codes (log id 273) */
#define STRUCT_E_LIST_NULL     0x11101u  /* DisableStruct / GetStruct: list is NULL */
#define STRUCT_E_LIST_NOT_NULL 0x11102u  /* EnableStruct: list is not NULL */
#define STRUCT_E_BAD_ID        0x11103u  /* bad or unknown structure id */
#define STRUCT_E_DUPLICATE     0x11104u  /* structure id registered twice */
#define STRUCT_E_SDP_NULL      0x11105u  /* ProbeStruct: no descriptor */

/* Layout engine and packer codes (log id 277) */
#define STRUCT_E_AFTER_STAR    0x11501u  /* bad char after * */
#define STRUCT_E_AFTER_COUNT   0x11502u  /* bad char after [#] */
#define STRUCT_E_MISSING_OPEN  0x11503u  /* missing { */
#define STRUCT_E_MISSING_CLOSE 0x11504u  /* missing } */
#define STRUCT_E_UNEXPECTED    0x11505u  /* unexpected character */
#define STRUCT_E_COUNT         0x11506u  /* incomplete [#]: no digit, no ], 0, too large */
#define STRUCT_E_NOT_STRUCT    0x11507u  /* not one unit or group at the outermost level */
#define STRUCT_E_MALLOC        0x11508u  /* Aligner: malloc */
#define STRUCT_E_STACK         0x11509u  /* groups nested deeper than 20 */
#define STRUCT_E_ARRAY         0x1150Au  /* more than 50 groups */
#define STRUCT_E_ALIGN         0x1150Bu  /* native address not aligned */
#define STRUCT_E_DIRECTION     0x1150Cu  /* direction other than 0 or 1 */
#define STRUCT_E_UNIT          0x1150Du  /* Pack / Unpack: bad unit or align argument */
#define STRUCT_E_WIRE_SIZE     0x1150Eu  /* wire data shorter or longer than the layout */
#define STRUCT_E_NATIVE_SIZE   0x1150Fu  /* native buffer smaller than the record */
#define STRUCT_E_TOO_LARGE     0x11510u  /* record larger than STRUCT_MAX_SIZE */

#define STRUCT_LOG_REGISTRY 273u
#define STRUCT_LOG_PACKER   277u

#define STRUCT_MAX_GROUPS 50
#define STRUCT_MAX_DEPTH  20
#define STRUCT_MAX_COUNT  65535u         /* largest [n] */
#define STRUCT_MAX_SIZE   0x00FFFFFFu    /* largest native or wire size */

#define STRUCT_DIR_UNPACK 0
#define STRUCT_DIR_PACK   1

/* Transport's own structures */
#define STRUCT_ID_BYTE      128u
#define STRUCT_ID_SHORT     129u
#define STRUCT_ID_LONG      130u
#define STRUCT_ID_ACK       131u   /* acknowledgement word of a data block */
#define STRUCT_ID_HEADER    132u   /* code, modifier, data size */
#define STRUCT_ID_HANDSHAKE 133u   /* the block size */
#define STRUCT_ID_RESULT    134u   /* result code of a call */
#define STRUCT_ID_SYS135    135u
#define STRUCT_ID_FIRST_SYS 128u
#define STRUCT_ID_LAST_SYS  135u
#define STRUCT_ID_FIRST_APP 256u

/* One registered structure: the element data of the registry list. */
typedef struct StructDesc {
  U32   StructId;
  char *Layout;        /* compiled layout, owned by the registry */
  U32   NativeSize;    /* bytes in memory */
  U32   WireSize;      /* bytes on the wire */
} StructDesc;

/* Hands back the application table: *ids and *layouts point to *count
** parallel entries that stay the callee's. */
typedef void (*STRUCT_TABLE_FCT)(const U32 **ids, const char *const **layouts, U32 *count);

/* ---- registry ---- */

/* Builds a registry in *list (which must be null): the system structures,
** then the callback's (none without a callback). *maxNative receives the
** largest native size, 0 on failure; on failure the list is destroyed and
** *list is null. */
ERRCODE EnableStruct(STRUCT_TABLE_FCT callback, HLIST *list, U32 *maxNative);

/* Frees every compiled layout, destroys the list and sets *list to null. */
ERRCODE DisableStruct(HLIST *list);

/* Copies the descriptor of a registered id. The compiled layout stays the
** registry's. */
ERRCODE GetStruct(HLIST list, U32 structId, StructDesc *desc);

/* For a system id only: checks, compiles and sizes its layout into *desc
** (all but StructId). The caller frees desc->Layout with free(). */
ERRCODE ProbeStruct(U32 structId, StructDesc *desc);

/* ---- layout engine ---- */

ERRCODE Checker(const char *layout);
/* *compiled is malloc'ed; the caller frees it with free(). */
ERRCODE Aligner(const char *layout, char **compiled);
ERRCODE Spaceof(const char *compiled, U32 *align, U32 *wireSize, U32 *nativeSize);

/* direction 1 packs the native record into wire, 0 unpacks wire into the
** native record. Parts the layout does not cover (starred fields, padding)
** are left untouched by unpacking. The buffers must hold the record's
** native and wire sizes; PackerChecked checks that. */
ERRCODE Packer(const char *compiled, void *native, void *wire, int direction);
/* The same, walking the layout token by token on every call (Packer keeps
** a plan of each layout a thread packs; the two give the same bytes). */
ERRCODE PackerWalk(const char *compiled, void *native, void *wire, int direction);

/* Packer with the buffer sizes: the native buffer must hold at least the
** record (STRUCT_E_NATIVE_SIZE) and, for unpacking, wireSize must be the
** exact wire size (STRUCT_E_WIRE_SIZE: short or over-long input); for
** packing the wire buffer must hold at least the wire size. Nothing is
** written when a check fails. */
ERRCODE PackerChecked(const StructDesc *desc, void *native, U32 nativeSize,
                      void *wire, U32 wireSize, int direction);

/* Moves count units of unit bytes (1, 2, 4) between native and wire form;
** align (1, 2, 4) is that required of the native address. */
ERRCODE Pack(U32 count, U32 unit, U32 align, const void *native, void *wire);
ERRCODE Unpack(U32 count, U32 unit, U32 align, void *native, const void *wire);

/* ---- records by id ---- */

/* Packs the record of a registered id into wire (at least its wire size);
** *used (when given) receives the wire size. */
ERRCODE StructPack(HLIST list, U32 structId, const void *native, U32 nativeSize,
                   void *wire, U32 wireSize, U32 *used);

/* Unpacks exactly wireSize bytes received from a peer into the record of a
** registered id, then ends every text field of the record that has no NUL
** within its bytes with a NUL in its last byte (StructTextsTerminate). */
ERRCODE StructUnpack(HLIST list, U32 structId, const void *wire, U32 wireSize,
                     void *native, U32 nativeSize);

#endif
