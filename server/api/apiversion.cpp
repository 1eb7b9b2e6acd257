/* Component versions and the version tests that guard newer requests. */
#include "apiinfo.h"
#include "apiint.h"
#include "apilocal.h"

#include "morvane/list.h"
#include "morvane/version.h"

ERRCODE MV_VersionCommentValGet(const char *comment, U32 *pRank)
{
    if (comment == NULL) return 0;
    static const struct { const char *words[3]; U32 rank; } kinds[] = {
        {{"ALPHA", "Alpha", "alpha"}, 0},
        {{"BETA", "Beta", "beta"}, 1000},
        {{"XLR", "xlr", NULL}, 2000},
        {{"PATCH", "Patch", "patch"}, 4000},
    };
    static const struct { const char *digit, *roman; U32 value; } numbers[] = {
        {"9", "IX", 9}, {"8", "VIII", 8}, {"7", "VII", 7}, {"6", "VI", 6}, {"4", "IV", 4},
        {"5", "V", 5},  {"3", "III", 3},  {"2", "II", 2},  {"1", "I", 1},
    };
    U32 rank = 3000;
    bool found = false;
    for (const auto &k : kinds) {
        for (const char *w : k.words)
            if (w != NULL && strstr(comment, w) != NULL) found = true;
        if (found) {
            rank = k.rank;
            break;
        }
    }
    for (const auto &n : numbers) {
        if (strstr(comment, n.digit) != NULL || strstr(comment, n.roman) != NULL) {
            rank += n.value;
            break;
        }
    }
    if (pRank != NULL) *pRank = rank;
    return 0;
}

ERRCODE VersionServerGet(TrHandle *trh, U32 mode, U32 component, char *text, U16 size)
{
    if (text != NULL && size > 0) text[0] = '\0';
    if (trh == TR_NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(326);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, SID_LONG, &component, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "ServerVersionGet: PutTrRequestVarg");
        AbortTr(trh);
        return rc;
    }
    U32 result = 0;
    rc = ApiReplyFailure(
        GetTrResponseVarg(trh, &h, SID_RESULT, &result, TR_ITEM_STRING, text, (U32)size, TR_ITEM_END), result);
    if (rc != 0) {
        ApiLog(rc, "ServerVersionGet: GetTrResponseVarg");
        AbortTr(trh);
        if (text != NULL && size > 0) text[0] = '\0';
        return rc;
    }
    if (result != 0 && text != NULL && size > 0) text[0] = '\0';
    return result;
}

/* The text of a component that the client answers itself; false for the
** components the server is asked for. */
static bool local_component(U32 component, char *text)
{
    switch (component) {
    case 1: strcpy(text, "A.02.00"); return true;
    case 3: MV_ListGetVersion(NULL, NULL, NULL, NULL, text); return true;
    case 7: strcpy(text, "A.01.02 System V R.3/HP-UX"); return true;
    case 2: case 4: case 10: case 18: case 19: case 20: case 21: return false;
    default: strcpy(text, "X.00.00 Unavailable"); return true;
    }
}

ERRCODE do_OviVersionGet(TrHandle *trh, U32 mode, U32 component, U32 *pLetter, U32 *pMajor,
                         U32 *pMinor, char *comment, char *text)
{
    if (trh == TR_NULL) return API_E_NULLTRH;
    char version[OVI_VERSION_TEXT_MAX] = {0};
    if (!local_component(component, version)) {
        ERRCODE rc = VersionServerGet(trh, mode, component, version, (U16)sizeof version);
        if (rc != 0) return rc;
    }
    ERRCODE rc = MV_VersionSplit(0, version, pLetter, pMajor, pMinor, comment);
    if (rc != 0) return rc;
    if (text != NULL) strcpy(text, version);
    return 0;
}

ERRCODE OviVersionGet(BaseAccess *ba, U32 mode, U32 component, U32 *pLetter, U32 *pMajor,
                      U32 *pMinor, char *comment, char *text)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return ApiLstOviVersionGet(mode, component, pLetter, pMajor, pMinor, comment, text);
    return do_OviVersionGet(ba->trh, mode, component, pLetter, pMajor, pMinor, comment, text);
}

/* Splits the required text and the server's; *pCmp < 0 when the server is
** older, 0 equal, > 0 newer; comments only when ext. */
static ERRCODE compare_version(TrHandle *trh, U32 mode, U32 component, const char *version, bool ext,
                               int *pCmp)
{
    if (trh == TR_NULL) return API_E_NULLTRH;
    U32 rl, rj, rn, sl, sj, sn;
    char rc1[MV_VERSION_TEXT_SIZE], sc1[MV_VERSION_TEXT_SIZE];
    ERRCODE rc = MV_VersionSplit(0, version, &rl, &rj, &rn, rc1);
    if (rc != 0) return rc;
    rc = do_OviVersionGet(trh, mode, component, &sl, &sj, &sn, sc1, NULL);
    if (rc != 0) return rc;
    int cmp = sl != rl ? (sl < rl ? -1 : 1) : sj != rj ? (sj < rj ? -1 : 1) : sn != rn ? (sn < rn ? -1 : 1) : 0;
    if (cmp == 0 && ext) {
        U32 rr = 0, sr = 0;
        MV_VersionCommentValGet(rc1, &rr);
        MV_VersionCommentValGet(sc1, &sr);
        cmp = sr < rr ? -1 : 0;
    }
    *pCmp = cmp;
    return 0;
}

ERRCODE do_CurrentVersionAtLeast(TrHandle *trh, U32 mode, U32 component, const char *version)
{
    int cmp = 0;
    ERRCODE rc = compare_version(trh, mode, component, version, false, &cmp);
    if (rc != 0) return rc;
    return cmp < 0 ? API_E_OLDSERVER : 0;
}

ERRCODE do_CurrentVersionAtLeastExt(TrHandle *trh, U32 mode, U32 component, const char *version)
{
    int cmp = 0;
    ERRCODE rc = compare_version(trh, mode, component, version, true, &cmp);
    if (rc != 0) return rc;
    return cmp < 0 ? API_E_OLDSERVER : 0;
}

ERRCODE CurrentVersionAtLeast(BaseAccess *ba, U32 mode, U32 component, const char *version)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return API_E_NEEDSERVER;
    return do_CurrentVersionAtLeast(ba->trh, mode, component, version);
}

ERRCODE CurrentVersionAtLeastExt(BaseAccess *ba, U32 mode, U32 component, const char *version)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return API_E_NEEDSERVER;
    return do_CurrentVersionAtLeastExt(ba->trh, mode, component, version);
}

ERRCODE OviEngSysEnabled(BaseAccess *ba, U32 ignored, U8 *pFlag)
{
    (void)ignored;
    (void)pFlag;
    ERRCODE rc = OviVersionGet(ba, 0, OVI_COMP_SERVERAPI, NULL, NULL, NULL, NULL, NULL);
    if (rc != 0) {
        if (rc != API_E_NOTENABLED && rc != API_E_ENABLED) ApiLog(rc, "OviEngSysEnabled: OviVersionGet");
        return rc;
    }
    return API_E_NOTENABLED;
}
