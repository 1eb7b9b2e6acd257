/* Address-book entries as field holders: an entry of the store travels as
** its tagged fields, one named value each; a rewrite comes as the text of
** tagged fields with its binary values in placeholder order.
**
** TEXT:  TAG="value" for a text field (escapes \x for x, \n, $$ for $),
**        TAG=$b for a binary field, the parts apart by blanks.
** The stream ids of an entry, its creation date and last modifier are the
** store's: a rewrite or a clear leaves them as stored. */
#include "cscall.h"

#include "apiabentry.h"
#include "apiabook.h"
#include "apifield.h"
#include "apitags.h"
#include "lstselab.h"

#include <algorithm>
#include <stdlib.h>
#include <string.h>

namespace {

const U32 kLayoutStream = 288u;

struct FreeText {
    char *p = nullptr;
    ~FreeText() { free(p); }
};

bool server_owned(const ABTagInfo *t)
{
    return t->structId == kLayoutStream || !strcmp(t->tag, "CREATIONDATE") || !strcmp(t->tag, "XLASTMODIFIERID");
}

struct FieldPart {
    const ABTagInfo *tag;
    std::string text;   /* a text field's value */
};

/* The parts of a field text; false for a malformed text (*rc the code). */
bool parse_fields(const char *text, std::vector<FieldPart> &out, ERRCODE *rc)
{
    *rc = OVI_E_BADARG;
    const char *p = text != nullptr ? text : "";
    for (;;) {
        while (*p == ' ') p++;
        if (*p == '\0') return true;
        const char *eq = strchr(p, '=');
        if (eq == nullptr || eq == p || eq - p >= (long)FH_NAME_SIZE) return false;
        std::string name(p, eq);
        if (name.find(' ') != std::string::npos) return false;
        U32 index = 0;
        if (GetIndexOfAddressBookEntryTag(name.c_str(), &index) != 0) {
            *rc = TAG_E_NOTAG;
            return false;
        }
        FieldPart part{AddressBookEntryTagInfo(index), std::string()};
        p = eq + 1;
        if (p[0] == '$' && p[1] == 'b' && (p[2] == ' ' || p[2] == '\0')) {
            if (part.tag->kind != AB_TAG_BINARY) return false;
            p += 2;
        } else if (*p == '"' || *p == '\'') {
            if (part.tag->kind != AB_TAG_TEXT) return false;
            p++;
            for (;; p++) {
                if (*p == '\0') return false;
                if (*p == '"' || *p == '\'') break;
                if (*p == '\\') {
                    if (*++p == '\0') return false;
                    part.text += *p == 'n' ? '\n' : *p;
                } else if (*p == '$' && p[1] == '$') {
                    part.text += *p++;
                } else {
                    part.text += *p;
                }
            }
            p++;
            if (*p != ' ' && *p != '\0') return false;
        } else {
            return false;
        }
        out.push_back(std::move(part));
    }
}

void put_text(OVIAPI_AddressBookEntry &e, const ABTagInfo *t, const std::string &v)
{
    char *f = (char *)&e + t->offset;
    size_t n = v.size() < t->size - 1 ? v.size() : t->size - 1;
    memcpy(f, v.data(), n);
    memset(f + n, 0, t->size - n);
}

/* The values of an entry's filled fields, in tag order. */
void add_values(ReplyBuilder &b, const OVIAPI_AddressBookEntry &e)
{
    ReplyBuilder vals;
    U32 n = 0;
    for (U32 i = 0; i < AB_TAG_COUNT; i++) {
        const ABTagInfo *t = AddressBookEntryTagInfo(i);
        const char *f = (const char *)&e + t->offset;
        U8 buf[64];
        memset(buf, 0, sizeof buf);
        if (t->kind == AB_TAG_TEXT) {
            size_t len = strnlen(f, t->size - 1);
            if (len == 0) continue;
            U32 textId = FH_STRUCT_TEXT;
            vals.AddText(t->tag, strlen(t->tag));
            vals.Add(SID_FHSTRUCT, &textId, sizeof textId);
            vals.AddText(f, len);
        } else {
            memcpy(buf, f, t->size < sizeof buf ? t->size : sizeof buf);
            bool any = false;
            for (U32 j = 0; j < t->size; j++) any = any || buf[j] != 0;
            if (!any) continue;
            U32 sid = t->structId;
            vals.AddText(t->tag, strlen(t->tag));
            vals.Add(SID_FHSTRUCT, &sid, sizeof sid);
            vals.Add(sid, buf, sizeof buf);
        }
        n++;
    }
    b.Add(kLong, &n, sizeof n);
    b.parts.insert(b.parts.end(), vals.parts.begin(), vals.parts.end());
}

ERRCODE read_entry(Call &k, const OVIAPI_xFHId &id, OVIAPI_AddressBookEntry &e)
{
    memset(&e, 0, sizeof e);
    return ABEntryGetById(session(k), 0, 0, &id, &e);
}

bool is_entry_holder(U16 type) { return type == FH_HOLDER_ABENTRY; }

}  // namespace

void CsHolderCreate(Call &k)
{
    U32 options = 0;
    U16 parentType = 0, holderType = 0;
    if (!decode(k, OVI_SID_MODE, &options, SID_FHRECTYPE, &parentType)) return result_only(k, OVI_E_BADARG);
    if (parentType != FH_PARENT_ADDRESSBOOK) return result_only(k, FH_E_RECTYPE);
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    if (!decode(k, SID_XABID, &e.xABId, SID_FHTYPE, &holderType)) return result_only(k, OVI_E_BADARG);
    if (!is_entry_holder(holderType)) return result_only(k, OVI_E_BADARG);
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    ERRCODE rc = CsMayChangeBook(k, e.xABId);
    if (rc != 0) return result_only(k, rc);
    rc = ABEntryCreate(session(k), 0, &e, nullptr, &id);
    if (rc != 0) return result_only(k, rc);
    reply(k, 0, SID_XFHID, &id);
}

void CsHolderRead(Call &k)
{
    U32 options = 0, wordC = 0;
    U16 holderType = 0;
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &options, SID_FHWORD, &wordC, SID_FHRECTYPE, &holderType, SID_XFHID, &id))
        return result_only(k, OVI_E_BADARG);
    if (!is_entry_holder(holderType)) return result_only(k, OVI_E_BADARG);
    OVIAPI_AddressBookEntry e;
    ERRCODE rc = read_entry(k, id, e);
    if (rc != 0) return result_only(k, rc);
    FHStruct head;
    memset(&head, 0, sizeof head);
    head.ParentType = FH_PARENT_ADDRESSBOOK;
    memcpy(head.ParentId, &e.xABId, sizeof e.xABId);
    head.HolderType = FH_HOLDER_ABENTRY;
    head.xFHId = e.xFHId;
    head.xFHId2 = e.xFHId;
    U32 extra = e.ModificationDate;
    ReplyBuilder b;
    b.Add(SID_FHHEAD, &head, sizeof head);
    b.Add(273u, &extra, sizeof extra);
    add_values(b, e);
    b.Send(k, 0);
}

void CsHolderUpdate(Call &k)
{
    U32 options = 0, n = 0;
    U16 holderType = 0;
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    FreeText text;
    if (!decode(k, OVI_SID_MODE, &options, SID_FHRECTYPE, &holderType, SID_XFHID, &id, TR_ITEM_STRINGALLOC, &text.p,
                kLong, &n))
        return result_only(k, OVI_E_BADARG);
    if (!is_entry_holder(holderType)) return result_only(k, OVI_E_BADARG);
    std::vector<FieldPart> parts;
    ERRCODE rc = 0;
    if (!parse_fields(text.p, parts, &rc)) return result_only(k, rc);
    U32 binaries = 0;
    for (const FieldPart &p : parts) binaries += p.tag->kind == AB_TAG_BINARY;
    if (n != binaries) return result_only(k, OVI_E_BADARG);
    OVIAPI_AddressBookEntry e;
    if ((rc = read_entry(k, id, e)) != 0) return result_only(k, rc);
    if ((rc = CsMayChangeBook(k, e.xABId)) != 0) return result_only(k, rc);
    for (const FieldPart &p : parts) {
        char *f = (char *)&e + p.tag->offset;
        if (p.tag->kind == AB_TAG_TEXT) {
            put_text(e, p.tag, p.text);
            continue;
        }
        U32 sid = 0;
        U8 buf[64];
        memset(buf, 0, sizeof buf);
        /* each value must have the layout of its field, read then into room enough */
        if (!decode(k, SID_FHSTRUCT, &sid) || sid != p.tag->structId || !decode(k, sid, buf))
            return result_only(k, OVI_E_BADARG);
        if (!server_owned(p.tag)) memcpy(f, buf, p.tag->size);
    }
    result_only(k, ABEntryUpdate(session(k), 0, &e, nullptr));
}

void CsHolderDelete(Call &k)
{
    U32 options = 0;
    U16 holderType = 0;
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &options, SID_FHRECTYPE, &holderType, SID_XFHID, &id))
        return result_only(k, OVI_E_BADARG);
    if (!is_entry_holder(holderType)) return result_only(k, OVI_E_BADARG);
    OVIAPI_AddressBookEntry e;
    if (read_entry(k, id, e) != 0) return result_only(k, ABE_SRV_NOENTRY);
    ERRCODE rc = CsMayChangeBook(k, e.xABId);
    if (rc != 0) return result_only(k, rc);
    result_only(k, ABEntryDeleteById(session(k), 0, &id));
}

void CsHolderClear(Call &k)
{
    U32 options = 0;
    U16 holderType = 0;
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    if (!decode(k, OVI_SID_MODE, &options, SID_FHRECTYPE, &holderType, SID_XFHID, &id))
        return result_only(k, OVI_E_BADARG);
    if (!is_entry_holder(holderType)) return result_only(k, OVI_E_BADARG);
    OVIAPI_AddressBookEntry e;
    ERRCODE rc = read_entry(k, id, e);
    if (rc == 0) rc = CsMayChangeBook(k, e.xABId);
    if (rc != 0) return result_only(k, rc);
    for (U32 i = 0; i < AB_TAG_COUNT; i++) {
        const ABTagInfo *t = AddressBookEntryTagInfo(i);
        if (!server_owned(t)) memset((char *)&e + t->offset, 0, t->size);
    }
    result_only(k, ABEntryUpdate(session(k), 0, &e, nullptr));
}

namespace {

/* The entries of a book: a new set of the store, made for the connection. */
ERRCODE select_book(Call &k, const OVIAPI_xAddressBookId &book, const char *condition, HLIST binaries, U32 maximum,
                    U32 *setId, U32 *count, U8 *more)
{
    OVIAPI_xFHId start, last;
    memset(&start, 0, sizeof start);
    memset(&last, 0, sizeof last);
    *setId = 0;
    ERRCODE rc = NewLST_ABEntrySelect(session(k), 0, book, 0, condition != nullptr ? condition : "", binaries, maximum,
                                      0, &start, &last, setId, count, more);
    if (rc == 0) k.c->sets.push_back(*setId);
    return rc;
}

struct BinaryList {
    HLIST list = nullptr;
    std::vector<std::vector<U8>> data;
    ~BinaryList()
    {
        if (list != nullptr) MV_ListDestroy(&list);
    }
};

}  // namespace

void CsHolderSelect(Call &k)
{
    U32 options = 0, wordA = 0, wordB = 0, maximum = 0, n = 0;
    U16 parentType = 0, holderType = 0;
    if (!decode(k, OVI_SID_MODE, &options, 289u, &wordA, 289u, &wordB, SID_FHRECTYPE, &parentType))
        return result_only(k, OVI_E_BADARG);
    if (parentType != FH_PARENT_ADDRESSBOOK) return result_only(k, FH_E_RECTYPE);
    OVIAPI_xAddressBookId book;
    memset(&book, 0, sizeof book);
    FreeText condition;
    if (!decode(k, SID_XABID, &book, SID_FHTYPE, &holderType, TR_ITEM_STRINGALLOC, &condition.p, kLong, &maximum,
                kLong, &n))
        return result_only(k, OVI_E_BADARG);
    if (!is_entry_holder(holderType) || n > AB_TAG_COUNT) return result_only(k, OVI_E_BADARG);
    BinaryList bin;
    if (MV_ListCreate(&bin.list, sizeof(LST_AB_Binary), 0, MV_LIST_PLAIN, nullptr, nullptr) != 0)
        return result_only(k, CS_E_NOMEM);
    bin.data.reserve(n);
    for (U32 i = 0; i < n; i++) {
        U32 sid = 0;
        bool known = false;
        if (!decode(k, SID_FHSTRUCT, &sid)) return result_only(k, OVI_E_BADARG);
        for (U32 j = 0; j < AB_TAG_COUNT && !known; j++) known = AddressBookEntryTagInfo(j)->structId == sid;
        bin.data.emplace_back(64, 0);
        if (!known || !decode(k, sid, bin.data.back().data())) return result_only(k, OVI_E_BADARG);
        U32 size = 0;
        for (U32 j = 0; j < AB_TAG_COUNT; j++)
            if (AddressBookEntryTagInfo(j)->structId == sid) size = AddressBookEntryTagInfo(j)->size;
        LST_AB_Binary b = {sid, bin.data.back().data(), size};
        MV_ListAddLast(bin.list, &b, nullptr);
    }
    U32 setId = 0, count = 0;
    U8 more = 0;
    ERRCODE rc = select_book(k, book, condition.p, bin.list, maximum, &setId, &count, &more);
    if (rc != 0) return result_only(k, rc);
    reply(k, 0, OVI_SID_SETID, &setId, kLong, &count, kByte, &more);
}

void CsHolderEnum(Call &k)
{
    U32 step = 0, options = 0, setId = 0, wordE = 0, maximum = 0;
    if (!decode(k, OVI_SID_ENUMSTEP, &step, OVI_SID_MODE, &options, OVI_SID_SETID, &setId, SID_FHWORD, &wordE, kLong,
                &maximum))
        return result_only(k, OVI_E_BADARG);
    if (std::find(k.c->sets.begin(), k.c->sets.end(), setId) == k.c->sets.end()) return result_only(k, OVI_E_BADARG);
    HLIST list = nullptr;
    U8 more = 0;
    ERRCODE rc = ABEntryEnum(session(k), step, ABE_KIND_ENTRY, setId, maximum, &list, &more);
    if (rc != 0) {
        if (list != nullptr) MV_ListDestroy(&list);
        return result_only(k, rc);
    }
    ReplyBuilder b;
    U32 n = 0;
    MV_ListGetElemNum(list, &n);
    b.Add(kLong, &n, sizeof n);
    OVIAPI_xFHId key;
    std::vector<U8> rec(sizeof(OVIAPI_AddressBookEntry));
    for (ERRCODE lr = MV_ListGetFirst(list, &key, rec.data()); lr == 0; lr = MV_ListGetNext(list, &key, rec.data())) {
        const OVIAPI_AddressBookEntry *e = (const OVIAPI_AddressBookEntry *)rec.data();
        b.Add(SID_XFHID, &e->xFHId, sizeof e->xFHId);
        add_values(b, *e);
    }
    MV_ListDestroy(&list);
    b.Add(kByte, &more, sizeof more);
    b.Send(k, 0);
}

void CsHolderDeleteByParent(Call &k)
{
    U32 options = 0;
    U16 parentType = 0;
    if (!decode(k, OVI_SID_MODE, &options, SID_FHRECTYPE, &parentType)) return result_only(k, OVI_E_BADARG);
    if (parentType != FH_PARENT_ADDRESSBOOK) return result_only(k, FH_E_RECTYPE);
    OVIAPI_xAddressBookId book;
    memset(&book, 0, sizeof book);
    if (!decode(k, SID_XABID, &book)) return result_only(k, OVI_E_BADARG);
    if (book.NodeId == 0 && book.ABId == 0) return result_only(k, OVI_E_BADARG);
    U32 setId = 0, count = 0;
    U8 more = 0;
    ERRCODE rc = CsMayChangeBook(k, book);
    if (rc == 0) rc = select_book(k, book, "", nullptr, 0, &setId, &count, &more);
    if (rc != 0) return result_only(k, rc);
    std::vector<OVIAPI_xFHId> ids;
    std::vector<U8> rec(sizeof(OVIAPI_AddressBookEntry));
    for (U32 step = 1; rc == 0; step = 2) {
        HLIST list = nullptr;
        more = 0;
        rc = ABEntryEnum(session(k), step, ABE_KIND_ENTRY, setId, 50, &list, &more);
        OVIAPI_xFHId key;
        if (rc == 0)
            for (ERRCODE lr = MV_ListGetFirst(list, &key, rec.data()); lr == 0;
                 lr = MV_ListGetNext(list, &key, rec.data()))
                ids.push_back(((const OVIAPI_AddressBookEntry *)rec.data())->xFHId);
        if (list != nullptr) MV_ListDestroy(&list);
        if (!more) break;
    }
    k.c->sets.erase(std::find(k.c->sets.begin(), k.c->sets.end(), setId));
    SetDeleteById(session(k), 0, setId);
    for (size_t i = 0; rc == 0 && i < ids.size(); i++) rc = ABEntryDeleteById(session(k), 0, &ids[i]);
    result_only(k, rc);
}

/* A view names fields; every name must be a tag. */
void CsHolderView(Call &k)
{
    U32 options = 0, wordF = 0, wordG = 0;
    FreeText text;
    if (!decode(k, OVI_SID_MODE, &options, 289u, &wordF, 289u, &wordG, TR_ITEM_STRINGALLOC, &text.p))
        return result_only(k, OVI_E_BADARG);
    std::string names = text.p != nullptr ? text.p : "";
    size_t pos = 0, seen = 0;
    while ((pos = names.find_first_not_of(' ', pos)) != std::string::npos) {
        size_t end = names.find(' ', pos);
        std::string name = names.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        U32 index = 0;
        if (GetIndexOfAddressBookEntryTag(name.c_str(), &index) != 0) return result_only(k, TAG_E_NOTAG);
        seen++;
        pos = end;
    }
    if (seen == 0) return result_only(k, OVI_E_BADARG);
    U32 view = ++k.srv->nextView;
    reply(k, 0, SID_FHWORD, &view);
}
