// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "VRX_DefaultEntryPrefsDlog.h"

#include "ReminderRows.h"
#include "VRX_Except.h"
#include "VRX_ReminderCtrl.h"

namespace {

typedef VRX_DEFAULT_ENTRY_PREFS R;
typedef VRX_DefaultEntryPrefs P;

/* The record keeps minutes; a page shows a count of its unit. */
VRX_DEPReminder FromRecord(S32 on, S32 type, S32 minutes, S32 unit)
{
  VRX_DEPReminder r;
  r.on = on;
  r.type = type;
  P::ERemIndex index = (P::ERemIndex)unit;
  r.length = (U32)P::SetDisplayReminderByIndex((P::ERemType)type, index, (unsigned long)(U32)minutes);
  r.unit = index;
  return r;
}

void ToRecord(const VRX_DEPReminder &r, S32 &on, S32 &type, S32 &minutes, S32 &unit)
{
  on = r.on;
  type = r.type;
  unit = r.unit;
  minutes = (S32)P::ComputeReminderLenByIndex((P::ERemIndex)r.unit, r.length);
}

}  // namespace

// ---- page base and dialog ----

VRX_DEPPageBase::VRX_DEPPageBase(VRX_Database &db) : mDatabase(db), mProfile(db.GetProfile()) {}
VRX_DEPPageBase::~VRX_DEPPageBase() {}

int VRX_DEPPageBase::VerifyLimits(VRX_DEPReminder &reminder)
{
  U32 length = reminder.length;
  P::ERemIndex index = (P::ERemIndex)reminder.unit;
  const int ok = VRX_ReminderCtrl::VerifyReminderLimits(mDatabase, length, index);
  reminder.length = length;
  reminder.unit = index;
  return ok;
}

VRX_DefaultEntryPrefsDlog::VRX_DefaultEntryPrefsDlog(VRX_Database &db)
    : mDatabase(db), mProfile(db.GetProfile()), mPrefs(*VRX_DefaultEntryPrefs::Get())
{
}

VRX_DefaultEntryPrefsDlog::~VRX_DefaultEntryPrefsDlog() {}

int VRX_DefaultEntryPrefsDlog::Update()
{
  try {
    VRX_DefaultEntryPrefs::Update(mDatabase, mPrefs);
  } catch (int thrown) {
    ReportUpdateFailure(thrown);
    return 0;
  }
  return 1;
}

void VRX_DefaultEntryPrefsDlog::ReportUpdateFailure(int thrown)
{
  try {
    VRX_Except::UnexpectedException("CDefPrefs", 100, thrown);
  } catch (int) {
    // a fatal code has had its alert
  }
}

void VRX_DefaultEntryPrefsDlog::PutDataIntoPage(VRX_DEPPageBase *page)
{
  if (page) page->PrepareToDisplay(mPrefs);
}

int VRX_DefaultEntryPrefsDlog::GetDataFromPage(VRX_DEPPageBase *page) { return page ? page->PrepareToHide(mPrefs) : 1; }

// ---- pages of one reminder ----

namespace {
const VRX_DEPPageOneReminder::Fields kMeetings = {
    &R::InvitationImportanceLevel, &R::InvitationSecurityLevel, &R::InvitationReminderOn,
    &R::InvitationReminderType,    &R::InvitationReminderLen,   &R::InvitationRemLenIndex};
const VRX_DEPPageOneReminder::Fields kDayEvents = {nullptr,              &R::DayEventSecurityLevel,
                                                   &R::DayEventReminderOn, &R::DayEventReminder,
                                                   &R::DayEventRemLen,    &R::DayEventRemLenIndex};
const VRX_DEPPageOneReminder::Fields kDailyNotes = {nullptr,                   &R::DailyNoteSecurityLevel,
                                                    &R::DailyNoteReminderOn,   &R::DailyNoteReminderType,
                                                    &R::DailyNoteReminderLen, &R::DailyNoteRemLenIndex};
}  // namespace

VRX_DEPPageEntries::VRX_DEPPageEntries(VRX_Database &db) : VRX_DEPPageOneReminder(db, kMeetings) {}
VRX_DEPPageDayEvent::VRX_DEPPageDayEvent(VRX_Database &db) : VRX_DEPPageOneReminder(db, kDayEvents) {}
VRX_DEPPageDailyNote::VRX_DEPPageDailyNote(VRX_Database &db) : VRX_DEPPageOneReminder(db, kDailyNotes) {}

void VRX_DEPPageOneReminder::PrepareToDisplay(const R &prefs)
{
  const Fields &f = mRecordFields;
  if (f.importance) mImportance = prefs.*f.importance;
  mSecurity = prefs.*f.security;
  mReminder = FromRecord(prefs.*f.on, prefs.*f.type, prefs.*f.length, prefs.*f.unit);
  SetPageData();
  if (mReminder.on) FocusRemValueField();
}

int VRX_DEPPageOneReminder::PrepareToHide(R &prefs)
{
  if (!GetPageData()) return 0;
  if (mReminder.on && !VerifyLimits(mReminder)) {
    SetPageData();   // the cut-down length and unit
    return 0;
  }
  const Fields &f = mRecordFields;
  if (f.importance) prefs.*f.importance = mImportance;
  prefs.*f.security = mSecurity;
  ToRecord(mReminder, prefs.*f.on, prefs.*f.type, prefs.*f.length, prefs.*f.unit);
  return 1;
}

void VRX_DEPPageOneReminder::SetPageData()
{
  if (VRX_PopupMenu *importance = ImportanceCombo()) ImportanceSetLevel(*importance, (P::EImportance)mImportance);
  SecuritySetLevel(SecurityCombo(), (P::ESecurity)mSecurity);
  SetReminder(mReminder);
}

int VRX_DEPPageOneReminder::GetPageData()
{
  if (VRX_PopupMenu *importance = ImportanceCombo()) {
    P::EImportance level = R::eImpNormal;
    ImportanceGetLevel(*importance, level);
    mImportance = level;
  }
  P::ESecurity level = R::eSecNormal;
  SecurityGetLevel(SecurityCombo(), level);
  mSecurity = level;
  GetReminder(mReminder);
  return 1;
}

// ---- tasks ----

void VRX_DEPPageTasks::PrepareToDisplay(const R &prefs)
{
  mPriority = prefs.TaskPriorityLevel;
  mSecurity = prefs.TaskSecurityLevel;
  mStart = FromRecord(prefs.TaskStartReminderOn, prefs.TaskStartReminderType, prefs.TaskStartReminderLen,
                      prefs.TaskStartRemLenIndex);
  mDue = FromRecord(prefs.TaskDueReminderOn, prefs.TaskDueReminder, prefs.TaskDueRemLen, prefs.TaskDueRemLenIndex);
  SetPageData();
  if (mStart.on) FocusStartRemValueField();
  if (mDue.on) FocusDurRemValueField();
}

int VRX_DEPPageTasks::PrepareToHide(R &prefs)
{
  if (!GetPageData()) return 0;
  // A refused due reminder hides a long start reminder until the next try.
  int ok = !mDue.on || VerifyLimits(mDue);
  if (ok && mStart.on) ok = VerifyLimits(mStart);
  if (!ok) {
    SetPageData();
    return 0;
  }
  prefs.TaskPriorityLevel = mPriority;
  prefs.TaskSecurityLevel = mSecurity;
  ToRecord(mStart, prefs.TaskStartReminderOn, prefs.TaskStartReminderType, prefs.TaskStartReminderLen,
           prefs.TaskStartRemLenIndex);
  ToRecord(mDue, prefs.TaskDueReminderOn, prefs.TaskDueReminder, prefs.TaskDueRemLen, prefs.TaskDueRemLenIndex);
  return 1;
}

void VRX_DEPPageTasks::SetPageData()
{
  PriorityCombo().SetCurrentSelection(PriorityRow(mPriority));
  SecuritySetLevel(SecurityCombo(), (P::ESecurity)mSecurity);
  SetReminder(eStart, mStart);
  SetReminder(eDue, mDue);
}

int VRX_DEPPageTasks::GetPageData()
{
  unsigned short row = 0;
  if (PriorityCombo().GetCurrentSelection(row)) mPriority = PriorityOfRow(row);
  P::ESecurity level = R::eSecNormal;
  SecurityGetLevel(SecurityCombo(), level);
  mSecurity = level;
  GetReminder(eStart, mStart);
  GetReminder(eDue, mDue);
  return 1;
}
