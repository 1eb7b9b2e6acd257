/* vCalendar writer. */
#include "vcalpout.h"

#include <stdio.h>
#include <string.h>

#include "vcalahead.h"
#include "vcalgen.h"
#include "vcallog.h"

/* Writes prefix and text (text up to its trailing CR/LF run), then CR LF. */
static ERRCODE putLine2(void *stream, VCAL_FUNC_PUT put, const char *prefix, const char *text)
{
    for (const char *p = prefix; *p != '\0'; p++) {
        U32 rc = put(stream, *p);
        if (rc != 0)
            return vCal_Fail(rc, "vCal_PutALineToStream (vCalStreamNextBytePut)");
    }
    size_t n = strlen(text);
    while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n'))
        n--;
    for (size_t i = 0; i < n; i++) {
        U32 rc = put(stream, text[i]);
        if (rc != 0)
            return vCal_Fail(rc, "vCal_PutALineToStream (vCalStreamNextBytePut)");
    }
    U32 rc = put(stream, '\r');
    if (rc == 0)
        rc = put(stream, '\n');
    if (rc != 0)
        return vCal_Fail(rc, "vCal_PutALineToStream (vCalStreamNextBytePut)");
    return MV_OK;
}

ERRCODE vCal_PutALineToStream(void *stream, VCAL_FUNC_PUT put, const char *line)
{
    if (line == NULL)
        return vCal_Fail(VCAL_ERR_NULL_STRING, "vCal_PutALineToStream (nullstr)");
    return putLine2(stream, put, "", line);
}

typedef struct Writer {
    void *Stream;
    VCAL_FUNC_PUT Put;
    const char *Name;             /* the writer's name in log texts */
    PROGRESSPROCPTR Progress;
    float Step;
    float Percent;
} Writer;

/* One line; a failure is logged with the mark of the line. */
static ERRCODE line(Writer *w, const char *prefix, const char *text, const char *mark)
{
    ERRCODE rc = text != NULL ? putLine2(w->Stream, w->Put, prefix, text)
                              : vCal_PutALineToStream(w->Stream, w->Put, NULL);
    if (rc != MV_OK) {
        char buf[96];
        snprintf(buf, sizeof(buf), "%s: (vCal_PutALineToStream) %s", w->Name, mark);
        vCal_Fail(rc, buf);
    }
    return rc;
}

/* The tree of a large calendar is far bigger than the processor's caches:
** the next node and its text are asked for while a line is written. */
static ERRCODE lines(Writer *w, const vCalPropertyNode *p, const char *mark)
{
    if (p != NULL) {
        vcAskAhead(p->PropertyStr);
        vcAskAhead(p->NextPropertyPtr);
    }
    for (; p != NULL; p = p->NextPropertyPtr) {
        const vCalPropertyNode *next = p->NextPropertyPtr;
        if (next != NULL) {
            vcAskAhead(next->PropertyStr);
            vcAskAhead(next->NextPropertyPtr);
        }
        ERRCODE rc = line(w, "", p->PropertyStr, mark);
        if (rc != MV_OK)
            return rc;
    }
    return MV_OK;
}

static void progress(Writer *w)
{
    if (w->Progress == NULL)
        return;
    w->Progress(NULL, VCAL_PROGRESS_KIND, VCAL_STAGE_WRITE, (U32)w->Percent);
    w->Percent += w->Step;
    if (w->Percent > 98.0f)
        w->Percent = 98.0f;
}

static ERRCODE writeTree(Writer *w, rootPTree *root, const char *version, const char *prodid)
{
    if (w->Progress != NULL) {
        if (root->TotalvEventgood == 0)
            root->TotalvEventgood = 1;
        w->Step = 30.0f / (float)root->TotalvEventgood;
        w->Percent = 70.0f;
    }
    ERRCODE rc = MV_OK;
    for (const vCalPTree *cal = root->vCalPtr; cal != NULL && rc == MV_OK; cal = cal->NextVCalPtr) {
        rc = line(w, "", "BEGIN:VCALENDAR", "1");
        if (rc == MV_OK && prodid != NULL)
            rc = line(w, "PRODID:-//", prodid, "1.1");
        if (rc == MV_OK)
            rc = lines(w, cal->PropertyNodePtr, "2");
        if (rc == MV_OK && version != NULL)
            rc = line(w, "VERSION:", version, "1.1");
        for (const vEventPTree *ev = cal->vEventPtr; ev != NULL && rc == MV_OK; ev = ev->NextvEventNode) {
            if (!ev->IsEventCorrect)
                continue;
            const vEventPTree *next = ev->NextvEventNode;
            if (next != NULL) {
                vcAskAhead(next->PropertyNodePtr);
                vcAskAhead(next->NextvEventNode);
            }
            progress(w);
            rc = line(w, "", "BEGIN:VEVENT", "3");
            if (rc == MV_OK)
                rc = lines(w, ev->PropertyNodePtr, "4");
            if (rc == MV_OK)
                rc = line(w, "", "END:VEVENT", "5");
        }
        for (const vTodoPTree *td = cal->vTodoPtr; td != NULL && rc == MV_OK; td = td->NextvTodoNode) {
            if (!td->IsTodoCorrect)
                continue;
            progress(w);
            rc = line(w, "", "BEGIN:VTODO", "6");
            if (rc == MV_OK)
                rc = lines(w, td->PropertyNodePtr, "7");
            if (rc == MV_OK)
                rc = line(w, "", "END:VTODO", "8");
        }
        if (rc == MV_OK)
            rc = line(w, "", "END:VCALENDAR", "9");
    }
    return rc;
}

ERRCODE vCal_ParseTreeToStreamPutEx(VCAL_PARSETREE_HANDLE handle, void *stream,
                                    VCAL_FUNC_PUT put, const char *version,
                                    const char *prodid, PROGRESSPROCPTR progressProc)
{
    if (handle == NULL)
        return vCal_Fail(VCAL_ERR_NULL_HANDLE, "vCal_ParseTreeToStreamPutEx(pHandle)");
    if (stream == NULL)
        return vCal_Fail(VCAL_ERR_NULL_STREAM, "vCal_ParseTreeToStreamPutEx(streamptr)");
    if (put == NULL)
        return vCal_Fail(VCAL_ERR_NULL_PUTFUNC, "vCal_ParseTreeToStreamPutEx(putfunc)");
    if (!vCal_AnyValidEntityInPTree(handle))
        return vCal_Fail(VCAL_ERR_NO_GOOD_CALENDAR, NULL);
    if (handle->vCalPtr == NULL)
        return vCal_Fail(VCAL_ERR_NO_CALENDAR, "vCal_ParseTreeToStreamPutEx(vcalendar)");
    Writer w = { stream, put, "vCal_ParseTreeToStreamPutEx", progressProc, 0.0f, 0.0f };
    return writeTree(&w, handle, version, prodid);
}

ERRCODE vCal_ParseTreeToStreamPut(VCAL_PARSETREE_HANDLE handle, void *stream,
                                  VCAL_FUNC_PUT put, const char *version,
                                  PROGRESSPROCPTR progressProc)
{
    if (handle == NULL)
        return vCal_Fail(VCAL_ERR_NULL_HANDLE, "vCal_ParseTreeToStreamPut(pHandle)");
    if (stream == NULL)
        return vCal_Fail(VCAL_ERR_NULL_STREAM, "vCal_ParseTreeToStreamPut(streamptr)");
    if (put == NULL)
        return vCal_Fail(VCAL_ERR_NULL_PUTFUNC, "vCal_ParseTreeToStreamPut(putfunc)");
    if (version == NULL || version[0] == '\0')
        return vCal_Fail(VCAL_ERR_VERSION_ARGS, "vCal_ParseTreeToStreamPut (version)");
    if (handle->vCalPtr == NULL)
        return vCal_Fail(VCAL_ERR_NO_CALENDAR, "vCal_ParseTreeToStreamPut(vcalendar)");
    Writer w = { stream, put, "vCal_ParseTreeToStreamPut", progressProc, 0.0f, 0.0f };
    return writeTree(&w, handle, version, VCAL_PRODUCT_ID);
}
