/* The server profile and time-zone file of the node's directory, read by
** the clients key by key; mail posted by a client, one file a message. */
#include "cscall.h"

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
    text.append(body.data(), strnlen(body.data(), body.size()));
    U32 id = ++k.srv->mailCount;
    char name[32];
    snprintf(name, sizeof name, "/%08u.msg", (unsigned)id);
    if (CsWriteFile(k.srv->dir + "/" + CS_MAILDIR + name, text) != 0) return result_only(k, CS_E_FILE);
    reply(k, 0, 267u, &id);
}
