/* Export of one address-book entry as the text of one vCard. */
#include <stdlib.h>
#include <string.h>

#include <string>

#include "vcabook.h"
#include "vcabsvc.h"

namespace {

/* TYPE value of each picture kind 1-16; the import maps them back. */
const U32 kPictureTypes[18] = {
    VCARD_PV_NONE, VCARD_PV_GIF, VCARD_PV_DIB, VCARD_PV_CGM, VCARD_PV_WMF, VCARD_PV_BMP,
    VCARD_PV_MET, VCARD_PV_PMB, VCARD_PV_PICT, VCARD_PV_TIFF, VCARD_PV_PDF, VCARD_PV_PS,
    VCARD_PV_JPEG, VCARD_PV_MPEG, VCARD_PV_MPEG2, VCARD_PV_AVI, VCARD_PV_QTIME, VCX_PV_PNG,
};

void esc(std::string &out, const char *s, size_t max)
{
    for (size_t i = 0; i < max && s[i]; i++) {
        char c = s[i];
        if (c == '\t' || c == ':' || c == ';' || c == '\\') out += '\\';
        out += c;
    }
}
#define ESC(out, field) esc(out, field, sizeof(field))

std::string raw(const char *s, size_t max) { return std::string(s, strnlen(s, max)); }
#define RAW(field) raw(field, sizeof(field))

struct Exporter {
    struct BaseAccess *session;
    VCARD_CONTEXT *context;
    const OVIAPI_AddressBookEntry *entry;
    vComponent *card;
    ERRCODE status;                 /* result of the last step carried out */

    /* Adds a property and then its parameters, each while all went well. */
    vProperty *add(U32 code, const void *data, S32 size)
    {
        vProperty *p = nullptr;
        status = VCARD_addProperty(context, card, code, data, size, &p);
        return status ? nullptr : p;
    }
    vProperty *addText(U32 code, const std::string &v)
    {
        return add(code, v.c_str(), (S32)v.size() + 1);
    }
    void parm(vProperty *p, U32 type, const char *text)
    {
        if (p && !status) status = VCARD_addParameter(context, p, type, text);
    }
    void parmId(vProperty *p, U32 type, U32 value)
    {
        if (p && !status) status = VCARD_addParameterId(context, p, type, value);
    }

    /* Reads stream kind k of the entry; false leaves the row out. */
    bool readStream(U8 kind, std::string &out)
    {
        const VCARD_ABServices *svc = VCARD_GetABServices();
        U32 size = 0;
        status = svc && svc->ABEntryStreamSizeGet
                     ? svc->ABEntryStreamSizeGet(session, 0, kind, entry, &size)
                     : VCARD_AB_E_NOSERVICE;
        if (status) return false;
        char *buffer = (char *)calloc((size_t)size + 1, 1);
        if (!buffer) return false;
        U32 got = 0;
        status = svc->ABEntryStreamGet
                     ? svc->ABEntryStreamGet(session, 0, kind, entry, buffer, size, &got, 0)
                     : VCARD_AB_E_NOSERVICE;
        bool ok = !status && got == size;
        if (ok) out.assign(buffer, strnlen(buffer, size));
        free(buffer);
        return ok;
    }

    void names()
    {
        const OVIAPI_AddressBookEntry &e = *entry;
        bool lastBlank = strcmp(e.LastName, " ") == 0;
        std::string fn;
        ESC(fn, e.FirstName);
        if (e.AliasName[0]) {
            if (!fn.empty()) fn += ' ';
            ESC(fn, e.AliasName);
        }
        if (e.LastName[0] && !lastBlank) {
            if (!fn.empty()) fn += ' ';
            ESC(fn, e.LastName);
        }
        if (!fn.empty()) parm(addText(VCARD_PROP_FN, fn), VCARD_PARM_ENCODING, "QUOTED-PRINTABLE");
        std::string n;
        if (!lastBlank) ESC(n, e.LastName);
        n += ';';
        ESC(n, e.FirstName);
        if (e.AliasName[0]) {
            n += ';';
            ESC(n, e.AliasName);
        }
        parm(addText(VCARD_PROP_N, n), VCARD_PARM_ENCODING, "QUOTED-PRINTABLE");
    }

    void picture()
    {
        const OVIAPI_AddressBookEntry &e = *entry;
        if (!e.BitmapStream || !e.BitmapType) return;
        std::string text;
        if (!readStream(VCARD_AB_STREAM_PICTURE, text)) return;
        char *bytes = nullptr;
        S32 n = 0;
        status = VLIB_convertFromBase64(text.c_str(), &n, &bytes);
        if (!status) {
            vProperty *p = add(VCARD_PROP_PHOTO, bytes, n);
            parm(p, VCARD_PARM_ENCODING, "BASE64");
            U32 type = e.BitmapType < 18 ? kPictureTypes[e.BitmapType] : VCARD_PV_NONE;
            parmId(p, VCARD_PARM_TYPE, type);
        }
        free(bytes);
    }

    void note(OVIAPI_STREAMID id, U8 kind, const char *which)
    {
        if (!id) return;
        std::string text;
        if (!readStream(kind, text)) return;
        vProperty *p = addText(VCARD_PROP_NOTE, text);
        parm(p, VCX_PARM_TYPE, which);
        parm(p, VCARD_PARM_ENCODING, "QUOTED-PRINTABLE");
    }

    void birthday()
    {
        const OVIAPI_Date &d = entry->PersonalInfo.BirthDay;
        if (!d.Day && !d.Month && !d.Year) return;
        VLIB_DATE vd;
        OVIAPI_DATE_To_VDate(&d, &vd);
        char text[16];
        if (VLIB_generateAsDate(text, (S32)sizeof text, &vd)) {
            status = 0;
            return;
        }
        add(VCARD_PROP_BDAY, text, -1);
    }

    void address(const OVIAPI_StreetAddress &a, const char *type)
    {
        if (!a.Address[0] && !a.City[0] && !a.State[0] && !a.Zip[0] && !a.Country[0]) return;
        std::string v = ";;";
        ESC(v, a.Address);
        v += ';';
        ESC(v, a.City);
        v += ';';
        ESC(v, a.State);
        v += ';';
        ESC(v, a.Zip);
        v += ';';
        ESC(v, a.Country);
        parm(addText(VCARD_PROP_ADR, v), VCARD_PARM_TYPE, type);
    }

    /* types: TYPE texts in order; a NULL entry is skipped. */
    void telephone(const OVIAPI_Telephone &t, const char *a, const char *b, const char *c)
    {
        if (!t.Phone[0]) return;
        std::string v = RAW(t.Country) + RAW(t.Area) + RAW(t.Phone);
        vProperty *p = addText(VCARD_PROP_TEL, v);
        for (const char *type : {a, b, c})
            if (type) parm(p, VCARD_PARM_TYPE, type);
    }

    void text(U32 code, const char *field, size_t size, bool escape, const char *type = nullptr)
    {
        if (!field[0]) return;
        std::string v;
        if (escape) esc(v, field, size);
        else v = raw(field, size);
        vProperty *p = addText(code, v);
        if (type) parm(p, VCARD_PARM_TYPE, type);
    }

    /* A text value holding a line break is written quoted-printable (a raw
    ** line break would end the property), and so is one too long for a
    ** line; one holding bytes above 127 names its character set. */
    void encodings()
    {
        for (vProperty *p = card->propertyList; p && !status; p = p->next) {
            U32 enc = VLIB_getPropertyEncoding(p);
            if (enc == VLIB_ENC_BASE64) continue;
            bool breaks = false, high = false;
            size_t length = strlen(p->name) + 1;
            for (vParameter *q = p->parameterList; q; q = q->next)
                length += strlen(q->name) + 2 + (q->valueList ? strlen(q->valueList->data) : 0);
            for (vValue *v = p->valueList; v; v = v->next, length += v ? 1 : 0)   /* "," between */
                for (const char *c = v->data; c && *c; c++, length++) {
                    breaks = breaks || *c == '\r' || *c == '\n';
                    high = high || (unsigned char)*c > 127;
                }
            /* the character set's parameter is on the line too */
            static const char kCharset[] = ";CHARSET=ISO-8859-1";
            if (high) length += sizeof kCharset - 1;
            /* a line too long for one line is written quoted-printable too:
            ** its soft line breaks read alike by every reader, where folding
            ** plain text reads one way by 2.1's rule, another by 3.0's; the
            ** writer folds before a line's 75th character */
            if ((breaks || length > 74) && enc != VLIB_ENC_QP) {
                parm(p, VCARD_PARM_ENCODING, "QUOTED-PRINTABLE");
                p->encoding = VLIB_ENC_NOT_LOOKED;
            }
            if (high) parm(p, VCARD_PARM_CHARSET, "ISO-8859-1");
        }
    }

    void rows()
    {
        const OVIAPI_AddressBookEntry &e = *entry;
        const OVIAPI_TelephoneNumbers &t = e.PhoneNumbers;
        names();
        picture();
        note(e.GeneralNotes, VCARD_AB_STREAM_GENERAL, "General");
        note(e.PersonalInfo.Notes, VCARD_AB_STREAM_PERSONAL, "Personal");
        birthday();
        address(e.BusinessAddress, "WORK");
        address(e.HomeAddress, "HOME");
        telephone(t.Business, "WORK", "PREF", "VOICE");
        telephone(t.Business2, "WORK", t.Business.Phone[0] ? nullptr : "PREF", "VOICE");
        telephone(t.Fax, "WORK", "FAX", "PREF");
        telephone(t.Fax2, "WORK", "FAX", t.Fax.Phone[0] ? nullptr : "PREF");
        telephone(t.Home, "HOME", "PREF", "VOICE");
        telephone(t.Home2, "HOME", t.Home.Phone[0] ? nullptr : "PREF", "VOICE");
        telephone(t.Mobile, "WORK", "CELL", "PREF");
        telephone(t.Mobile2, "WORK", "CELL", t.Mobile.Phone[0] ? nullptr : "PREF");
        telephone(t.Pager, "WORK", "PAGER", nullptr);
        telephone(t.Assistant, "WORK", nullptr, nullptr);
        text(VCARD_PROP_EMAIL, e.EMAddress1, sizeof e.EMAddress1, true, "INTERNET");
        text(VCARD_PROP_EMAIL, e.EMAddress2, sizeof e.EMAddress2, true, "INTERNET");
        text(VCARD_PROP_TZ, e.ISO8601_TimeZone, sizeof e.ISO8601_TimeZone, true);
        text(VCARD_PROP_TITLE, e.BusinessInfo.JobTitle, sizeof e.BusinessInfo.JobTitle, true);
        std::string org;
        ESC(org, e.BusinessInfo.Company);
        org += ';';
        ESC(org, e.BusinessInfo.Department);
        org += ';';
        ESC(org, e.BusinessInfo.Office);
        if (org != ";;") addText(VCARD_PROP_ORG, org);
        text(VCARD_PROP_URL, e.WebPage1, sizeof e.WebPage1, false);
        text(VCARD_PROP_URL, e.WebPage2, sizeof e.WebPage2, false);
    }
};

} // namespace

ERRCODE GetVCardStreamFromABRecID(struct BaseAccess *session, VCARD_CONTEXT *context,
                                  const OVIAPI_AddressBookEntry *entry, char **text, U32 *length)
{
    if (text && *text) {
        free(*text);
        *text = nullptr;
    }
    if (length) *length = 0;
    if (!context) return VCARD_ERR_NO_CONTEXT;
    if (!entry || !text || !length) return VCARD_ERR_NULL_ARG;
    ERRCODE rc = RegisterVCXProperties(context);
    if (rc) return rc;
    vComponent *card = nullptr;
    rc = VCARD_createCard(context, &card);
    if (rc) {
        if (card) VCARD_destroyCard(context, &card);
        return rc;
    }
    Exporter x = {session, context, entry, card, 0};
    x.rows();
    if (!x.status) {
        U32 added = 0;
        x.status = AddVCXPropsToVCard(entry, context, card, &added);
    }
    if (!x.status) x.encodings();
    if (!x.status) {
        char *out = nullptr;
        x.status = VCARD_exportObjectToBuffer(context, card, &out);
        if (!x.status) {
            *text = out;
            *length = (U32)VLIB_length_vComponent(card, VLIB_PO_BASE64_GAP | VLIB_PO_NOFOLD_NAME);
        }
    }
    ERRCODE destroyed = VCARD_destroyCard(context, &card);
    return x.status ? x.status : destroyed;
}
