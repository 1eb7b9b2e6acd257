/* Reading texts from an open string file through its hash index. */
#include <stdlib.h>
#include <string.h>

#include "morvane/strfile.h"

namespace {

/* Appends src to the text in dst, keeping dst at most bound characters. */
void appendBounded(char *dst, const char *src, U32 bound)
{
  size_t len = strnlen(dst, bound);
  while (len < bound && *src) dst[len++] = *src++;
  dst[len] = '\0';
}

} // namespace

ERRCODE MV_LdStrLoad(MV_LDSTR *rec, U32 id, char *buffer, const char *suffix, U32 size)
{
  if (!rec) return MV_LDSTR_E_LD_FAILED;
  if (!buffer) return MV_LDSTR_E_LD_NOBUF;
  if ((rec->mode & 1u) == 0) return MV_LDSTR_E_LD_MODE;
  if (rec->failed || !rec->fp || !rec->table) return MV_LDSTR_E_LD_FAILED;

  MV_LDSTR_HTENTRY e;
  if (MV_LdStrHTFind(id, &e, rec->table, rec->nSlots) != MV_OK) return MV_LDSTR_E_NOTEXT;
  if (fseek(rec->fp, static_cast<long>(e.value), SEEK_SET) != 0) return MV_LDSTR_E_LD_SEEK;
  int flag = fgetc(rec->fp);
  if (flag == EOF) return MV_LDSTR_E_LD_EOF;
  if (flag == 0) return MV_LDSTR_E_NOTEXT;

  /* a stored text longer than the buffer is cut, never written past it */
  U32 want = e.extra < size ? e.extra : size;
  if (fread(buffer, 1, want, rec->fp) != want) {
    buffer[0] = '\0';
    return MV_LDSTR_E_LD_SHORT;
  }
  buffer[want] = '\0';
  if (suffix) appendBounded(buffer, suffix, size);
  return MV_OK;
}

ERRCODE MV_LdStrLoadCat(MV_LDSTR *rec, U32 id, char *dest, const char *suffix, U32 size)
{
  if (!rec || rec->failed) return MV_LDSTR_E_CAT_FAILED;
  if (size == 0) return MV_OK;
  char *scratch = static_cast<char *>(calloc(size, 1));
  if (!scratch) return MV_LDSTR_E_CAT_NOMEM;
  ERRCODE rc = MV_LdStrLoad(rec, id, scratch, suffix, size - 1);
  if (rc == MV_OK && dest) appendBounded(dest, scratch, size);
  free(scratch);
  if (rc != MV_OK && rc != MV_LDSTR_E_NOTEXT) rec->failed = 1;
  return rc;
}
