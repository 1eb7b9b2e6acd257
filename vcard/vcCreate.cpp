/* New and destroyed cards. */
#include "vcint.h"

ERRCODE VCARD_createCard(VCARD_CONTEXT *context, vComponent **card)
{
    VCARD_CHECK_CONTEXT(context);
    if (!card) return VCARD_ERR_NULL_ARG;
    *card = VLIB_new_vComponent(VCARD_COMP_VCARD, "VCARD", nullptr, nullptr, nullptr);
    if (!*card) {
        VLIB_logError("VCARD_createCard()", VCARD_ERR_NEW_CARD, "Failed to create new vCard");
        return VCARD_ERR_NEW_CARD;
    }
    ERRCODE rc = VCARD_addProperty(context, *card, VCARD_PROP_VERSION, "2.1", -1, nullptr);
    VLIB_DATETIME now;
    char text[32];
    ERRCODE r = VCARD_createTimestamp(context, &now);
    if (!r) r = VLIB_generateAsDateTime(text, (S32)sizeof text, &now);
    if (!r) r = VCARD_addProperty(context, *card, VCARD_PROP_REV, text, -1, nullptr);
    return rc ? rc : r;
}

ERRCODE VCARD_destroyCard(VCARD_CONTEXT *context, vComponent **card)
{
    VCARD_CHECK_CONTEXT(context);
    if (!card || !*card) return VCARD_ERR_NULL_ARG;
    VLIB_destroy_vComponent(card);
    return 0;
}
