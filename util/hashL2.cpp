/* Hash index of the loadable string tables: double hashing over an array of
** three-word entries, id 0 marking an empty slot. Probing is bounded by the
** slot count, so a table without an empty slot gives an error, not a loop. */
#include <stdlib.h>

#include "morvane/strfile.h"

U32 MV_LdStrHashFonction1(U32 id, U32 n)
{
  return n ? id % n : 0;
}

U32 MV_LdStrHashFonction2(U32 id, U32 n)
{
  if (n == 0) return 1;
  U32 step = ((id >> 1) + 77777u) % n;
  if ((step & 1u) == 0) step++;
  return step;
}

ERRCODE MV_LdStrHTCreate(U32 n, MV_LDSTR_HTENTRY **tablePtr)
{
  if (tablePtr) *tablePtr = nullptr;
  if (n == 0 || !tablePtr) return MV_LDSTR_E_HT_SIZE;
  MV_LDSTR_HTENTRY *t = static_cast<MV_LDSTR_HTENTRY *>(calloc(n, sizeof(MV_LDSTR_HTENTRY)));
  if (!t) return MV_LDSTR_E_HT_NOMEM;
  *tablePtr = t;
  return MV_OK;
}

void MV_LdStrHTFree(MV_LDSTR_HTENTRY *table)
{
  free(table);
}

ERRCODE MV_LdStrHTFindPos(U32 id, const MV_LDSTR_HTENTRY *table, U32 *pos, U32 n)
{
  if (!table || n == 0 || id == 0) return MV_LDSTR_E_HT_SIZE;
  uint64_t slot = MV_LdStrHashFonction1(id, n);
  const uint64_t step = MV_LdStrHashFonction2(id, n);
  for (U32 probes = 0; probes < n; probes++) {
    const MV_LDSTR_HTENTRY &e = table[slot];
    if (e.id == 0 || e.id == id) {
      if (pos) *pos = static_cast<U32>(slot);
      return MV_OK;
    }
    slot = (slot + step) % n;
  }
  return MV_LDSTR_E_HT_FULL;
}

ERRCODE MV_LdStrHTFind(U32 id, MV_LDSTR_HTENTRY *entry, const MV_LDSTR_HTENTRY *table, U32 n)
{
  U32 pos = 0;
  ERRCODE rc = MV_LdStrHTFindPos(id, table, &pos, n);
  if (rc == MV_LDSTR_E_HT_FULL) return MV_LDSTR_E_HT_ABSENT;
  if (rc != MV_OK) return rc;
  if (table[pos].id != id) return MV_LDSTR_E_HT_ABSENT;
  if (entry) *entry = table[pos];
  return MV_OK;
}

ERRCODE MV_LdStrHTAdd(U32 value, U32 id, U32 extra, MV_LDSTR_HTENTRY *table, U32 n)
{
  U32 pos = 0;
  ERRCODE rc = MV_LdStrHTFindPos(id, table, &pos, n);
  if (rc != MV_OK) return rc;
  if (table[pos].id == id) return MV_LDSTR_E_HT_PRESENT;
  table[pos].value = value;
  table[pos].id = id;
  table[pos].extra = extra;
  return MV_OK;
}

ERRCODE MV_LdStrHTCopy(MV_LDSTR_HTENTRY *oldTable, MV_LDSTR_HTENTRY **newTablePtr, U32 oldN, U32 newN)
{
  MV_LDSTR_HTENTRY *t = nullptr;
  ERRCODE rc = MV_LdStrHTCreate(newN, &t);
  if (newTablePtr) *newTablePtr = nullptr;
  if (rc != MV_OK) return rc;
  for (U32 i = 0; oldTable && i < oldN; i++) {
    const MV_LDSTR_HTENTRY &e = oldTable[i];
    if (e.id == 0) continue;
    rc = MV_LdStrHTAdd(e.value, e.id, e.extra, t, newN);
    if (rc != MV_OK) {
      free(t);
      return rc;
    }
  }
  free(oldTable);
  if (newTablePtr) *newTablePtr = t; else free(t);
  return MV_OK;
}

ERRCODE MV_LdStrHTDelete(U32 id, MV_LDSTR_HTENTRY **tablePtr, U32 *nPtr, U32 *countPtr)
{
  if (!tablePtr || !nPtr || !countPtr) return MV_LDSTR_E_HT_SIZE;
  U32 n = *nPtr;
  U32 pos = 0;
  ERRCODE rc = MV_LdStrHTFindPos(id, *tablePtr, &pos, n);
  if (rc == MV_LDSTR_E_HT_FULL) return MV_LDSTR_E_HT_ABSENT;
  if (rc != MV_OK) return rc;
  if ((*tablePtr)[pos].id != id) return MV_LDSTR_E_HT_ABSENT;
  (*tablePtr)[pos].id = 0;
  U32 count = *countPtr ? *countPtr - 1 : 0;
  U32 newN = n;
  /* (count - 1) < (95 n) / 200, in signed terms so that an empty table halves */
  if (n > 1 && static_cast<int64_t>(count) - 1 < static_cast<int64_t>((95ull * n) / 200)) newN = n / 2;
  if (newN < n) {
    /* the count comes from the file: halve only when the entries left still
    ** leave an empty slot, or the table could not be read back */
    U32 used = 0;
    for (U32 i = 0; i < n; i++)
      if ((*tablePtr)[i].id != 0) used++;
    if (used >= newN) newN = n;
  }
  MV_LDSTR_HTENTRY *t = nullptr;
  rc = MV_LdStrHTCopy(*tablePtr, &t, n, newN);
  if (rc != MV_OK) {
    (*tablePtr)[pos].id = id;   /* nothing changed */
    return rc;
  }
  *tablePtr = t;
  *nPtr = newN;
  *countPtr = count;
  return MV_OK;
}
