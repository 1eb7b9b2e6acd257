/* The bridge's address-book services over a real local store: a new store
** in a private directory, entries and streams written through the store's
** record calls. The API client will offer these calls itself; until then
** this adapter stands in for it (new entry and stream numbers are drawn
** here). */
#ifndef LSTBOOK_H
#define LSTBOOK_H

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "baseaccess.h"
#include "lsdata.h"
#include "lstcreate.h"
#include "lstset.h"
#include "lststore.h"
#include "oviapi28.h"
#include "ovisess.h"
#include "vcabsvc.h"
#include "vrxndx.h"

struct LstBook {
    std::string dir, dataPath, indexPath;
    BaseAccess s{};
    U32 nextHolder = 1;
    U32 nextStream = 1;

    static LstBook *&current()
    {
        static LstBook *book = nullptr;
        return book;
    }

    /* Creates and opens the store; false when any step fails. */
    bool open()
    {
        char tmpl[] = "/tmp/hv_vcard_lst_XXXXXX";
        if (!mkdtemp(tmpl)) return false;
        dir = tmpl;
        dataPath = dir + "/OfflineData";
        indexPath = dir + "/OfflineIndex";
        if (LST_Create(dataPath.c_str(), indexPath.c_str())) return false;
        memset(&s, 0, sizeof s);
        s.baPtr = &s;
        strcpy(s.Service, BASEACCESS_LOCAL_SERVICE);
        s.CurrentItemId = 300;
        s.CurrentNodeId = 7;
        if (LsFileOpen(dataPath.c_str(), &s.lsfh, KeyCmpProc)) return false;
        if (VRX_NdxFileOpen(&s.nxfh, 0, indexPath.c_str(), 20, 150)) return false;
        LsFreeCellHandlingInit(s.lsfh, s.nxfh);
        if (SetListCreate(&s.SetList)) return false;
        s.UseLst = 1;
        s.open = 1;
        current() = this;
        VCARD_ABServices svc = {create, update, replace, sizeGet, get};
        VCARD_SetABServices(&svc);
        OVIAPI_SessionServices ss = {};
        ss.CurrentGet = currentItem;
        OviSessionServicesSet(&ss);
        return true;
    }

    void close()
    {
        VCARD_SetABServices(nullptr);
        OviSessionServicesSet(nullptr);
        current() = nullptr;
        if (s.SetList) SetListDestroy(&s.SetList);
        if (s.nxfh) VRX_NdxFileClose(&s.nxfh, 0);
        if (s.lsfh) LsFileClose(&s.lsfh);
        unlink(dataPath.c_str());
        unlink(indexPath.c_str());
        if (!dir.empty()) rmdir(dir.c_str());
    }

    struct BaseAccess *session() { return &s; }

    /* The entry as the store holds it. */
    ERRCODE read(const OVIAPI_xFHId &id, OVIAPI_AddressBookEntry *out)
    {
        return LST_ABEntryGetById(&s, 0, &id, out);
    }
    std::string stream(OVIAPI_STREAMID id)
    {
        U32 n = 0;
        if (LST_StreamGet(&s, id, nullptr, 0, &n)) return "<none>";
        std::string text((size_t)n + 1, '\0');
        LST_StreamGet(&s, id, &text[0], n + 1, &n);
        text.resize(n);
        return text;
    }

    static ERRCODE create(struct BaseAccess *s, U32, OVIAPI_AddressBookEntry *e, HLIST, OVIAPI_xFHId *id)
    {
        LstBook &b = *current();
        OVIAPI_xFHId fresh = {7, 0, b.nextHolder++, 1};
        e->xFHId = fresh;
        ERRCODE rc = LST_ABEntryAddOrUpdate(s, LST_MODE_ADD, e);
        if (!rc) *id = fresh;
        return rc;
    }
    static ERRCODE update(struct BaseAccess *s, U32, OVIAPI_AddressBookEntry *e, HLIST)
    {
        return LST_ABEntryAddOrUpdate(s, LST_MODE_REPLACE, e);
    }
    static ERRCODE replace(struct BaseAccess *s, U32, U8, const OVIAPI_xFHId *id, const char *text,
                           OVIAPI_STREAMID *stream)
    {
        if (!id || !text) return 79496u;
        if (!*text) return 98561u;
        U32 sid = current()->nextStream++;
        ERRCODE rc = LST_StreamAddOrUpdate(s, LST_MODE_ADD, &sid, text);
        if (!rc) *stream = sid;
        return rc;
    }
    static OVIAPI_STREAMID streamOf(const OVIAPI_AddressBookEntry *e, U8 kind)
    {
        return kind == 0 ? e->GeneralNotes : kind == 2 ? e->BitmapStream : kind == 3 ? e->PersonalInfo.Notes : 0;
    }
    static ERRCODE sizeGet(struct BaseAccess *s, U32, U8 kind, const OVIAPI_AddressBookEntry *e, U32 *size)
    {
        return LST_StreamGet(s, streamOf(e, kind), nullptr, 0, size);
    }
    static ERRCODE get(struct BaseAccess *s, U32, U8 kind, const OVIAPI_AddressBookEntry *e, char *buffer,
                       U32 size, U32 *count, U32)
    {
        std::string tmp((size_t)size + 1, '\0');
        U32 n = 0;
        ERRCODE rc = LST_StreamGet(s, streamOf(e, kind), &tmp[0], size + 1, &n);
        if (rc) return rc;
        if (n > size) n = size;
        memcpy(buffer, tmp.data(), n);
        *count = n;
        return 0;
    }
    static ERRCODE currentItem(struct BaseAccess *s, OVIAPI_ITEMID *item, OVIAPI_NODEID *node)
    {
        *item = s->CurrentItemId;
        *node = s->CurrentNodeId;
        return 0;
    }
};

#endif
