/* VRX_vCalImportDlg: the logic of the vCalendar import review. It lists
** the entries the engine has selected (every event, then every to-do),
** shows one undecided entry at a time as captions and values, moves between
** the undecided ones, records Add and Reject, and finally (Done, or the last
** decision) writes the decisions into the engine's selection: only added
** entries stay selected. The toolkit class puts the texts on the screen. */
#ifndef VRX_VCALIMPORTDLG_H
#define VRX_VCALIMPORTDLG_H

#include <vector>

#include "VRX_String.h"
#include "ovirecs.h"
#include "vcaldef.h"

class VRX_ImportVCalendar;

class VRX_vCalImportDlg {
public:
  struct ReviewEntry {
    U32 kind;        // 0 event, 1 to-do
    U32 index;
    U32 decision;    // 1 import
    U32 undecided;   // 1 while waiting for a decision
  };

  VRX_vCalImportDlg();
  virtual ~VRX_vCalImportDlg();
  virtual const char *GetNewlineString() = 0;
  virtual void SetPageData() = 0;
  /* Ends the dialog with acceptance. */
  virtual void CloseDialog() = 0;
  virtual void DisplayInfoDlg(VRX_String &occurrences, VRX_String &description) = 0;

  void SetInput(VRX_ImportVCalendar *engine);
  void OnLeft();
  void OnRight();
  void OnView();
  void OnAdd();
  void OnAddAll();
  void OnReject();
  void OnDone();
  void FormatEventOccurenceLine(const OVIAPI_TimePlace &occurrence, VRX_String &out);
  void FormatTaskOccurenceLine(VRX_String &out);

  U32 Remaining() const { return mRemaining; }
  U32 Position() const { return mPosition; }
  const ReviewEntry &Current() const { return mCurrent; }

  VRX_String mFraction, mTitle, mStartDate, mStartDateLabel, mStartTime, mStartTimeLabel, mEndDate, mEndDateLabel,
      mEndTime, mEndTimeLabel, mLocation, mLocationLabel, mImportanceLabel, mImportance, mAccessLabel, mAccess;

protected:
  void FillData();
  void GetNext();
  void GetPrevious();
  void Decode();
  void Release();
  void Decide(U32 decision);

  VRX_ImportVCalendar *mInput = nullptr;
  std::vector<ReviewEntry> mEntries;
  vcal_param mParam;
  bool mDecoded = false;
  ReviewEntry mCurrent = {0, 0, 0, 0};
  size_t mAt = 0;   // the current element of mEntries
  U32 mRemaining = 0;
  U32 mPosition = 0;
};

#endif
