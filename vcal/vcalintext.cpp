/* Titles and description texts of imported entries. */
#include "vcalintext.h"

#include <string.h>

#include <string>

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

static ERRCODE comment(const vcal_param *p, const char *extra, char **pText, bool event)
{
    const char *fn = event ? "GetAllEventComment" : "GetAllTodoComment";
    if (pText == NULL || p == NULL) {
        std::string t = std::string(fn) + " (null)";
        return vCal_Fail(VCAL_ERR_NULL_POINTER, t.c_str());
    }
    *pText = NULL;
    std::string out;
    if (p->Description != NULL && (p->Summary != NULL || strlen(p->Description) >= VCAL_EVENT_TITLE_SIZE)) {
        out += p->Description;
        out += "\n";
    }
    const char *what = event ? "event" : "task";
    paragraph(out, (std::string("The attendees of this ") + what + " are:").c_str(), p->Attendee);
    paragraph(out, (std::string("The ") + what + " will held at location:").c_str(), p->Location);
    paragraph(out, (std::string("The following resources are required for this ") + what + ":").c_str(),
              p->Resource);
    paragraph(out, (std::string("The following is an attachment to this ") + what + ":").c_str(), p->Attach);
    paragraph(out, (std::string("This ") + what + " is related to:").c_str(), p->Related_to);
    if (extra != NULL)
        out += extra;
    if (out.empty())
        return MV_OK;
    if (out.size() >= VCAL_MAX_COMMENT)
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
