/* Loadable string tables: texts keyed by 32-bit ids, read one at a time
** through an in-memory hash index of the file.
**
** STRING FILE; every word is U32, most significant byte first
**   OFFSET  SIZE    DESCRIPTION
**      0      4     file position of the hash table
**      4      4     number of hash slots n (a power of two)
**      8      4     number of texts
**     12     ...    text records: flag byte (0 = deleted), text bytes, no NUL
**   table   12 * n  hash entries: value (position of the record), id, extra
**                   (length of the text); id 0 marks an empty slot
**
** Hashing is double hashing: first slot id mod n, step
** ((id >> 1) + 77777) mod n made odd, so with n a power of two every slot is
** reached. A table keeps at least one empty slot: a search for an absent id
** ends at an empty slot. A file whose slot count is 0, not a power of two,
** larger than the file holds, or whose table has no empty slot is refused.
*/
#ifndef MORVANE_STRFILE_H
#define MORVANE_STRFILE_H

#include <stdio.h>

#include "defs.h"
#include "errdef.h"

/* One slot of a hash table (12 bytes, zero-filled when empty). */
typedef struct {
  U32 value;                  /* string file: position of the text's record */
  U32 id;                     /* the key; 0 = empty slot */
  U32 extra;                  /* string file: text length in bytes */
} MV_LDSTR_HTENTRY;
static_assert(sizeof(MV_LDSTR_HTENTRY) == 12, "hash entry is three words");

/* Open modes of MV_LdStrOpen. */
#define MV_LDSTR_READ    1u   /* read only */
#define MV_LDSTR_UPDATE  6u   /* read and write */
#define MV_LDSTR_CREATE 10u   /* created empty */

/* An open string table; owned by the caller, filled by MV_LdStrOpen. */
typedef struct {
  U32 mode;                   /* 1, 6 or 10 */
  const char *name;           /* the caller's file name (not copied) */
  FILE *fp;                   /* the open stream; null once closed */
  U32 tablePos;               /* file position of the hash table */
  MV_LDSTR_HTENTRY *table;    /* owned; freed by MV_LdStrClose */
  U32 nSlots;                 /* slots of table */
  U32 nTexts;                 /* number of texts, from the header */
  U32 failed;                 /* 1: a failed open or load-and-append */
} MV_LDSTR;

/* Result codes (0x151xx). */
#define MV_LDSTR_E_RD_OPEN      0x15101u /* read mode: file cannot be opened */
#define MV_LDSTR_E_CR_OPEN      0x15103u /* create mode: file cannot be created */
#define MV_LDSTR_E_UP_OPEN      0x15104u /* update mode: file cannot be opened */
#define MV_LDSTR_E_RD_HEADER    0x15105u /* read mode: header incomplete */
#define MV_LDSTR_E_RD_TABLE     0x15106u /* read mode: hash table incomplete */
#define MV_LDSTR_E_RD_DAMAGED   0x15107u /* read mode: bad slot count or full table */
#define MV_LDSTR_E_UP_DAMAGED   0x15108u /* update mode: bad slot count or full table */
#define MV_LDSTR_E_UP_HEADER    0x15109u /* update mode: header incomplete */
#define MV_LDSTR_E_UP_TABLE     0x1510au /* update mode: hash table incomplete */
#define MV_LDSTR_E_RD_SEEK      0x1510bu /* read mode: cannot seek to the table */
#define MV_LDSTR_E_UP_SEEK      0x1510du /* update mode: cannot seek to the table */
#define MV_LDSTR_E_UP_SEEKEND   0x1510eu /* update mode: cannot seek to the end */
#define MV_LDSTR_E_CR_HEADER    0x1510fu /* create mode: header not written */
#define MV_LDSTR_E_CR_TELL      0x15110u /* create mode: file position unknown */
#define MV_LDSTR_E_MODE         0x15111u /* unknown open mode */
#define MV_LDSTR_E_CLOSE        0x15114u /* close: the stream did not close */
#define MV_LDSTR_E_CL_TABLE     0x15115u /* close: hash table not written */
#define MV_LDSTR_E_CL_HEADER    0x15116u /* close: header not written */
#define MV_LDSTR_E_CL_FAILED    0x15117u /* close: record marked failed */
#define MV_LDSTR_E_CL_SEEK      0x15118u /* close: cannot seek to the table */
#define MV_LDSTR_E_NOTEXT       0x15128u /* load: no text with that id */
#define MV_LDSTR_E_LD_FAILED    0x15129u /* load: record marked failed */
#define MV_LDSTR_E_LD_SEEK      0x1512au /* load: cannot seek to the text */
#define MV_LDSTR_E_LD_EOF       0x1512bu /* load: end of file at the text */
#define MV_LDSTR_E_LD_SHORT     0x1512cu /* load: text incomplete */
#define MV_LDSTR_E_LD_MODE      0x1512du /* load: table not opened for reading */
#define MV_LDSTR_E_LD_NOBUF     0x1512eu /* load: no buffer */
#define MV_LDSTR_E_CAT_FAILED   0x15133u /* load and append: record marked failed */
#define MV_LDSTR_E_CAT_NOMEM    0x15134u /* load and append: out of memory */
#define MV_LDSTR_E_HT_PRESENT   0x15146u /* hash add: id already present */
#define MV_LDSTR_E_HT_ABSENT    0x15147u /* hash find or delete: id not present */
#define MV_LDSTR_E_HT_NOMEM     0x15148u /* hash create: out of memory */
#define MV_LDSTR_E_HT_SIZE      0x15149u /* hash: slot count 0 (or id 0 given) */
#define MV_LDSTR_E_HT_FULL      0x1514au /* hash: no free slot left for the id */

#ifdef __cplusplus
extern "C" {
#endif

/* Opens name in mode (1, 6, 10) into *rec; reserved is unused (pass 0).
** On failure the record is marked failed, its stream closed, table freed. */
ERRCODE MV_LdStrOpen(MV_LDSTR *rec, const char *name, U32 reserved, U32 mode);
/* Modes 6 and 10 write the table and then the header; closes the stream and
** always frees the table. */
ERRCODE MV_LdStrClose(MV_LDSTR *rec);
/* Reads text id into buffer, NUL-terminated, then appends suffix when given.
** size bounds the text length of buffer (buffer holds size + 1 bytes); a
** longer stored text is cut at size characters. */
ERRCODE MV_LdStrLoad(MV_LDSTR *rec, U32 id, char *buffer, const char *suffix, U32 size);
/* Reads text id (with suffix) into a scratch buffer of size bytes and appends
** it to dest, keeping dest at most size characters long. */
ERRCODE MV_LdStrLoadCat(MV_LDSTR *rec, U32 id, char *dest, const char *suffix, U32 size);

ERRCODE MV_LdStrHTCreate(U32 n, MV_LDSTR_HTENTRY **tablePtr);
ERRCODE MV_LdStrHTFind(U32 id, MV_LDSTR_HTENTRY *entry, const MV_LDSTR_HTENTRY *table, U32 n);
ERRCODE MV_LdStrHTAdd(U32 value, U32 id, U32 extra, MV_LDSTR_HTENTRY *table, U32 n);
/* The slot holding id, or the empty slot where it belongs. */
ERRCODE MV_LdStrHTFindPos(U32 id, const MV_LDSTR_HTENTRY *table, U32 *pos, U32 n);
/* Rebuilds oldTable's used entries into a new table of newN slots and frees
** the old table; on failure the old table is kept and *newTablePtr is null. */
ERRCODE MV_LdStrHTCopy(MV_LDSTR_HTENTRY *oldTable, MV_LDSTR_HTENTRY **newTablePtr, U32 oldN, U32 newN);
/* Removes id; halves the table when it became sparse (never into one without
** an empty slot, whatever the count says); always rebuilds it. */
ERRCODE MV_LdStrHTDelete(U32 id, MV_LDSTR_HTENTRY **tablePtr, U32 *nPtr, U32 *countPtr);
/* Frees a table made by MV_LdStrHTCreate (null is allowed). */
void    MV_LdStrHTFree(MV_LDSTR_HTENTRY *table);

U32 MV_LdStrHashFonction1(U32 id, U32 n);
U32 MV_LdStrHashFonction2(U32 id, U32 n);

#ifdef __cplusplus
}
#endif

#endif
