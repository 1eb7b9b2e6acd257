/* Telephone extension properties: "country;area;number;extension". */
#include <stdlib.h>
#include <string.h>

#include <string>

#include "vcabook.h"

namespace {

void appendEscaped(std::string &out, const char *s, size_t max)
{
    for (size_t i = 0; s && i < max && s[i]; i++) {
        char c = s[i];
        if (c == '\t' || c == ':' || c == ';' || c == '\\') out += '\\';
        out += c;
    }
}

/* Empties field (size bytes) and fills it from part, when there is one. */
void takePart(char *field, size_t size, char *part)
{
    field[0] = '\0';
    if (part) StrCatMax(field, (U16)(size - 1), ZapSlashes(part));
}

} // namespace

ERRCODE WriteXPropsTelephone(const OVIAPI_Telephone *telephone, const char *extension, U32 code,
                             VCARD_CONTEXT *context, vComponent *card)
{
    if (!telephone) return VCARD_ERR_NULL_ARG;
    if (!telephone->Country[0] && !telephone->Area[0] && !telephone->Phone[0] &&
        (!extension || !extension[0]))
        return 0;
    std::string v;
    appendEscaped(v, telephone->Country, sizeof telephone->Country);
    v += ';';
    appendEscaped(v, telephone->Area, sizeof telephone->Area);
    v += ';';
    appendEscaped(v, telephone->Phone, sizeof telephone->Phone);
    v += ';';
    if (extension) appendEscaped(v, extension, 6);
    return VCARD_addProperty(context, card, code, v.c_str(), (S32)v.size() + 1, nullptr);
}

ERRCODE ReadXPropsTelephone(OVIAPI_Telephone *telephone, char *extension, U32 code,
                            VCARD_CONTEXT *context, vComponent *card)
{
    if (!telephone) return VCARD_ERR_NULL_ARG;
    char *copies[5] = {};
    S32 sizes[5] = {};
    U32 n = 0;
    ERRCODE rc = VCARD_getPropertyValueCopy(context, card, code, copies, sizes, 5, &n);
    if (rc && rc != VCARD_ERR_CAPACITY) return rc;
    if (!n) return 0;
    char **parts = nullptr;
    U32 count = 0;
    rc = VCARD_getFieldEntriesFromCopy(context, copies[0], &parts, &count);
    if (!rc && count) {
        takePart(telephone->Country, sizeof telephone->Country, count > 0 ? parts[0] : nullptr);
        takePart(telephone->Area, sizeof telephone->Area, count > 1 ? parts[1] : nullptr);
        takePart(telephone->Phone, sizeof telephone->Phone, count > 2 ? parts[2] : nullptr);
        if (extension) takePart(extension, 6, count > 3 ? parts[3] : nullptr);
    }
    free(parts);
    for (U32 i = 0; i < n; i++) free(copies[i]);
    return rc;
}
