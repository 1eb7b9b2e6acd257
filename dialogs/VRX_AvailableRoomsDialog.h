/* VRX_AvailableRoomsDialog: the rooms and resources free at the meeting's
** dates. Every resource the server finds that accepts invitations from
** the working user and has no booking overlapping any of the dates (the
** meeting's own occurrences aside) is listed in name order; the selected
** ones are returned as an item list.
*/
#ifndef VRX_AVAILABLEROOMSDIALOG_H
#define VRX_AVAILABLEROOMSDIALOG_H

#include "VRX_TListBox.h"
#include "morvane/list.h"
#include "ovirecs.h"

class VRX_Database;

class VRX_AvailableRoomsDialog {
public:
  enum EError { kNoMatch = 0, kTooManyMatches = 1, kBadResourceName = 2 };

  explicit VRX_AvailableRoomsDialog(VRX_Database &database);
  virtual ~VRX_AvailableRoomsDialog();
  /* The dates: instance ids, each with two U32 (UTC start, duration). */
  virtual void SetInput(HLIST occurrences);
  virtual void GetOutput(HLIST &result);
  virtual int HandleError(EError error) = 0;
  virtual VRX_TListBox<OVIAPI_xItemId> *GetFoundTable() = 0;
  /* 1 when a resource was listed. */
  virtual int OnInitDialog();
  virtual int OnOK();
  virtual void OnCancel();
  virtual void OnHelp() = 0;
  virtual void GetPageData() = 0;
  virtual void SetPageData() = 0;
  virtual void UpdateTheOKButton() = 0;
  void OnDestroy();

protected:
  /* Whether the resource has a booking overlapping one of the dates. */
  bool IsBooked(const OVIAPI_xItemId &resource);

  VRX_Database &mDatabase;
  HLIST mOccurrences = nullptr;
};

#endif
