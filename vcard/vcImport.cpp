/* Reading cards from text, counting the cards of a text, and splitting
** structured values into their fields. */
#include <ctype.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include <string>

#include "morvane/charset.h"
#include "vcint.h"

/* A parameter with a list of values (3.0's TYPE=work,voice) becomes one
** parameter of that name for each value, the form the card layer reads. */
static ERRCODE splitParameterLists(vComponent *card)
{
    for (vProperty *p = card ? card->propertyList : nullptr; p; p = p->next)
        for (vParameter *q = p->parameterList; q; q = q->next)
            while (q->valueList && q->valueList->next) {
                vValue *rest = q->valueList->next;
                q->valueList->next = nullptr;
                vParameter *more = VLIB_new_vParameter(q->parameterType, q->name, rest, q->next);
                if (!more) {
                    q->valueList->next = rest;
                    return VCARD_ERR_NO_MEMORY;
                }
                more->parentProperty = p;
                q->next = more;
                q = more;
            }
    return 0;
}

namespace {

enum LineKind { kOtherLine, kBeginLine, kEndLine, kEmptyAgentLine };

/* Whether line begins with word, blanks and ':' (any case); *value then
** receives what follows, trimmed. */
bool isTag(const char *line, const char *word, std::string *value)
{
    const size_t n = strlen(word);
    if (strncasecmp(line, word, n) != 0) return false;
    const char *s = line + n;
    while (*s == ' ' || *s == '\t') s++;
    if (*s++ != ':') return false;
    while (*s == ' ' || *s == '\t') s++;
    const char *e = s + strlen(s);
    while (e > s && (e[-1] == ' ' || e[-1] == '\t')) e--;
    value->assign(s, (size_t)(e - s));
    return true;
}

/* What one unfolded line is to the cards: BEGIN (with a name), END, or an
** AGENT line without a value, after which 2.1 puts the agent's card. */
LineKind kindOf(const char *line, std::string *value)
{
    if (isTag(line, "BEGIN", value)) return value->empty() ? kOtherLine : kBeginLine;
    if (isTag(line, "END", value)) return kEndLine;
    const size_t n = strcspn(line, ";:");
    if (line[n] == '\0') return kOtherLine;
    std::string name(line, n);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(0, dot + 1);
    if (strcasecmp(name.c_str(), "AGENT") != 0) return kOtherLine;
    const char *colon = strchr(line + n, ':');
    if (!colon) return kOtherLine;
    for (const char *s = colon + 1; *s; s++)
        if (*s != ' ' && *s != '\t') return kOtherLine;
    return kEmptyAgentLine;
}

} // namespace

int VCARD_findCard(const char *text, S32 remaining, VCARD_CardSpan *span)
{
    if (!text || remaining <= 0 || !span) return 0;
    const char *pos = text;
    S32 left = remaining;
    int depth = 0;
    bool afterAgent = false;
    std::string outer, value;
    for (;;) {
        while (left > 0 && (*pos == ' ' || *pos == '\t' || *pos == '\r' || *pos == '\n')) pos++, left--;
        const char *lineStart = pos;
        char *line = VLIB_getUnfoldedLine(&pos, VLIB_SOURCE_BUFFER, &left, false);
        if (!line) break;
        const LineKind kind = kindOf(line, &value);
        free(line);
        if (depth == 0) {
            /* lines of other text before the card are passed over */
            if (kind == kBeginLine) {
                span->start = (U32)(lineStart - text);
                outer = value;
                depth = 1;
            }
            continue;
        }
        if (kind == kBeginLine) {
            if (!afterAgent && strcasecmp(value.c_str(), outer.c_str()) == 0) {
                span->length = (U32)(lineStart - text) - span->start;
                span->ends = VCARD_ENDS_AT_BEGIN;
                return 1;
            }
            depth++;
        } else if (kind == kEndLine && --depth == 0) {
            span->length = (U32)(pos - text) - span->start;
            span->ends = VCARD_ENDS_WITH_END;
            return 1;
        }
        afterAgent = kind == kEmptyAgentLine;
    }
    if (depth == 0) return 0;
    span->length = (U32)(pos - text) - span->start;
    span->ends = VCARD_ENDS_WITH_TEXT;
    return 1;
}

/* Whether the line at s (of at most n bytes) begins a component: "BEGIN",
** blanks, ':' (any case), after a byte-order mark of its own. */
static bool beginsComponent(const char *s, S32 n)
{
    U32 mark = 0;
    if (n > 0 && MV_TextMarkOf(s, (U32)n, &mark) == MV_MARK_UTF8) s += mark, n -= (S32)mark;
    if (n < 6 || strncasecmp(s, "BEGIN", 5) != 0) return false;
    S32 i = 5;
    while (i < n && (s[i] == ' ' || s[i] == '\t')) i++;
    return i < n && s[i] == ':';
}

/* The next line after the first one of text that begins a component, and
** the bytes left from it; null when none does. Other programs put a line of
** their own (a banner, "-- exported") between two cards. */
static const char *nextBeginLine(const char *text, S32 *remaining)
{
    const char *end = text + *remaining;
    const char *s = text;
    while (s < end && *s && *s != '\r' && *s != '\n') s++;
    while (s < end && *s) {
        while (s < end && (*s == '\r' || *s == '\n')) s++;
        if (beginsComponent(s, (S32)(end - s))) {
            *remaining = (S32)(end - s);
            return s;
        }
        while (s < end && *s && *s != '\r' && *s != '\n') s++;
    }
    return nullptr;
}

/* The component at text read; a card there without its END line only up to
** the next card's BEGIN line, which *rest then points at. *left: the bytes
** of the remaining left after it. */
static ERRCODE readBounded(vComponent **card, const char *text, S32 remaining, S32 *left, const char **rest)
{
    VCARD_CardSpan span = {};
    bool bounded = VCARD_findCard(text, remaining, &span) && span.ends == VCARD_ENDS_AT_BEGIN;
    /* only blank lines, which the reader passes over, before the card */
    for (U32 i = 0; bounded && i < span.start; i++)
        bounded = text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n';
    const S32 length = bounded ? (S32)(span.start + span.length) : remaining;
    *left = length;
    ERRCODE read = VLIB_buildComponentFromBuffer(card, text, VLIB_RO_NOCOMMA, left, rest);
    if (bounded) {
        *rest = text + length - (*left > 0 ? *left : 0);
        *left = remaining - (S32)(*rest - text);
    }
    return read;
}

ERRCODE VCARD_importObjectFromBuffer(VCARD_CONTEXT *context, vComponent **card, const char *text,
                                     S32 remaining, const char **rest, S32 *remainingAfter)
{
    VCARD_CHECK_CONTEXT(context);
    if (!card) return VCARD_ERR_NULL_ARG;
    *card = nullptr;
    vc_trace(context, "VCARD_importObjectFromBuffer()");
    S32 left = 0;
    const char *after = nullptr;
    ERRCODE read = readBounded(card, text, remaining, &left, &after);
    /* lines of other text before the card are passed over */
    const char *at = text;
    while (text && remaining > 0 && (read == VLIB_ERR_NO_BEGIN || read == VLIB_ERR_NO_NAME) && !*card) {
        S32 from = remaining - (S32)(at - text);
        at = nextBeginLine(at, &from);
        if (!at) break;
        read = readBounded(card, at, from, &left, &after);
    }
    if (read == VLIB_ERR_NO_BEGIN) {
        VLIB_destroy_vComponent(card);
        if (rest) *rest = nullptr;
        if (remainingAfter) *remainingAfter = 0;
        return VCARD_ERR_NO_MORE_CARDS;
    }
    if (rest) *rest = after;
    if (remainingAfter) *remainingAfter = left < 0 ? 0 : left;
    ERRCODE status = read;
    if (*card && splitParameterLists(*card) && !read) status = VCARD_ERR_NO_MEMORY;
    if (*card) {
        ERRCODE v = VCARD_verify(context, *card);
        if (!read) status = v;
    } else if (!read) {
        status = VCARD_ERR_TOKEN_LOST;
    }
    if (context->options & VCARD_OPT_NO_DEFAULTS) return status;
    if (!*card) return VCARD_ERR_NULL_ARG;
    return VCARD_addDefaultTYPEparms(context, *card);
}

ERRCODE VCARD_importObjectFromFile(VCARD_CONTEXT *context, vComponent **card, FILE *source)
{
    VCARD_CHECK_CONTEXT(context);
    if (card) *card = nullptr;
    if (!card || !source) return VCARD_ERR_NULL_ARG;
    return VCARD_ERR_NO_SOURCE_KIND;
}

ERRCODE VCARD_importObjectFromCallback(VCARD_CONTEXT *context, vComponent **card, void *source)
{
    VCARD_CHECK_CONTEXT(context);
    if (card) *card = nullptr;
    if (!card || !source) return VCARD_ERR_NULL_ARG;
    return VCARD_ERR_NO_SOURCE_KIND;
}

ERRCODE VCARD_countCardsInTextBuffer(VCARD_CONTEXT *context, const char *text, U32 length,
                                     U32 *count)
{
    VCARD_CHECK_CONTEXT(context);
    if (!count) return VCARD_ERR_NULL_ARG;
    *count = 0;
    if (!text || !length) return 0;
    VCARD_CardSpan span = {};
    for (U32 at = 0; at < length && VCARD_findCard(text + at, (S32)(length - at), &span);) {
        if (span.ends != VCARD_ENDS_WITH_TEXT) (*count)++;
        at += span.start + span.length;
    }
    return 0;
}

/* A ';' is escaped when an odd number of backslashes stands before it; so
** a field that ends in an escaped backslash ("a\\;b") still ends there. */
static bool isSeparator(const char *text, const char *s)
{
    if (*s != ';') return false;
    size_t n = 0;
    for (const char *b = s; b > text && b[-1] == '\\'; b--) n++;
    return n % 2 == 0;
}

ERRCODE VCARD_getFieldEntriesFromCopy(VCARD_CONTEXT *context, char *text, char ***fields,
                                      U32 *count)
{
    VCARD_CHECK_CONTEXT(context);
    if (!text || !fields || !count) return VCARD_ERR_NULL_ARG;
    *fields = nullptr;
    *count = 0;
    U32 n = 1;
    for (char *s = text; *s; s++)
        if (isSeparator(text, s)) n++;
    char **a = (char **)calloc(n + 1, sizeof *a);
    if (!a) {
        VLIB_logError("VCARD_getFieldEntriesFromCopy()", VCARD_ERR_NO_MEMORY, "Out of memory");
        return VCARD_ERR_NO_MEMORY;
    }
    /* Mark first, cut afterwards: cutting changes what stands before. */
    U32 k = 0;
    a[k++] = text;
    for (char *s = text; *s; s++)
        if (isSeparator(text, s)) a[k++] = s + 1;
    for (U32 i = 1; i < k; i++) a[i][-1] = '\0';
    *fields = a;
    *count = k;
    return 0;
}
