#include "UTreeUtil.h"

#include <string>

#include "MiscUtil.h"
#include "vcalpout.h"

vEventPTree *UTreeUtil::GetFirstEvent(rootPTree *tree)
{
  if (tree == nullptr || tree->TotalvCalgood == 0 || tree->TotalvEventgood == 0 || tree->vCalPtr == nullptr)
    return nullptr;
  return tree->vCalPtr->vEventPtr;
}

vEventPTree *UTreeUtil::GetNextEvent(vEventPTree *event) { return event != nullptr ? event->NextvEventNode : nullptr; }

vTodoPTree *UTreeUtil::GetFirstTodo(rootPTree *tree)
{
  if (tree == nullptr || tree->TotalvCalgood == 0 || tree->TotalvTodogood == 0 || tree->vCalPtr == nullptr)
    return nullptr;
  return tree->vCalPtr->vTodoPtr;
}

vTodoPTree *UTreeUtil::GetNextTodo(vTodoPTree *todo) { return todo != nullptr ? todo->NextvTodoNode : nullptr; }

static ERRCODE PutLines(void *stream, VCAL_FUNC_PUT put, const vCalPropertyNode *line)
{
  for (; line != nullptr; line = line->NextPropertyPtr) {
    ERRCODE rc = vCal_PutALineToStream(stream, put, line->PropertyStr);
    if (rc != 0) return rc;
  }
  return 0;
}

#define PUT(text)                                        \
  do {                                                   \
    ERRCODE rc_ = vCal_PutALineToStream(stream, put, text); \
    if (rc_ != 0) return rc_;                            \
  } while (0)

#define PUT_LINES(first)                          \
  do {                                            \
    ERRCODE rc_ = PutLines(stream, put, first);   \
    if (rc_ != 0) return rc_;                     \
  } while (0)

ERRCODE UTreeUtil::vCal_ParseTreeToStreamPut(rootPTree *tree, void *stream, VCAL_FUNC_PUT put, const char *version,
                                             PROGRESSPROCPTR)
{
  if (tree == nullptr) return VCAL_ERR_NULL_HANDLE;
  if (stream == nullptr) return VCAL_ERR_NULL_STREAM;
  if (put == nullptr) return VCAL_ERR_NULL_PUTFUNC;
  if (version == nullptr || version[0] == 0) return VCAL_ERR_VERSION_ARGS;
  if (tree->vCalPtr == nullptr) return VCAL_ERR_NO_CALENDAR;
  const std::string versionLine = std::string("VERSION:") + version;
  for (const vCalPTree *cal = tree->vCalPtr; cal != nullptr; cal = cal->NextVCalPtr) {
    PUT("BEGIN:VCALENDAR");
    PUT("PRODID:-//VR&X");
    PUT_LINES(cal->PropertyNodePtr);
    PUT(versionLine.c_str());
    for (const vEventPTree *e = cal->vEventPtr; e != nullptr; e = e->NextvEventNode) {
      if (!e->IsEventCorrect) continue;
      PUT("BEGIN:VEVENT");
      PUT_LINES(e->PropertyNodePtr);
      PUT("END:VEVENT");
    }
    for (const vTodoPTree *t = cal->vTodoPtr; t != nullptr; t = t->NextvTodoNode) {
      if (!t->IsTodoCorrect) continue;
      PUT("BEGIN:VTODO");
      PUT_LINES(t->PropertyNodePtr);
      PUT("END:VTODO");
    }
    PUT("END:VCALENDAR");
  }
  return 0;
}

void UTreeUtil::StripQuotedPrintableParam(vcal_param *param)
{
  if (param == nullptr) return;
  if (param->Pflag.vFlag_Description) UMisc::StripQuotedPrintable(param->Description, 1);
  if (param->Pflag.vFlag_Summary) UMisc::StripQuotedPrintable(param->Summary, 1);
  if (param->Pflag.vFlag_Location) UMisc::StripQuotedPrintable(param->Location, 1);
}
