#include "VRX_ReconcileText.h"

#include "VRX_DefaultEntryPrefs.h"

namespace VRX_ReconcileText {
namespace {
VRX_String Loaded(U16 id)
{
  VRX_String s;
  s.Load(id);
  return s;
}
}  // namespace

VRX_String StateLine(U16 offlineStateId, U16 hostStateId)
{
  return Loaded(offlineStateId) + ", " + Loaded(hostStateId);
}

void ReminderCountAndUnit(U32 minutes, U32 &count, U16 &unitId)
{
  typedef VRX_DEFAULT_ENTRY_PREFS R;
  static const R::ERemIndex kOrder[] = {R::eIdxYears, R::eIdxMonths, R::eIdxWeeks, R::eIdxDays, R::eIdxHours};
  for (R::ERemIndex index : kOrder) {
    const U32 unit = VRX_DefaultEntryPrefs::UnitMinutes(index);
    if (minutes % unit == 0) {
      count = minutes / unit;
      unitId = (U16)(21217 + index);
      return;
    }
  }
  count = minutes;
  unitId = 21217;
}

VRX_String ReminderLine(U16 headerId, U8 kind, U32 minutes)
{
  if (kind == 0) return VRX_String();
  const U16 kindId = kind == 8 ? 22823 : (kind == 1 || kind == 3) ? 22822 : 22824;
  U32 count = 0;
  U16 unitId = 0;
  ReminderCountAndUnit(minutes, count, unitId);
  const VRX_String kindText = Loaded(kindId), unitText = Loaded(unitId);
  VRX_String line;
  line.Format(22821, kindText.GetText(), (int)count, unitText.GetText());
  return Loaded(headerId) + "\n\t" + line;
}

U16 EventReminderHeader(U16 eventClass)
{
  switch (eventClass) {
  case 1:
  case 2:
    return 22357;
  case 3:
    return 22358;
  case 4:
    return 22356;
  default:
    return 22355;
  }
}

char TaskPriorityChar(U32 priority)
{
  if (priority <= 9) return (char)('0' + priority);
  if (priority <= 35) return (char)('A' + (priority - 10));
  return '0';
}

VRX_String EventAccessLine(U32 security)
{
  const U16 id = security == 1 ? 20126 : security == 0 ? 20127 : security == 3 ? 20128 : 20125;
  return Loaded(22305) + Loaded(id);
}

VRX_String TaskAccessLine(U32 security)
{
  const U16 id = security == 3 ? 20126 : security == 0 ? 20127 : security == 1 ? 20128 : 20125;
  return Loaded(22338) + ": " + Loaded(id);
}

VRX_String ImportanceLine(U32 level)
{
  return Loaded(21099) + ": " + Loaded((U16)(level <= 4 ? 20120 + level : 20122));
}

U16 IconForEventClass(U16 eventClass)
{
  switch (eventClass) {
  case 4:
    return kIconDayEvent;
  case 1:
  case 2:
    return kIconHoliday;
  case 3:
    return kIconDailyNote;
  default:
    return kIconMeeting;
  }
}

}  // namespace VRX_ReconcileText
