#include "VRX_POPageMeeting.h"

#include "VRX_PrintingOptions.h"

namespace {

// The fields mirroring entries 0 to 12, in that order.
U32 VRX_POPageMeeting::*const kEntries[VRX_PrintingOptions::kDayListCount] = {
    &VRX_POPageMeeting::mAttendees,  &VRX_POPageMeeting::mMaxAttendees, &VRX_POPageMeeting::mDescription,
    &VRX_POPageMeeting::mMaxChars,   &VRX_POPageMeeting::mOwner,        &VRX_POPageMeeting::mImportance,
    &VRX_POPageMeeting::mDayEvents,  &VRX_POPageMeeting::mTasks,        &VRX_POPageMeeting::mEmptyDays,
    &VRX_POPageMeeting::mEndTime,    &VRX_POPageMeeting::mBoxes,        &VRX_POPageMeeting::mTitleLine,
    &VRX_POPageMeeting::mKeepFormatting};

}  // namespace

VRX_POPageMeeting::VRX_POPageMeeting()
    : mAttendees(0), mMaxAttendees(0), mDescription(0), mMaxChars(0), mOwner(0), mImportance(0), mDayEvents(0),
      mTasks(0), mEmptyDays(0), mEndTime(0), mBoxes(0), mTitleLine(0), mKeepFormatting(0)
{
}

void VRX_POPageMeeting::PrepareToDisplay()
{
  if (!mOptions) return;
  const U32 *o = mOptions->mDayListOptions;
  for (int i = 0; i < VRX_PrintingOptions::kDayListCount; i++) this->*kEntries[i] = o[i];
  mMaxAttendees = static_cast<U16>(mMaxAttendees);
  mMaxChars = static_cast<U16>(mMaxChars);
  SetPageData();
  if (mAttendees) FocusAttendeeMaxEdit();
  if (mDescription) FocusDescriptionMaxEdit();
}

int VRX_POPageMeeting::PrepareToHide()
{
  if (!mOptions) return 1;
  if (!GetPageData()) return 0;
  int result = 1;
  U32 *o = mOptions->mDayListOptions;
  for (int i = 0; i < VRX_PrintingOptions::kDayListCount; i++)
    if (i != 1 && i != 3) o[i] = this->*kEntries[i];
  if (mDescription && (mMaxChars == 0 || mMaxChars > kMaxChars)) {
    ShowAlert(mMaxChars ? 22435 : 22438);
    mMaxChars = mMaxChars ? kMaxChars : 1;
    result = 0;
    SetPageData();
  }
  o[3] = static_cast<U16>(mMaxChars);
  if (mAttendees && mMaxAttendees == 0) {
    ShowAlert(22437);
    mMaxAttendees = 1;
    result = 0;
    SetPageData();
  }
  o[1] = static_cast<U16>(mMaxAttendees);
  return result;
}
