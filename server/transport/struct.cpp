/* Structure descriptor caches of a transaction handle. */
#include "struct.h"

#include "trnutl_p.h"

#include "morvane/errlog.h"
#include "ovistruct.h"

#include <string.h>

static MVBOOL is_system_id(U32 id) { return id >= STRUCT_ID_FIRST_SYS && id <= STRUCT_ID_LAST_SYS; }

ERRCODE UpdateCache(TrHandle *trh, U32 id, const StructDesc **ppDesc)
{
    *ppDesc = NULL;
    TrStructCache *sc = &trh->scache;
    TrStructCache *dc = &trh->dcache;

    if (is_system_id(id)) {
        for (U8 i = 0; i < sc->count; i++)
            if (sc->entries[i].StructId == id) {
                *ppDesc = &sc->entries[i];
                return 0;
            }
        if (sc->count < sc->capacity) {
            ERRCODE rc = GetStruct(trh->structs, id, &sc->entries[sc->count]);
            if (rc != 0) return rc;
            *ppDesc = &sc->entries[sc->count++];
            return 0;
        }
    }

    for (U8 i = 0; i < dc->count; i++) {
        if (dc->entries[i].StructId != id) continue;
        StructDesc hit = dc->entries[i];
        memmove(&dc->entries[1], &dc->entries[0], i * sizeof(StructDesc));
        dc->entries[0] = hit;
        *ppDesc = &dc->entries[0];
        return 0;
    }
    StructDesc fresh;
    ERRCODE rc = GetStruct(trh->structs, id, &fresh);
    if (rc != 0) return rc;
    if (dc->capacity == 0) {
        /* No room at all: the spare entry serves this one lookup. */
        dc->entries[0] = fresh;
        *ppDesc = &dc->entries[0];
        return 0;
    }
    U8 keep = dc->count < dc->capacity ? dc->count : (U8)(dc->capacity - 1);
    memmove(&dc->entries[1], &dc->entries[0], keep * sizeof(StructDesc));
    dc->entries[0] = fresh;
    dc->count = (U8)(keep + 1);
    *ppDesc = &dc->entries[0];
    return 0;
}

ERRCODE TrPacker(TrHandle *trh, const StructDesc *desc, void *native, void *wire, int direction)
{
    (void)trh;
    ERRCODE rc = Packer(desc->Layout, native, wire, direction);
    if (rc != 0) {
        WriteErrLog(TRN_LOG_TRANS, rc, direction ? "TrPacker: Packer(pack)" : "TrPacker: Packer(unpack)");
        return rc;
    }
    if (direction == STRUCT_DIR_UNPACK) StructTextsTerminate(desc->StructId, native);
    return 0;
}

static ERRCODE lookup(TrHandle *trh, U32 id, const StructDesc **ppDesc, const char *text)
{
    if (trh == TR_NULL) return TR_ERR_NULL;
    ERRCODE rc = UpdateCache(trh, id, ppDesc);
    if (rc != 0) WriteErrLog(TRN_LOG_TRANS, rc, text);
    return rc;
}

ERRCODE GetTrStructInfo(TrHandle *trh, U32 id, StructDesc *desc)
{
    const StructDesc *d;
    ERRCODE rc = lookup(trh, id, &d, "GetTrStructInfo: UpdateCache");
    if (rc != 0) {
        memset(desc, 0, sizeof *desc);
        return rc;
    }
    *desc = *d;
    return 0;
}

ERRCODE GetTrStructSiz(TrHandle *trh, U32 id, U32 *pSize)
{
    *pSize = 0;
    const StructDesc *d;
    ERRCODE rc = lookup(trh, id, &d, "GetTrStructSiz: UpdateCache");
    if (rc == 0) *pSize = d->WireSize;
    return rc;
}

ERRCODE GetTrStructData(TrHandle *trh, U32 id, U32 *pWire, U32 *pNative, const char **pLayout)
{
    *pWire = 0;
    *pNative = 0;
    *pLayout = NULL;
    const StructDesc *d;
    ERRCODE rc = lookup(trh, id, &d, "GetTrStructData: UpdateCache");
    if (rc != 0) return rc;
    *pWire = d->WireSize;
    *pNative = d->NativeSize;
    *pLayout = d->Layout;
    return 0;
}

ERRCODE GetTrArraySiz(TrHandle *trh, U32 id, U32 count, U32 *pSize)
{
    *pSize = 0;
    const StructDesc *d;
    ERRCODE rc = lookup(trh, id, &d, "GetTrArraySiz: UpdateCache");
    if (rc != 0) return rc;
    unsigned long long n = (unsigned long long)count * d->WireSize;
    if (n > 0xffffffffull) {
        WriteErrLog(TRN_LOG_TRANS, TR_ERR_OVERPUT, "GetTrArraySiz: size beyond 32 bits");
        return TR_ERR_OVERPUT;
    }
    *pSize = (U32)n;
    return 0;
}

ERRCODE GetTrStringSiz(TrHandle *trh, const char *text, U32 *pSize)
{
    *pSize = 0;
    if (trh == TR_NULL) return TR_ERR_NULL;
    *pSize = text == NULL ? 2u : (U32)strlen(text) + 3u;
    return 0;
}

ERRCODE GetTrBinarySiz(TrHandle *trh, U32 count, U32 *pSize)
{
    *pSize = 0;
    if (trh == TR_NULL) return TR_ERR_NULL;
    if (count > 0xffffffffu - 4u) return TR_ERR_OVERPUT;
    *pSize = count + 4u;
    return 0;
}
