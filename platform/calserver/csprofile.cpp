/* The server profile and time-zone file of the node's directory, read by
** the clients key by key; mail posted by a client, one file a message. */
#include "cscall.h"

#include "apirequest.h"
#include "morvane/profil.h"

#include <stdio.h>
#include <string.h>

#define CS_PROF_TYPE_BOOL 3u
#define CS_PROF_TYPE_U32  5u

/* Only the two files the server serves, named by their last part; any
** other path is refused, never opened. */
static bool served_file(Call &k, const char *name, std::string &path)
{
    const char *base = strrchr(name, '/');
    base = base != NULL ? base + 1 : name;
    if (strcmp(base, CS_PROFILE) != 0 && strcmp(base, CS_TZFILE) != 0) return false;
    path = k.srv->dir + "/" + base;
    return true;
}

void CsProfileValue(Call &k)
{
    U32 mode = 0, type = 0, def = 0;
    char file[256] = {0}, section[64] = {0}, key[64] = {0};
    if (!decode(k, OVI_SID_MODE, &mode, TR_ITEM_STRING, file, (U32)sizeof file, TR_ITEM_STRING, section,
                (U32)sizeof section, TR_ITEM_STRING, key, (U32)sizeof key, kLong, &type, kLong, &def))
        return result_only(k, OVI_E_BADARG);
    std::string path;
    if (!served_file(k, file, path)) return result_only(k, OVI_E_BADARG);
    U32 value = def;
    if (type == CS_PROF_TYPE_BOOL) {
        MVBOOL flag = def ? MV_TRUE : MV_FALSE;
        MV_GetProfileBool(path.c_str(), section, key, &flag, flag);
        value = flag ? 1u : 0u;
    } else if (type == CS_PROF_TYPE_U32) {
        MV_GetProfileU32(path.c_str(), section, key, &value, def);
    } else {
        return result_only(k, OVI_E_BADARG);
    }
    reply(k, 0, kLong, &value);
}

void CsProfileText(Call &k)
{
    U32 mode = 0;
    char file[256] = {0}, section[64] = {0}, key[64] = {0}, def[800] = {0};
    if (!decode(k, OVI_SID_MODE, &mode, TR_ITEM_STRING, file, (U32)sizeof file, TR_ITEM_STRING, section,
                (U32)sizeof section, TR_ITEM_STRING, key, (U32)sizeof key, TR_ITEM_STRING, def, (U32)sizeof def))
        return result_only(k, OVI_E_BADARG);
    std::string path;
    if (!served_file(k, file, path)) return result_only(k, OVI_E_BADARG);
    char value[800] = {0};
    MV_GetProfileStr(path.c_str(), section, key, value, sizeof value, def);
    reply(k, 0, TR_ITEM_STRING, value);
}

/* A posted message: its two header texts, the recipients and the body,
** written to a new file of the mail folder. */
void CsMailPost(Call &k)
{
    U32 mode = 0, bodyLen = 0;
    U16 n = 0;
    char h1[256] = {0}, h2[256] = {0};
    if (!decode(k, OVI_SID_MODE, &mode, kShort, &n, kLong, &bodyLen, TR_ITEM_STRING, h1, (U32)sizeof h1,
                TR_ITEM_STRING, h2, (U32)sizeof h2))
        return result_only(k, OVI_E_BADARG);
    /* one header a line: a line break would forge the file's other lines */
    if (strpbrk(h1, "\r\n") != NULL || strpbrk(h2, "\r\n") != NULL) return result_only(k, OVI_E_BADARG);
    std::string text = std::string("From: ") + std::to_string(k.c->user) + "@" + std::to_string(k.srv->node) +
                       "\nHeader1: " + h1 + "\nHeader2: " + h2 + "\n";
    for (U32 i = 0; i < n; i++) {
        OVIAPI_xItemId to = {0, 0};
        if (!decode(k, OVI_SID_XITEMID, &to)) return result_only(k, OVI_E_BADARG);
        text += "To: " + std::to_string(to.ItemId) + "@" + std::to_string(to.NodeId) + "\n";
    }
    std::vector<char> body;
    if (!decode_bytes(k, bodyLen, body)) return result_only(k, OVI_E_BADARG);
    text += "\n";
    if (!body.empty()) text.append(body.data(), strnlen(body.data(), body.size()));
    U32 id = ++k.srv->mailCount;
    char name[32];
    snprintf(name, sizeof name, "/%08u.msg", (unsigned)id);
    if (CsWriteFile(k.srv->dir + "/" + CS_MAILDIR + name, text) != 0) return result_only(k, CS_E_FILE);
    reply(k, 0, 267u, &id);
}

namespace {

struct Mail {
    OVIAPI_xItemId from = {0, 0};
    std::string h1, h2, body;
    std::vector<OVIAPI_xItemId> to;
};

bool item_text(const std::string &t, OVIAPI_xItemId &id)
{
    unsigned item = 0, node = 0;
    char tail = 0;
    if (sscanf(t.c_str(), "%u@%u%c", &item, &node, &tail) != 2 || item > 0xffff || node > 0xffff) return false;
    id = OVIAPI_xItemId{(U16)item, (U16)node};
    return true;
}

bool read_mail(const std::string &path, Mail &m)
{
    FILE *f = fopen(path.c_str(), "rb");
    if (f == NULL) return false;
    std::string all;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) all.append(buf, n);
    fclose(f);
    size_t pos = 0;
    for (;;) {
        size_t end = all.find('\n', pos);
        if (end == std::string::npos) return false;
        std::string line = all.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty()) break;
        OVIAPI_xItemId id;
        if (line.compare(0, 6, "From: ") == 0 && item_text(line.substr(6), id)) m.from = id;
        else if (line.compare(0, 9, "Header1: ") == 0) m.h1 = line.substr(9);
        else if (line.compare(0, 9, "Header2: ") == 0) m.h2 = line.substr(9);
        else if (line.compare(0, 4, "To: ") == 0 && item_text(line.substr(4), id)) m.to.push_back(id);
        else return false;
    }
    m.body = all.substr(pos);
    return true;
}

}  // namespace

/* A posted message read back by its sender or one of its recipients. */
void CsMailRead(Call &k)
{
    U32 mode = 0, id = 0;
    if (!decode(k, OVI_SID_MODE, &mode, 267u, &id)) return result_only(k, OVI_E_BADARG);
    char name[32];
    snprintf(name, sizeof name, "/%08u.msg", (unsigned)id);
    Mail m;
    if (id == 0 || !read_mail(k.srv->dir + "/" + CS_MAILDIR + name, m)) return result_only(k, OVI_E_NOREQUEST);
    OVIAPI_xItemId me = {k.c->user, k.srv->node};
    bool mine = m.from.ItemId == me.ItemId && m.from.NodeId == me.NodeId;
    for (const OVIAPI_xItemId &t : m.to) mine = mine || (t.ItemId == me.ItemId && t.NodeId == me.NodeId);
    if (!mine) return result_only(k, OVI_E_NOTALLOWED);
    if (m.to.size() > 0xffff || m.h1.size() > 255 || m.h2.size() > 255) return result_only(k, CS_E_FILE);
    ReplyBuilder b;
    U16 n = (U16)m.to.size();
    U32 len = (U32)m.body.size();
    b.Add(kShort, &n, sizeof n);
    b.Add(kLong, &len, sizeof len);
    b.AddText(m.h1.data(), m.h1.size());
    b.AddText(m.h2.data(), m.h2.size());
    for (const OVIAPI_xItemId &t : m.to) b.Add(OVI_SID_XITEMID, &t, sizeof t);
    b.AddRaw(m.body.data(), m.body.size());
    b.Send(k, 0);
}

/* The keys and values of one section of a served file. */
void CsProfileSection(Call &k)
{
    U32 mode = 0;
    char file[256] = {0}, section[64] = {0};
    if (!decode(k, OVI_SID_MODE, &mode, TR_ITEM_STRING, file, (U32)sizeof file, TR_ITEM_STRING, section,
                (U32)sizeof section))
        return result_only(k, OVI_E_BADARG);
    std::string path;
    if (!served_file(k, file, path)) return result_only(k, OVI_E_BADARG);
    HLIST list = NULL;
    ERRCODE rc = MV_GetProfileSection(path.c_str(), section, &list);
    if (rc != 0) return result_only(k, rc);
    ReplyBuilder b;
    U32 n = 0;
    MV_ListGetElemNum(list, &n);
    b.Add(kLong, &n, sizeof n);
    char key[33];
    std::vector<char> value(800);
    for (ERRCODE lr = MV_ListGetFirst(list, key, value.data()); lr == 0; lr = MV_ListGetNext(list, key, value.data())) {
        b.AddText(key, strnlen(key, sizeof key - 1));
        b.AddText(value.data(), strnlen(value.data(), value.size() - 1));
    }
    MV_ListDestroy(&list);
    b.Send(k, 0);
}

/* A section named by a node id: decimal digits only. */
static bool numeric_section(const char *name)
{
    if (*name == '\0') return false;
    for (; *name != '\0'; name++)
        if (*name < '0' || *name > '9') return false;
    return true;
}

/* The section names of a served file: mode 0 every section, mode 1 the
** sections named by a node id. */
void CsProfileSections(Call &k)
{
    U32 mode = 0;
    char file[256] = {0};
    if (!decode(k, OVI_SID_MODE, &mode, TR_ITEM_STRING, file, (U32)sizeof file)) return result_only(k, OVI_E_BADARG);
    if (mode > 1) return result_only(k, OVI_E_BADARG);
    std::string path;
    if (!served_file(k, file, path)) return result_only(k, OVI_E_BADARG);
    HLIST list = NULL;
    ERRCODE rc = MV_GetProfileSections(path.c_str(), &list);
    if (rc != 0) return result_only(k, rc);
    ReplyBuilder b;
    U32 n = 0;
    b.Add(kLong, &n, sizeof n);
    char name[33];
    for (ERRCODE lr = MV_ListGetFirst(list, name, NULL); lr == 0; lr = MV_ListGetNext(list, name, NULL)) {
        name[sizeof name - 1] = '\0';
        if (mode == 1 && !numeric_section(name)) continue;
        b.AddText(name, strnlen(name, sizeof name - 1));
        n++;
    }
    memcpy(b.parts[0].rec.data(), &n, sizeof n);
    MV_ListDestroy(&list);
    b.Send(k, 0);
}
