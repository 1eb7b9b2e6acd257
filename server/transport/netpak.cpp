/* Typed item lists over the transaction layer. */
#include "netpak.h"

#include "struct.h"
#include "trnutl_p.h"

#include "morvane/errlog.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum ListForm { FORM_SEND, FORM_SIZE };

static ERRCODE item_desc(TrHandle *trh, U32 id, StructDesc *d)
{
    const StructDesc *p;
    ERRCODE rc = UpdateCache(trh, id, &p);
    if (rc == 0) *d = *p;
    return rc;
}

/* Wire size of a list in the sending or the size-only form. */
static ERRCODE SizeofTrDataFVarg(TrHandle *trh, va_list ap, ListForm form, U32 *pSize)
{
    unsigned long long total = 0;
    *pSize = 0;
    for (;;) {
        U32 kind = va_arg(ap, U32);
        if (kind == TR_ITEM_END) break;
        ERRCODE rc = 0;
        StructDesc d;
        switch (kind) {
        case TR_ITEM_STRING: {
            const char *text = va_arg(ap, const char *);
            if (text == NULL) {
                total += 2;
                break;
            }
            size_t len = strlen(text);
            if (len + 1 >= 65536u) return TR_ERR_STRLONG;
            total += len + 3;
            break;
        }
        case TR_ITEM_ARRAY: {
            U32 count = va_arg(ap, U32) & 0xffffu;
            U32 id = va_arg(ap, U32);
            const void *first = form == FORM_SEND ? va_arg(ap, const void *) : NULL;
            if ((rc = item_desc(trh, id, &d)) != 0) return rc;
            if (d.NativeSize >= 65536u) return TR_ERR_ARRAYNATIVE;
            if (form == FORM_SEND && count > 0 && first == NULL) return TR_ERR_NULLBUF;
            total += (unsigned long long)count * d.WireSize;
            break;
        }
        case TR_ITEM_BINARY: {
            const void *p = form == FORM_SEND ? va_arg(ap, const void *) : NULL;
            U32 len = va_arg(ap, U32);
            /* Sending a length without its bytes would leave the message
            ** short for good. */
            if (form == FORM_SEND && p == NULL && len > 0) return TR_ERR_NULLBUF;
            total += (unsigned long long)len + 4;
            break;
        }
        default: {
            if (form == FORM_SEND) {
                const void *rec = va_arg(ap, const void *);
                if ((rc = item_desc(trh, kind, &d)) != 0) return rc;
                if (rec == NULL) return TR_ERR_NULLBUF;
                total += d.WireSize;
            } else {
                U32 number = va_arg(ap, U32);
                if ((rc = item_desc(trh, kind, &d)) != 0) return rc;
                total += (unsigned long long)number * d.WireSize;
            }
            break;
        }
        }
        if (total > 0xffffffffull) return TR_ERR_OVERPUT;
    }
    *pSize = (U32)total;
    return 0;
}

static ERRCODE WriteTrDataFVarg(TrHandle *trh, va_list ap)
{
    for (;;) {
        U32 kind = va_arg(ap, U32);
        if (kind == TR_ITEM_END) return 0;
        ERRCODE rc = 0;
        switch (kind) {
        case TR_ITEM_STRING: {
            const char *text = va_arg(ap, const char *);
            U16 len16 = 0;
            if (text == NULL) {
                rc = PutTrDataF(trh, STRUCT_ID_SHORT, &len16);
                break;
            }
            size_t len = strlen(text);
            if (len >= 65535u) return AbortTr(trh);
            len16 = (U16)(len + 1);
            if ((rc = PutTrDataF(trh, STRUCT_ID_SHORT, &len16)) != 0) break;
            U32 n = len16;
            rc = PutTrData(trh, text, &n);
            break;
        }
        case TR_ITEM_ARRAY: {
            U32 count = va_arg(ap, U32) & 0xffffu;
            U32 id = va_arg(ap, U32);
            const U8 *first = va_arg(ap, const U8 *);
            if (count == 0) break;
            StructDesc d;
            if ((rc = item_desc(trh, id, &d)) != 0) break;
            if (d.NativeSize >= 65536u) return TR_ERR_ARRAYNATIVE;
            for (U32 i = 0; i < count && rc == 0; i++)
                rc = PutTrDataF(trh, id, first + (size_t)i * d.NativeSize);
            break;
        }
        case TR_ITEM_BINARY: {
            const void *p = va_arg(ap, const void *);
            U32 len = va_arg(ap, U32);
            if ((rc = PutTrDataF(trh, STRUCT_ID_LONG, &len)) != 0) break;
            if (p != NULL) rc = PutTrData(trh, p, &len);
            break;
        }
        default:
            rc = PutTrDataF(trh, kind, va_arg(ap, const void *));
            break;
        }
        if (rc != 0) return rc;
    }
}

/* Ends a received text within its buffer of cap bytes. */
static void terminate_text(char *buf, U32 len, U32 cap)
{
    if (len < cap)
        buf[len] = '\0';
    else if (cap > 0)
        buf[cap - 1] = '\0';
}

static MVBOOL text_well_ended(const char *buf, U32 len)
{
    return buf[len - 1] == '\0' && memchr(buf, '\0', len - 1) == NULL ? MV_TRUE : MV_FALSE;
}

static MVBOOL is_soft(ERRCODE rc)
{
    return rc == TR_ERR_STRLONG || rc == TR_ERR_NULLSTR || rc == TR_ERR_STRTERM || rc == TR_ERR_BINLONG;
}

/* Reads a received length, refusing one that the message cannot hold. */
static ERRCODE read_len16(TrHandle *trh, U32 *pLen)
{
    U16 len16 = 0;
    ERRCODE rc = GetTrDataF(trh, STRUCT_ID_SHORT, &len16);
    if (rc != 0) return rc;
    *pLen = len16;
    return *pLen > trh->datleft ? TR_ERR_TOOLARGE : 0;
}

static ERRCODE read_len32(TrHandle *trh, U32 *pLen)
{
    ERRCODE rc = GetTrDataF(trh, STRUCT_ID_LONG, pLen);
    if (rc != 0) return rc;
    return *pLen > trh->datleft ? TR_ERR_TOOLARGE : 0;
}

static ERRCODE read_string(TrHandle *trh, char *buf, U32 cap)
{
    U32 len;
    ERRCODE rc = read_len16(trh, &len);
    if (rc != 0) return rc;
    if (len == 0) return TR_ERR_NULLSTR;
    if (len > cap) {
        if (cap > 0) {
            U32 n = cap;
            if ((rc = GetTrData(trh, buf, &n)) != 0) return rc;
            buf[cap - 1] = '\0';
        }
        if ((rc = FlushTrData(trh, len - cap)) != 0) return rc;
        return TR_ERR_STRLONG;
    }
    U32 n = len;
    if ((rc = GetTrData(trh, buf, &n)) != 0) return rc;
    if (!text_well_ended(buf, len)) {
        terminate_text(buf, len, cap);
        return TR_ERR_STRTERM;
    }
    return 0;
}

static ERRCODE read_binary(TrHandle *trh, void *buf, U32 *pLen, U32 cap)
{
    U32 len;
    ERRCODE rc = read_len32(trh, &len);
    if (rc != 0) return rc;
    if (len > cap) {
        if (pLen != NULL) *pLen = cap;
        if (cap > 0) {
            U32 n = cap;
            if ((rc = GetTrData(trh, buf, &n)) != 0) return rc;
        }
        if ((rc = FlushTrData(trh, len - cap)) != 0) return rc;
        return TR_ERR_BINLONG;
    }
    if (pLen != NULL) *pLen = len;
    if (len == 0) return 0;
    U32 n = len;
    return GetTrData(trh, buf, &n);
}

static ERRCODE read_string_alloc(TrHandle *trh, char **ppText)
{
    if (ppText == NULL) return TR_ERR_K4_NOADDR;
    if (*ppText != NULL) return TR_ERR_K4_NOTNULL;
    U32 len;
    ERRCODE rc = read_len16(trh, &len);
    if (rc != 0 || len == 0) return rc;
    char *buf = (char *)malloc((size_t)len + 1);
    if (buf == NULL) return TR_ERR_NOMEM;
    U32 n = len;
    if ((rc = GetTrData(trh, buf, &n)) != 0) {
        free(buf);
        return rc;
    }
    buf[len] = '\0';
    if (!text_well_ended(buf, len)) {
        free(buf);
        return TR_ERR_STRTERM;
    }
    *ppText = buf;
    return 0;
}

static ERRCODE read_binary_alloc(TrHandle *trh, void **ppData, U32 *pLen)
{
    if (ppData == NULL) return TR_ERR_K5_NOADDR;
    if (*ppData != NULL) return TR_ERR_K5_NOTNULL;
    if (pLen == NULL) return TR_ERR_K5_NOLEN;
    U32 len;
    ERRCODE rc = read_len32(trh, &len);
    if (rc != 0) return rc;
    if (len > TR_ALLOC_MAX) return TR_ERR_TOOLARGE;
    if (len == 0) {
        *pLen = 0;
        return 0;
    }
    void *buf = malloc(len);
    if (buf == NULL) return TR_ERR_NOMEM;
    U32 n = len;
    if ((rc = GetTrData(trh, buf, &n)) != 0) {
        free(buf);
        return rc;
    }
    *ppData = buf;
    *pLen = len;
    return 0;
}

static ERRCODE ReadTrDataFVarg(TrHandle *trh, va_list ap)
{
    ERRCODE soft = 0;
    for (;;) {
        U32 kind = va_arg(ap, U32);
        if (kind == TR_ITEM_END) return soft;
        ERRCODE rc = 0;
        switch (kind) {
        case TR_ITEM_STRING: {
            char *buf = va_arg(ap, char *);
            U32 cap = va_arg(ap, U32) & 0xffffu;
            rc = read_string(trh, buf, cap);
            break;
        }
        case TR_ITEM_ARRAY: {
            U32 count = va_arg(ap, U32) & 0xffffu;
            U32 id = va_arg(ap, U32);
            U8 *first = va_arg(ap, U8 *);
            if (count == 0) break;
            StructDesc d;
            if ((rc = item_desc(trh, id, &d)) != 0) break;
            if (d.NativeSize >= 65536u) return TR_ERR_ARRAYNATIVE;
            if (first == NULL) return TR_ERR_NULLBUF;
            for (U32 i = 0; i < count && rc == 0; i++)
                rc = GetTrDataF(trh, id, first + (size_t)i * d.NativeSize);
            break;
        }
        case TR_ITEM_BINARY: {
            void *buf = va_arg(ap, void *);
            U32 *pLen = va_arg(ap, U32 *);
            U32 cap = va_arg(ap, U32);
            rc = read_binary(trh, buf, pLen, cap);
            break;
        }
        case TR_ITEM_STRINGALLOC:
            rc = read_string_alloc(trh, va_arg(ap, char **));
            break;
        case I_BINARYALLOC: {
            void **ppData = va_arg(ap, void **);
            U32 *pLen = va_arg(ap, U32 *);
            rc = read_binary_alloc(trh, ppData, pLen);
            break;
        }
        default:
            rc = GetTrDataF(trh, kind, va_arg(ap, void *));
            break;
        }
        if (rc == 0) continue;
        if (is_soft(rc) && !(rc == TR_ERR_STRTERM && kind != TR_ITEM_STRING)) {
            if (soft == 0) soft = rc;
            continue;
        }
        return rc;
    }
}

/* ---- public operations ---- */

static void log_item(ERRCODE rc, const char *text, MVBOOL reading)
{
    if (rc == 0 || rc == TR_ERR_STOPPED) return;
    if (reading && (rc == TR_ERR_STRLONG || rc == TR_ERR_NULLSTR || rc == TR_ERR_STRTERM)) return;
    WriteErrLog(TRN_LOG_TRANS, rc, text);
}

typedef ERRCODE (*START_FCT)(TrHandle *, const TrHeader *);

static ERRCODE put_message(TrHandle *trh, TrHeader *header, va_list ap, START_FCT start, const char *op)
{
    char text[96];
    if (trh == TR_NULL) return TR_ERR_NULL;
    va_list sizing;
    va_copy(sizing, ap);
    U32 size = 0;
    ERRCODE rc = SizeofTrDataFVarg(trh, sizing, FORM_SEND, &size);
    va_end(sizing);
    if (rc != 0) {
        snprintf(text, sizeof text, "%s: SizeofTrDataFVarg", op);
        log_item(rc, text, MV_FALSE);
        return rc;
    }
    header->size = size;
    rc = start(trh, header);
    if (rc != 0) {
        snprintf(text, sizeof text, "%s: start of the message", op);
        log_item(rc, text, MV_FALSE);
        return rc;
    }
    rc = WriteTrDataFVarg(trh, ap);
    snprintf(text, sizeof text, "%s: WriteTrDataFVarg", op);
    log_item(rc, text, MV_FALSE);
    return rc;
}

ERRCODE PutTrRequestVarg(TrHandle *trh, TrHeader *header, ...)
{
    va_list ap;
    va_start(ap, header);
    ERRCODE rc = put_message(trh, header, ap, PutTrRequest, "PutTrRequestVarg");
    va_end(ap);
    return rc;
}

ERRCODE PutTrResponseVarg(TrHandle *trh, TrHeader *header, ...)
{
    va_list ap;
    va_start(ap, header);
    ERRCODE rc = put_message(trh, header, ap, PutTrResponse, "PutTrResponseVarg");
    va_end(ap);
    return rc;
}

ERRCODE GetTrResponseVarg(TrHandle *trh, TrHeader *header, ...)
{
    if (trh == TR_NULL) return TR_ERR_NULL;
    ERRCODE rc = GetTrResponse(trh, header);
    if (rc != 0) {
        log_item(rc, "GetTrResponseVarg: GetTrResponse", MV_TRUE);
        return rc;
    }
    va_list ap;
    va_start(ap, header);
    rc = ReadTrDataFVarg(trh, ap);
    va_end(ap);
    log_item(rc, "GetTrResponseVarg: ReadTrDataFVarg", MV_TRUE);
    return rc;
}

ERRCODE PutTrDataFVarg(TrHandle *trh, ...)
{
    if (trh == TR_NULL) return TR_ERR_NULL;
    va_list ap;
    va_start(ap, trh);
    ERRCODE rc = WriteTrDataFVarg(trh, ap);
    va_end(ap);
    log_item(rc, "PutTrDataFVarg: WriteTrDataFVarg", MV_FALSE);
    return rc;
}

ERRCODE GetTrDataFVarg(TrHandle *trh, ...)
{
    if (trh == TR_NULL) return TR_ERR_NULL;
    va_list ap;
    va_start(ap, trh);
    ERRCODE rc = ReadTrDataFVarg(trh, ap);
    va_end(ap);
    log_item(rc, "GetTrDataFVarg: ReadTrDataFVarg", MV_TRUE);
    return rc;
}

ERRCODE GetTrSizeOfDataFVarg(TrHandle *trh, U32 *pSize, ...)
{
    *pSize = 0;
    if (trh == TR_NULL) {
        WriteErrLog(TRN_LOG_TRANS, TR_ERR_NULL, "GetTrSizeOfDataFVarg: trh is TR_NULL");
        return TR_ERR_NULL;
    }
    va_list ap;
    va_start(ap, pSize);
    ERRCODE rc = SizeofTrDataFVarg(trh, ap, FORM_SIZE, pSize);
    va_end(ap);
    if (rc != 0) {
        *pSize = 0;
        WriteErrLog(TRN_LOG_TRANS, rc, "GetTrSizeOfDataFVarg: SizeofTrDataFVarg");
    }
    return rc;
}
