/* Writes the seed corpora of the fuzz targets into <dir>/<target>/:
** hand-made files like those of the test suites, and files made by the
** libraries' own writers. Usage: fuzz_seeds <corpus dir>. */
#include <stdio.h>
#include <algorithm>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include "morvane/profil.h"
#include "morvane/strfile.h"
#include "baseaccess.h"
#include "lsdata.h"
#include "lststore.h"
#include "lstset.h"
#include "lstvalid.h"
#include "netpak.h"
#include "oviapi2.h"
#include "ovistruct.h"
#include "vcal.h"
#include "wirestruct.h"

#include "apiabentry.h"
#include "apiabook.h"
#include "apievent.h"
#include "apiinfo.h"
#include "apirequest.h"
#include "apirights.h"
#include "apiselect.h"
#include "apitask.h"
#include "apitz.h"
#include "csint.h"
#include "ovicmp.h"
#include "serverapi.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <thread>

namespace {

typedef std::vector<unsigned char> Bytes;
std::string gRoot;

void Put(const char *target, const std::string &name, const void *data, size_t size)
{
    std::string dir = gRoot + "/" + target;
    std::filesystem::create_directories(dir);
    FILE *f = fopen((dir + "/" + name).c_str(), "wb");
    if (!f || (size && fwrite(data, 1, size, f) != size) || fclose(f) != 0) {
        fprintf(stderr, "cannot write %s/%s\n", dir.c_str(), name.c_str());
        exit(1);
    }
}
void Put(const char *target, const std::string &name, const std::string &s) { Put(target, name, s.data(), s.size()); }
void Put(const char *target, const std::string &name, const Bytes &b) { Put(target, name, b.data(), b.size()); }

std::string Slurp(const std::string &path)
{
    std::string out;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    fclose(f);
    return out;
}

void Word(Bytes &b, U32 v)
{
    for (int s = 24; s >= 0; s -= 8) b.push_back((unsigned char)(v >> s));
}

/* The ASCII text as UTF-16 after its byte-order mark, as Windows programs
   write it; the readers decode it first. */
std::string Utf16(const std::string &ascii, bool little)
{
    std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
    for (char c : ascii) {
        out += little ? c : '\0';
        out += little ? '\0' : c;
    }
    return out;
}

/* ---- profile files ---- */
void Profiles(const std::string &scratch)
{
    Put("fuzz_profile", "forms.ini",
        "early = before any header\n[S]\nkey=value\n  spaced =   value\n\ttabbed\t=\tvalue\n"
        "comment = abc # note\nescaped = a\\#b # note\nquoted = \"x # y\" ignored\n"
        "escapes = \"l1\\nl2\\tt\\\"q\\\\\"\nstray = ab\"c\nopen = \"abc\ncrlf = dos\r\nempty =\n"
        "braces = { 1,\n     2, # two\n\t 3 }\n# key = commented\n");
    Put("fuzz_profile", "numbers.ini",
        "[N]\ndec = 42\nplus = +42\nhex = 0x2A\nbare = 2a\nneg = -1\nbig = 70000\nsigns = -+5\n"
        "low = -40000\nwrap = 4294967297\n[B]\nup = TRUE\nlow = true\nno = false\nmixed = True\n");
    Put("fuzz_profile", "lists.ini",
        "[L]\nnums = { 1, 2 ,3}\nunsorted = {3, 1, 2}\nempty = {}\nnobraces = 1, 2\n"
        "texts = {\"a, b\" , plain  , \"q\\\"\"}\nsigned = {-2, 5, -30000}\nbools = {TRUE, false}\n"
        "open = { 1,\n 2,\n");
    Put("fuzz_profile", "sections.ini",
        "[alpha]\na = 1\n\n# note = x\n/ slash = y\nb=\"two # 2\"\n  = nokey\nnoequals\n"
        "[]\n[ 2001 ]\n[12x] trailing\n[7]\nseven = 7\n");
    Put("fuzz_profile", "dups.ini", "[a]\nk = 1\nk = 2\n[b]\n[a]\n");
    Put("fuzz_profile", "long.ini", "[L]\nlong = {" + std::string(160, 'e') + "}\nline = " + std::string(230, 'x') + "\n");

    /* one made by the writers */
    std::string path = scratch + "/written.ini";
    const char *f = path.c_str();
    MV_AddSection(f, "Server");
    MV_AddOrUpdateProfileStr(f, "Server", "host", "calendar.example");
    MV_AddOrUpdateProfileStr(f, "Server", "port", "5001");
    MV_AddOrUpdateProfileStr(f, "Server", "note", " a \"quoted\" # value\twith tab\n");
    MV_AddSection(f, "12");
    MV_AddOrUpdateProfileStr(f, "12", "list", "{1, 2, 3}");
    MV_AddOrUpdateProfileStr(f, "12", "flag", "TRUE");
    Put("fuzz_profile", "written.ini", Slurp(path));
    remove(f);
}

/* ---- string files ---- */
void StrFiles(const std::string &scratch)
{
    /* three texts, one deleted, in a table of 4 slots (the test suite's file) */
    Bytes b;
    Word(b, 32); Word(b, 4); Word(b, 3);
    b.push_back(1); for (char c : std::string("Hello")) b.push_back((unsigned char)c);
    b.push_back(0); for (char c : std::string("Gone")) b.push_back((unsigned char)c);
    b.push_back(1); for (char c : std::string("Calendar")) b.push_back((unsigned char)c);
    Word(b, 0); Word(b, 0); Word(b, 0);
    Word(b, 18); Word(b, 9); Word(b, 4);
    Word(b, 23); Word(b, 10); Word(b, 8);
    Word(b, 12); Word(b, 7); Word(b, 5);
    Put("fuzz_strfile", "sample.str", b);

    /* an empty file as the create mode writes it */
    std::string path = scratch + "/created.str";
    MV_LDSTR rec;
    memset(&rec, 0, sizeof rec);
    if (MV_LdStrOpen(&rec, path.c_str(), 0, MV_LDSTR_CREATE) == MV_OK) MV_LdStrClose(&rec);
    Put("fuzz_strfile", "created.str", Slurp(path));
    remove(path.c_str());

    /* twelve texts in 16 slots, placed by the library's own hashing */
    Bytes body;
    MV_LDSTR_HTENTRY *table = nullptr;
    MV_LdStrHTCreate(16, &table);
    for (U32 id = 100; id < 112; id++) {
        std::string text = "text " + std::to_string(id) + std::string(id % 7, '*');
        U32 pos = 12 + (U32)body.size();
        body.push_back(id % 5 ? 1 : 0);
        body.insert(body.end(), text.begin(), text.end());
        MV_LdStrHTAdd(pos, id, (U32)text.size(), table, 16);
    }
    Bytes m;
    Word(m, 12 + (U32)body.size()); Word(m, 16); Word(m, 12);
    m.insert(m.end(), body.begin(), body.end());
    for (U32 i = 0; i < 16; i++) { Word(m, table[i].value); Word(m, table[i].id); Word(m, table[i].extra); }
    MV_LdStrHTFree(table);
    Put("fuzz_strfile", "hashed.str", m);
}

/* ---- records: selector byte, then the wire bytes ---- */
void Records()
{
    HLIST list = nullptr;
    U32 maxNative = 0;
    if (EnableStruct(OviGetStruct, &list, &maxNative) != MV_OK) exit(1);
    std::vector<U32> ids;
    for (U32 id = STRUCT_ID_FIRST_SYS; id <= STRUCT_ID_LAST_SYS; id++) ids.push_back(id);
    const U32 *app;
    const char *const *layouts;
    U32 count;
    OviGetStruct(&app, &layouts, &count);
    for (U32 i = 0; i < count; i++) ids.push_back(app[i]);
    for (size_t i = 0; i < ids.size(); i++) {
        StructDesc d;
        if (GetStruct(list, ids[i], &d) != MV_OK) continue;
        /* a native record of printable text packed by the library */
        std::vector<unsigned char> native(d.NativeSize);
        for (size_t k = 0; k < native.size(); k++) native[k] = (unsigned char)('A' + k % 26);
        Bytes wire(d.WireSize + 1);
        wire[0] = (unsigned char)i;
        if (StructPack(list, ids[i], native.data(), d.NativeSize, wire.data() + 1, d.WireSize, nullptr) != MV_OK)
            continue;
        Put("fuzz_records", "id" + std::to_string(ids[i]), wire);
    }
    DisableStruct(&list);
    const char *const shapes[] = {"{SL}", "{B{L}}", "[3]{BL}", "{[2]*S L [4]B {S[3]{BL}}}", "L"};
    for (size_t i = 0; i < sizeof shapes / sizeof shapes[0]; i++)
        Put("fuzz_records", "layout" + std::to_string(i), "\xff" + std::string(shapes[i]));
}

/* ---- vCalendar ---- */
const char *const kCalendars[] = {
    /* the robustness suite's file */
    "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nTZ:+01:00\r\n"
    "DAYLIGHT:TRUE;+02;19980329T020000;19981025T030000;CET;CEST\r\n"
    "BEGIN:VEVENT\r\nDTSTART:19980105T090000\r\nDTEND:19980105T100000\r\n"
    "SUMMARY;ENCODING=QUOTED-PRINTABLE:Caf=E9 =3D=\r\n meeting\r\n"
    "RRULE:MP1 1+ MO 2- FR #3\r\nEXRULE:W1 MO #1\r\nRDATE:19980301T090000;19980302T090000\r\n"
    "EXDATE:19980105T090000\r\nAALARM:19980105T085500;PT5M;1;\r\nCATEGORIES:MEETING;HOLIDAY\r\n"
    "CLASS:CONFIDENTIAL\r\nPRIORITY:B\r\nRESOURCES:A;B\r\nATTENDEE:x\r\nATTENDEE:y\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VTODO\r\nDTSTART:19980105T090000\r\nDUE:19980106T090000\r\nRRULE:YD1 5 300 #2\r\n"
    "STATUS:COMPLETED\r\nRNUM:4\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
    /* two calendars, LF ends, folding, every rule kind */
    "BEGIN:VCALENDAR\nVERSION:1.0\nPRODID:-//fuzz//EN\nGEO:37.24,-17.87\n"
    "BEGIN:VEVENT\nDTSTART:20000229T235900Z\nDTEND:20000301T001000Z\n"
    "DESCRIPTION:a long\n  folded line\nLOCATION:Room 1\nRRULE:D2 #10\nDALARM:20000229T230000Z\n"
    "MALARM:20000229T230000Z;PT1H;2;x@y\nPALARM:20000229T230000Z;;;/bin/true\n"
    "X-FUZZ-EXT;TYPE=x:value\nUID:1234\nLAST-MODIFIED:20000101T000000Z\nDCREATED:19991231T120000\n"
    "SEQUENCE:2\nTRANSP:1\nURL:http://example/\nRELATED-TO:1\nATTACH:file\n"
    "END:VEVENT\nEND:VCALENDAR\n"
    "BEGIN:VCALENDAR\nVERSION:1.0\nTZ:-05\n"
    "BEGIN:VEVENT\nDTSTART:19970101T080000\nDTEND:19970101T090000\n"
    "RRULE:MD1 1 15 LD #4\nEXDATE:19970201T080000\nEND:VEVENT\n"
    "BEGIN:VEVENT\nDTSTART:19970101\nRRULE:W2 MO WE FR 19971231T000000\nEND:VEVENT\n"
    "BEGIN:VEVENT\nDTSTART:19970301T100000\nDTEND:19970301T110000\nRRULE:YM1 3 6 #0\nEND:VEVENT\n"
    "BEGIN:VTODO\nDUE:19970105T170000\nCOMPLETED:19970104T170000\nPRIORITY:1\nEND:VTODO\n"
    "END:VCALENDAR\n",
    /* errors: unknown lines, nesting, missing ends, bad dates, base64 */
    "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nBOGUS:x\r\nBEGIN:VEVENT\r\nDTSTART:19981340T250000\r\n"
    "DTEND:1998\r\nCLASS:SECRET\r\nSTATUS:NEEDS ACTION\r\nBEGIN:VTODO\r\n"
    "ATTACH;ENCODING=BASE64;VALUE=INLINE:QUJD\r\n REVG\r\n\r\nEND:VEVENT\r\n"
    "BEGIN:VALARM\r\nEND:VALARM\r\nEND:VCALENDAR\r\nEND:VCALENDAR\r\n",
    "BEGIN:VCALENDAR\rVERSION:2.0\rEND:VCALENDAR\r",
    "BEGIN:VCALENDAR\nVERSION:1.0\nBEGIN:VEVENT\nSUMMARY;CHARSET=ISO-8859-1;ENCODING=8BIT:\xe9t\xe9\n",
};

void Calendars()
{
    const size_t n = sizeof kCalendars / sizeof kCalendars[0];
    for (size_t i = 0; i < n; i++) Put("fuzz_vcal", "cal" + std::to_string(i) + ".vcs", kCalendars[i]);
    /* the import of each as a vCalendar file: a first byte with bit 0 clear */
    for (size_t i = 0; i < n; i++)
        Put("fuzz_import", "cal" + std::to_string(i), std::string(1, '\0') + kCalendars[i]);
    /* the plug-in's stream: the same calendars whole, in 1-byte blocks, and
       in blocks of 7 then 64 (a split inside a line) */
    for (size_t i = 0; i < n; i++) {
        const std::string cal = kCalendars[i];
        Put("fuzz_plugin", "whole" + std::to_string(i), std::string(1, '\0') + cal);
        Put("fuzz_plugin", "bytes" + std::to_string(i), std::string("\x01\x00", 2) + cal);
        Put("fuzz_plugin", "split" + std::to_string(i), std::string("\x02\x06\x3f", 3) + cal);
    }
    /* the first one in UTF-16, as a file, a stream and a dropped text */
    Put("fuzz_import", "cal0_utf16le", std::string(1, '\0') + Utf16(kCalendars[0], true));
    Put("fuzz_plugin", "whole0_utf16be", std::string(1, '\0') + Utf16(kCalendars[0], false));
    Put("fuzz_cliptext", "vcal_utf16le", Utf16(kCalendars[0], true));
    /* the first one as the writer puts it out */
    VCAL_MEMSTREAM s = {kCalendars[0], strlen(kCalendars[0]), 0};
    VCAL_PARSETREE_HANDLE tree = nullptr;
    char *errors = nullptr, *warnings = nullptr;
    MVBOOL hasVersion = MV_FALSE;
    char version[16] = {0};
    U32 lines = 0;
    vCal_ParseTreeFromStreamGet(&tree, &s, vCal_MemStreamGet, &errors, &warnings, nullptr, &lines, &hasVersion,
                                version, nullptr);
    free(errors);
    free(warnings);
    if (tree) {
        std::string out;
        vCal_ParseTreeToStreamPut(tree, &out, [](void *o, char c) -> U32 {
            static_cast<std::string *>(o)->push_back(c);
            return 0;
        }, "1.0", nullptr);
        DestroyParseTree(&tree);
        Put("fuzz_vcal", "written.vcs", out);
    }
}

/* ---- transport: selector byte, then all the peer says ---- */
/* The selector of fuzz_transport: client side (bit 7 clear), item list
** byte % 5, block size index (byte >> 3) % 3 of {32, 64, 16384}. */
unsigned char Selector(bool client, unsigned list, unsigned block)
{
    for (unsigned b = 0; b < 256; b++)
        if (((b & 0x80) == 0) == client && b % 5 == list && (b >> 3) % 3 == block) return (unsigned char)b;
    exit(1);
}

/* A message cut into blocks: header and first block, then continuations. */
Bytes Message(U32 code, U32 modifier, const Bytes &data, U32 block)
{
    Bytes out;
    Word(out, code); Word(out, modifier); Word(out, (U32)data.size());
    for (size_t at = 0; at < data.size() || at == 0; at += block) {
        if (at > 0) { Word(out, TRCODE_CONTINUE); Word(out, 0); Word(out, 0); }
        size_t n = std::min<size_t>(block, data.size() - at);
        out.insert(out.end(), data.begin() + (long)at, data.begin() + (long)(at + n));
        if (data.empty()) break;
    }
    return out;
}

Bytes Text(const char *t)
{
    Bytes b;
    U32 n = (U32)strlen(t) + 1;
    b.push_back((unsigned char)(n >> 8)); b.push_back((unsigned char)n);
    b.insert(b.end(), t, t + n);
    return b;
}

Bytes Cat(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void Transport()
{
    const U32 blocks[] = {32, 64, 16384};
    HLIST list = nullptr;
    U32 maxNative = 0;
    if (EnableStruct(OviGetStruct, &list, &maxNative) != MV_OK) exit(1);
    auto wire = [&](U32 id, U32 count) {
        StructDesc d;
        if (GetStruct(list, id, &d) != MV_OK) exit(1);
        Bytes b((size_t)d.WireSize * count);
        for (size_t i = 0; i < b.size(); i++) b[i] = (unsigned char)('a' + i % 26);
        return b;
    };
    Bytes bin3;
    Word(bin3, 3); bin3.push_back(1); bin3.push_back(2); bin3.push_back(3);
    Bytes result;
    Word(result, 0);
    struct Seed { const char *name; unsigned list; Bytes data; } seeds[] = {
        {"result_text_binary", 0, Cat(Cat(result, Text("abc")), bin3)},
        {"allocs", 1, Cat(Cat(Text("a longer text for a new buffer"), bin3), Text(""))},
        {"records", 2, Cat(wire(OVI_SID_ITEM, 3), wire(OVI_SID_SESSIONINFO, 1))},
        {"event_task", 3, Cat(Cat(Cat(wire(OVI_SID_EVENT, 1), bin3), wire(OVI_SID_TASK, 1)), result)},
        {"texts", 4, Cat(Cat(Text("one"), Text("two")), Text(std::string(70, 'x').c_str()))},
    };
    for (const Seed &sd : seeds) {
        for (unsigned bi = 0; bi < 3; bi += 2) {
            for (int client = 1; client >= 0; client--) {
                Bytes b{Selector(client != 0, sd.list, bi)};
                const bool app = sd.list == 2 || sd.list == 3;
                const U32 block = app && blocks[bi] < 1024 ? blocks[bi] * 32 : blocks[bi];
                Word(b, block);
                Bytes msg = Message(client ? TRCODE_RESPONSE : 300u, 7, sd.data, block);
                b.insert(b.end(), msg.begin(), msg.end());
                Put("fuzz_transport", std::string(client ? "resp_" : "req_") + sd.name + "_" + std::to_string(block), b);
            }
        }
    }
    /* an error response and a stop */
    Bytes e{Selector(true, 0, 1)};
    Word(e, 64);
    Word(e, TRCODE_ERROR); Word(e, 0); Word(e, 0);
    Put("fuzz_transport", "resp_error", e);
    DisableStruct(&list);
}

/* ---- vCard: option byte, then the text ---- */
const char *const kCards[] = {
    "BEGIN:VCARD\r\nX-VRX-AB_VERSION:1\r\nX_VRX-AB_TEL_HOME:;;999;\r\nX_VRX-AB_TEL_BUSINESS:1;555;1234;12\r\n"
    "X_VRX-AB_EMAIL1:js@acme.com\r\nX_VRX-AB_WEB1:http\\://acme.com\r\nX-VRX-AB_FLAGS2:0\r\nX-VRX-AB_FLAGS:0\r\n"
    "X-VRX-AB_SECURITY:1\r\nURL:http://acme.com\r\nORG:Acme;Sales;\r\nTITLE:Engineer\r\nTZ:-0500\r\n"
    "EMAIL;INTERNET:js@acme.com\r\nTEL;VOICE;PREF;HOME:999\r\nTEL;VOICE;PREF;WORK:15551234\r\n"
    "ADR;WORK:;;1 Main St;Springfield;;12345;\r\nBDAY:19980629\r\n"
    "NOTE;ENCODING=QUOTED-PRINTABLE;X-VRX-TYPE=General:Line1=0D=0ALine2 =3Dx\r\n"
    "PHOTO;GIF;ENCODING=BASE64:R0lGAA==\r\n\r\nN;ENCODING=QUOTED-PRINTABLE:Smith;John;P\r\n"
    "FN;ENCODING=QUOTED-PRINTABLE:John P Smith\r\nREV:19981001T120000Z\r\nVERSION:2.1\r\nEND:VCARD\r\n",
    "BEGIN:VCARD\nFN:One\nEND:VCARD\nBEGIN:VCARD\nVERSION:2.1\nN:Two;A\nEND:VCARD\n",
    "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE-TIME:19960401T033000Z\r\n"
    "DURATION:PT1H\r\nRRULE:FREQ=DAILY;COUNT=5\r\nGEO:37.5;-122.1\r\nATTENDEE;RSVP=TRUE:MAILTO:a@b\r\n"
    "DESCRIPTION:a long =\r\n line, with a comma\r\n folded\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
    "BEGIN:VCARD\r\nVERSION:3.0\r\nNOTE;ENCODING=b:SGVsbG8=\r\nX-BOOL;VALUE=BOOLEAN:TRUE\r\n"
    "X-INT;VALUE=INTEGER:-12\r\nX-FLOAT;VALUE=FLOAT:1.5\r\nX-TIME;VALUE=TIME:123000-0500\r\n"
    "X-PER;VALUE=PERIOD:19970101T180000Z/PT5H30M\r\nX-OFF;VALUE=UTC-OFFSET:+0130\r\nEND:VCARD\r\n",
    /* a phone's 3.0 and a service's 4.0 card */
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lind;Eva;;;\r\nORG:Lind\\, Berg & Co;Sales\\; East\r\n"
    "ADR;TYPE=HOME:;;Flat 2\\nHigh St;Back\\\\;;;\r\nEMAIL;TYPE=INTERNET;TYPE=WORK;TYPE=pref:e@w.example\r\n"
    "EMAIL;TYPE=internet,home:e@h.example\r\nTEL;TYPE=CELL:+46 70 1\r\nPHOTO;ENCODING=b;TYPE=PNG:iVBORw0K\r\n"
    "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:4.0\r\nFN:Olle Holm\r\nTEL;VALUE=uri;TYPE=\"work,voice\":tel:+1-555-0100;ext=1\r\n"
    "EMAIL;PREF=1;TYPE=work:o@w.example\r\nEND:VCARD\r\n",
};

const char *const kConditions[] = {
    "LASTNAME == 'Smi*' && CITY[QUAL_ADDRESS_HOME] #2 <> \"x\"",
    "USER == $b && USER #2 == \\b",
    "ALIASNAME == \"Smi\\*\" && ~ FIRSTNAME && LASTNAME == FIRSTNAME &&",
    "city[qual_address_business] == 'Rome' && STATE[QUAL_ADDRESS_HOME OTHER QUAL_ADDRESS_BUSINESS X]",
    "COMPANY >= 'a' && USER #1 <= '\\n\\t' && COUNTRY[] && HOMECITY < 'x' && BUSCITY > 'y'",
    "LASTNAME = 'Smith' FIRSTNAME = $b COMPANY = 'Acme'",
};

void Cards()
{
    /* the import of each as pasted vCard text: a first byte with bit 0 set */
    for (size_t i = 0; i < sizeof kCards / sizeof kCards[0]; i++)
        Put("fuzz_import", "card" + std::to_string(i), std::string(1, '\1') + kCards[i]);
    Put("fuzz_import", "card0_utf16be", std::string(1, '\1') + Utf16(kCards[0], false));
    Put("fuzz_cliptext", "vcard_utf16le", Utf16(kCards[0], true));
    for (size_t i = 0; i < sizeof kCards / sizeof kCards[0]; i++) {
        for (unsigned char opt : {0, 1, 4, 8, 16}) {
            Put("fuzz_vcard", "card" + std::to_string(i) + "_o" + std::to_string(opt),
                std::string(1, (char)opt) + kCards[i]);
            if (i > 0) break;
        }
    }
    for (size_t i = 0; i < sizeof kConditions / sizeof kConditions[0]; i++)
        for (unsigned char form = 0; form < 3; form++)
            Put("fuzz_abcond", "cond" + std::to_string(i) + "_" + std::to_string(form),
                std::string(1, (char)(form | 0x04)) + kConditions[i]);
}

/* ---- delimited files: option byte (bit 0 tab, bit 1 repeated), the text ---- */
void DelimitedFiles()
{
    static const char *const kFiles[] = {
        "a,b\n\"a\",\"b\"\n\"a\",,c\n\"a\",\"\",c\na,b,\n\"say \"\"hi\"\"\",x\n\"x\"\",y\"\n\"a\"x,b\n",
        "\"Last Name\",\"First Name\",\"Street\"\r\n\"Smith\",\"Ann\",\"1 Main St.\r\nSuite 4\"\r\n",
        "\n\nsmith,ann\r\r\njones,bob\n\rlast,no break",
        "stray\"quote,x\nnext,line\"\nafter,it\n",
        "\"open quote,never closed\nrest,of,file\n",
    };
    for (size_t i = 0; i < sizeof kFiles / sizeof kFiles[0]; i++)
        Put("fuzz_delimited", "comma" + std::to_string(i), std::string(1, (char)(i << 2)) + kFiles[i]);
    Put("fuzz_delimited", "tab0", std::string("\x01") + "Smith\tAnn\t\"a\tb\"\nJones\t\tBob\n");
    Put("fuzz_delimited", "repeated0", std::string("\x06") + kFiles[1]);
    Put("fuzz_delimited", "comma1_utf16le", std::string("\x04") + Utf16(kFiles[1], true));
    Put("fuzz_delimited", "repeated0_utf16be", std::string("\x06") + Utf16(kFiles[1], false));
}

/* ---- font files: option byte (bit 0 family, bits 1-2 style, bit 3 dictionary), the text ---- */
void FontFiles()
{
    const std::string afm =
        "StartFontMetrics 2.0\nFontName Helvetica\nIsFixedPitch false\nAscender 718\nDescender -207\n"
        "StartCharMetrics 4\nC 32 ; WX 278 ; N space ; B 0 0 0 0 ;\nC 65 ; WX 667 ; N A ; B 14 0 654 718 ;\n"
        "C -1 ; WX 500 ; N ccedilla ; B 34 -225 468 538 ;\nC 97 ; WX 556 ; N a ;\nEndCharMetrics\nEndFontMetrics\n";
    const std::string fixed =
        "StartFontMetrics 2.0\nIsFixedPitch true\nAscender 629\nDescender -157\nCharWidth 600 0\n"
        "StartCharMetrics 1\nC 33 ; WX 600 ; N exclam ;\nEndCharMetrics\n";
    Put("fuzz_afm", "helvetica", std::string(1, '\0') + afm);
    Put("fuzz_afm", "courier_bold", std::string(1, (char)(1 | (2 << 1))) + fixed);
    Put("fuzz_afm", "unended", std::string(1, (char)(1 << 1)) + "Ascender 700\nC 65 ; WX 600 ; N A ;\n");
    Put("fuzz_afm", "dictionary", std::string(1, (char)8) +
        "Helvetica,Times\nHelvetica,Helvetica\nHelvetica-Bold,Helvetica\nHelvetica-Oblique,Helvetica\n"
        "Times-Roman,Times\nTimes-Italic,Times\nTimes-Bold,Times\nTimes-Narrow,Times\n");
    Put("fuzz_afm", "dictionary_same", std::string(1, (char)8) + "Courier\nCourier,Courier\nCourier-Bold,Courier\n");
}

/* ---- print layouts and printer configurations: the profile ---- */
void PrintProfiles()
{
    Put("fuzz_print_layouts", "user_layout",
        "[PRINTOUT]\nPR_LAYOUT=1\n[PR1]\nPR_LAYOUTNAME=Mine\nPR_BODYTEXTTYPEFACE=Helvetica\n"
        "PR_HEADLINETYPEFACE=Times\nPR_BODYTEXTFONTSIZE=1\nPR_HEADLINEFONTSIZE=2\n"
        "PR_SHEETMETRIC=1,1,0,0,1,1,55,55,55,55,0,0,0,0\nPR_DAYOPTIONS=21015,21022,21037,480,1080,1,1,1,1,0,1\n"
        "PR_WEEKOPTIONS=480,1080,1,1,1,1,1,0,1,1\nPR_MONTHOPTIONS=1,1,1,1\nPR_MULTIWEEKOPTIONS=1,1,1,1,4\n"
        "PR_DAYLISTOPTIONS=1,10,1,200,1,1,1,1,1,1,1,1,0\nPR_TASKOPTIONS=1,200,1,1,1\nPR_FUTURUSE=0,0,0,0,0,0,0,0,0,0\n");
    Put("fuzz_print_layouts", "short_lists",
        "[PRINTOUT]\nPR_LAYOUT=2\n[PR2]\nPR_SHEETMETRIC=1,2\nPR_DAYOPTIONS=1,2,3,-4,99999999999\n"
        "PR_DAYLISTOPTIONS=,,,\n[PR2554]\nPR_LAYOUTNAME=Portrait\n");
}

/* ---- the off-line preference pages' lists: the profile ---- */
void OfflineLists()
{
    Put("fuzz_offline_lists", "lists",
        "[MVSCHED]\nerrlog=FALSE\n[OFFLINEITEMS]\ngrpCount=3\nUser1=300:12\nUser2=301:12\nUser3=default\n"
        "[OFFLINEGROUPS]\ngrpCount=2\nGrp1=5:12\nGrp2=default\n"
        "[OFFLINEADDRESSBOOKS]\naddrBookCount=2\nAddrBook1=1:12\nAddrBook2=7:3\n");
    Put("fuzz_offline_lists", "damaged",
        "[OFFLINEITEMS]\ngrpCount=5\nUser1=x:y\nUser2=65536:70000\n"
        "[OFFLINEGROUPS]\ngrpCount=2\nGrp1=-5:12\n[OFFLINEADDRESSBOOKS]\naddrBookCount=3\nAddrBook1=1:12\n"
        "AddrBook2=1:12\nAddrBook3=\n");
    // counts far past the keys present: only those present are read
    Put("fuzz_offline_lists", "huge_counts",
        "[OFFLINEITEMS]\ngrpCount=2000000000\nUser1=300:12\nUser9=301:12\n"
        "[OFFLINEGROUPS]\ngrpCount=4294967295\nGrp4294967295=5:12\n"
        "[OFFLINEADDRESSBOOKS]\naddrBookCount=2000000000\nAddrBook1=1:12\nAddrBook70000=7:3\n");
}

/* ---- local store: data file length (32 bits), data file, index file ---- */
void StoreSeed(const std::string &scratch, const char *name, int events, bool stamp, bool withIndex)
{
    std::string dp = scratch + "/OfflineData", ip = scratch + "/OfflineIndex";
    if (LST_Create(dp.c_str(), ip.c_str()) != 0) exit(1);
    BaseAccess s;
    memset(&s, 0, sizeof s);
    s.baPtr = &s;
    strcpy(s.Service, BASEACCESS_LOCAL_SERVICE);
    if (LsFileOpen(dp.c_str(), &s.lsfh, KeyCmpProc) != 0 || VRX_NdxFileOpen(&s.nxfh, 0, ip.c_str(), 20, 150) != 0)
        exit(1);
    LsFreeCellHandlingInit(s.lsfh, s.nxfh);
    SetListCreate(&s.SetList);
    s.UseLst = 1;
    s.open = 1;
    for (int i = 0; i < events; i++) {
        OVIAPI_Event e;
        memset(&e, 0, sizeof e);
        EventIdxSet(&e.xEventId, 7, (U32)(40 + i));
        ItemIdxSet(&e.xOwner, 7, 300);
        strcpy(e.EventTitle, "meeting");
        LST_EventAddOrUpdate(&s, 0, &e);
    }
    U32 stream = 0;
    if (events > 1) LST_StreamAddOrUpdate(&s, 0, &stream, "a note kept as a stream");
    if (stamp) LST_FileStampValid(&s);
    SetListDestroy(&s.SetList);
    VRX_NdxFileClose(&s.nxfh, 0);
    LsFileClose(&s.lsfh);
    /* with its index as written, read as it is; without, rebuilt (top bit) */
    std::string d = Slurp(dp), x = withIndex ? Slurp(ip) : std::string();
    Bytes b;
    Word(b, (U32)d.size() | (withIndex ? 0u : 0x80000000u));
    b.insert(b.end(), d.begin(), d.end());
    b.insert(b.end(), x.begin(), x.end());
    Put("fuzz_store", name, b);
    remove(dp.c_str());
    remove(ip.c_str());
}

void Stores(const std::string &scratch)
{
    StoreSeed(scratch, "three_events", 3, true, true);
    StoreSeed(scratch, "rebuild_three_events", 3, true, false);
    StoreSeed(scratch, "rebuild_unstamped", 0, false, false);
}


/* ---- calendar server: selector byte, then all a real client sends ---- */
/* A session of the real API client with a server on a socket pair; a
** thread between them passes the bytes both ways and keeps those the
** client sends. */
struct Recorded {
    Bytes sent;
    size_t afterSignIn = 0;
};

void Relay(int client, int server, Bytes *sent)
{
    char buf[65536];
    struct pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
    for (;;) {
        if (poll(fds, 2, 5000) <= 0) return;
        for (int i = 0; i < 2; i++) {
            if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n <= 0) {
                shutdown(i == 0 ? server : client, SHUT_WR);
                return;
            }
            if (i == 0) sent->insert(sent->end(), buf, buf + n);
            for (ssize_t done = 0; done < n;) {
                ssize_t w = write(i == 0 ? server : client, buf + done, (size_t)(n - done));
                if (w <= 0) return;
                done += w;
            }
        }
    }
}

Recorded ServerSession(CalServer *srv, const std::function<void(BaseAccess *)> &calls)
{
    Recorded r;
    int a[2], b[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, a) != 0 || socketpair(AF_UNIX, SOCK_STREAM, 0, b) != 0) exit(1);
    TrnDesc *sd = nullptr;
    if (TrnDescFromFileDescriptor(&sd, DESC_USOCKET, b[0]) != 0) exit(1);
    CsConn *conn = CsConnAdd(srv, sd, TRN_AF_UNIX);
    std::thread server([&] {
        while (CsConnStep(srv, conn)) {}
    });
    std::thread relay(Relay, a[1], b[1], &r.sent);
    TrnDesc *cd = nullptr;
    if (TrnDescFromFileDescriptor(&cd, DESC_USOCKET, a[0]) != 0) exit(1);
    TrConfig c;
    memset(&c, 0, sizeof c);
    c.send_timeout = c.recv_timeout = 5;
    c.minblock = 1024;
    c.maxblock = 32768;
    c.defblock = c.blocksiz = 16384;
    BaseAccess *ba = nullptr;
    BaseAccessAlloc(&ba);
    if (OpenTr(&ba->trh, OviGetStruct, cd, TRN_AF_UNIX, &c, TR_MODE_MASTER) != 0) exit(1);
    ba->FileIoAreaSize = 32767;
    ba->Flags = 1;
    U16 node = 12;
    OVIAPI_xItemId alice = {300, 12};
    if (BaseOpen(ba, 0, &node) != 0 || SchedBaseOpenForItem(ba, &alice, "wonder", 0) != 0) exit(1);
    r.afterSignIn = r.sent.size();
    calls(ba);
    CloseTr(&ba->trh);
    TrnDescDestroy(&cd);
    BaseAccessFree(&ba);
    relay.join();
    server.join();
    CsConnDrop(srv, conn);
    close(a[1]);
    close(b[1]);
    return r;
}

void CalServerSeeds(const std::string &scratch)
{
    std::string dir = scratch + "/calnode", seed = scratch + "/calseed.ini";
    FILE *f = fopen(seed.c_str(), "w");
    fputs("[node]\nid = 12\nname = demo\n[user alice]\nitem = 300\npassword = wonder\n"
          "[user bob]\nitem = 301\npassword = builder\n[resource room]\nitem = 400\nname = Room 1\n", f);
    fclose(f);
    CalServer *srv = nullptr;
    if (CalServerInit(dir.c_str(), seed.c_str()) != 0 || CalServerOpen(&srv, dir.c_str()) != 0) exit(1);
    OVIAPI_xItemId bob = {301, 12}, me = {300, 12};
    struct Script {
        const char *name;
        std::function<void(BaseAccess *)> calls;
    } scripts[] = {
        {"items", [&](BaseAccess *ba) {
             OVIAPI_Item item;
             ItemGetById(ba, &bob, &item);
             U32 set = 0, n = 0;
             U8 end = 0;
             HLIST items = nullptr;
             ItemSelect(ba, 0, 0, 0, &set, &n);
             ItemEnum(ba, 1, 0, set, 10, &items, &end);
             if (items != nullptr) MV_ListDestroy(&items);
             SetDeleteById(ba, 0, set);
         }},
        {"event", [&](BaseAccess *ba) {
             HLIST people = nullptr, times = nullptr;
             MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
             TimeAndMiscListCreate(&times);
             MV_ListAddLast(people, &bob, nullptr);
             OVIAPI_TimeAndMisc t = {1440 * 100, 60, 0};
             MV_ListAddLast(times, &t, nullptr);
             OVIAPI_Event ev;
             EventSetNull(ba, &ev);
             strcpy(ev.EventTitle, "Review");
             OVIAPI_xEvendId id;
             memset(&id, 0, sizeof id);
             EventCreate(ba, 0, 0, &ev, people, times, "agenda", nullptr, &id, nullptr);
             MV_ListDestroy(&people);
             MV_ListDestroy(&times);
             HLIST inst = nullptr, att = nullptr;
             EventGetById(ba, &id, &ev, &inst, &att);
             OVIAPI_xInstanceId iid;
             OVIAPI_EventInstance irec;
             if (inst != nullptr && MV_ListGetFirst(inst, &iid, &irec) == 0) {
                 char buf[64];
                 U32 len = 0;
                 EvInstCommentGet(ba, 0, &iid, buf, sizeof buf, &len, nullptr);
             }
             if (inst != nullptr) MV_ListDestroy(&inst);
             if (att != nullptr) MV_ListDestroy(&att);
             U16 zero = 0;
             OVIAPI_xItemId nobody = {0, 0};
             EventDeleteById(ba, 0, &id, &zero, &nobody);
         }},
        {"task", [&](BaseAccess *ba) {
             OVIAPI_Task task;
             TaskSetNull(ba, &task);
             strcpy(task.Description, "Minutes");
             OVIAPI_xTaskId id;
             memset(&id, 0, sizeof id);
             TaskCreate(ba, 0, &task, &id);
             U32 sid = 0, len = 0;
             TaskCommentReplace(ba, 0, &id, "draft", &sid);
             TaskCommentSizeGet(ba, 0, &id, &len);
             TaskDeleteById(ba, 0, &id);
         }},
        {"requests", [&](BaseAccess *ba) {
             OVIAPI_Request r;
             memset(&r, 0, sizeof r);
             r.Code = 7;
             U32 id = 0, total = 0, n = 0;
             RequestCreate(ba, 0, &r, &id);
             RequestQueueSizeGet(ba, 0, 0, 0, 0, 0, 0, 0, nullptr, 2, &total);
             RequestResetByStatus(ba, 0, 0, 1, &n);
             NextUnServicedRequestGet(ba, 0, &r);
             RequestDeleteById(ba, 0, &id);
         }},
        {"entries", [&](BaseAccess *ba) {
             OVIAPI_AddressBook book;
             memset(&book, 0, sizeof book);
             strcpy(book.Name, "friends");
             OVIAPI_xAddressBookId bid;
             AddressBookCreate(ba, 0, &bid, &book);
             OVIAPI_AddressBookEntry e;
             ABEntrySetNull(0, 0, &e);
             e.xABId = book.xABId;
             strcpy(e.LastName, "O\"Brien");
             e.PersonalInfo.BirthDay = OVIAPI_Date{17, 3, 1980};
             OVIAPI_xFHId id;
             ABEntryCreate(ba, 0, &e, nullptr, &id);
             ABEntryGetById(ba, 0, 0, &id, &e);
             ABEntryDeleteById(ba, 0, &id);
         }},
        {"rights", [&](BaseAccess *ba) {
             OVIAPI_ItemSecurity r;
             memset(&r, 0, sizeof r);
             r.Key.xGrantor = me;
             r.Key.xGrantee = bob;
             r.Key.Type = 2;
             SecurityCreate(ba, 0, &r);
             U32 set = 0, n = 0;
             U8 end = 0;
             HLIST list = nullptr;
             SecuritySelect(ba, 0, 0, 0, &me, &set, &n);
             SecurityEnum(ba, 1, 0, set, 10, &list, &end);
             if (list != nullptr) MV_ListDestroy(&list);
             SetDeleteById(ba, 0, set);
             SecurityDeleteByKey(ba, 0, &me, &bob, 2);
         }},
        {"files", [&](BaseAccess *ba) {
             char text[64];
             Server_GetProfileStr(ba, 0, OVI_SERVER_PROFILE, "12", "aliases", text, sizeof text, "");
             HLIST table = nullptr;
             TimeZoneTableGet(ba, 0, &table);
             if (table != nullptr) MV_ListDestroy(&table);
             U32 id = 0;
             MailMessagePostOne(ba, 0, "ovisen", "ovisen", &bob, "hello", &id);
             char echo[8];
             ServiceEcho(ba, "ping", echo, 4);
         }},
    };
    for (const Script &sc : scripts) {
        Recorded r = ServerSession(srv, sc.calls);
        Bytes whole{0};
        whole.insert(whole.end(), r.sent.begin(), r.sent.end());
        Put("fuzz_calserver", std::string("session_") + sc.name, whole);
        /* signed in already: the handshake, then the calls */
        Bytes signedIn{1};
        signedIn.insert(signedIn.end(), r.sent.begin(), r.sent.begin() + 4);
        signedIn.insert(signedIn.end(), r.sent.begin() + (long)r.afterSignIn, r.sent.end());
        Put("fuzz_calserver", std::string("signed_") + sc.name, signedIn);
    }
    CalServerClose(&srv);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <corpus dir>\n", argv[0]);
        return 2;
    }
    gRoot = argv[1];
    char tmpl[] = "/tmp/hvseedsXXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    Profiles(tmpl);
    StrFiles(tmpl);
    Records();
    Calendars();
    Transport();
    Cards();
    DelimitedFiles();
    FontFiles();
    PrintProfiles();
    OfflineLists();
    Stores(tmpl);
    CalServerSeeds(tmpl);
    std::filesystem::remove_all(tmpl);
    return 0;
}
