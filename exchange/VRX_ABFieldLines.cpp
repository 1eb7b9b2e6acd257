#include "VRX_ABFieldLines.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "VRX_ABRec.h"
#include "VRX_Database.h"
#include "VRX_Profile.h"
#include "VRX_String.h"

U16 ReadABFieldLines(VRX_Profile &profile, const char *prefix, U16 lines, U32 *ids, U16 room)
{
  U16 count = 0;
  for (U16 line = 1; line <= lines && count < room; line++) {
    char key[40];
    snprintf(key, sizeof key, "%s%hu", prefix, line);
    char text[256] = "";
    profile.GetStr(key, text, sizeof text, "");
    text[sizeof text - 1] = '\0';
    for (char *p = text; *p && count < room;) {
      while (*p == ' ') p++;
      if (*p == '\0') break;
      char *end = nullptr;
      const unsigned long id = strtoul(p, &end, 10);
      if (end == p) break;
      ids[count++] = static_cast<U32>(id);
      p = end;
    }
  }
  return count;
}

void WriteABFieldLines(VRX_Profile &profile, const char *prefix, const U32 *ids, U16 count, U16 firstLine)
{
  std::string line;
  U16 lines = 0, onLine = 0;
  for (U16 i = 0; i < count; i++) {
    line += std::to_string(ids[i]) + " ";
    onLine++;
    if (onLine == (lines == 0 ? firstLine : firstLine - 1) || i + 1 == count) {
      char key[40];
      snprintf(key, sizeof key, "%s%hu", prefix, static_cast<U16>(++lines));
      profile.PutStr(key, line.c_str());
      line.clear();
      onLine = 0;
    }
  }
  profile.PutU16((std::string(prefix) + "NumLines").c_str(), lines);
}

void ABFieldLabel(VRX_Database &db, const OVIAPI_xAddressBookId &book, U32 fieldId, VRX_String &label)
{
  if (fieldId >= kFirstABUserField && fieldId <= kLastABUserField) {
    try {
      OVIAPI_AddressBook record;
      memset(&record, 0, sizeof record);
      db.AddressBookGetById(0, book, record);
      VRX_ABRec::GetFieldName(fieldId, label, record, 1);
      return;
    } catch (int) {
    }
  }
  VRX_ABRec::GetFieldName(fieldId, label, 1);
}

void ForEachABUserFieldLabel(VRX_Database &db, const OVIAPI_xAddressBookId &book,
                             const std::function<void(U32 fieldId, const VRX_String &label)> &each)
{
  OVIAPI_AddressBook record;
  memset(&record, 0, sizeof record);
  try {
    db.AddressBookGetById(0, book, record);
  } catch (int) {
    return;
  }
  for (U32 id = kFirstABUserField; id <= kLastABUserField; id++) {
    VRX_String label;
    VRX_ABRec::GetFieldName(id, label, record, 1);
    each(id, label);
  }
}
