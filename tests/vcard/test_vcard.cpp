/* The vCard layer: tokens, verification, properties and parameters,
** search, import and export of whole cards. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "vcard.h"

namespace {

class VCardLayer : public ::testing::Test {
protected:
    VCARD_CONTEXT *ctx = nullptr;
    std::vector<vComponent *> cards;
    std::vector<std::string> texts;   /* imported texts stay alive with the cards */

    void SetUp() override { ASSERT_EQ(0u, VCARD_createContext(&ctx)); }
    void TearDown() override
    {
        for (vComponent *&c : cards)
            if (c) VCARD_destroyCard(ctx, &c);
        EXPECT_EQ(0u, VCARD_destroyContext(&ctx));
        EXPECT_EQ(nullptr, ctx);
    }

    vComponent *import(const std::string &text, ERRCODE expected = 0)
    {
        vComponent *card = nullptr;
        const char *rest = nullptr;
        S32 left = 0;
        EXPECT_EQ(expected, VCARD_importObjectFromBuffer(ctx, &card, text.c_str(), (S32)text.size(),
                                                        &rest, &left));
        cards.push_back(card);
        return card;
    }
    std::string exportText(vComponent *card)
    {
        char *text = nullptr;
        EXPECT_EQ(0u, VCARD_exportObjectToBuffer(ctx, card, &text));
        std::string out = text ? text : "";
        free(text);
        return out;
    }
    vProperty *first(vComponent *card, U32 code)
    {
        vProperty *a[4] = {};
        U32 n = 0;
        VCARD_getProperty(ctx, card, code, a, 4, &n);
        return n ? a[0] : nullptr;
    }
};

struct IdCase {
    const char *name;
    const char *text;
    U32 tokenClass;
    ERRCODE rc;
    U32 code;
};

void PrintTo(const IdCase &c, std::ostream *os) { *os << c.name; }

class VCardTokens : public VCardLayer, public ::testing::WithParamInterface<IdCase> {};

TEST_P(VCardTokens, Identify)
{
    const IdCase &c = GetParam();
    U32 code = 0;
    EXPECT_EQ(c.rc, VCARD_identifyToken(ctx, c.text, c.tokenClass, &code));
    EXPECT_EQ(c.code, code);
}

INSTANTIATE_TEST_SUITE_P(Table, VCardTokens, ::testing::Values(
    IdCase{"UrlProperty", "url", 0x3200, 0, 0x3223},
    IdCase{"UrlValue", "url", 0x3600, 0, 0x360a},
    IdCase{"UrlLatestRegistration", "url", 0, 0, 0x10b},
    IdCase{"Work", "work", 0x3600, 0, 0x3610},
    IdCase{"False", "FALSE", 0x3600, 0, 0x363d},
    IdCase{"Key", "KEY", 0x3200, 0, 0x3226},
    IdCase{"ExtensionProperty", "X-FOO", 0x3200, 0, 0x3202},
    IdCase{"ExtensionValue", "x-bar", 0x3600, 0, 0x3602},
    IdCase{"ExtensionNoClass", "X-BAR", 0, 0, 0x3002},
    IdCase{"WrongClass", "TEL", 0x3600, 101658, 0x3000},
    IdCase{"Unknown", "FOO", 0x3200, 101658, 0x3000}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(VCardLayer, TokenStringsAndDefaults)
{
    const char *name = nullptr;
    EXPECT_EQ(0u, VCARD_getTokenString(ctx, 0x3403, &name));
    EXPECT_STREQ("VCARD", name);
    EXPECT_EQ(0u, VCARD_getTokenString(ctx, 0x3605, &name));
    EXPECT_STREQ("QUOTED-PRINTABLE", name);
    EXPECT_EQ(101658u, VCARD_getTokenString(ctx, 0x3600, &name));
    EXPECT_EQ(101649u, VCARD_getTokenString(ctx, 0x109, &name));
    U32 dt = 0;
    EXPECT_EQ(0u, VCARD_getDefaultPropertyDatatype(ctx, 0x3217, &dt));
    EXPECT_EQ(0x10eu, dt);
    EXPECT_EQ(0u, VCARD_getDefaultPropertyDatatype(ctx, 0x3202, &dt));
    EXPECT_EQ(0x109u, dt);
    EXPECT_EQ(0u, VCARD_getDefaultPropertyDatatype(ctx, 0x3264, &dt));
    EXPECT_EQ(0x100u, dt);
    EXPECT_EQ(101649u, VCARD_getDefaultPropertyDatatype(ctx, 0x3610, &dt));
    EXPECT_EQ(101648u, VCARD_initializeTokenTable(ctx));
    EXPECT_EQ(101656u, VCARD_identifyToken(nullptr, "TEL", 0, &dt));
    EXPECT_EQ(101659u, VCARD_identifyToken(ctx, nullptr, 0, &dt));
    EXPECT_EQ(0u, VCARD_destroyTokenTable(ctx));
    EXPECT_EQ(101648u, VCARD_identifyToken(ctx, "TEL", 0, &dt));
    EXPECT_EQ(101648u, VCARD_destroyTokenTable(ctx));
    EXPECT_EQ(0u, VCARD_initializeTokenTable(ctx));
}

TEST_F(VCardLayer, BareTypesAndSearchModes)
{
    vComponent *card = import("BEGIN:VCARD\r\nTEL;WORK;VOICE:+1 555\r\nTEL;HOME:2\r\nEND:VCARD\r\n");
    ASSERT_TRUE(card);
    vProperty *tel[2] = {};
    U32 n = 0;
    ASSERT_EQ(0u, VCARD_getProperty(ctx, card, 0x3216, tel, 2, &n));
    ASSERT_EQ(2u, n);
    /* Chain order is the reverse of the text: HOME first. */
    vProperty *work = tel[1];
    U32 count = 0;
    EXPECT_EQ(0u, VCARD_countParameter(ctx, work, 0x3307, &count));
    EXPECT_EQ(2u, count);
    for (vParameter *q = work->parameterList; q; q = q->next) EXPECT_STREQ("", q->name);
    const U32 wanted[] = {0x3610};
    vProperty *found[4];
    EXPECT_EQ(0u, VCARD_getPropertyByType(ctx, card, 0x3216, 2, wanted, 1, found, 4, &n));
    EXPECT_EQ(1u, n);
    EXPECT_EQ(work, found[0]);
    EXPECT_EQ(101658u, VCARD_getPropertyByType(ctx, card, 0x3216, 1, wanted, 1, found, 4, &n));
    const U32 both[] = {0x3610, 0x3612};
    EXPECT_EQ(0u, VCARD_getPropertyByType(ctx, card, 0x3216, 1, both, 2, found, 4, &n));
    EXPECT_EQ(1u, n);
    const U32 any[] = {0x3610, 0x3612, 0x360f};
    EXPECT_EQ(0u, VCARD_getPropertyByType(ctx, card, 0x3216, 3, any, 3, found, 4, &n));
    EXPECT_EQ(2u, n);
    const char *data[4];
    S32 sizes[4];
    EXPECT_EQ(0u, VCARD_getPropertyValueByType(ctx, card, 0x3216, 2, wanted, 1, data, sizes, 4, &n));
    EXPECT_STREQ("+1 555", data[0]);
    EXPECT_EQ(7, sizes[0]);
}

TEST_F(VCardLayer, CapacityIsReported)
{
    vComponent *card = import("BEGIN:VCARD\r\nTEL:1\r\nTEL:2\r\nEND:VCARD\r\n");
    vProperty *one[1];
    U32 n = 0;
    EXPECT_EQ(101655u, VCARD_getProperty(ctx, card, 0x3216, one, 1, &n));
    EXPECT_EQ(1u, n);
    EXPECT_STREQ("2", one[0]->valueList->data);
    EXPECT_EQ(101649u, VCARD_getProperty(ctx, card, 0x3610, one, 1, &n));
    EXPECT_EQ(101658u, VCARD_getProperty(ctx, card, 0x3217, one, 1, &n));
}

TEST_F(VCardLayer, QuotedPrintableBareParameterDecodedAndReencoded)
{
    vComponent *card = import("BEGIN:VCARD\r\nNOTE;QUOTED-PRINTABLE:caf=E9=0D=0Anext\r\nEND:VCARD\r\n");
    vProperty *note = first(card, 0x3220);
    ASSERT_TRUE(note);
    EXPECT_STREQ("caf\xe9\r\nnext", note->valueList->data);
    ASSERT_TRUE(note->parameterList);
    EXPECT_STREQ("ENCODING", note->parameterList->name);
    EXPECT_EQ(0x3304u, note->parameterList->parameterType);
    EXPECT_EQ("BEGIN:VCARD\r\nNOTE;ENCODING=QUOTED-PRINTABLE:caf=E9=0D=0Anext\r\nEND:VCARD\r\n",
              exportText(card));
}

TEST_F(VCardLayer, BareBase64ParameterDecoded)
{
    vComponent *card = import("BEGIN:VCARD\r\nPHOTO;GIF;BASE64:R0lG AA==\r\nEND:VCARD\r\n");
    vProperty *photo = first(card, 0x3212);
    ASSERT_TRUE(photo && photo->valueList);
    EXPECT_EQ(4, photo->valueList->dataSize);
    EXPECT_EQ(0, memcmp("GIF\0", photo->valueList->data, 4));
    EXPECT_EQ(0x100u, photo->valueList->dataType);
    EXPECT_EQ("BEGIN:VCARD\r\nPHOTO;ENCODING=BASE64;GIF:R0lGAA==\r\n\r\nEND:VCARD\r\n", exportText(card));
}

TEST_F(VCardLayer, GroupsExtensionsAndUnknownProperties)
{
    std::string text = "BEGIN:VCARD\r\nhome.TEL:1\r\nX-FOO:bar\r\nFOO:baz\r\n;x:y\r\nEND:VCARD\r\n";
    vComponent *card = import(text);
    ASSERT_TRUE(card);
    EXPECT_EQ(0x3403u, card->componentType);
    ASSERT_TRUE(first(card, 0x3216));
    vProperty *ext = first(card, 0x3202);
    ASSERT_TRUE(ext);
    EXPECT_EQ(0x109u, ext->datatype);
    EXPECT_EQ(2u, [&] { U32 n = 0; VCARD_countProperty(ctx, card, 0x3200, &n); return n; }());
    /* The verification itself reports the last failure, in chain order
    ** (the reverse of the text). */
    vComponent *raw = nullptr;
    S32 left = (S32)text.size();
    VLIB_buildComponentFromBuffer(&raw, text.c_str(), 8, &left, nullptr);
    EXPECT_EQ(101664u, VCARD_verify(ctx, raw));
    VLIB_destroy_vComponent(&raw);
    ctx->options = VCARD_OPT_NO_DEFAULTS;
    import("BEGIN:VCARD\r\n;x:y\r\nEND:VCARD\r\n", 101663);
    import("BEGIN:VCARD\r\nFOO:baz\r\nEND:VCARD\r\n", 101664);
    import("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", 101652);
    import("BEGIN:VCARD\r\nNOTE;CHARSET=x;FLAVOR=y:z\r\nEND:VCARD\r\n", 101661);
}

TEST_F(VCardLayer, ImportWalksCardsOfOneText)
{
    std::string text = "BEGIN:VCARD\r\nFN:One\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:Two\r\nEND:VCARD\r\n";
    vComponent *card = nullptr;
    const char *rest = nullptr;
    S32 left = 0;
    ASSERT_EQ(0u, VCARD_importObjectFromBuffer(ctx, &card, text.c_str(), (S32)text.size(), &rest, &left));
    cards.push_back(card);
    ASSERT_TRUE(rest);
    EXPECT_EQ(text.substr(text.size() / 2), std::string(rest));
    EXPECT_EQ((S32)text.size() / 2, left);
    ASSERT_EQ(0u, VCARD_importObjectFromBuffer(ctx, &card, rest, left, &rest, &left));
    cards.push_back(card);
    EXPECT_STREQ("Two", first(card, 0x3210)->valueList->data);
    EXPECT_EQ(nullptr, rest);
    EXPECT_EQ(101666u, VCARD_importObjectFromBuffer(ctx, &card, "", 0, &rest, &left));
    EXPECT_EQ(nullptr, card);
    EXPECT_EQ(101666u, VCARD_importObjectFromBuffer(ctx, &card, "FN:x\r\n", 6, &rest, &left));
    EXPECT_EQ(0, left);
    EXPECT_EQ(101659u, VCARD_importObjectFromBuffer(ctx, &card, "BEGIN\r\n", 7, &rest, &left));
    EXPECT_EQ(101665u, VCARD_importObjectFromFile(ctx, &card, stdin));
    EXPECT_EQ(101659u, VCARD_importObjectFromFile(ctx, &card, nullptr));
}

TEST_F(VCardLayer, DefaultTypesOnExport)
{
    vComponent *card = VLIB_new_vComponent(0x3403, "VCARD", nullptr, nullptr, nullptr);
    cards.push_back(card);
    ASSERT_EQ(0u, VCARD_addProperty(ctx, card, 0x3214, ";;Main St", -1, nullptr));
    ASSERT_EQ(0u, VCARD_addProperty(ctx, card, 0x3216, "123", -1, nullptr));
    ASSERT_EQ(0u, VCARD_addProperty(ctx, card, 0x3217, "a@b", -1, nullptr));
    vProperty *fn = nullptr;
    ASSERT_EQ(0u, VCARD_addProperty(ctx, card, 0x3210, "Ann", -1, &fn));
    ASSERT_EQ(0u, VCARD_addParameter(ctx, fn, 0x3307, "X-SPECIAL"));
    EXPECT_STREQ("TYPE", fn->parameterList->name);
    EXPECT_EQ("BEGIN:VCARD\r\n"
              "FN;TYPE=X-SPECIAL:Ann\r\n"
              "EMAIL;INTERNET:a@b\r\n"
              "TEL;VOICE:123\r\n"
              "ADR;WORK;PARCEL;POSTAL;INTL:;;Main St\r\n"
              "END:VCARD\r\n",
              exportText(card));
}

TEST_F(VCardLayer, CreatedCardBytes)
{
    vComponent *card = nullptr;
    ASSERT_EQ(0u, VCARD_createCard(ctx, &card));
    cards.push_back(card);
    vProperty *n = nullptr;
    ASSERT_EQ(0u, VCARD_addProperty(ctx, card, 0x3211, "Smith;John", -1, &n));
    ASSERT_EQ(0u, VCARD_addParameterId(ctx, n, 0x3304, 0x3605));
    ASSERT_EQ(0u, VCARD_addProperty(ctx, card, 0x3216, "+1 555 1234", -1, &n));
    ASSERT_EQ(0u, VCARD_addParameter(ctx, n, 0x3307, "WORK"));
    ASSERT_EQ(0u, VCARD_addParameter(ctx, n, 0x3307, "PREF"));
    std::string text = exportText(card);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, std::regex("REV:(\\d{8}T\\d{6}Z)\r\n")));
    EXPECT_EQ("BEGIN:VCARD\r\n"
              "TEL;PREF;WORK:+1 555 1234\r\n"
              "N;ENCODING=QUOTED-PRINTABLE:Smith;John\r\n"
              "REV:" + m[1].str() + "\r\n"
              "VERSION:2.1\r\n"
              "END:VCARD\r\n",
              text);
}

TEST_F(VCardLayer, LongBase64PhotoFoldsAndReadsBack)
{
    vComponent *card = VLIB_new_vComponent(0x3403, "VCARD", nullptr, nullptr, nullptr);
    cards.push_back(card);
    unsigned char bytes[100];
    for (int i = 0; i < 100; i++) bytes[i] = (unsigned char)i;
    vProperty *photo = nullptr;
    ASSERT_EQ(0u, VCARD_addProperty(ctx, card, 0x3212, bytes, 100, &photo));
    ASSERT_EQ(0u, VCARD_addParameter(ctx, photo, 0x3304, "BASE64"));
    ASSERT_EQ(0u, VCARD_addParameterId(ctx, photo, 0x3307, 0x3627));
    std::string text = exportText(card);
    EXPECT_EQ("BEGIN:VCARD\r\n"
              "PHOTO;GIF;ENCODING=BASE64:AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIj\r\n"
              " JCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P0BBQkNERUZHSElKS0xNTk9QUVJTVFVWV1hZW\r\n"
              " ltcXV5fYGFiYw==\r\n"
              "\r\n"
              "END:VCARD\r\n",
              text);
    vComponent *back = import(text);
    vProperty *p = first(back, 0x3212);
    ASSERT_TRUE(p && p->valueList);
    ASSERT_EQ(100, p->valueList->dataSize);
    EXPECT_EQ(0, memcmp(bytes, p->valueList->data, 100));
}

ERRCODE gather(void *context, const char *text, S32 n, S32 *)
{
    static_cast<std::string *>(context)->append(text, (size_t)n);
    return 0;
}

TEST_F(VCardLayer, ExportTargetsAgree)
{
    vComponent *card = import("BEGIN:VCARD\r\nTEL:1\r\nEND:VCARD\r\n");
    std::string viaBuffer = exportText(card);
    EXPECT_EQ("BEGIN:VCARD\r\nTEL;VOICE:1\r\nEND:VCARD\r\n", viaBuffer);
    char *mem = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&mem, &size);
    ASSERT_TRUE(f);
    EXPECT_EQ(0u, VCARD_exportObjectToFile(ctx, card, f));
    fclose(f);
    EXPECT_EQ(viaBuffer, std::string(mem, size));
    free(mem);
    std::string viaCallback;
    EXPECT_EQ(0u, VCARD_exportObjectToCallback(ctx, card, gather, &viaCallback));
    EXPECT_EQ(viaBuffer, viaCallback);
    EXPECT_EQ(101659u, VCARD_exportObjectToFile(ctx, card, nullptr));
}

TEST_F(VCardLayer, PropertyValuesAndDeletion)
{
    vComponent *card = import("BEGIN:VCARD\r\nNOTE:a\r\nNOTE\r\nURL:u\r\nEND:VCARD\r\n");
    const char *data[4];
    S32 sizes[4];
    U32 n = 0;
    EXPECT_EQ(0u, VCARD_getPropertyValue(ctx, card, 0x3220, data, sizes, 4, &n));
    ASSERT_EQ(2u, n);
    EXPECT_EQ(nullptr, data[0]);    /* the line without value */
    EXPECT_EQ(0, sizes[0]);
    EXPECT_STREQ("a", data[1]);
    char *copies[4];
    EXPECT_EQ(0u, VCARD_getPropertyValueCopy(ctx, card, 0x3220, copies, sizes, 4, &n));
    EXPECT_STREQ("", copies[0]);
    EXPECT_STREQ("a", copies[1]);
    for (U32 i = 0; i < n; i++) free(copies[i]);
    char *one = nullptr;
    S32 size = 0;
    EXPECT_EQ(1u, VCARD_getSinglePropertyValueCopy(ctx, first(card, 0x3220), &one, &size));
    EXPECT_EQ(nullptr, one);
    EXPECT_EQ(0u, VCARD_deleteProperty(ctx, card, 0x3220, &n));
    EXPECT_EQ(2u, n);
    EXPECT_EQ(101658u, VCARD_deleteProperty(ctx, card, 0x3220, &n));
    EXPECT_EQ(0u, VCARD_countProperty(ctx, card, 0x3223, &n));
    EXPECT_EQ(1u, n);
    EXPECT_EQ(101649u, VCARD_countProperty(ctx, card, 0x3307, &n));
}

TEST_F(VCardLayer, ParameterAccess)
{
    vComponent *card = import("BEGIN:VCARD\r\nTEL;TYPE=X-A;CHARSET=utf-8;HOME:1\r\nEND:VCARD\r\n");
    vProperty *tel = first(card, 0x3216);
    ASSERT_TRUE(tel);
    U32 codes[4], n = 0;
    EXPECT_EQ(0u, VCARD_getParameterValueId(ctx, tel, 0x3307, codes, 4, &n));
    ASSERT_EQ(2u, n);
    EXPECT_EQ(0x360fu, codes[0]);
    EXPECT_EQ(0x3602u, codes[1]);
    const char *texts[4];
    EXPECT_EQ(0u, VCARD_getParameterValue(ctx, tel, 0x3305, texts, 4, &n));
    EXPECT_STREQ("utf-8", texts[0]);
    char *copies[1];
    EXPECT_EQ(101655u, VCARD_getParameterValueCopy(ctx, tel, 0x3307, copies, 1, &n));
    EXPECT_EQ(1u, n);
    EXPECT_STREQ("HOME", copies[0]);
    free(copies[0]);
    EXPECT_EQ(101649u, VCARD_getParameterValue(ctx, tel, 0x3216, texts, 4, &n));
    EXPECT_EQ(101658u, VCARD_getParameterValue(ctx, tel, 0x3306, texts, 4, &n));
    EXPECT_EQ(101658u, VCARD_addParameterId(ctx, tel, 0x3307, 0x3600));
}

TEST_F(VCardLayer, CountCards)
{
    const char *text = "BEGIN:VCARD\r\nBEGIN:X\r\nEND:X\r\nEND:VCARD\r\n"
                       "begin :vcard\nend\t:vcard\n\n"
                       "BEGIN:VCARD\r\n";
    U32 n = 99;
    EXPECT_EQ(0u, VCARD_countCardsInTextBuffer(ctx, text, (U32)strlen(text), &n));
    EXPECT_EQ(2u, n);
    EXPECT_EQ(0u, VCARD_countCardsInTextBuffer(ctx, text, 20, &n));
    EXPECT_EQ(0u, n);
    EXPECT_EQ(0u, VCARD_countCardsInTextBuffer(ctx, "", 0, &n));
    EXPECT_EQ(0u, n);
}

/* A BEGIN line of a card's own kind while the card is open ends it (the
** card lacks its END line), save an agent's card after AGENT without a
** value; lines are those the reader reads, a quoted-printable soft break
** continuing its value whatever the next line holds. */
TEST_F(VCardLayer, ACardWithoutItsEndLineEndsWhereTheNextBegins)
{
    const std::string a = "BEGIN:VCARD\r\nFN:One\r\n", end = "END:VCARD\r\n",
                      b = "BEGIN:VCARD\r\nFN:Two\r\n";
    const struct {
        const char *name;
        std::string text;
        std::vector<VCARD_CardSpan> spans;
        U32 count;
    } rows[] = {
        {"whole cards", a + end + b + end, {{0, 32, 0}, {32, 32, 0}}, 2},
        {"the first without END", a + b + end, {{0, 21, 1}, {21, 32, 0}}, 2},
        {"the last cut off", a + end + b, {{0, 32, 0}, {32, 21, 2}}, 1},
        {"a banner first, lower case", "-- exported\r\nbegin : vcard\nFN:x\nbegin:vcard\nend:vcard\n",
         {{13, 19, 1}, {32, 22, 0}}, 2},
        {"an agent's card inside", "BEGIN:VCARD\r\nAGENT:\r\n" + b + end + end, {{0, 64, 0}}, 1},
        {"an agent of a value", "BEGIN:VCARD\r\nAGENT;VALUE=URL:http://a.example/\r\n" + b + end,
         {{0, 48, 1}, {48, 32, 0}}, 2},
        {"a nested component", "BEGIN:VCARD\r\nBEGIN:X\r\nEND:X\r\n" + end, {{0, 40, 0}}, 1},
        {"a soft break before BEGIN", "BEGIN:VCARD\r\nNOTE;ENCODING=QUOTED-PRINTABLE:a=\r\n" + b + end + end,
         {{0, 80, 0}}, 1},
        {"no card", "FN:x\r\nEND:VCARD\r\n", {}, 0},
    };
    for (const auto &r : rows) {
        std::vector<VCARD_CardSpan> spans;
        VCARD_CardSpan span = {};
        for (U32 at = 0; VCARD_findCard(r.text.c_str() + at, (S32)(r.text.size() - at), &span);) {
            spans.push_back({at + span.start, span.length, span.ends});
            at += span.start + span.length;
        }
        ASSERT_EQ(spans.size(), r.spans.size()) << r.name;
        for (size_t i = 0; i < spans.size(); i++)
            EXPECT_TRUE(spans[i].start == r.spans[i].start && spans[i].length == r.spans[i].length &&
                        spans[i].ends == r.spans[i].ends)
                << r.name << " card " << i + 1 << ": " << spans[i].start << "+" << spans[i].length << " ends "
                << spans[i].ends;
        U32 n = 99;
        EXPECT_EQ(0u, VCARD_countCardsInTextBuffer(ctx, r.text.c_str(), (U32)r.text.size(), &n));
        EXPECT_EQ(r.count, n) << r.name;
    }

    // the card without END read up to the next one, which is read after it;
    // blank lines before it, or another line, which is passed over
    for (const std::string before : {"", "\r\n\r\n", "-- exported\r\n"}) {
        texts.push_back(before + a + b + end);
        const std::string &text = texts.back();
        vComponent *card = nullptr;
        const char *rest = nullptr;
        S32 left = 0;
        ASSERT_EQ(0u, VCARD_importObjectFromBuffer(ctx, &card, text.c_str(), (S32)text.size(), &rest, &left))
            << before;
        cards.push_back(card);
        EXPECT_STREQ("One", first(card, 0x3210)->valueList->data) << before;
        EXPECT_EQ(nullptr, card->subComponent) << before;
        ASSERT_EQ(text.c_str() + before.size() + 21, rest) << before;
        EXPECT_EQ(32, left) << before;
        ASSERT_EQ(0u, VCARD_importObjectFromBuffer(ctx, &card, rest, left, &rest, &left));
        cards.push_back(card);
        EXPECT_STREQ("Two", first(card, 0x3210)->valueList->data);
        EXPECT_EQ(nullptr, rest);
    }
}

TEST_F(VCardLayer, FieldEntriesAndEscapes)
{
    char smith[] = "Smith;John;;;";
    char **f = nullptr;
    U32 n = 0;
    ASSERT_EQ(0u, VCARD_getFieldEntriesFromCopy(ctx, smith, &f, &n));
    ASSERT_EQ(5u, n);
    EXPECT_STREQ("Smith", f[0]);
    EXPECT_STREQ("John", f[1]);
    EXPECT_STREQ("", f[4]);
    free(f);
    char empty[] = "";
    ASSERT_EQ(0u, VCARD_getFieldEntriesFromCopy(ctx, empty, &f, &n));
    EXPECT_EQ(1u, n);
    EXPECT_STREQ("", f[0]);
    free(f);
    /* An escaped ';' stays; a field ending in an escaped backslash ends. */
    char tricky[] = "a\\;b;c\\\\;d";
    ASSERT_EQ(0u, VCARD_getFieldEntriesFromCopy(ctx, tricky, &f, &n));
    ASSERT_EQ(3u, n);
    EXPECT_STREQ("a\\;b", f[0]);
    EXPECT_STREQ("c\\\\", f[1]);
    EXPECT_STREQ("d", f[2]);
    free(f);
    char *esc = nullptr;
    ASSERT_EQ(0u, VCARD_escapeText(ctx, "a;b:c\\d,e", &esc));
    EXPECT_STREQ("a\\;b\\:c\\\\d,e", esc);
    free(esc);
}

TEST_F(VCardLayer, TimestampIsUtc)
{
    VLIB_DATETIME t;
    ASSERT_EQ(0u, VCARD_createTimestamp(ctx, &t));
    EXPECT_EQ(1, t.time.utc);
    EXPECT_GE(t.date.year, 2020);
}

} // namespace
