#include "VRX_AccR_Pages.h"

namespace {

// designate: per row (normal, confidential, personal) the modify, view and times bits
struct DesigRow {
  unsigned long modify, view, times;
};
const DesigRow kDesigRows[] = {{0x100, 0x20, 0x4}, {0x400, 0x80, 0x10}, {0x200, 0x40, 0x8}};
const unsigned long kAllDesignate = 0x2;
const unsigned long kPublicModify = 0x800;
const unsigned long kWithholding = 0x3FFFFC;   // 0x4 to 0x200000
// task classes: normal, confidential, personal, public
const unsigned long kTaskBits[] = {0x40000 | 0x1000 | 0x8000, 0x100000 | 0x4000 | 0x20000, 0x80000 | 0x2000 | 0x10000,
                                   0x200000};
const unsigned long kTaskModify[] = {0x40000, 0x100000, 0x80000, 0x200000};

// viewing: per row the times and details bits
struct ViewRow {
  unsigned long times, details;
};
const ViewRow kViewRows[] = {{0x1, 0x2}, {0x4, 0x8}, {0x10, 0x20}};
const unsigned long kAllViewing = 0xFF;

const unsigned long kTasksNormalWithheld = 0x1, kTasksPersonal = 0x2, kTasksConfidential = 0x4;
const unsigned long kNoInvite = 0x1;

}  // namespace

// ---- designate ----

VRX_AccR_DesigPage::~VRX_AccR_DesigPage() {}

unsigned long VRX_AccR_DesigPage::ApplyRowChoice(unsigned long mask, int row, int choice)
{
  if (row < 0 || row > 2) return mask;
  const DesigRow &r = kDesigRows[row];
  switch (choice) {
    // Can Modify leaves 0x2 as it was in every row: clearing it would take
    // every designate right away on servers before "A.02.53".
    case eCanModify: return mask & ~(r.modify | r.view | r.times);
    case eCanView: return (mask | r.modify) & ~(r.view | r.times | kAllDesignate);
    case eSeeTimes: return (mask | r.modify | r.view) & ~(r.times | kAllDesignate);
    case eSeeNothing: return (mask | r.modify | r.view | r.times) & ~kAllDesignate;
    default: return mask;
  }
}

int VRX_AccR_DesigPage::RowChoice(unsigned long mask, int row)
{
  if (row < 0 || row > 2) return eSeeNothing;
  const DesigRow &r = kDesigRows[row];
  if (mask & r.times) return eSeeNothing;
  if (mask & r.view) return eSeeTimes;
  if (mask & r.modify) return eCanView;
  return eCanModify;
}

bool VRX_AccR_DesigPage::HasModifyRight(unsigned long mask)
{
  for (int row = 0; row < 3; row++)
    if (RowChoice(mask, row) == eCanModify) return true;
  return (mask & kPublicModify) == 0;
}

unsigned long VRX_AccR_DesigPage::FullRights(unsigned long mask) { return (mask & ~kWithholding) | kAllDesignate; }
unsigned long VRX_AccR_DesigPage::NoRights(unsigned long mask) { return (mask | kWithholding) & ~kAllDesignate; }

unsigned long VRX_AccR_DesigPage::ApplyTask(unsigned long mask, int taskClass, int on)
{
  if (taskClass < 0 || taskClass > 3) return mask;
  if (on) return mask & ~kTaskBits[taskClass];
  return (mask | kTaskBits[taskClass]) & ~kAllDesignate;
}

bool VRX_AccR_DesigPage::TaskOn(unsigned long mask, int taskClass)
{
  return taskClass >= 0 && taskClass <= 3 && (mask & kTaskModify[taskClass]) == 0;
}

int VRX_AccR_DesigPage::GetPageData()
{
  if (!mUseDefaults) mBook->UpdateCurrentRights(VRX_AccR_Book::eDesignate, mRights);
  return GetData();
}

void VRX_AccR_DesigPage::SetPageData()
{
  mBook->GetCurrentItemSec(VRX_AccR_Book::eDesignate, mRights, mDefaultEntry, mUseDefaults);
  SetData();
}

void VRX_AccR_DesigPage::OnDefaultRights()
{
  mUseDefaults = GetDefaultRightsValue() ? 1 : 0;
  if (mUseDefaults) {
    mBook->RemoveCurrentRights(VRX_AccR_Book::eDesignate);
    mBook->GetDefaultRights(VRX_AccR_Book::eDesignate, mRights);
  } else {
    mBook->UpdateCurrentRights(VRX_AccR_Book::eDesignate, mRights);
  }
  SetData();
}

void VRX_AccR_DesigPage::OnFullRights()
{
  mRights = FullRights(mRights);
  SetData();
}

void VRX_AccR_DesigPage::OnNoRights()
{
  mRights = NoRights(mRights);
  SetData();
}

void VRX_AccR_DesigPage::OnNormalEntries()
{
  mRights = ApplyRowChoice(mRights, eNormal, GetNormalEntryRights());
  SetData();
}

void VRX_AccR_DesigPage::OnConfidEntries()
{
  mRights = ApplyRowChoice(mRights, eConfidential, GetConfidEntryRights());
  SetData();
}

void VRX_AccR_DesigPage::OnPersonEntries()
{
  mRights = ApplyRowChoice(mRights, ePersonal, GetPersonEntryRights());
  SetData();
}

void VRX_AccR_DesigPage::OnPublicEntries()
{
  if (GetPublicEntryRights())
    mRights &= ~kPublicModify;
  else
    mRights = (mRights | kPublicModify) & ~kAllDesignate;
  SetData();
}

void VRX_AccR_DesigPage::OnNormalTasks() { mRights = ApplyTask(mRights, 0, GetNormalTaskValue()); }
void VRX_AccR_DesigPage::OnConfidTasks() { mRights = ApplyTask(mRights, 1, GetConfidTaskValue()); }
void VRX_AccR_DesigPage::OnPersonTasks() { mRights = ApplyTask(mRights, 2, GetPersonTaskValue()); }
void VRX_AccR_DesigPage::OnPublicTasks() { mRights = ApplyTask(mRights, 3, GetPublicTaskValue()); }

// ---- viewing ----

VRX_AccR_ViewPage::~VRX_AccR_ViewPage() {}

unsigned long VRX_AccR_ViewPage::ApplyRowChoice(unsigned long mask, int row, int choice)
{
  if (row < 0 || row > 2) return mask;
  const ViewRow &r = kViewRows[row];
  switch (choice) {
    case eDetails: return mask | r.times | r.details;
    case eTimesOnly: return (mask | r.times) & ~r.details;
    case eNone: return mask & ~(r.times | r.details);
    default: return mask;
  }
}

int VRX_AccR_ViewPage::RowChoice(unsigned long mask, int row)
{
  if (row < 0 || row > 2) return eNone;
  const ViewRow &r = kViewRows[row];
  if (mask & r.details) return eDetails;
  if (mask & r.times) return eTimesOnly;
  return eNone;
}

int VRX_AccR_ViewPage::GetPageData()
{
  if (!mUseDefaults) mBook->UpdateCurrentRights(VRX_AccR_Book::eViewing, mRights);
  return GetData();
}

void VRX_AccR_ViewPage::SetPageData()
{
  mBook->GetCurrentItemSec(VRX_AccR_Book::eViewing, mRights, mDefaultEntry, mUseDefaults);
  SetData();
}

void VRX_AccR_ViewPage::OnDefaultRights()
{
  mUseDefaults = GetDefaultRightsValue() ? 1 : 0;
  if (mUseDefaults) {
    mBook->RemoveCurrentRights(VRX_AccR_Book::eViewing);
    mBook->GetDefaultRights(VRX_AccR_Book::eViewing, mRights);
  } else {
    mBook->UpdateCurrentRights(VRX_AccR_Book::eViewing, mRights);
  }
  SetData();
}

void VRX_AccR_ViewPage::OnFullRights()
{
  mRights |= kAllViewing;
  SetData();
}

void VRX_AccR_ViewPage::OnNoRights()
{
  mRights &= ~kAllViewing;
  SetData();
}

void VRX_AccR_ViewPage::OnNormalEntries() { mRights = ApplyRowChoice(mRights, eNormal, GetNormalEntryRights()); }
void VRX_AccR_ViewPage::OnConfidEntries() { mRights = ApplyRowChoice(mRights, eConfidential, GetConfidEntryRights()); }
void VRX_AccR_ViewPage::OnPersonEntries() { mRights = ApplyRowChoice(mRights, ePersonal, GetPersonEntryRights()); }

// ---- tasks ----

VRX_AccR_TasksPage::~VRX_AccR_TasksPage() {}

unsigned long VRX_AccR_TasksPage::Compose(unsigned long mask, int normal, int confidential, int personal)
{
  unsigned long out = mask & ~(kTasksNormalWithheld | kTasksPersonal | kTasksConfidential);
  if (!normal) out |= kTasksNormalWithheld;
  if (confidential) out |= kTasksConfidential;
  if (personal) out |= kTasksPersonal;
  return out;
}

int VRX_AccR_TasksPage::GetData()
{
  mRights = Compose(mRights, GetNormalTask(), GetConfidTask(), GetPersonalTask());
  if (!mUseDefaults) mBook->UpdateCurrentRights(VRX_AccR_Book::eTasks, mRights);
  return 1;
}

int VRX_AccR_TasksPage::GetPageData() { return GetData(); }

void VRX_AccR_TasksPage::SetPageData()
{
  mBook->GetCurrentItemSec(VRX_AccR_Book::eTasks, mRights, mDefaultEntry, mUseDefaults);
  SetData();
}

void VRX_AccR_TasksPage::OnDefaultRights()
{
  mUseDefaults = GetDefaultRightsValue() ? 1 : 0;
  if (mUseDefaults) {
    mBook->RemoveCurrentRights(VRX_AccR_Book::eTasks);
    mBook->GetDefaultRights(VRX_AccR_Book::eTasks, mRights);
  } else {
    mBook->UpdateCurrentRights(VRX_AccR_Book::eTasks, mRights);
  }
  SetData();
}

void VRX_AccR_TasksPage::OnFullRights()
{
  mRights = (mRights & ~kTasksNormalWithheld) | kTasksPersonal | kTasksConfidential;
  SetData();
}

void VRX_AccR_TasksPage::OnNoRights()
{
  mRights = (mRights | kTasksNormalWithheld) & ~(kTasksPersonal | kTasksConfidential);
  SetData();
}

// ---- scheduling ----

VRX_AccR_SchedPage::~VRX_AccR_SchedPage() {}

int VRX_AccR_SchedPage::GetPageData()
{
  if (!mUseDefaults) mBook->UpdateCurrentRights(VRX_AccR_Book::eScheduling, mRights);
  return GetData();
}

void VRX_AccR_SchedPage::SetPageData()
{
  mBook->GetCurrentItemSec(VRX_AccR_Book::eScheduling, mRights, mDefaultEntry, mUseDefaults);
  SetData();
}

void VRX_AccR_SchedPage::OnDefaultRights()
{
  mUseDefaults = GetDefaultRightsValue() ? 1 : 0;
  if (mUseDefaults) {
    mBook->RemoveCurrentRights(VRX_AccR_Book::eScheduling);
    mBook->GetDefaultRights(VRX_AccR_Book::eScheduling, mRights);
  } else {
    mBook->UpdateCurrentRights(VRX_AccR_Book::eScheduling, mRights);
  }
  SetData();
}

void VRX_AccR_SchedPage::OnCanInvite()
{
  if (GetCanInvite())
    mRights &= ~kNoInvite;
  else
    mRights |= kNoInvite;
}
