/* What an agenda's drop site does with dropped text. */
#include "VRX_AgendaDrop.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "VRX_AppHooks.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_SharedData.h"
#include "VRX_String.h"
#include "morvane/charset.h"
#include "morvane/list.h"
#include "vcalgen.h"
#include "vcalin.h"
#include "vcalptin.h"

namespace {
const ERRCODE kEndOfList = 86048;
const unsigned short kNoValidEntries = 22750;
const U16 kTitleBlank = 1131;
}

int VRX_AgendaDrop::CheckForVCalMarker(char *line, int begin)
{
  for (char *p = line; *p; p++)
    *p = (char)toupper((unsigned char)*p);
  const char *mark = strstr(line, begin ? "BEGIN" : "END");
  if (!mark) return 0;
  const char *colon = strchr(mark, ':');
  if (!colon) return 0;
  return strstr(colon, "VCALENDAR") ? 1 : 0;
}

int VRX_AgendaDrop::CheckForPossibleVCalInBuffer(const char *text, int length, int beginOnly)
{
  if (!text || length <= 0) return 0;
  int at = 0, tested = 0;
  bool opened = false;
  char line[256];
  for (;;) {
    while (at < length && (text[at] == '\r' || text[at] == '\n'))
      at++;
    int end = at;
    while (end < length && text[end] != '\r' && text[end] != '\n')
      end++;
    if (end >= length) return 0;  // no line end within the length: not tested
    int n = end - at < 255 ? end - at : 255;
    memcpy(line, text + at, (size_t)n);
    line[n] = '\0';
    at = end;
    if (!opened) {
      if (CheckForVCalMarker(line, 1)) {
        if (beginOnly) return 1;
        opened = true;
      } else if (++tested >= 26) {
        return 0;
      }
    } else if (CheckForVCalMarker(line, 0)) {
      return 1;
    }
  }
}

VRX_AgendaDrop::EAction VRX_AgendaDrop::ActionFor(bool typeVCal, bool typeVCard, bool typeString, const char *data,
                                                  size_t length, bool importsVCal, bool)
{
  if (!data || length == 0) return eNothing;
  const int len = length > 0x7fffffff ? 0x7fffffff : (int)length;
  if (typeVCal || (typeString && importsVCal && CheckForPossibleVCalInBuffer(data, len, 1)))
    return eImportCalendar;
  // The vCard test belongs to the address book's import; no agenda site
  // imports "VCARD".
  if (typeVCard) return eImportCard;
  if (typeString) return eUnusableText;
  return eDragRecord;
}

const char *VRX_AgendaDrop::UnusableTextMessage(bool importsVCal, bool importsVCard)
{
  if (importsVCard) return "This is not valid address book data.";
  if (importsVCal) return "This is not valid calendaring data.";
  return "This data is not in a format supported by the application.";
}

int VRX_AgendaDrop::ImportText(VRX_Database &db, const OVIAPI_xItemId &item, const char *data, size_t length)
{
  // the text without its byte-order mark, UTF-16 made UTF-8
  const MV_FileText text(data, length);
  VCAL_MEMSTREAM stream = {text.text.data(), text.text.size(), 0};
  char *errors = nullptr, *warnings = nullptr;
  MVBOOL hasVersion = MV_FALSE;
  char version[16] = {};
  VCAL_PARSETREE_HANDLE tree = nullptr;
  ERRCODE rc = vCal_ParseTreeFromStreamGet(&tree, &stream, vCal_MemStreamGet, &errors, &warnings, nullptr, nullptr,
                                           &hasVersion, version, nullptr);
  free(errors);
  free(warnings);
  if (rc != 0 || !tree) {
    // One faulty entry fails the whole text: nothing is created.
    if (tree) DestroyParseTree(&tree);
    VRX_String message;
    message.Load(kNoValidEntries);
    VRX_GetAppHooks().DisplayError(VRX_AppHooks::kCurrentShell, message, kTitleBlank, 0);
    return 0;
  }
  if (!hasVersion) strcpy(version, "1.0");

  VCAL_HLIST_STRUCT lists = {nullptr, nullptr, nullptr, nullptr};
  const S16 offset = (S16)((S32)MV_FastGetCurrentHostLocalTime() - (S32)MV_GetCurrentHostUTCTime());
  OVIAPI_xItemId target = item;
  auto release = [&] {
    for (HLIST *l : {&lists.hTaskIdList, &lists.hInstanceIdList, &lists.hAttendeeList})
      if (*l) MV_ListDestroy(l);
    if (tree) DestroyParseTree(&tree);
  };
  try {
    db.vCalAgendaForXItemIdAddExt(tree, 0, target, offset, lists, version);
  } catch (...) {
    release();
    throw;
  }

  int created = 0;
  ERRCODE last = 0;
  VRX_SharedData *cache = db.GetSharedData();
  if (lists.hInstanceIdList) {
    OVIAPI_xInstanceId id;
    for (ERRCODE r = MV_ListGetFirst(lists.hInstanceIdList, &id, nullptr); r == 0 && last == 0;
         r = MV_ListGetNext(lists.hInstanceIdList, &id, nullptr)) {
      created++;
      if (cache) last = cache->Refresh(&id, 0);
    }
  }
  if (lists.hTaskIdList) {
    OVIAPI_xTaskId id;
    for (ERRCODE r = MV_ListGetFirst(lists.hTaskIdList, &id, nullptr); r == 0 && last == 0;
         r = MV_ListGetNext(lists.hTaskIdList, &id, nullptr)) {
      created++;
      if (cache) last = cache->Refresh(&id, 0);
    }
  }
  if (last == kEndOfList) last = 0;
  if (last == 0 && cache) cache->RefreshViews((VRX_DataView *)nullptr, 1);
  release();
  return created;
}
