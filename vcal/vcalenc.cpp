/* Encoding calendar values into property lines. */
#include "vcalenc.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "morvane/mvdate.h"
#include "vcalgen.h"
#include "vcallog.h"
#include "vcalmem.h"

#define FOLD_COLUMN 76u     /* plain text: fold before a blank from this column */
#define QP_COLUMN   67u     /* quoted-printable: soft line break from this column */
#define MAX_DAYS    32767u  /* the date offset is a signed 16-bit day count */

/* A malloc'ed copy of text; null when out of memory. */
static char *copyText(const std::string &text)
{
    char *p = (char *)vCal_Malloc(text.size() + 1);
    if (p != NULL)
        memcpy(p, text.c_str(), text.size() + 1);
    return p;
}

/* Hands text out through *pOut, or logs the allocation failure. */
static ERRCODE handOut(char **pOut, const std::string &text, const char *mallocText)
{
    *pOut = copyText(text);
    return *pOut != NULL ? MV_OK : vCal_Fail(VCAL_ERR_NO_MEMORY, mallocText);
}

static void twoDigits(char *out, unsigned v)
{
    out[0] = (char)('0' + v / 10 % 10);
    out[1] = (char)('0' + v % 10);
    out[2] = '\0';
}

ERRCODE LocalTimeToUTCDateStr(OVIAPI_TIME LocalTime, char *datestr)
{
    U32 days = LocalTime / 1440u, rest = LocalTime % 1440u;
    if (days > MAX_DAYS)
        return vCal_Fail(VCAL_ERR_YEAR, "LocalTimeToUTCDateStr (range)");
    MV_DATE date;
    memset(&date, 0, sizeof(date));
    ERRCODE rc = MV_DateSet(&date, 1, 0, 1991);
    if (rc == MV_OK)
        rc = MV_DateOffset(&date, (S16)days);
    U16 day = 0, month = 0, year = 0;
    if (rc == MV_OK)
        rc = MV_DateGet(&date, &day, &month, &year);
    if (rc != MV_OK)
        return vCal_Fail(rc, NULL);
    char mm[3], dd[3], hh[3], mi[3];
    twoDigits(mm, (unsigned)month + 1u);
    twoDigits(dd, day);
    twoDigits(hh, rest / 60u);
    twoDigits(mi, rest % 60u);
    char text[40];
    snprintf(text, sizeof(text), "%u%s%sT%s%s00Z", (unsigned)year % 10000u, mm, dd, hh, mi);
    memcpy(datestr, text, 17);
    datestr[16] = '\0';
    return MV_OK;
}

static ERRCODE ConvertSingleDate(char **TimeStr, OVIAPI_TIME OviapiTime, const char *PropName)
{
    char date[24];
    ERRCODE rc = LocalTimeToUTCDateStr(OviapiTime, date);
    if (rc != MV_OK)
        return vCal_Fail(rc, "ConvertSingleDate: (LocalTimeToUTCDateStr)");
    return handOut(TimeStr, std::string(PropName) + date, "ConvertSingleDate (malloc)");
}

static ERRCODE ConvertAlarm(char **TimeStr, const VCAL_ALARM *alarm, const char *PropName)
{
    char date[24];
    ERRCODE rc = LocalTimeToUTCDateStr(alarm->RunTime, date);
    if (rc != MV_OK)
        return vCal_Fail(rc, "ConvertAlarm (LocalTimeToUTCDateStr)");
    return handOut(TimeStr, std::string(PropName) + date, "ConvertAlarm (malloc)");
}

static ERRCODE ConvertMultiDate(char **TimeStr, const VCAL_MULTI_DATE *FirstDate, const char *PropName)
{
    std::string line = PropName;
    for (const VCAL_MULTI_DATE *p = FirstDate->NextDate; p != NULL; p = p->NextDate) {
        char date[24];
        ERRCODE rc = LocalTimeToUTCDateStr(p->ThisDate, date);
        if (rc != MV_OK)
            return vCal_Fail(rc, "ConvertMultiDate: (LocalTimeToUTCDateStr)");
        if (p != FirstDate->NextDate)
            line += ';';
        line += date;
    }
    return handOut(TimeStr, line, "ConvertMultiDate (malloc)");
}

static ERRCODE ConvertSingleNumber(char **NumberStr, U32 Number, const char *PropName)
{
    char num[16];
    snprintf(num, sizeof(num), "%lu", (unsigned long)Number);
    return handOut(NumberStr, std::string(PropName) + num, "ConvertSingleNumber (malloc)");
}

static ERRCODE ConvertCategories(char **catStr, OVIAPI_EVCLASSID category)
{
    const char *word = category == 1 || category == 2 ? "HOLIDAY"
                     : category == 3 ? "MISCELLANEOUS"
                     : category == 4 ? "SPECIAL OCCASION" : "APPOINTMENT";
    return handOut(catStr, std::string("CATEGORIES:") + word, "ConvertCategories (malloc)");
}

static ERRCODE ConvertClass(char **classStr, OVIAPI_FLAGS level, U16 type)
{
    const char *word;
    if (type == VCAL_TYPE_EVENT)
        word = level == 1 ? "CONFIDENTIAL" : level == 2 || level == 4 ? "PRIVATE" : "PUBLIC";
    else
        word = level == 2 || level == 4 ? "PRIVATE" : level == 3 ? "CONFIDENTIAL" : "PUBLIC";
    return handOut(classStr, std::string("CLASS:") + word, "ConvertClass (malloc)");
}

/* A property name (with or without its ':') that names the character set of
** a value holding bytes above 127, so that other readers take them for
** ISO 8859-1. */
static std::string nameWithCharset(const char *Pname, const char *value, size_t n)
{
    std::string name = Pname;
    bool high = false;
    for (size_t i = 0; i < n && !high; i++)
        high = (unsigned char)value[i] > 127;
    if (!high)
        return name;
    bool colon = !name.empty() && name.back() == ':';
    if (colon)
        name.pop_back();
    name += ";CHARSET=ISO-8859-1";
    if (colon)
        name += ':';
    return name;
}

static bool isBlank(char c) { return c == ' ' || c == '\t'; }
static bool isBreak(char c) { return c == '\r' || c == '\n'; }

ERRCODE ConvertPutStrInExportForm(char **ExportString, const char *string, const char *Pname)
{
    if (ExportString == NULL || string == NULL || Pname == NULL)
        return vCal_Fail(VCAL_ERR_NULL_TEXT, "ConvertPutStrInExportForm (string)");
    std::string out = nameWithCharset(Pname, string, strlen(string));
    size_t column = out.size();
    size_t blankOut = 0, blankIn = 0;   /* the last blank copied since the last fold */
    bool haveBlank = false;
    for (size_t i = 0; string[i] != '\0'; i++) {
        char c = string[i];
        if (isBreak(c))
            continue;                   /* line breaks vanish */
        if (column >= FOLD_COLUMN) {
            if (haveBlank) {
                out.resize(blankOut);
                out += "\r\n";
                out += string[blankIn];
                i = blankIn;            /* go on after the blank */
                column = 0;
                haveBlank = false;
                continue;
            }
            column = 0;                 /* a long word runs on */
        }
        if (isBlank(c)) {
            blankOut = out.size();
            blankIn = i;
            haveBlank = true;
        }
        out += c;
        column++;
    }
    return handOut(ExportString, out, "ConvertPutStrInExportForm (malloc)");
}

/* Length of the line break at s (CR LF, CR or LF), 0 for none. */
static size_t breakLength(const char *s)
{
    if (s[0] == '\r')
        return s[1] == '\n' ? 2 : 1;
    return s[0] == '\n' ? 1 : 0;
}

ERRCODE ConvertDescriptionInExportForm(char **ExportString, const char *string, const char *Pname)
{
    if (ExportString == NULL || string == NULL || Pname == NULL)
        return vCal_Fail(VCAL_ERR_NULL_TEXT, "ConvertPutStrInExportForm (string)");
    static const char hex[] = "0123456789ABCDEF";
    std::string out = nameWithCharset(Pname, string, strlen(string)) + ";ENCODING=QUOTED-PRINTABLE:";
    size_t column = out.size();
    /* An encoded line break is followed by a soft line break only when more
    ** of the value follows: a line ending in "=" would swallow the next
    ** property line on reading. A line break at the end is the value's own
    ** and is written too. */
    bool softPending = false;
    for (size_t i = 0; string[i] != '\0';) {
        size_t br = breakLength(string + i);
        if (br != 0) {
            i += br;
            if (softPending)
                out += "=\r\n";
            out += "=0D=0A";
            softPending = true;
            column = 0;
            continue;
        }
        if (softPending) {
            out += "=\r\n";
            softPending = false;
        } else if (column >= QP_COLUMN) {
            out += "=\r\n";
            column = 0;
        }
        unsigned char c = (unsigned char)string[i++];
        if (c == '=' || c > 127) {
            out += '=';
            out += hex[c >> 4];
            out += hex[c & 15];
            column += 3;
        } else {
            out += (char)c;
            column++;
        }
    }
    return handOut(ExportString, out, "ConvertPutStrInExportForm (malloc)");
}

/* The lines of one record as they are made: their texts one after the
** other, each ended by its NUL; they become one block at the end. */
typedef struct Chain {
    std::string Texts;
    U32 Count;
} Chain;

static void chainStart(Chain *chain)
{
    chain->Texts.clear();
    chain->Texts.reserve(1024);         /* the lines of a usual record */
    chain->Count = 0;
}

static void chainAdd(Chain *chain, const char *text, size_t n)
{
    chain->Texts.append(text, n);
    chain->Texts += '\0';
    chain->Count++;
}

/* The lines made, as one block (null when there is none), in the pool of
** tree when it is given. */
static ERRCODE chainEnd(Chain *chain, vCalPropertyNode **lines, VCAL_PARSETREE_HANDLE tree)
{
    *lines = NULL;
    if (chain->Count == 0)
        return MV_OK;
    if (tree != NULL)
        return vCal_CreatePooledPropertyBlock(tree, lines, chain->Texts.data(), chain->Texts.size(),
                                              chain->Count);
    return vCal_CreatePropertyBlock(lines, chain->Texts.data(), chain->Texts.size(), chain->Count);
}

/* One line for each piece of inputstr between the marks of several values. */
static ERRCODE CreateMultiInstanceProperty(Chain *lines, const char *inputstr, const char *pname)
{
    if (inputstr == NULL || pname == NULL)
        return vCal_Fail(VCAL_ERR_NULL_TEXT, "CreateMultiInstanceProperty (string)");
    size_t mark = strlen(VCAL_MULTI_MARK), at = 0, len = strlen(inputstr);
    do {
        /* a piece always takes its first character */
        const char *end = len > at ? strstr(inputstr + at + 1, VCAL_MULTI_MARK) : NULL;
        size_t n = end != NULL ? (size_t)(end - (inputstr + at)) : len - at;
        std::string line = nameWithCharset(pname, inputstr + at, n);
        line.append(inputstr + at, n);
        chainAdd(lines, line.data(), line.size());
        at += n + (end != NULL ? mark : 0);
    } while (at < len);
    return MV_OK;
}

/* One single-line property: the text from an encoder. */
static ERRCODE addLine(Chain *chain, ERRCODE encoded, char *text, const char *failText)
{
    if (encoded != MV_OK) {
        char buf[96];
        snprintf(buf, sizeof(buf), "vCal_ChangeFormatOlvekToPTree %s", failText);
        return vCal_Fail(encoded, buf);
    }
    chainAdd(chain, text, strlen(text));
    free(text);
    return MV_OK;
}

static ERRCODE addMulti(Chain *chain, const char *input, const char *prefix, const char *failText)
{
    ERRCODE rc = CreateMultiInstanceProperty(chain, input, prefix);
    if (rc != MV_OK) {
        char buf[96];
        snprintf(buf, sizeof(buf), "vCal_ChangeFormatOlvekToPTree %s", failText);
        return vCal_Fail(rc, buf);
    }
    return MV_OK;
}

/* An empty title is folded onto a line of one blank: libical's reader
** takes the line after an empty value for its value, and python3-vobject
** reads one blank after the colon as a title of one blank. */
static ERRCODE ConvertSummaryInExportForm(char **ExportString, const char *string)
{
    ERRCODE rc = ConvertPutStrInExportForm(ExportString, string, "SUMMARY:");
    if (rc != MV_OK || string[strspn(string, "\r\n")] != '\0')
        return rc;
    const std::string out = std::string(*ExportString) + "\r\n ";
    free(*ExportString);
    *ExportString = NULL;
    return handOut(ExportString, out, "ConvertPutStrInExportForm (malloc)");
}

static ERRCODE encodeItem(Chain *c, const VCAL_PROPERTY_FLAGS *f, const vcal_param *r, U16 type)
{
    ERRCODE rc = MV_OK;
    char *t = NULL;
#define LINE(enc, fail) do { t = NULL; rc = (enc); rc = addLine(c, rc, t, fail); \
                             if (rc != MV_OK) return rc; } while (0)
    if (f->vFlag_Attach && (rc = addMulti(c, r->Attach, "ATTACH:", "(CreateMultiInstanceProperty) 1")) != MV_OK)
        return rc;
    if (f->vFlag_Attendee && (rc = addMulti(c, r->Attendee, "ATTENDEE", "(CreateMultiInstanceProperty) 2")) != MV_OK)
        return rc;
    if (f->vFlag_Aalarm)      LINE(ConvertAlarm(&t, &r->Aalarm, "AALARM:"), "(ConvertAlarm) 1");
    if (f->vFlag_Categories)  LINE(ConvertCategories(&t, r->Categories), "(ConvertCategories)");
    if (f->vFlag_Class)       LINE(ConvertClass(&t, r->Class, type), "(ConvertClass)");
    if (f->vFlag_Dalarm)      LINE(ConvertAlarm(&t, &r->Dalarm, "DALARM:"), "(ConvertAlarm) 2");
    if (f->vFlag_Dcreated)    LINE(ConvertSingleDate(&t, r->Dcreated, "DCREATED:"), "(ConvertSingleDate) 1");
    if (f->vFlag_Dtstart)     LINE(ConvertSingleDate(&t, r->Dtstart, "DTSTART:"), "(ConvertSingleDate) 2");
    if (f->vFlag_Dtend)       LINE(ConvertSingleDate(&t, r->Dtend, "DTEND:"), "(ConvertSingleDate) 3");
    if (f->vFlag_Due)         LINE(ConvertSingleDate(&t, r->Due, "DUE:"), "(ConvertSingleDate) 4");
    if (f->vFlag_Completed)   LINE(ConvertSingleDate(&t, r->Completed, "COMPLETED:"), "(ConvertSingleDate) 5");
    if (f->vFlag_Summary)     LINE(ConvertSummaryInExportForm(&t, r->Summary), "(ConvertPutStrInExportForm) 1");
    if (f->vFlag_Location)    LINE(ConvertPutStrInExportForm(&t, r->Location, "LOCATION:"), "(ConvertPutStrInExportForm) 2");
    if (f->vFlag_Resource)    LINE(ConvertPutStrInExportForm(&t, r->Resource, "RESOURCES:"), "(ConvertPutStrInExportForm) 3");
    if (f->vFlag_Description) LINE(ConvertDescriptionInExportForm(&t, r->Description, "DESCRIPTION"), "(ConvertPutStrInExportForm) 4");
    if (f->vFlag_Priority)    LINE(ConvertSingleNumber(&t, r->Priority, "PRIORITY:"), "(ConvertSingleNumber)");
    if (f->vFlag_Status)      LINE(ConvertPutStrInExportForm(&t, r->vStatus, "STATUS:"), "(ConvertPutStrInExportForm) 5");
    if (f->vFlag_Exdate)      LINE(ConvertMultiDate(&t, &r->Exdate, "EXDATE:"), "(ConvertMultiDate) 1");
    if (f->vFlag_Uid)         LINE(ConvertPutStrInExportForm(&t, r->Uid, "UID:"), "(ConvertPutStrInExportForm) 6");
#undef LINE
    return MV_OK;
}

/* The lines of a record (see vCal_ChangeFormatOlvekToPTree), in the pool
** of tree when it is given. */
static ERRCODE encodeRecord(vCalPropertyNode **propertyPtrPtr, U16 type, const vcal_param *param,
                            VCAL_PARSETREE_HANDLE tree)
{
    VCAL_PROPERTY_FLAGS flags = param->Pflag;     /* the record stays untouched */
    Chain chain;
    chainStart(&chain);
    if (type == VCAL_TYPE_EVENT || type == VCAL_TYPE_TODO) {
        ERRCODE rc = encodeItem(&chain, &flags, param, type);
        if (rc != MV_OK)
            return rc;
    } else if (type != VCAL_TYPE_CALENDAR) {
        return vCal_Fail(VCAL_ERR_NO_TYPE, "vCal_ChangeFormatOlvekToPTree (type)");
    }
    vCalPropertyNode *lines = NULL;
    ERRCODE rc = chainEnd(&chain, &lines, tree);
    if (rc != MV_OK)
        return vCal_Fail(rc, "vCal_ChangeFormatOlvekToPTree (vCal_CreatePropertyBlock)");
    *propertyPtrPtr = lines;
    return MV_OK;
}

ERRCODE vCal_ChangeFormatOlvekToPTree(vCalPropertyNode **propertyPtrPtr, U16 type,
                                      const vcal_param *PropertyParamPtr, const VCAL_CODING_INFO *codeinfo)
{
    (void)codeinfo;
    if (propertyPtrPtr == NULL || PropertyParamPtr == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "vCal_ChangeFormatOlvekToPTree (pointer)");
    return encodeRecord(propertyPtrPtr, type, PropertyParamPtr, NULL);
}

ERRCODE vCal_AddxItemInfoToPTree(VCAL_PARSETREE_HANDLE *ptHandlePtr, const vcal_param *propertyptr,
                                 U16 type, const VCAL_CODING_INFO *codeinfo)
{
    if (ptHandlePtr == NULL)
        return vCal_Fail(VCAL_ERR_NULL_HANDLE, "vCal_AddxItemInfoToPTree (phandle)");
    if (propertyptr == NULL)
        return vCal_Fail(VCAL_ERR_NULL_RECORD, "vCal_AddxItemInfoToPTree (baptr)");
    if (type != VCAL_TYPE_EVENT && type != VCAL_TYPE_TODO)
        return vCal_Fail(VCAL_ERR_NO_TYPE, "vCal_AddxItemInfoToPTree (type)");
    rootPTree *root = *ptHandlePtr;
    rootPTree *made = NULL;
    ERRCODE rc = MV_OK;
    if (root == NULL) {
        made = root = (rootPTree *)vCal_Calloc(1, sizeof(rootPTree));
        if (root == NULL)
            return vCal_Fail(VCAL_ERR_NO_MEMORY, "vCal_AddxItemInfoToPTree (malloc)");
        root->TotalvCalgood = 1;
        vCalPTree *cal = NULL;
        if ((rc = vCal_CreateVCalendarNode(&cal)) != MV_OK) {
            vCal_Fail(rc, "vCal_AddxItemInfoToPTree: (vCal_CreateVCalendarNode)");
        } else {
            vCal_AppendCalendar(root, cal);
            rc = vCal_ChangeFormatOlvekToPTree(&cal->PropertyNodePtr, VCAL_TYPE_CALENDAR, propertyptr, codeinfo);
            if (rc != MV_OK)
                vCal_Fail(rc, "vCal_AddxItemInfoToPTree: (vCal_ChangeFormatOlvekToPTree) 1");
        }
    } else if (root->vCalPtr == NULL) {
        rc = vCal_Fail(VCAL_ERR_NO_CALENDAR, "vCal_AddxItemInfoToPTree (vcalendar)");
    }
    if (rc == MV_OK) {
        /* the record's node, then its lines, both in the tree's pool: the
        ** tree lies in memory in the order it is written */
        vCalPTree *cal = root->vCalPtr;
        vCalPropertyNode **lines = NULL;
        if (type == VCAL_TYPE_EVENT) {
            vEventPTree *ev = NULL;
            if ((rc = vCal_CreatePooledVEventNode(root, &ev)) != MV_OK) {
                vCal_Fail(rc, "vCal_AddxItemInfoToPTree: (vCal_CreateVEventNode)");
            } else {
                vCal_AppendEvent(cal, ev);
                lines = &ev->PropertyNodePtr;
            }
        } else {
            vTodoPTree *td = NULL;
            if ((rc = vCal_CreatePooledVTodoNode(root, &td)) != MV_OK) {
                vCal_Fail(rc, "vCal_AddxItemInfoToPTree: (vCal_CreateVTodoNode)");
            } else {
                vCal_AppendTodo(cal, td);
                lines = &td->PropertyNodePtr;
            }
        }
        if (rc == MV_OK && (rc = encodeRecord(lines, type, propertyptr, root)) != MV_OK)
            vCal_Fail(rc, "vCal_AddxItemInfoToPTree: (vCal_ChangeFormatOlvekToPTree) 2");
    }
    if (rc != MV_OK) {
        if (made != NULL)
            DestroyParseTree(&made);
        return rc;
    }
    *ptHandlePtr = root;
    return MV_OK;
}
