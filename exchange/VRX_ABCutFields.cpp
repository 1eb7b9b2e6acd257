#include "VRX_ABCutFields.h"

#include <stddef.h>
#include <string.h>

#include "VRX_ABRec.h"
#include "VRX_ImportTold.h"
#include "VRX_String.h"
#include "oviabook.h"

namespace {

// the one text field a card fills that the field table lacks
const U32 kTimeZoneOffset = offsetof(OVIAPI_AddressBookEntry, ISO8601_TimeZone);
const U32 kTimeZoneSize = sizeof(((OVIAPI_AddressBookEntry *)nullptr)->ISO8601_TimeZone);

size_t TimeZoneKey() { return static_cast<size_t>(VRX_ABRec::GetNumABFields()) + 1; }

}  // namespace

void VRX_ABCutFields::Clear() { mCutIn.clear(); }

void VRX_ABCutFields::Count(size_t key)
{
  if (mCutIn.size() <= key) mCutIn.resize(key + 1, 0);
  mCutIn[key]++;
}

void VRX_ABCutFields::CountTexts(char *const *texts)
{
  const U16 rows = VRX_ABRec::GetNumABFields();
  for (U16 row = 1; row <= rows; row++) {
    const VRX_ABFieldInfo &f = VRX_ABRec::GetFieldInfo(row);
    // a text field keeps its size less the NUL
    if (texts[row - 1] != nullptr && f.kind == kABKindText && f.size > 0 && strlen(texts[row - 1]) > f.size - 1)
      Count(row);
  }
}

void VRX_ABCutFields::CountAt(U32 offset)
{
  if (offset == kTimeZoneOffset) return Count(TimeZoneKey());
  const U16 rows = VRX_ABRec::GetNumABFields();
  for (U16 row = 1; row <= rows; row++) {
    const VRX_ABFieldInfo &f = VRX_ABRec::GetFieldInfo(row);
    if (f.kind == kABKindText && f.fieldId != 0 && f.offset == offset) return Count(row);
  }
}

std::string VRX_ABCutFields::Told() const
{
  std::string lines;
  for (size_t key = 1; key < mCutIn.size(); key++) {
    if (mCutIn[key] == 0) continue;
    std::string name = "Time Zone";
    U32 size = kTimeZoneSize;
    if (key != TimeZoneKey()) {
      const VRX_ABFieldInfo &f = VRX_ABRec::GetFieldInfo(static_cast<U16>(key));
      VRX_String label;
      VRX_ABRec::GetFieldName(f.fieldId, label, 1);
      name = label.GetText();
      size = f.size;
    }
    lines += "\"" + name + "\" (" + VRX_Counted(size - 1, "character", "characters") + "): " +
             VRX_Counted(mCutIn[key], "entry", "entries") + "\n";
  }
  return lines.empty() ? lines : "Values longer than their fields were cut to fit:\n" + lines;
}
