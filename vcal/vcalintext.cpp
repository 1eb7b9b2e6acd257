/* Titles and description texts of imported entries. */
#include "vcalintext.h"

#include <string.h>

#include <string>
#include <vector>

#include "vcallog.h"
#include "vcalmem.h"

void GetVcalTitle(char *dest, const char *src, U32 size)
{
    if (dest == NULL || size == 0)
        return;
    dest[0] = '\0';
    if (src == NULL)
        return;
    size_t visible = 0, len = strlen(src);
    for (size_t i = 0; i < len; i++)
        if (src[i] != '\r' && src[i] != '\n')
            visible++;
    bool whole = visible <= size - 1;
    size_t take = whole ? len : (size >= 5 ? size - 5 : 0);
    size_t out = 0;
    for (size_t i = 0; i < take && i < len; i++)
        if (src[i] != '\r' && src[i] != '\n')
            dest[out++] = src[i];
    if (!whole && size >= 4) {
        memcpy(dest + out, "...", 3);
        out += 3;
    }
    dest[out] = '\0';
}

void vCal_PutHolidayInTitle(char *title)
{
    if (title == NULL)
        return;
    std::string old = title;
    std::string now = "(Holiday) ";
    if (old.size() <= 53)
        now += old;
    else
        now += old.substr(0, 49) + "...";
    memcpy(title, now.c_str(), now.size() + 1);
}

static void paragraph(std::string &out, const char *heading, const char *value)
{
    if (value == NULL)
        return;
    out += "\n";
    out += heading;
    out += "\n";
    out += value;
    out += "\n";
}

/* The paragraph headings of an imported description, in their order. */
static std::vector<std::string> headings(const char *what)
{
    std::string w = what;
    return { "The attendees of this " + w + " are:", "The " + w + " will held at location:",
             "The following resources are required for this " + w + ":",
             "The following is an attachment to this " + w + ":", "This " + w + " is related to:" };
}

/* The lines of the old value, then those of the file's that it lacks. */
static std::string joinedValue(const std::string &old, const char *value)
{
    if (old.empty())
        return value;
    std::string out = old;
    std::string lines = std::string("\n") + old + "\n";
    const char *p = value;
    while (*p != '\0') {
        const char *e = strchr(p, '\n');
        std::string line = e != NULL ? std::string(p, (size_t)(e - p)) : std::string(p);
        if (!line.empty() && lines.find("\n" + line + "\n") == std::string::npos) {
            out += "\n" + line;
            lines += line + "\n";
        }
        if (e == NULL)
            break;
        p = e + 1;
    }
    return out;
}

/* A description that an earlier import made holds its paragraphs already:
** the file's value joins the one of heading where it stands, instead of a
** second paragraph being added at each round trip. False when the text
** holds no such paragraph. */
static bool joinParagraph(std::string &text, const std::string &heading, const std::vector<std::string> &all,
                          const char *value)
{
    size_t at = text.find("\n" + heading + "\n");
    if (at == std::string::npos)
        return false;
    size_t end = std::string::npos;           /* the LF that ends the value, before the next paragraph */
    for (const std::string &h : all) {
        size_t next = text.find("\n\n" + h + "\n", at + 1);
        if (next != std::string::npos && (end == std::string::npos || next < end))
            end = next;
    }
    size_t from = at + heading.size() + 2;
    bool last = end == std::string::npos;
    std::string old = text.substr(from, last ? std::string::npos : end - from);
    while (!old.empty() && old.back() == '\n')
        old.pop_back();
    text.replace(from, (last ? text.size() : end) - from, joinedValue(old, value) + (last ? "\n" : ""));
    return true;
}

/* The description text before it is cut. */
static std::string wholeComment(const vcal_param *p, const char *extra, bool event)
{
    std::string out;
    const std::vector<std::string> heads = headings(event ? "event" : "task");
    const char *const values[] = { p->Attendee, p->Location, p->Resource, p->Attach, p->Related_to };
    bool held[5] = { false, false, false, false, false };
    /* the description as it is; a LF parts it from what follows, unless it
       ends in a paragraph of its own */
    size_t alone = std::string::npos;
    if (vCal_CommentHoldsDescription(p)) {
        std::string description = p->Description;
        bool paragraphs = false;
        for (size_t i = 0; i < heads.size(); i++) {
            if (values[i] != NULL)
                held[i] = joinParagraph(description, heads[i], heads, values[i]);
            paragraphs = paragraphs || description.find("\n" + heads[i] + "\n") != std::string::npos;
        }
        out += description;
        if (!description.empty() && !(paragraphs && description.back() == '\n')) {
            out += "\n";
            alone = out.size();
        }
    }
    for (size_t i = 0; i < heads.size(); i++)
        if (!held[i])
            paragraph(out, heads[i].c_str(), values[i]);
    if (extra != NULL)
        out += extra;
    if (out.size() == alone)
        out.pop_back();
    return out;
}

static ERRCODE comment(const vcal_param *p, const char *extra, char **pText, bool event)
{
    const char *fn = event ? "GetAllEventComment" : "GetAllTodoComment";
    if (pText == NULL || p == NULL) {
        std::string t = std::string(fn) + " (null)";
        return vCal_Fail(VCAL_ERR_NULL_POINTER, t.c_str());
    }
    *pText = NULL;
    std::string out = wholeComment(p, extra, event);
    if (out.empty())
        return MV_OK;
    /* a text that fits is kept whole: "..." only where the text was cut */
    if (out.size() > VCAL_COMMENT_SIZE)
        out = out.substr(0, VCAL_MAX_COMMENT) + "...";
    char *text = (char *)vCal_Malloc(out.size() + 1);
    if (text == NULL) {
        std::string t = std::string(fn) + " (malloc)";
        return vCal_Fail(VCAL_ERR_NO_MEMORY, t.c_str());
    }
    memcpy(text, out.c_str(), out.size() + 1);
    *pText = text;
    return MV_OK;
}

ERRCODE GetAllEventComment(const vcal_param *pParam, const char *extra, char **pText)
{
    return comment(pParam, extra, pText, true);
}

ERRCODE GetAllTodoComment(const vcal_param *pParam, const char *extra, char **pText)
{
    return comment(pParam, extra, pText, false);
}

MVBOOL vCal_CommentHoldsDescription(const vcal_param *p)
{
    return p != NULL && p->Description != NULL &&
                   (p->Summary != NULL || strlen(p->Description) > VCAL_EVENT_TITLE_SIZE)
               ? MV_TRUE
               : MV_FALSE;
}

U32 vCal_ImportedCommentLength(const vcal_param *pParam, U16 kind)
{
    if (pParam == NULL)
        return 0;
    vcal_param p = *pParam;                 /* shallow: the texts stay the caller's */
    bool event = kind == VCAL_TYPE_EVENT;
    if (event && p.Location != NULL && strlen(p.Location) <= VCAL_LOCATION_SIZE)
        p.Location = NULL;                  /* kept whole in the instances */
    size_t n = wholeComment(&p, NULL, event).size();
    return n > 0xFFFFFFFFu ? 0xFFFFFFFFu : (U32)n;
}

U32 vCal_ImportedTitleCut(const vcal_param *p, U16 kind)
{
    if (p == NULL || p->Summary == NULL)
        return 0;
    U32 field = kind == VCAL_TYPE_EVENT ? VCAL_EVENT_TITLE_SIZE : VCAL_TASK_TITLE_SIZE;
    size_t visible = 0;
    for (const char *c = p->Summary; *c != '\0'; c++)
        if (*c != '\r' && *c != '\n')
            visible++;
    return visible > field ? (visible > 0xFFFFFFFFu ? 0xFFFFFFFFu : (U32)visible) : 0;
}
