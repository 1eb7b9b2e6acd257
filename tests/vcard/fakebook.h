/* An address book in memory behind the bridge's address-book services: a
** stand-in for the API client while the bridge's tests run. It keeps the
** entries it creates and their streams by stream id, and can act as a
** local-store session (streams kept) or a server session (stream
** replacement refused, stream reads deliver nothing). */
#ifndef FAKEBOOK_H
#define FAKEBOOK_H

#include <string.h>

#include <map>
#include <string>

#include "ovisess.h"
#include "vcabsvc.h"

struct FakeBook {
    bool local = true;                  /* false: behaves as a server session */
    bool failCreate = false;            /* every create fails */
    std::map<U32, OVIAPI_AddressBookEntry> entries;   /* by HolderNumber */
    std::map<OVIAPI_STREAMID, std::string> streams;
    U32 nextHolder = 1;
    OVIAPI_STREAMID nextStream = 100;
    int updates = 0;

    struct BaseAccess *session() { return reinterpret_cast<struct BaseAccess *>(this); }
    static FakeBook &of(struct BaseAccess *s) { return *reinterpret_cast<FakeBook *>(s); }

    /* A stream of an existing entry, as the export reads it. */
    OVIAPI_STREAMID addStream(const std::string &text)
    {
        streams[nextStream] = text;
        return nextStream++;
    }

    static OVIAPI_STREAMID streamOf(const OVIAPI_AddressBookEntry *e, U8 kind)
    {
        switch (kind) {
        case 0: return e->GeneralNotes;
        case 2: return e->BitmapStream;
        case 3: return e->PersonalInfo.Notes;
        default: return 0;
        }
    }

    static ERRCODE create(struct BaseAccess *s, U32, OVIAPI_AddressBookEntry *e, HLIST,
                          OVIAPI_xFHId *id)
    {
        FakeBook &b = of(s);
        if (b.failCreate) return 0x13299u;
        id->NodeId = 7;
        id->pad = 0;
        id->HolderNumber = b.nextHolder++;
        id->HolderSerial = 1;
        e->xFHId = *id;
        b.entries[id->HolderNumber] = *e;
        return 0;
    }
    static ERRCODE update(struct BaseAccess *s, U32, OVIAPI_AddressBookEntry *e, HLIST)
    {
        FakeBook &b = of(s);
        b.updates++;
        if (!b.entries.count(e->xFHId.HolderNumber)) return 0x13298u;
        b.entries[e->xFHId.HolderNumber] = *e;
        return 0;
    }
    static ERRCODE replace(struct BaseAccess *s, U32, U8, const OVIAPI_xFHId *id, const char *text,
                           OVIAPI_STREAMID *stream)
    {
        FakeBook &b = of(s);
        if (!b.local) return 78449u;
        if (!id || !text) return 79496u;
        if (!*text) return 98561u;
        OVIAPI_STREAMID sid = b.addStream(text);
        *stream = sid;
        return 0;
    }
    static ERRCODE sizeGet(struct BaseAccess *s, U32, U8 kind, const OVIAPI_AddressBookEntry *e, U32 *size)
    {
        FakeBook &b = of(s);
        if (!b.local) return 0;
        auto it = b.streams.find(streamOf(e, kind));
        if (it == b.streams.end()) return 0x13297u;
        *size = (U32)it->second.size();
        return 0;
    }
    static ERRCODE get(struct BaseAccess *s, U32, U8 kind, const OVIAPI_AddressBookEntry *e, char *buffer,
                       U32 size, U32 *count, U32)
    {
        FakeBook &b = of(s);
        if (!b.local) return 0;
        auto it = b.streams.find(streamOf(e, kind));
        if (it == b.streams.end()) return 0x13297u;
        U32 n = (U32)it->second.size() < size ? (U32)it->second.size() : size;
        memcpy(buffer, it->second.data(), n);
        *count = n;
        return 0;
    }
    static ERRCODE current(struct BaseAccess *, OVIAPI_ITEMID *item, OVIAPI_NODEID *node)
    {
        *item = 300;
        *node = 7;
        return 0;
    }

    void install()
    {
        VCARD_ABServices svc = {create, update, replace, sizeGet, get};
        VCARD_SetABServices(&svc);
        OVIAPI_SessionServices ss = {};
        ss.CurrentGet = current;
        OviSessionServicesSet(&ss);
    }
    static void uninstall()
    {
        VCARD_SetABServices(nullptr);
        OviSessionServicesSet(nullptr);
    }
};

#endif
