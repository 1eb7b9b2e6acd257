/* The scheduling hours dialog's logic.
**
** A working copy of the user's operating preferences; one week day at a
** time is edited: its normal hours (NormalStartDay to NormalEndDay) inside
** its extended hours (MinStartDay to MaxEndDay), minutes since midnight.
** 1440 (24:00) cannot be shown and is shown as 1439; it is written back as
** 1439 only for a day whose end control was changed, so a day merely shown
** keeps its 24:00.
*/
#ifndef VRX_SCHEDPREFSDLOG_H
#define VRX_SCHEDPREFSDLOG_H

#include "ovirecs.h"

class VRX_Database;
class VRX_Profile;

class VRX_SchedPrefsDlog {
public:
  enum { kNormalOrder = 24640, kExtendedOrder = 24641, kNormalOutside = 24642 };

  explicit VRX_SchedPrefsDlog(VRX_Database &db);
  virtual ~VRX_SchedPrefsDlog();

  /* The working copy to the server and the process-wide record. */
  virtual void Update();
  /* The chosen day's hours into the edited times and the controls. */
  virtual void PrepareToDisplay();
  /* Checks the controls' times and keeps them for the edited day; 0
  ** (after an error message) refuses. */
  virtual int PrepareToHide();
  /* PrepareToHide, then the times to every day. */
  virtual int OnApplytoAll();
  virtual int U16ToMVHOURandMVMINUTE(U16 time, U16 &hour, U16 &minute);
  virtual int MVHOURandMVMINUTEToU16(U16 &time, U16 hour, U16 minute);

  virtual U16 GetDay() { return 0; }
  virtual void SetPageData() {}
  virtual int GetPageData() { return 0; }
  virtual void ShowError(U16 stringId) = 0;

  /* A remembered day outside 0-6 is Sunday. */
  static U16 BoundDay(U32 day) { return day <= 6 ? (U16)day : 0; }

  const OVIAPI_OperPref &GetWorkingCopy() const { return mPrefs; }
  U16 GetEditedDay() const { return mDay; }

protected:
  VRX_Database &mDatabase;
  VRX_Profile *mProfile;   // not owned
  OVIAPI_OperPref mPrefs;
  U16 mNormalStart = 0;
  U16 mNormalEnd = 0;
  U16 mExtendedStart = 0;
  U16 mExtendedEnd = 0;
  U16 mDay = 0;
  // what the controls were given for the edited day's ends
  U16 mShownNormalEnd = 0;
  U16 mShownExtendedEnd = 0;
};

#endif
