/* Release texts "A.01.02": split, compare, and the process id. */
#include "morvane/version.h"

#include <ctype.h>
#include <string.h>
#include <unistd.h>

#include "morvane/mem.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

/* Length of version, looking no further than limit characters. */
size_t boundedLength(const char *version, size_t limit)
{
    size_t n = 0;
    while (n < limit && version[n] != '\0')
        n++;
    return n;
}

}  // namespace

ERRCODE MV_VersionSplit(U32 /*reserved*/, const char *version, U32 *pLetter,
                        U32 *pMajor, U32 *pMinor, char *text)
{
    if (version == nullptr)
        return MV_VERSION_ERR_MISSING;
    // A short text ends early: characters past its end count as NUL.
    size_t len = boundedLength(version, 138);
    auto at = [&](size_t i) { return i < len ? version[i] : '\0'; };
    if (at(1) != '.' || at(4) != '.')
        return MV_VERSION_ERR_SEPARATOR;
    if (len >= 138)
        return MV_VERSION_ERR_TOO_LONG;
    if (!isLetter(at(0)))
        return MV_VERSION_ERR_LETTER;
    if (!isDigit(at(2)) || !isDigit(at(3)))
        return MV_VERSION_ERR_MAJOR;
    if (!isDigit(at(5)) || !isDigit(at(6)))
        return MV_VERSION_ERR_MINOR;

    if (pLetter != nullptr)
        *pLetter = static_cast<U32>(toupper(static_cast<unsigned char>(version[0])) - 'A');
    if (pMajor != nullptr)
        *pMajor = static_cast<U32>(10 * (version[2] - '0') + (version[3] - '0'));
    if (pMinor != nullptr)
        *pMinor = static_cast<U32>(10 * (version[5] - '0') + (version[6] - '0'));
    if (text != nullptr) {
        const char *rest = MV_MemStrSkip(version + 7, " \t");
        MV_MemStrnCopyUntil(text, rest, MV_VERSION_TEXT_SIZE, "\r\n");
    }
    return MV_OK;
}

ERRCODE MV_VersionCompare(U32 /*reserved*/, const char *version1,
                          const char *version2, S32 *pResult)
{
    if (version1 == nullptr || version2 == nullptr)
        return MV_VERSION_ERR_MISSING;
    U32 l1 = 0, ma1 = 0, mi1 = 0, l2 = 0, ma2 = 0, mi2 = 0;
    ERRCODE rc = MV_VersionSplit(0, version1, &l1, &ma1, &mi1, nullptr);
    if (rc != MV_OK)
        return rc;
    rc = MV_VersionSplit(0, version2, &l2, &ma2, &mi2, nullptr);
    if (rc != MV_OK)
        return rc;
    if (pResult != nullptr)
        *pResult = static_cast<S32>(l1 * 10000 + ma1 * 100 + mi1)
                 - static_cast<S32>(l2 * 10000 + ma2 * 100 + mi2);
    return MV_OK;
}

S32 VRX_Getpid(void)
{
    return static_cast<S32>(getpid());
}
