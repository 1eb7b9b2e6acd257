/* VRX_POPageMeeting: the Day list tab's logic: which details of a meeting
** a day list prints, at most how many attendees and how many characters of
** a description, and which other entries it includes. With descriptions
** printed a maximum of 0 shows 22438 and takes 1, one above 32768 shows
** 22435 and takes 32768; with attendees printed a maximum of 0 shows 22437
** and takes 1. Either refuses the attempt to leave; the corrected values
** are already in the layout. A maximum of a detail not printed is kept. */
#ifndef VRX_POPAGEMEETING_H
#define VRX_POPAGEMEETING_H

#include "VRX_POPageBase.h"
#include "morvane/defs.h"

class VRX_POPageMeeting : public VRX_POPageBase {
public:
  enum { kMaxChars = 32768 };
  VRX_POPageMeeting();

  void PrepareToDisplay() override;
  int PrepareToHide() override;
  /* The error alert of the string id. */
  virtual void ShowAlert(unsigned long id) = 0;
  /* The keyboard focus into a maximum field, its text selected. */
  virtual void FocusAttendeeMaxEdit() = 0;
  virtual void FocusDescriptionMaxEdit() = 0;

  // By the day-list options' entries, in the order of the entries.
  U32 mAttendees, mMaxAttendees, mDescription, mMaxChars, mOwner, mImportance, mDayEvents, mTasks, mEmptyDays,
      mEndTime, mBoxes, mTitleLine, mKeepFormatting;
};

#endif
