/* Error log: channel table, entry building and writing.
**
** State (module-wide, single thread):
**   gEnabled   MV_TRUE between EnableLogging and DisableLogging
**   gChannels  unique list, id = log id (U32), data = ChannelRec; each record
**              owns its file name (MemAlloc'ed copy)
**   gLevel     3-bit level set, 4 initially and after DisableLogging
**   gFilter    non-zero drops the transport's reports of ended connections
**
** Writing an entry chooses up to five slots:
**   0, 1, 2  the channels 0, 1, 2 (also channel 2 as copy, level bit 4)
**   3        channel 3 or 4 (own entry of log id 3, 4; copy of ids >= 256,
**            level bit 2: channel 3 below 0x1000000, channel 4 from it)
**   4        the entry's own channel for ids >= 256
** opens every slot's file for appending, writes the entry once to each and
** closes it. When nothing opens, the entry goes to "console.log".
**
** Buffers are bounded: a message or note that would not fit is cut, never
** written past its buffer.
*/
#include "morvane/errlog.h"

#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "morvane/list.h"
#include "morvane/listmem.h"
#include "morvane/version.h"

namespace {

struct ChannelRec {
    U32 logId;    // the channel's number, also the list id
    char *file;   // owned copy of the file name; null for a placeholder record
    U32 on;       // 1 written to, 0 not
};

const U32 kEntrySize = 1408;       // entry buffer of WriteErrLog
const U32 kDumpEntrySize = 2432;   // entry buffer of DumpErrLog
const U32 kNotesSize = 768;
const U32 kMaxNameShown = 128;     // longer names are not quoted in notes
const int kSlots = 5;

MVBOOL gEnabled = MV_FALSE;
HLIST gChannels = nullptr;
U32 gLevel = ERRLOG_LEVEL_COPY_2;
U32 gFilter = 0;
char gErrnoText[129];
char gOomLine[3][80];
// Files of the built-in channels 0 and 1 (constant-initialised).
const U32 kPathSize = 4096;
char gConsoleFile[kPathSize] = "/dev/console";
char gTtyFile[kPathSize] = "/dev/tty";

const char kSeparator[] =
    "-------------------------------------------------------------------------------\n";
static_assert(sizeof(kSeparator) == 81, "79 dashes and a newline");

/* ---- bounded text building ---- */

struct Buf {
    char *p;
    U32 cap;   // bytes available, the last one kept for a terminating NUL
    U32 len;

    void add(const char *s, U32 n)
    {
        if (len + 1 >= cap)
            return;
        if (n > cap - 1 - len)
            n = cap - 1 - len;
        memcpy(p + len, s, n);
        len += n;
        p[len] = '\0';
    }
    void add(const char *s) { add(s, static_cast<U32>(strlen(s))); }
    void addChar(char c) { add(&c, 1); }
    void addNum(U32 v, char fmt)
    {
        char d[16];
        add(d, U32toasci(v, d, fmt));
    }
};

int idcomp(const void *a, const void *b, U32 /*size*/)
{
    U32 x, y;
    memcpy(&x, a, sizeof x);
    memcpy(&y, b, sizeof y);
    return x < y ? -1 : (x > y ? 1 : 0);
}

char *copyName(const char *name)
{
    size_t n = strlen(name) + 1;
    if (n > 0xFFFFFFFFu)
        return nullptr;
    char *p = static_cast<char *>(MemAlloc(static_cast<U32>(n)));
    if (p != nullptr)
        memcpy(p, name, n);
    return p;
}

/* "Mon Dec 14 22:31:33 2026\n" of the current local time; false when the
** platform cannot give it. */
bool timeText(char out[32])
{
    time_t now = time(nullptr);
    struct tm tmv;
    if (now == static_cast<time_t>(-1) || localtime_r(&now, &tmv) == nullptr)
        return false;
    char tmp[64];
    if (asctime_r(&tmv, tmp) == nullptr)
        return false;
    size_t n = strlen(tmp);
    if (n == 0 || n > 31)
        return false;
    memcpy(out, tmp, n + 1);
    return true;
}

int openAppend(const char *name)
{
    return open(name, O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
}

void writeAll(int fd, const char *p, size_t n)
{
    // One write per entry; a short write (full disk, signal) is finished.
    while (n > 0) {
        ssize_t w = write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return;
        p += w;
        n -= static_cast<size_t>(w);
    }
}

/* Releases every file name and destroys the list; returns the first list
** failure with its message. */
ERRCODE dropChannels(const char **pMsg)
{
    ERRCODE first = MV_OK;
    ChannelRec rec;
    U32 id;
    ERRCODE rc = MV_ListGetFirst(gChannels, &id, &rec);
    const char *failMsg = "DisableLogging: MV_ListGetFirst";
    while (rc == MV_OK) {
        MemFree(rec.file);
        rc = MV_ListGetNext(gChannels, &id, &rec);
        failMsg = "DisableLogging: MV_ListGetNext";
    }
    if (rc != MV_LIST_EEND) {
        first = rc;
        *pMsg = failMsg;
    }
    rc = MV_ListDestroy(&gChannels);
    if (rc != MV_OK && first == MV_OK) {
        first = rc;
        *pMsg = "DisableLogging: MV_ListDestroy";
    }
    gChannels = nullptr;
    return first;
}

/* Adds one channel with a copy of its file name. */
ERRCODE addChannel(U32 logId, const char *file, U32 on, const char **pMsg)
{
    ChannelRec rec;
    rec.logId = logId;
    rec.on = on;
    rec.file = copyName(file);
    if (rec.file == nullptr) {
        *pMsg = "EnableLogging: malloc";
        return ERRLOG_ERR_NO_MEMORY;
    }
    ERRCODE rc = MV_ListAddTo(gChannels, &logId, &rec);
    if (rc != MV_OK) {
        MemFree(rec.file);
        if (rc == MV_LIST_EDUPLICATE) {
            *pMsg = "EnableLogging: duplicate errlogid";
            return ERRLOG_ERR_DUPLICATE_ID;
        }
        *pMsg = "EnableLogging: MV_ListAddTo";
    }
    return rc;
}

/* ---- channel choice ---- */

struct Slot {
    const char *file;   // null: slot unused
    int fd;
    bool failed;
};

struct Slots {
    Slot s[kSlots];
    Slots()
    {
        for (Slot &x : s)
            x = Slot{nullptr, -1, false};
    }
    bool anyOpen() const
    {
        for (const Slot &x : s)
            if (x.fd >= 0)
                return true;
        return false;
    }
    void closeAll()
    {
        for (Slot &x : s) {
            if (x.fd >= 0)
                close(x.fd);
            x.fd = -1;
        }
    }
    void writeAllSlots(const char *p, size_t n)
    {
        for (Slot &x : s)
            if (x.fd >= 0)
                writeAll(x.fd, p, n);
    }
};

int slotOf(U32 logId)
{
    if (logId <= 2)
        return static_cast<int>(logId);
    if (logId == 3 || logId == 4)
        return 3;
    return 4;
}

/* Chooses and opens the slots of an entry of errlogid; fills notes. */
void openSlots(U32 errlogid, Slots &slots, Buf &notes)
{
    static char fallback[] = ERRLOG_FALLBACK_FILE;
    ChannelRec own{}, ch2{}, ch34{};
    bool listError = false;

    ERRCODE rc = MV_ListGet(gChannels, &errlogid, &own);
    if (rc == MV_LIST_ENOT_FOUND && errlogid >= ERRLOG_ID_SELF) {
        own = ChannelRec{errlogid, nullptr, 0};
        rc = MV_OK;
    }
    if (rc != MV_OK)
        listError = true;
    if (!listError && (errlogid == 3 || errlogid == 4 || errlogid >= ERRLOG_ID_SELF)) {
        U32 id = 2;
        if (MV_ListGet(gChannels, &id, &ch2) != MV_OK)
            listError = true;
    }
    if (!listError && errlogid >= ERRLOG_ID_SELF) {
        U32 id = errlogid < ERRLOG_ID_FAMILY2 ? 3 : 4;
        if (MV_ListGet(gChannels, &id, &ch34) != MV_OK)
            listError = true;
    }
    if (listError) {
        notes.add("LIST SYSTEM ERROR\n");
        own = ChannelRec{0, fallback, 1};
    }

    int own_slot = slotOf(own.logId);
    if (own.on == 1 && own.file != nullptr)
        slots.s[own_slot].file = own.file;
    if (!listError) {
        if (own_slot == 4 && (gLevel & ERRLOG_LEVEL_COPY_3_4) && ch34.on == 1)
            slots.s[3].file = ch34.file;
        if ((own_slot == 3 || own_slot == 4) && (gLevel & ERRLOG_LEVEL_COPY_2) && ch2.on == 1)
            slots.s[2].file = ch2.file;
    }

    bool anyFailed = false;
    for (Slot &x : slots.s) {
        if (x.file == nullptr)
            continue;
        x.fd = openAppend(x.file);
        if (x.fd < 0) {
            x.failed = true;
            anyFailed = true;
        }
    }
    if (anyFailed) {
        notes.add("UNABLE TO OPEN LOG FILE");
        bool first = true;
        for (const Slot &x : slots.s) {
            if (!x.failed)
                continue;
            if (!first)
                notes.add("                        ");
            notes.add(" -> ");
            first = false;
            if (strlen(x.file) > kMaxNameShown) {
                notes.add("name too long to print\n");
            } else {
                notes.addChar('"');
                notes.add(x.file);
                notes.add("\"\n");
            }
        }
    }
    if (!slots.anyOpen()) {
        slots.s[0].file = fallback;
        slots.s[0].fd = openAppend(fallback);
    }
}

/* ---- entry parts ---- */

void addHeader(Buf &b, const char *notes)
{
    char t[32];
    b.add(kSeparator);
    b.add("DATE = ");
    if (timeText(t))
        b.add(t);
    else
        b.add("\n");
    b.add("PID = ");
    S32 pid = VRX_Getpid();
    char d[16];
    b.add(d, S32toasci(pid, d));
    b.add("\n");
    if (notes != nullptr)
        b.add(notes);
}

void addErrorLines(Buf &b, int sysErr, ERRCODE errcode, const char *errmesg)
{
    if (sysErr != 0) {
        char d[16];
        b.add("SYSTEM errno = ");
        b.add(d, S32toasci(sysErr, d));
        b.add(" -> ");
        b.add(mv_errnogetstr(sysErr));
        b.add("\n");
    }
    b.add("MORVANE ERRCODE Ox");
    b.addNum(errcode, 'X');
    b.add(" -> ");
    // Keep room for the final newline: a long message is cut.
    if (b.len + 2 < b.cap) {
        U32 room = b.cap - 2 - b.len;
        U32 n = static_cast<U32>(strnlen(errmesg, room));
        b.add(errmesg, n);
    }
    if (b.len + 1 < b.cap) {
        b.p[b.len++] = '\n';
        b.p[b.len] = '\0';
    }
}

/* The out-of-memory entry in "console.log", built without allocation. */
void writeOomEntry(bool dump, ERRCODE errcode, const char *text)
{
    int fd = openAppend(ERRLOG_FALLBACK_FILE);
    if (fd < 0)
        return;
    for (char *line : gOomLine)
        memset(line, 0, 80);
    writeAll(fd, kSeparator, sizeof kSeparator - 1);
    static const char kOom[] = "!! OVISEN: OUT OF MEMORY CONDITION !!\n";
    writeAll(fd, kOom, sizeof kOom - 1);
    char t[32];
    if (timeText(t)) {
        memcpy(gOomLine[0], t, strlen(t));
        gOomLine[0][strlen(t)] = '\n';
    } else {
        static const char kNoDate[] = "!! OVISEN: DATE UNAVAILABLE !!\n";
        memcpy(gOomLine[0], kNoDate, sizeof kNoDate - 1);
    }
    writeAll(fd, gOomLine[0], strlen(gOomLine[0]));
    U32 n = S32toasci(VRX_Getpid(), gOomLine[1]);
    gOomLine[1][n] = '\n';
    writeAll(fd, gOomLine[1], n + 1);
    if (!dump) {
        gOomLine[2][0] = 'O';
        gOomLine[2][1] = 'x';
        n = 2 + U32toasci(errcode, gOomLine[2] + 2, 'X');
        gOomLine[2][n] = '\n';
        writeAll(fd, gOomLine[2], n + 1);
        writeAll(fd, text, strlen(text));
        writeAll(fd, "\n", 1);
    } else {
        writeAll(fd, text, strlen(text));
    }
    close(fd);
}

bool filtered(ERRCODE code, int sysErr, const char *msg)
{
    if (gFilter == 0)
        return false;
    if ((code == 0x11403u || code == 0x11906u) && sysErr == EPIPE)
        return true;
    if ((code == 0x11402u || code == 0x11905u) && (sysErr == ETIMEDOUT || sysErr == ECONNRESET))
        return true;
    switch (code) {
    case 0x11401u: case 0x11910u: case 0x11402u:
    case 0x11905u: case 0x11403u: case 0x11906u: {
        static const char *const kEnded[] = {
            "ReadTrHeader: EOF returned by SocketRead", "GetTrRequest: ReadTrHeader",
            "OviTrEngine: GetTrRequest", "OviTrEngine: TrExecute",
            "TrSysDaemon: TrEngine", "oviengd: TrSysDaemon",
        };
        for (const char *m : kEnded)
            if (strcmp(msg, m) == 0)
                return true;
        return strstr(msg, "TrExecute: TR_") != nullptr;
    }
    default:
        return false;
    }
}

/* ---- formatting of DumpErrLog / DumpStderr ---- */

void hex2(U8 v, char *out) { U8toX(v, out); }

/* One dump line of up to 16 bytes at p (address shown as 8 hex digits). */
U32 dumpLine(const U8 *p, U32 n, char *out)
{
    U32 k = U32toX(static_cast<U32>(reinterpret_cast<uintptr_t>(p)), out);
    out[k++] = ' ';
    for (U32 i = 0; i < 16; i++) {
        out[k++] = ' ';
        if (i < n) {
            hex2(p[i], out + k);
            k += 2;
        } else {
            out[k++] = ' ';
            out[k++] = ' ';
        }
    }
    out[k++] = ' ';
    out[k++] = ' ';
    out[k++] = ' ';
    for (U32 i = 0; i < n; i++)
        out[k++] = (p[i] >= 32 && p[i] <= 126) ? static_cast<char>(p[i]) : '.';
    return k;
}

/* Appends the formatted text to b (whose current length is the header). */
void formatText(Buf &b, const char *format, va_list ap)
{
    const U32 header = b.len;
    const U32 bound = b.cap > header ? b.cap - header : 0;
    auto text = [&]() { return b.len - header; };
    auto fits = [&](U32 extra) { return text() + extra + 20 < bound; };

    const char *f = format;
    while (*f != '\0' && fits(0)) {
        char c = *f++;
        if (c != '%') {
            b.addChar(c);
            continue;
        }
        char conv = *f;
        if (conv == '\0')
            break;
        f++;
        if (conv == 'l') {
            char next = *f;
            if (next == 'd' || next == 'u' || next == 'o' || next == 'x') {
                conv = next;
                f++;
            } else if (next == '\0') {
                b.addChar('l');
                continue;
            } else {
                f++;
                b.addChar(next);
                continue;
            }
        }
        char d[32];
        switch (conv) {
        case 'b':
            b.addNum(static_cast<U8>(va_arg(ap, int)), 'D');
            break;
        case 'c':
            b.addChar(static_cast<char>(va_arg(ap, int)));
            break;
        case 'd':
            b.add(d, S32toasci(static_cast<S32>(va_arg(ap, int)), d));
            break;
        case 'u':
            b.addNum(va_arg(ap, unsigned int), 'D');
            break;
        case 'o':
            b.addNum(va_arg(ap, unsigned int), 'O');
            break;
        case 'x':
            b.addNum(va_arg(ap, unsigned int), 'X');
            break;
        case 'p': {
            // A pointer is read as a pointer (its full width), shown in hex.
            uintptr_t v = reinterpret_cast<uintptr_t>(va_arg(ap, void *));
            U32 k = 0;
            do {
                U32 digit = static_cast<U32>(v & 0xFu);
                d[k++] = static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10);
                v >>= 4;
            } while (v != 0);
            reverstring(d, k);
            b.add(d, k);
            break;
        }
        case 's': {
            const char *s = va_arg(ap, const char *);
            if (s == nullptr)
                break;
            U32 room = bound > text() + 20 ? bound - text() - 20 : 0;
            b.add(s, static_cast<U32>(strnlen(s, room)));
            break;
        }
        case 'm': {
            const U8 *p = static_cast<const U8 *>(va_arg(ap, const void *));
            U32 n = va_arg(ap, unsigned int);
            if (p == nullptr)
                break;
            char line[96];
            for (U32 off = 0; off < n; off += 16) {
                U32 k = dumpLine(p + off, n - off < 16 ? n - off : 16, line);
                U32 sep = off > 0 ? 1 : 0;
                if (!fits(k + sep))
                    break;
                if (sep)
                    b.addChar('\n');
                b.add(line, k);
            }
            break;
        }
        case 'f': {
            ERRLOG_TEXT_FCT fct = va_arg(ap, ERRLOG_TEXT_FCT);
            void *arg = va_arg(ap, void *);
            if (fct == nullptr || arg == nullptr)
                break;
            char *s = fct(arg);
            if (s == nullptr)
                break;
            U32 n = static_cast<U32>(strnlen(s, bound));
            if (fits(n))
                b.add(s, n);
            free(s);
            break;
        }
        default:
            b.addChar(conv);
            break;
        }
    }
    b.add("\n");
}

}  // namespace

/* ---- enabling and channels ---- */

ERRCODE EnableLogging(ERRLOG_CHANNELS_FCT callback)
{
    if (gEnabled) {
        WriteErrLog(ERRLOG_ID_SELF, ERRLOG_ERR_ALREADY_ENABLED,
                    "EnableLogging: logging system already enabled");
        return ERRLOG_ERR_ALREADY_ENABLED;
    }
    const char *msg = "EnableLogging: MV_ListCreate";
    ERRCODE rc = MV_ListCreate(&gChannels, sizeof(U32), sizeof(ChannelRec), MV_LIST_UNIQUE,
                               idcomp, nullptr);
    if (rc == MV_OK) {
        const char *builtin[5] = {gConsoleFile, gTtyFile, "", "", ""};
        for (U32 i = 0; i < 5 && rc == MV_OK; i++)
            rc = addChannel(i, builtin[i], i < 2 ? 1 : 0, &msg);
    }
    if (rc == MV_OK && callback != nullptr) {
        const U32 *ids = nullptr;
        const U32 *ons = nullptr;
        const char *const *files = nullptr;
        U32 count = 0;
        callback(&ids, &ons, &files, &count);
        for (U32 i = 0; i < count && rc == MV_OK; i++) {
            if (ids == nullptr || ids[i] < ERRLOG_ID_SELF) {
                rc = ERRLOG_ERR_BAD_ID;
                msg = "EnableLogging: bad errlogid";
            } else if (ons == nullptr || ons[i] > 1) {
                rc = ERRLOG_ERR_NOT_BOOLEAN;
                msg = "EnableLogging: not a boolean";
            } else if (files == nullptr || files[i] == nullptr) {
                rc = ERRLOG_ERR_NO_FILE;
                msg = "EnableLogging: missing file name";
            } else {
                rc = addChannel(ids[i], files[i], ons[i], &msg);
            }
        }
    }
    if (rc != MV_OK) {
        if (gChannels != nullptr) {
            const char *ignored = nullptr;
            dropChannels(&ignored);
        }
        WriteErrLog(ERRLOG_ID_SELF, rc, msg);
        return rc;
    }
    gEnabled = MV_TRUE;
    return MV_OK;
}

ERRCODE DisableLogging(void)
{
    if (!gEnabled) {
        WriteErrLog(ERRLOG_ID_SELF, ERRLOG_ERR_NOT_ENABLED,
                    "DisableLogging: logging system not enabled");
        return ERRLOG_ERR_NOT_ENABLED;
    }
    gEnabled = MV_FALSE;
    gLevel = ERRLOG_LEVEL_COPY_2;
    const char *msg = nullptr;
    ERRCODE rc = dropChannels(&msg);
    if (rc != MV_OK)
        WriteErrLog(ERRLOG_ID_SELF, rc, msg);
    return rc;
}

ERRCODE SetLogLevel(U32 level)
{
    if (!gEnabled) {
        WriteErrLog(ERRLOG_ID_SELF, ERRLOG_ERR_NOT_ENABLED,
                    "SetLogLevel: logging system not enabled");
        return ERRLOG_ERR_NOT_ENABLED;
    }
    gLevel = level & 7u;
    return MV_OK;
}

ERRCODE SetLog(U32 errlogid, U32 on, const char *file)
{
    if (!gEnabled) {
        WriteErrLog(ERRLOG_ID_SELF, ERRLOG_ERR_NOT_ENABLED, "SetLog: logging system not enabled");
        return ERRLOG_ERR_NOT_ENABLED;
    }
    ChannelRec rec;
    ERRCODE rc = MV_ListGet(gChannels, &errlogid, &rec);
    if (rc == MV_LIST_ENOT_FOUND) {
        WriteErrLog(ERRLOG_ID_SELF, ERRLOG_ERR_BAD_ID, "SetLog: unknown errlogid");
        return ERRLOG_ERR_BAD_ID;
    }
    if (rc != MV_OK) {
        WriteErrLog(ERRLOG_ID_SELF, rc, "SetLog: MV_ListGet");
        return rc;
    }
    ChannelRec updated = rec;
    if (on == 0 || on == 1)
        updated.on = on;
    if (file != nullptr) {
        updated.file = copyName(file);
        if (updated.file == nullptr) {
            WriteErrLog(ERRLOG_ID_SELF, ERRLOG_ERR_NO_MEMORY, "SetLog: malloc");
            return ERRLOG_ERR_NO_MEMORY;
        }
    }
    rc = MV_ListChangeData(gChannels, &errlogid, nullptr, &updated);
    if (rc != MV_OK) {
        if (updated.file != rec.file)
            MemFree(updated.file);
        WriteErrLog(ERRLOG_ID_SELF, rc, "SetLog: MV_ListChangeData");
        return rc;
    }
    if (updated.file != rec.file)
        MemFree(rec.file);
    return MV_OK;
}

ERRCODE FilterWriteErrLog(U32 mode, U32 *value)
{
    if (value == nullptr)
        return MV_OK;
    if (mode == 0)
        gFilter = *value;
    else if (mode == 1)
        *value = gFilter;
    return MV_OK;
}

void ErrLogSetDeviceFiles(const char *consoleFile, const char *ttyFile)
{
    snprintf(gConsoleFile, sizeof gConsoleFile, "%s", consoleFile != nullptr ? consoleFile : "/dev/console");
    snprintf(gTtyFile, sizeof gTtyFile, "%s", ttyFile != nullptr ? ttyFile : "/dev/tty");
}

/* ---- writing entries ---- */

/* One entry to every open log of errlogid: the header, then what body adds
** (body(entry, notes)). When either buffer cannot be had, the short
** out-of-memory entry is written instead. */
template <typename Body>
static void writeEntry(U32 errlogid, U32 size, bool dump, ERRCODE oomCode, const char *oomText,
                       Body body)
{
    char *entry = static_cast<char *>(MemAlloc(size));
    char *notesMem = entry != nullptr ? static_cast<char *>(MemAlloc(kNotesSize)) : nullptr;
    if (entry == nullptr || notesMem == nullptr) {
        writeOomEntry(dump, oomCode, oomText);
        MemFree(entry);
        return;
    }
    notesMem[0] = '\0';
    Buf notes{notesMem, kNotesSize, 0};
    Slots slots;
    openSlots(errlogid, slots, notes);
    if (slots.anyOpen()) {
        Buf b{entry, size, 0};
        entry[0] = '\0';
        addHeader(b, notesMem);
        body(b, notes);
        slots.writeAllSlots(entry, b.len);
    }
    slots.closeAll();
    errno = 0;
    MemFree(notesMem);
    MemFree(entry);
}

void WriteErrLog(U32 errlogid, ERRCODE errcode, const char *errmesg)
{
    const int sysErr = errno;
    if (errmesg == nullptr)
        errmesg = "WriteErrLog: errmesg is NULL";
    if (filtered(errcode, sysErr, errmesg) || !gEnabled)
        return;
    writeEntry(errlogid, kEntrySize, false, errcode, errmesg,
               [&](Buf &b, const Buf &) { addErrorLines(b, sysErr, errcode, errmesg); });
}

void DumpErrLog(U32 errlogid, const char *format, ...)
{
    if (!gEnabled || format == nullptr)
        return;
    va_list ap;
    va_start(ap, format);
    writeEntry(errlogid, kDumpEntrySize, true, 0, format, [&](Buf &b, const Buf &notes) {
        if (notes.len > 0)
            b.add("\n");
        formatText(b, format, ap);
    });
    va_end(ap);
}

void WriteStderr(ERRCODE errcode, const char *errmesg)
{
    const int sysErr = errno;
    if (errmesg == nullptr)
        errmesg = "WriteErrLog: errmesg is NULL";
    char *entry = static_cast<char *>(MemAlloc(kEntrySize));
    if (entry == nullptr)
        return;
    entry[0] = '\0';
    Buf b{entry, kEntrySize, 0};
    addHeader(b, nullptr);
    addErrorLines(b, sysErr, errcode, errmesg);
    writeAll(STDERR_FILENO, entry, b.len);
    errno = 0;
    MemFree(entry);
}

void DumpStderr(const char *format, ...)
{
    if (format == nullptr)
        return;
    char *entry = static_cast<char *>(MemAlloc(kDumpEntrySize));
    if (entry == nullptr)
        return;
    entry[0] = '\0';
    Buf b{entry, kDumpEntrySize, 0};
    addHeader(b, nullptr);
    va_list ap;
    va_start(ap, format);
    formatText(b, format, ap);
    va_end(ap);
    writeAll(STDERR_FILENO, entry, b.len);
    MemFree(entry);
}

/* ---- system error number ---- */

int mv_errnoget(void)
{
    return errno;
}

void mv_errnoset(int n)
{
    errno = n;
}

const char *mv_errnogetstr(int n)
{
    memset(gErrnoText, 0, sizeof gErrnoText);
    if (n < 1)
        return gErrnoText;
    const char *text = strerrordesc_np(n);   // null beyond the system's table
    if (text != nullptr)
        strncpy(gErrnoText, text, sizeof gErrnoText - 1);
    return gErrnoText;
}

ERRCODE errlog_MvVersionGet(char *text)
{
    if (text != nullptr)
        memcpy(text, "A.01.02", 8);
    return MV_OK;
}

/* ---- number formatting ---- */

void reverstring(char *buf, U32 count)
{
    if (buf == nullptr || count < 2)
        return;
    for (U32 i = 0, j = count - 1; i < j; i++, j--) {
        char t = buf[i];
        buf[i] = buf[j];
        buf[j] = t;
    }
}

U32 U32toasci(U32 value, char *buf, char format)
{
    U32 base;
    switch (format) {
    case 'D': base = 10; break;
    case 'O': base = 8; break;
    case 'X': base = 16; break;
    default: return 0;
    }
    U32 n = 0;
    do {
        U32 digit = value % base;
        buf[n++] = static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10);
        value /= base;
    } while (value != 0);
    reverstring(buf, n);
    return n;
}

U32 S32toasci(S32 value, char *buf)
{
    if (value >= 0)
        return U32toasci(static_cast<U32>(value), buf, 'D');
    buf[0] = '-';
    return 1 + U32toasci(0u - static_cast<U32>(value), buf + 1, 'D');
}

U32 U32toX(U32 value, char *buf)
{
    static const char kHex[] = "0123456789ABCDEF";
    for (int i = 7; i >= 0; i--) {
        buf[i] = kHex[value & 0xFu];
        value >>= 4;
    }
    return 8;
}

U32 U8toX(U8 value, char *buf)
{
    static const char kHex[] = "0123456789ABCDEF";
    buf[0] = kHex[value >> 4];
    buf[1] = kHex[value & 0xFu];
    return 2;
}

U32 U32toxstrn(char *buf, U32 value, U32 size)
{
    if (buf == nullptr || size == 0)
        return 0;
    memset(buf, 0, size);
    char tmp[16] = {'O', 'x'};
    U32 n = 2 + U32toasci(value, tmp + 2, 'X');
    if (n > size - 1)
        n = size - 1;
    memcpy(buf, tmp, n);
    return n;
}

U32 U32todstrn(char *buf, U32 value, U32 size)
{
    if (buf == nullptr || size == 0)
        return 0;
    memset(buf, 0, size);
    char tmp[16];
    U32 n = U32toasci(value, tmp, 'D');
    if (n > size - 1)
        n = size - 1;
    memcpy(buf, tmp, n);
    return n;
}

U32 copystring(const char *src, char *dest)
{
    size_t n = strlen(src);
    memcpy(dest, src, n);
    return static_cast<U32>(n);
}
