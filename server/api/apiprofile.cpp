/* The server's own profile files, read key by key, by section, or copied
** into a local file. */
#include "apiinfo.h"
#include "apiint.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#define PROF_KEY_SIZE   33u
#define PROF_VALUE_SIZE 800u
#define PROF_TYPE_BOOL  3u
#define PROF_TYPE_U32   5u

ERRCODE Server_GetProfileStr(BaseAccess *ba, U32 mode, const char *file, const char *section,
                             const char *key, char *buffer, U16 size, const char *def)
{
    if (buffer != NULL && size > 0) buffer[0] = '\0';
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return API_E_NEEDSERVER;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(330);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, TR_ITEM_STRING, file, TR_ITEM_STRING, section,
                                  TR_ITEM_STRING, key, TR_ITEM_STRING, def, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "Server_GetProfileStr: PutTrRequestVarg");
        AbortTr(trh);
        return rc;
    }
    U32 result = 0;
    rc = ApiReplyFailure(
        GetTrResponseVarg(trh, &h, SID_RESULT, &result, TR_ITEM_STRING, buffer, (U32)size, TR_ITEM_END), result);
    if (rc != 0) {
        ApiLog(rc, "Server_GetProfileStr: GetTrResponseVarg");
        AbortTr(trh);
        if (buffer != NULL && size > 0) buffer[0] = '\0';
        return rc;
    }
    return result;
}

static ERRCODE GetProfileBasic(BaseAccess *ba, U32 mode, const char *file, const char *section,
                               const char *key, U32 type, U32 def, U32 *pValue)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return API_E_NEEDSERVER;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(329);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, TR_ITEM_STRING, file, TR_ITEM_STRING, section,
                                  TR_ITEM_STRING, key, SID_LONG, &type, SID_LONG, &def, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "Server_GetProfileBasic: PutTrRequestVarg");
        AbortTr(trh);
        return rc;
    }
    U32 result = 0, value = def;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &value, TR_ITEM_END), result);
    if (rc != 0) {
        ApiLog(rc, "Server_GetProfileBasic: GetTrResponseVarg");
        AbortTr(trh);
        return rc;
    }
    *pValue = value;
    return result;
}

ERRCODE Server_GetProfileU32(BaseAccess *ba, U32 mode, const char *file, const char *section,
                             const char *key, U32 *pValue, U32 def)
{
    U32 v = def;
    ERRCODE rc = GetProfileBasic(ba, mode, file, section, key, PROF_TYPE_U32, def, &v);
    if (pValue != NULL) *pValue = v;
    return rc;
}

ERRCODE Server_GetProfileBOOL(BaseAccess *ba, U32 mode, const char *file, const char *section,
                              const char *key, U8 *pFlag, U8 def)
{
    U32 v = def;
    ERRCODE rc = GetProfileBasic(ba, mode, file, section, key, PROF_TYPE_BOOL, (U32)(def & 0xffu), &v);
    if (pFlag != NULL) *pFlag = (S32)v > 0 ? 1 : 0;
    return rc;
}

ERRCODE Server_GetProfileSection(BaseAccess *ba, U32 mode, const char *file, const char *section,
                                 HLIST *pList)
{
    if (pList != NULL) *pList = NULL;
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    HLIST list = NULL;
    ERRCODE rc = MV_ListCreate(&list, PROF_KEY_SIZE, PROF_VALUE_SIZE, MV_LIST_PLAIN, NULL, NULL);
    if (rc != 0) {
        ApiLog(rc, "Server_GetProfileSection: Can't create list");
        return rc;
    }
    ApiTidyGuard guard(trh);
    const char *text = NULL;
    U32 result = 0, count = 0;
    TrHeader h = ApiHeader(331);
    rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, TR_ITEM_STRING, file, TR_ITEM_STRING, section,
                          TR_ITEM_END);
    if (rc != 0) text = "Server_GetProfileSection: PutTrRequestVarg";
    if (rc == 0) {
        rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &count, TR_ITEM_END),
                             result);
        if (rc != 0) text = "Server_GetProfileSection: GetTrResponseVarg";
    }
    char *value = (char *)malloc(PROF_VALUE_SIZE);
    if (rc == 0 && result == 0 && value == NULL) {
        rc = API_E_NOMEM;
        text = "Server_GetProfileSection: Can't add to list";
    }
    for (U32 i = 0; rc == 0 && result == 0 && i < count; i++) {
        char key[PROF_KEY_SIZE] = {0};
        memset(value, 0, PROF_VALUE_SIZE);
        rc = ApiReplyFailure(GetTrDataFVarg(trh, TR_ITEM_STRING, key, PROF_KEY_SIZE, TR_ITEM_END), 0);
        if (rc != 0) {
            text = "Server_GetProfileSection: GetTrDataFVarg(keyword)";
            break;
        }
        rc = ApiReplyFailure(GetTrDataFVarg(trh, TR_ITEM_STRING, value, PROF_VALUE_SIZE, TR_ITEM_END), 0);
        if (rc != 0) {
            text = "Server_GetProfileSection: GetTrDataFVarg(value)";
            break;
        }
        rc = MV_ListAddLast(list, key, value);
        if (rc != 0) text = "Server_GetProfileSection: Can't add to list";
    }
    free(value);
    if (rc != 0 || result != 0) {
        if (rc != 0) {
            ApiLog(rc, text);
            AbortTr(trh);
        }
        MV_ListDestroy(&list);
        return rc != 0 ? rc : result;
    }
    if (pList != NULL) *pList = list;
    else MV_ListDestroy(&list);
    return 0;
}

ERRCODE Server_GetProfileSections(BaseAccess *ba, U32 mode, const char *file, HLIST *pList)
{
    if (pList != NULL) *pList = NULL;
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return API_E_NEEDSERVER;
    TrHandle *trh = ba->trh;
    HLIST list = NULL;
    ERRCODE rc = MV_ListCreate(&list, PROF_KEY_SIZE, 0, MV_LIST_PLAIN, NULL, NULL);
    if (rc != 0) {
        ApiLog(rc, "Server_GetProfileSections: Can't add to list");
        return rc;
    }
    ApiTidyGuard guard(trh);
    const char *text = NULL;
    U32 result = 0, count = 0;
    TrHeader h = ApiHeader(332);
    rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, TR_ITEM_STRING, file, TR_ITEM_END);
    if (rc != 0) text = "Server_GetProfileSections: PutTrRequestVarg";
    if (rc == 0) {
        rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &count, TR_ITEM_END),
                             result);
        if (rc != 0) text = "Server_GetProfileSections: GetTrResponseVarg";
    }
    for (U32 i = 0; rc == 0 && result == 0 && i < count; i++) {
        char name[PROF_KEY_SIZE] = {0};
        rc = ApiReplyFailure(GetTrDataFVarg(trh, TR_ITEM_STRING, name, PROF_KEY_SIZE, TR_ITEM_END), 0);
        if (rc != 0) {
            text = "Server_GetProfileSections: GetTrResponseVarg";
            break;
        }
        rc = MV_ListAddLast(list, name, NULL);
        if (rc != 0) text = "Server_GetProfileSections: Can't add to list";
    }
    if (rc != 0 || result != 0) {
        if (rc != 0) {
            ApiLog(rc, text);
            AbortTr(trh);
        }
        MV_ListDestroy(&list);
        return rc != 0 ? rc : result;
    }
    if (pList != NULL) *pList = list;
    else MV_ListDestroy(&list);
    return 0;
}

/* Writes the sections into f; the first failure with its log text. */
static ERRCODE write_sections(BaseAccess *ba, const char *section, const char *file, FILE *f)
{
    HLIST sections = NULL;
    ERRCODE rc = Server_GetProfileSections(ba, 0, file, &sections);
    if (rc != 0) {
        ApiLog(rc, "Server_ProfileDownload: Can't get sections");
        return rc;
    }
    char name[PROF_KEY_SIZE];
    for (ERRCODE e = MV_ListGetFirst(sections, name, NULL); e == 0 && rc == 0;
         e = MV_ListGetNext(sections, name, NULL)) {
        if (section != NULL && StrCmpNoCase(section, name) != 0) continue;
        HLIST pairs = NULL;
        fprintf(f, "[%s]\n", name);
        rc = Server_GetProfileSection(ba, 1, file, name, &pairs);
        if (rc != 0) {
            ApiLog(rc, "Server_ProfileDownload: Can't get keyword and values");
            break;
        }
        char key[PROF_KEY_SIZE];
        char *value = (char *)malloc(PROF_VALUE_SIZE);
        if (value == NULL) rc = API_E_NOMEM;
        for (ERRCODE p = rc == 0 ? MV_ListGetFirst(pairs, key, value) : 1; p == 0;
             p = MV_ListGetNext(pairs, key, value))
            fprintf(f, "%s = %s\n", key, value);
        free(value);
        fprintf(f, "\n");
        MV_ListDestroy(&pairs);
    }
    MV_ListDestroy(&sections);
    return rc;
}

/* The copy is written into a new file beside the local one and renamed
** over it only when complete (append copies the old contents first). */
ERRCODE Server_ProfileGet(BaseAccess *ba, U32 mode, const char *section, const char *file,
                          const char *localPath)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return API_E_NOTLOCAL;
    if (mode != 1 && mode != 2) return API_E_PROFMODE;
    if (localPath == NULL || *localPath == '\0') {
        ApiLog(API_E_LOCALFILE, "Server_ProfileDownload: Can't local file to write profile");
        return API_E_LOCALFILE;
    }
    std::string tmpl = std::string(localPath) + ".XXXXXX";
    int fd = mkstemp(&tmpl[0]);
    FILE *f = fd >= 0 ? fdopen(fd, "w") : NULL;
    struct stat old;
    bool exists = stat(localPath, &old) == 0;
    FILE *in = mode == 1 && exists ? fopen(localPath, "r") : NULL;
    if (f == NULL || (mode == 1 && exists && in == NULL)) {
        if (f != NULL) fclose(f);
        else if (fd >= 0) close(fd);
        if (in != NULL) fclose(in);
        if (fd >= 0) unlink(tmpl.c_str());
        ApiLog(API_E_LOCALFILE, "Server_ProfileDownload: Can't local file to write profile");
        return API_E_LOCALFILE;
    }
    if (in != NULL) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, in)) > 0) fwrite(buf, 1, n, f);
        fclose(in);
    }
    ERRCODE rc = write_sections(ba, section, file, f);
    if (exists) fchmod(fileno(f), old.st_mode & 07777);
    bool written = fflush(f) == 0 && !ferror(f);
    if (fclose(f) != 0) written = false;
    if (rc == 0 && !written) {
        rc = API_E_LOCALFILE;
        ApiLog(rc, "Server_ProfileDownload: Can't local file to write profile");
    }
    if (rc == 0 && rename(tmpl.c_str(), localPath) != 0) {
        rc = API_E_LOCALFILE;
        ApiLog(rc, "Server_ProfileDownload: Can't local file to write profile");
    }
    if (rc != 0) unlink(tmpl.c_str());
    return rc;
}
