/* Import of vCard text into a real local store, and export of the entries
** read back from it. */
#include <gtest/gtest.h>

#include <string.h>

#include <regex>
#include <string>
#include <vector>

#include "lstbook.h"
#include "rev_mark.h"
#include "vcabook.h"

namespace {

class VCardLocalStore : public ::testing::Test {
protected:
    VCARD_CONTEXT *ctx = nullptr;
    LstBook store;
    OVIAPI_xAddressBookId abId = {3, 7};

    void SetUp() override
    {
        ASSERT_EQ(0u, VCARD_createContext(&ctx));
        ASSERT_TRUE(store.open());
    }
    void TearDown() override
    {
        store.close();
        VCARD_destroyContext(&ctx);
    }
    std::vector<OVIAPI_xFHId> import(const std::string &text, ERRCODE expected = 0)
    {
        HLIST list = nullptr;
        U16 skipped = 0;
        U32 quota = 100;
        EXPECT_EQ(expected, GetNewABRecIDsFromVCardStream(store.session(), ctx, text.data(), &abId,
                                                         (U32)text.size(), &list, &skipped, &quota));
        std::vector<OVIAPI_xFHId> ids;
        OVIAPI_xFHId id;
        for (ERRCODE rc = MV_ListGetFirst(list, &id, nullptr); rc == 0; rc = MV_ListGetNext(list, &id, nullptr))
            ids.push_back(id);
        MV_ListDestroy(&list);
        return ids;
    }
    std::string exportId(const OVIAPI_xFHId &id)
    {
        OVIAPI_AddressBookEntry e;
        EXPECT_EQ(0u, store.read(id, &e));
        char *text = nullptr;
        U32 n = 0;
        EXPECT_EQ(0u, GetVCardStreamFromABRecID(store.session(), ctx, &e, &text, &n));
        std::string out = text ? text : "";
        free(text);
        return out;
    }
};

const char *kForeign =
    "BEGIN:VCARD\r\n"
    "VERSION:2.1\r\n"
    "N:Gump;Forrest\r\n"
    "FN:Forrest Gump\r\n"
    "ORG:Bubba Gump Shrimp Co.\r\n"
    "TITLE:Shrimp Man\r\n"
    "PHOTO;GIF;ENCODING=BASE64:\r\n"
    "    R0lGODdhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs=\r\n"
    "\r\n"
    "TEL;WORK;VOICE:(111) 555-1212\r\n"
    "TEL;HOME;VOICE:(404) 555-1212\r\n"
    "ADR;WORK:;;100 Waters Edge;Baytown;LA;30314;United States of America\r\n"
    "EMAIL;PREF;INTERNET:forrestgump@example.com\r\n"
    "NOTE;X-VRX-TYPE=General;ENCODING=QUOTED-PRINTABLE:Life is like a box=\r\n"
    "  of chocolates=0D=0A=3D=3D\r\n"
    "REV:20080424\r\n"
    "END:VCARD\r\n"
    "BEGIN:VCARD\r\n"
    "N:Second\r\n"
    "END:VCARD\r\n";

TEST_F(VCardLocalStore, ForeignCardsBecomeStoredEntries)
{
    std::vector<OVIAPI_xFHId> ids = import(kForeign);
    ASSERT_EQ(2u, ids.size());
    OVIAPI_AddressBookEntry e;
    ASSERT_EQ(0u, store.read(ids[0], &e));
    EXPECT_STREQ("Gump", e.LastName);
    EXPECT_STREQ("Forrest", e.FirstName);
    EXPECT_STREQ("Bubba Gump Shrimp Co.", e.BusinessInfo.Company);
    EXPECT_STREQ("Shrimp Man", e.BusinessInfo.JobTitle);
    EXPECT_STREQ("(111) 555-1212", e.PhoneNumbers.Business.Phone);
    EXPECT_STREQ("(404) 555-1212", e.PhoneNumbers.Home.Phone);
    EXPECT_STREQ("", e.PhoneNumbers.Home2.Phone);       /* one number, one field */
    EXPECT_STREQ("100 Waters Edge", e.BusinessAddress.Address);
    EXPECT_STREQ("Baytown", e.BusinessAddress.City);
    EXPECT_STREQ("LA", e.BusinessAddress.State);
    EXPECT_STREQ("30314", e.BusinessAddress.Zip);
    EXPECT_STREQ("United States of America", e.BusinessAddress.Country);
    EXPECT_STREQ("forrestgump@example.com", e.EMAddress1);
    EXPECT_EQ(3u, e.MailType);
    EXPECT_EQ(300, e.xOwnerId.ItemId);
    EXPECT_EQ(3u, e.xABId.ABId);
    EXPECT_EQ(1u, e.BitmapType);
    EXPECT_EQ("R0lGODdhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs=", store.stream(e.BitmapStream));
    EXPECT_EQ("Life is like a box of chocolates\r\n==", store.stream(e.GeneralNotes));
    /* REV 2008-04-24 is day 6324 from 1 January 1991. */
    EXPECT_EQ(6323u * 1440u, e.TimeStamp);
    ASSERT_EQ(0u, store.read(ids[1], &e));
    EXPECT_STREQ("Second", e.LastName);
    EXPECT_STREQ(" ", e.FirstName);
}

TEST_F(VCardLocalStore, ExportImportExportKeepsTheCard)
{
    std::vector<OVIAPI_xFHId> ids = import(kForeign);
    ASSERT_EQ(2u, ids.size());
    std::string first = exportId(ids[0]);
    std::vector<OVIAPI_xFHId> again = import(first);
    ASSERT_EQ(1u, again.size());
    EXPECT_EQ(fixRev(first), fixRev(exportId(again[0])));
    /* The extension properties carried the parts the standard ones lack. */
    OVIAPI_AddressBookEntry a, b;
    ASSERT_EQ(0u, store.read(ids[0], &a));
    ASSERT_EQ(0u, store.read(again[0], &b));
    EXPECT_STREQ(a.PhoneNumbers.Home2.Phone, b.PhoneNumbers.Home2.Phone);
    EXPECT_STREQ(a.EMAddress1, b.EMAddress1);
    EXPECT_EQ(store.stream(a.BitmapStream), store.stream(b.BitmapStream));
    EXPECT_EQ(store.stream(a.GeneralNotes), store.stream(b.GeneralNotes));
}

/* The note's text of n characters: lines of digits and letters, each ended
** by CR LF, a last line without its break. */
std::string NoteText(size_t n)
{
    std::string text;
    for (size_t i = 0; text.size() < n; i++) text += (i % 80 == 79) ? std::string("\r\n") : std::string(1, "abcdefghij"[i % 10]);
    text.resize(n);
    if (!text.empty() && text.back() == '\r') text.back() = 'x';
    return text;
}

/* A value in the line shapes other programs write: the text written as it
** is, 2.1's quoted-printable with soft breaks every 76 characters, 3.0's
** escapes folded at 75 characters. */
std::string NoteLine(const std::string &note, int shape)
{
    std::string out;
    if (shape == 0) {
        for (char c : note) out += c == '\r' ? std::string("=0D") : c == '\n' ? std::string("=0A") : std::string(1, c);
        std::string folded;
        for (size_t at = 0; at < out.size(); at += 72) folded += out.substr(at, 72) + (at + 72 < out.size() ? "=\r\n" : "");
        return "NOTE;ENCODING=QUOTED-PRINTABLE:" + folded + "\r\n";
    }
    if (shape == 1) {
        for (size_t i = 0; i < note.size(); i++) {
            if (note[i] == '\r') continue;
            out += note[i] == '\n' ? std::string("\\n") : std::string(1, note[i]);
        }
        std::string line = "NOTE:" + out, folded;
        for (size_t at = 0; at < line.size(); at += 74) folded += (at ? " " : "") + line.substr(at, 74) + "\r\n";
        return folded;
    }
    return "NOTE;X-VRX-TYPE=General;ENCODING=QUOTED-PRINTABLE:" + NoteLine(note, 0).substr(31);
}

/* Three cards, the second with a note of every length around the store's
** bound and beyond, in each line shape: every card comes in, the note whole
** or cut to the 32767 characters the store's stream holds, and the change
** names the second card with the note's length. */
TEST_F(VCardLocalStore, NotesOfEveryLengthComeInWholeOrCutAndTold)
{
    const size_t lengths[] = {0, 1, 79, 4096, 32766, 32767, 32768, 32769, 40000, 65535, 65536, 70000};
    const char *versions[] = {"2.1", "3.0", "2.1"};
    for (int shape = 0; shape < 3; shape++)
        for (size_t n : lengths) {
            SCOPED_TRACE("shape " + std::to_string(shape) + ", " + std::to_string(n) + " characters");
            const std::string note = NoteText(n);
            // a 3.0 note holds LF for CR LF: its length is the text's
            const std::string text = std::string("BEGIN:VCARD\r\nVERSION:") + versions[shape] +
                                     "\r\nN:Ahl;Bo\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:" + versions[shape] +
                                     "\r\nN:Berg;Ann\r\n" + NoteLine(note, shape) +
                                     "TEL;WORK;VOICE:555-0101\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:" +
                                     versions[shape] + "\r\nN:Cole;Eve\r\nEND:VCARD\r\n";
            std::vector<OVIAPI_xFHId> ids = import(text);
            ASSERT_EQ(3u, ids.size());
            OVIAPI_AddressBookEntry e;
            ASSERT_EQ(0u, store.read(ids[1], &e));
            EXPECT_STREQ("555-0101", e.PhoneNumbers.Business.Phone);
            std::string expected = note;
            const bool cut = expected.size() > 32767;
            if (cut) expected.resize(expected[32766] == '\r' ? 32766 : 32767);
            EXPECT_EQ(expected.empty() ? "<none>" : expected, store.stream(e.GeneralNotes));
            const std::vector<VCARD_CardChange> &changes = VCARD_LastImportChanges();
            ASSERT_EQ(cut ? 1u : 0u, changes.size());
            if (cut) {
                EXPECT_EQ(2u, changes[0].card);
                EXPECT_EQ("Berg, Ann", changes[0].name);
                EXPECT_EQ(n, changes[0].noteLength);
                EXPECT_EQ(0u, changes[0].pictureBytes);
            }
            for (int other : {0, 2}) {
                ASSERT_EQ(0u, store.read(ids[other], &e));
                EXPECT_STREQ(other == 0 ? "Ahl" : "Cole", e.LastName);
            }
        }
}

/* The Base64 of n bytes of a picture, folded as a phone writes it. */
std::string PhotoLines(size_t n, const char *head, const char *fold, const char *eol)
{
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes(n, '\0');
    for (size_t i = 0; i < n; i++) bytes[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    std::string b64;
    for (size_t i = 0; i < n; i += 3) {
        const U32 w = (U32)(unsigned char)bytes[i] << 16 | (i + 1 < n ? (U32)(unsigned char)bytes[i + 1] << 8 : 0) |
                      (i + 2 < n ? (unsigned char)bytes[i + 2] : 0);
        b64 += kDigits[w >> 18 & 63];
        b64 += kDigits[w >> 12 & 63];
        b64 += i + 1 < n ? kDigits[w >> 6 & 63] : '=';
        b64 += i + 2 < n ? kDigits[w & 63] : '=';
    }
    std::string out = head;
    const bool ownLines = out.back() == '\r' || out.back() == '\n';   // 2.1: every line of the value folded
    for (size_t at = 0; at < b64.size(); at += 72)
        out += std::string(at || ownLines ? fold : "") + b64.substr(at, 72) + eol;
    return out;
}

/* A phone's camera picture in the card between two others, as a 3.0 card
** (folded with a blank), as a 2.1 card and as an old Mac's 2.1 card whose
** lines end in CR only: a picture the store holds is kept, a larger one
** left out and told, the card's note kept either way. */
TEST_F(VCardLocalStore, APictureTooLargeIsLeftOutAndTheCardKeepsItsNote)
{
    const size_t sizes[] = {1, 3000, 24573, 24574, 30000, 60000};
    const struct { const char *version, *head, *fold, *eol; } shapes[] = {
        {"3.0", "PHOTO;ENCODING=b;TYPE=JPEG:", " ", "\r\n"},
        {"2.1", "PHOTO;JPEG;ENCODING=BASE64:\r\n", "    ", "\r\n"},
        {"2.1", "PHOTO;JPEG;ENCODING=BASE64:\r", "    ", "\r"},
    };
    for (const auto &shape : shapes)
        for (size_t n : sizes) {
            SCOPED_TRACE(std::string(shape.version) + (strcmp(shape.eol, "\r") == 0 ? " CR only, " : ", ") +
                         std::to_string(n) + " bytes");
            std::string text = std::string("BEGIN:VCARD\r\nVERSION:") + shape.version + "\r\nN:Ahl;Bo\r\nEND:VCARD\r\n" +
                               "BEGIN:VCARD\r\nVERSION:" + shape.version + "\r\nN:Lind;Eva\r\n" +
                               PhotoLines(n, shape.head, shape.fold, shape.eol) + "\r\nNOTE:Met at the fair\r\n" +
                               "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:" + shape.version + "\r\nN:Cole;Eve\r\nEND:VCARD\r\n";
            if (strcmp(shape.eol, "\r") == 0) text = std::regex_replace(text, std::regex("\r\n"), "\r");
            std::vector<OVIAPI_xFHId> ids = import(text);
            ASSERT_EQ(3u, ids.size());
            OVIAPI_AddressBookEntry e;
            ASSERT_EQ(0u, store.read(ids[1], &e));
            EXPECT_STREQ("Lind", e.LastName);
            EXPECT_EQ("Met at the fair", store.stream(e.GeneralNotes));
            const bool kept = n <= 24573;
            EXPECT_EQ(kept ? 12u : 0u, e.BitmapType);
            if (kept) {
                EXPECT_EQ((n + 2) / 3 * 4, store.stream(e.BitmapStream).size());
            }
            const std::vector<VCARD_CardChange> &changes = VCARD_LastImportChanges();
            ASSERT_EQ(kept ? 0u : 1u, changes.size());
            if (!kept) {
                EXPECT_EQ(2u, changes[0].card);
                EXPECT_EQ("Lind, Eva", changes[0].name);
                EXPECT_EQ(n, changes[0].pictureBytes);
                EXPECT_EQ(0u, changes[0].noteLength);
            }
            ASSERT_EQ(0u, store.read(ids[2], &e));
            EXPECT_STREQ("Cole", e.LastName);
        }
}

/* Cyrillic, Greek and Japanese names, an emoji in a note, the euro sign and
** the trade mark: each card's characters that ISO 8859-1 lacks counted,
** the stand-ins kept. */
TEST_F(VCardLocalStore, CharactersTheBookLacksAreCountedByCard)
{
    const std::string text =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN;CHARSET=UTF-8:\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2;Ivan\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ek;Ola\r\nNOTE:Price 5 \xE2\x82\xAC\\, Brand\xE2\x84\xA2\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:\xCE\x9A\xCF\x8E\xCF\x83\xCF\x84\xCE\xB1\xCF\x82;Nikos\r\n"
        "NOTE:\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80\r\nEND:VCARD\r\n";
    std::vector<OVIAPI_xFHId> ids = import(text);
    ASSERT_EQ(3u, ids.size());
    OVIAPI_AddressBookEntry e;
    ASSERT_EQ(0u, store.read(ids[0], &e));
    EXPECT_STREQ("??????", e.LastName);
    ASSERT_EQ(0u, store.read(ids[1], &e));
    EXPECT_EQ("Price 5 EUR, Brand(TM)", store.stream(e.GeneralNotes));
    const std::vector<VCARD_CardChange> &changes = VCARD_LastImportChanges();
    ASSERT_EQ(2u, changes.size());
    EXPECT_EQ(1u, changes[0].card);
    EXPECT_EQ("??????, Ivan", changes[0].name);
    EXPECT_EQ(6u, changes[0].lost);
    EXPECT_EQ(3u, changes[1].card);
    EXPECT_EQ(9u, changes[1].lost);
}

} // namespace
