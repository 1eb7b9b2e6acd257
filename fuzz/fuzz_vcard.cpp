/* vCard and versit text: a pasted or imported address card goes through the
** versit reader (every option), the card layer (import of every card of the
** text, checks, typed values, the shape of 2.1 given to 3.0 and 4.0 cards,
** export) and the encodings. The text is handed
** over with its length and no terminating NUL, as the readers take a count. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "vcabook.h"
#include "vcard.h"
#include "vgen.h"
#include "vobject.h"
#include "vparse.h"

namespace {

VCARD_CONTEXT *gCtx = nullptr;

void Values(const vComponent *c, int depth)
{
    for (; c && depth < 8; c = VLIB_get_vComponent_next(c)) {
        int n = 0;
        for (vProperty *p = VLIB_get_vComponent_propertyList(c); p && n < 16; p = VLIB_get_vProperty_next(p), n++) {
            VLIB_getPropertyEncoding(p);
            VLIB_getPropertyDatatype(p);
            /* every typed parser over every value */
            for (vValue *v = VLIB_get_vProperty_valueList(p); v; v = v->next) {
                if (v->data == nullptr) continue;
                for (U32 type = VLIB_TYPE_DATE; type <= VLIB_TYPE_CALADDRESS; type++) {
                    void *record = nullptr;
                    VLIB_parseValue(type, v->data, &record);
                    free(record);
                }
            }
        }
        Values(VLIB_get_vComponent_subComponent(c), depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (gCtx == nullptr && VCARD_createContext(&gCtx) != 0) abort();
    if (size < 1 || size > 65536) return 0;
    const U32 options = data[0] & (VLIB_RO_RAW | VLIB_RO_SPLIT | VLIB_RO_NOCOMMA | VLIB_RO_RRULE);
    /* exactly the text: a read past its count is an overrun */
    std::vector<char> text(data + 1, data + size);
    const S32 length = (S32)text.size();

    /* versit components one after another */
    const char *at = text.data();
    S32 left = length;
    for (int i = 0; i < 32 && at && left > 0; i++) {
        vComponent *c = nullptr;
        const char *rest = nullptr;
        VLIB_buildComponentFromBuffer(&c, at, options, &left, &rest);
        Values(c, 0);
        VLIB_destroy_vComponent(&c);
        if (rest == at) break;
        at = rest;
    }

    /* the card layer */
    U32 count = 0;
    VCARD_countCardsInTextBuffer(gCtx, text.data(), (U32)length, &count);
    at = text.data();
    left = length;
    for (int i = 0; i < 32 && at && left > 0; i++) {
        vComponent *card = nullptr;
        const char *rest = nullptr;
        S32 after = 0;
        ERRCODE rc = VCARD_importObjectFromBuffer(gCtx, &card, at, left, &rest, &after);
        if (card) {
            VCARD_verify(gCtx, card);
            VCARD_verifyLevel2(gCtx, card);
            VCARD_addDefaultTYPEparms(gCtx, card);
            /* a 3.0 or 4.0 card brought to 2.1's shape, as the import does */
            VCARD_modernCardToClassic(gCtx, card);
            char *out = nullptr;
            if (VCARD_exportObjectToBuffer(gCtx, card, &out) == 0) {
                /* what was written reads again */
                vComponent *again = nullptr;
                const char *r2 = nullptr;
                S32 a2 = 0;
                VCARD_importObjectFromBuffer(gCtx, &again, out, (S32)strlen(out), &r2, &a2);
                VCARD_destroyCard(gCtx, &again);
            }
            free(out);
            VCARD_destroyCard(gCtx, &card);
        }
        if (rc != 0 && rest == nullptr) break;
        if (rest == at || after >= left) break;
        at = rest;
        left = after;
    }

    /* the encodings over the text as a C string */
    std::vector<char> z(text);
    z.push_back('\0');
    S32 n = 0;
    char *bytes = nullptr;
    VLIB_convertFromBase64(z.data(), &n, &bytes);   /* a warning hands out bytes too */
    free(bytes);
    char *plain = nullptr;
    VLIB_convertFromQuotedPrintable(z.data(), &plain);
    free(plain);
    VCARD_unescapeLaterText(z.data());
    return 0;
}
