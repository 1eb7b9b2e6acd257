/* The values of an entry that the import passes over. */
#include "vcalpassed.h"

#include <ctype.h>
#include <string.h>

#include <string>

#include "vcalptin.h"

/* The value of a line after its first ':', upper-cased, without the CR. */
static std::string upperValue(const char *line)
{
    const char *colon = strchr(line, ':');
    std::string v;
    for (const char *c = colon != NULL ? colon + 1 : ""; *c != '\0' && *c != '\r' && *c != '\n'; c++)
        v += (char)toupper((unsigned char)*c);
    return v;
}

static std::string trimmed(const std::string &s)
{
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

/* The bytes that the Base64 value of the line holds: three for each four
** characters of its alphabet, the '=' that pads it and the blanks of its
** folded lines not counted. */
static U32 base64Bytes(const char *line)
{
    const char *colon = strchr(line, ':');
    U32 chars = 0;
    for (const char *c = colon != NULL ? colon + 1 : ""; *c != '\0'; c++)
        if (isalnum((unsigned char)*c) || *c == '+' || *c == '/')
            chars++;
    return chars / 4 * 3 + (chars % 4 > 1 ? chars % 4 - 1 : 0);
}

/* A category word that the event class stands for (the decoder's words). */
static bool heldByClass(const std::string &word, OVIAPI_EVCLASSID cls)
{
    switch (cls) {
    case 1: return word == "HOLIDAY";
    case 3: return word == "MISCELLANEOUS";
    case 4: return word == "SICK DAY" || word == "SPECIAL OCCASION" || word == "TRAVEL" || word == "VACATION";
    default: return word == "APPOINTMENT";
    }
}

/* A status that the entry holds or that says nothing beyond the entry. */
static bool statusKept(const char *status, bool event)
{
    static const char *const usual[] = { "NEEDS ACTION", "NEEDS-ACTION", "CONFIRMED", "ACCEPTED", "SENT", NULL };
    for (const char *const *u = usual; *u != NULL; u++)
        if (strcmp(status, *u) == 0)
            return true;
    return strcmp(status, event ? "TENTATIVE" : "COMPLETED") == 0;
}

void vCal_CountPassedOver(const vCalPropertyNode *props, const vcal_param *p, U16 kind, VCAL_PASSED_OVER *n)
{
    if (p == NULL || n == NULL)
        return;
    bool event = kind == VCAL_TYPE_EVENT;
    for (const vCalPropertyNode *l = props; l != NULL; l = l->NextPropertyPtr) {
        if (l->PropertyStr == NULL)
            continue;
        switch (l->TokenId) {
        case VCAL_TOK_CATEGORIES: {
            const std::string v = upperValue(l->PropertyStr);
            size_t at = 0;
            while (at <= v.size()) {
                size_t end = v.find_first_of(";,", at);
                if (end == std::string::npos)
                    end = v.size();
                const std::string word = trimmed(v.substr(at, end - at));
                if (!word.empty() && !(event && p->Pflag.vFlag_Categories && heldByClass(word, p->Categories)))
                    n->Categories++;
                at = end + 1;
            }
            break;
        }
        case VCAL_TOK_MALARM:
        case VCAL_TOK_PALARM:
            n->OtherAlarms++;
            break;
        case VCAL_TOK_TRANSP: {
            const std::string v = trimmed(upperValue(l->PropertyStr));
            if (!v.empty() && v != "0" && v != "OPAQUE")
                n->FreeTime++;
            break;
        }
        case VCAL_TOK_URL:
            n->Urls++;
            break;
        case VCAL_TOK_ATTACH:
            if (vCal_IsBase64Line(l->PropertyStr)) {
                n->Files++;
                n->FileBytes += base64Bytes(l->PropertyStr);
            }
            break;
        default:
            break;
        }
    }
    const VCAL_PROPERTY_FLAGS &f = p->Pflag;
    U32 &late = event ? n->LateAlarms : n->LateTaskAlarms;
    if (f.vFlag_Dtstart && f.vFlag_Aalarm && p->Aalarm.RunTime >= p->Dtstart)
        late++;
    if (f.vFlag_Dtstart && f.vFlag_Dalarm && p->Dalarm.RunTime >= p->Dtstart)
        late++;
    if (f.vFlag_Status && p->vStatus[0] != '\0' && !statusKept(p->vStatus, event))
        n->Statuses++;
}
