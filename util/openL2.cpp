/* Opening and closing of loadable string files (format in strfile.h). */
#include <stdio.h>
#include <stdlib.h>

#include "morvane/strfile.h"

namespace {

void putWord(unsigned char *p, U32 v)
{
  p[0] = static_cast<unsigned char>(v >> 24);
  p[1] = static_cast<unsigned char>(v >> 16);
  p[2] = static_cast<unsigned char>(v >> 8);
  p[3] = static_cast<unsigned char>(v);
}

U32 getWord(const unsigned char *p)
{
  return (static_cast<U32>(p[0]) << 24) | (static_cast<U32>(p[1]) << 16) |
         (static_cast<U32>(p[2]) << 8) | static_cast<U32>(p[3]);
}

struct ModeCodes {
  ERRCODE header, damaged, seek, table;
};

const ModeCodes kReadCodes   = {MV_LDSTR_E_RD_HEADER, MV_LDSTR_E_RD_DAMAGED, MV_LDSTR_E_RD_SEEK, MV_LDSTR_E_RD_TABLE};
const ModeCodes kUpdateCodes = {MV_LDSTR_E_UP_HEADER, MV_LDSTR_E_UP_DAMAGED, MV_LDSTR_E_UP_SEEK, MV_LDSTR_E_UP_TABLE};

bool isPowerOfTwo(U32 n)
{
  return n != 0 && (n & (n - 1)) == 0;
}

/* Reads the header and the hash table of an existing file. The slot count is
** checked before anything is allocated: it must be a power of two (so that
** every probe sequence reaches every slot), the table must lie after the
** header and inside the file, and at least one slot must be empty. */
ERRCODE loadIndex(MV_LDSTR *rec, const ModeCodes &codes)
{
  unsigned char hdr[12];
  if (fread(hdr, 1, sizeof hdr, rec->fp) != sizeof hdr) return codes.header;
  rec->tablePos = getWord(hdr);
  rec->nSlots = getWord(hdr + 4);
  rec->nTexts = getWord(hdr + 8);
  if (!isPowerOfTwo(rec->nSlots) || rec->tablePos < sizeof hdr) return codes.damaged;

  if (fseek(rec->fp, 0, SEEK_END) != 0) return codes.seek;
  long end = ftell(rec->fp);
  if (end < 0) return codes.seek;
  const uint64_t need = static_cast<uint64_t>(rec->tablePos) + 12ull * rec->nSlots;
  if (need > static_cast<uint64_t>(end)) return codes.table;
  if (fseek(rec->fp, static_cast<long>(rec->tablePos), SEEK_SET) != 0) return codes.seek;

  ERRCODE rc = MV_LdStrHTCreate(rec->nSlots, &rec->table);
  if (rc != MV_OK) return rc;
  bool anyEmpty = false;
  for (U32 i = 0; i < rec->nSlots; i++) {
    unsigned char raw[12];
    if (fread(raw, 1, sizeof raw, rec->fp) != sizeof raw) return codes.table;
    rec->table[i].value = getWord(raw);
    rec->table[i].id = getWord(raw + 4);
    rec->table[i].extra = getWord(raw + 8);
    if (rec->table[i].id == 0) anyEmpty = true;
  }
  if (!anyEmpty) return codes.damaged;
  return MV_OK;
}

ERRCODE createFile(MV_LDSTR *rec)
{
  rec->nSlots = 2;
  rec->nTexts = 0;
  rec->tablePos = 0;
  ERRCODE rc = MV_LdStrHTCreate(rec->nSlots, &rec->table);
  if (rc != MV_OK) return rc;
  unsigned char hdr[12];
  putWord(hdr, 0);
  putWord(hdr + 4, 2);
  putWord(hdr + 8, 0);
  if (fwrite(hdr, 1, sizeof hdr, rec->fp) != sizeof hdr || fflush(rec->fp) != 0)
    return MV_LDSTR_E_CR_HEADER;
  long pos = ftell(rec->fp);
  if (pos < 0) return MV_LDSTR_E_CR_TELL;
  rec->tablePos = static_cast<U32>(pos);
  return MV_OK;
}

} // namespace

ERRCODE MV_LdStrOpen(MV_LDSTR *rec, const char *name, U32 reserved, U32 mode)
{
  (void)reserved;
  if (!rec) return MV_LDSTR_E_MODE;
  rec->fp = nullptr;
  rec->table = nullptr;
  rec->tablePos = rec->nSlots = rec->nTexts = 0;

  ERRCODE rc = MV_OK;
  switch (mode) {
  case MV_LDSTR_READ:
    rec->fp = name ? fopen(name, "rb") : nullptr;
    rc = rec->fp ? loadIndex(rec, kReadCodes) : MV_LDSTR_E_RD_OPEN;
    break;
  case MV_LDSTR_UPDATE:
    rec->fp = name ? fopen(name, "r+b") : nullptr;
    rc = rec->fp ? loadIndex(rec, kUpdateCodes) : MV_LDSTR_E_UP_OPEN;
    if (rc == MV_OK && fseek(rec->fp, 0, SEEK_END) != 0) rc = MV_LDSTR_E_UP_SEEKEND;
    break;
  case MV_LDSTR_CREATE:
    rec->fp = name ? fopen(name, "w+b") : nullptr;
    rc = rec->fp ? createFile(rec) : MV_LDSTR_E_CR_OPEN;
    break;
  default:
    rc = MV_LDSTR_E_MODE;
    break;
  }

  rec->mode = mode;
  rec->name = name;
  rec->failed = rc != MV_OK ? 1u : 0u;
  if (rc != MV_OK) {
    /* a failed record holds nothing: the stream and the table go now */
    if (rec->fp) fclose(rec->fp);
    rec->fp = nullptr;
    MV_LdStrHTFree(rec->table);
    rec->table = nullptr;
  }
  return rc;
}

ERRCODE MV_LdStrClose(MV_LDSTR *rec)
{
  if (!rec) return MV_LDSTR_E_CL_FAILED;
  ERRCODE rc = MV_OK;
  if (rec->failed) {
    rc = MV_LDSTR_E_CL_FAILED;
  } else if (rec->fp && (rec->mode == MV_LDSTR_UPDATE || rec->mode == MV_LDSTR_CREATE)) {
    if (fseek(rec->fp, static_cast<long>(rec->tablePos), SEEK_SET) != 0) {
      rc = MV_LDSTR_E_CL_SEEK;
    } else {
      for (U32 i = 0; i < rec->nSlots && rc == MV_OK; i++) {
        unsigned char raw[12];
        putWord(raw, rec->table[i].value);
        putWord(raw + 4, rec->table[i].id);
        putWord(raw + 8, rec->table[i].extra);
        if (fwrite(raw, 1, sizeof raw, rec->fp) != sizeof raw) rc = MV_LDSTR_E_CL_TABLE;
      }
      if (rc == MV_OK) {
        unsigned char hdr[12];
        putWord(hdr, rec->tablePos);
        putWord(hdr + 4, rec->nSlots);
        putWord(hdr + 8, rec->nTexts);
        if (fseek(rec->fp, 0, SEEK_SET) != 0 || fwrite(hdr, 1, sizeof hdr, rec->fp) != sizeof hdr)
          rc = MV_LDSTR_E_CL_HEADER;
      }
    }
  }
  if (rec->fp) {
    if (fclose(rec->fp) != 0 && rc == MV_OK) rc = MV_LDSTR_E_CLOSE;
    rec->fp = nullptr;
  }
  MV_LdStrHTFree(rec->table);
  rec->table = nullptr;
  return rc;
}
