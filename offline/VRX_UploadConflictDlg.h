/* VRX_UploadConflictDlg: what the user does about an uploaded meeting whose
** time conflicts with entries of its attendees: leave it (Ignore
** Conflicts), reschedule it, or remove it from the host. The rows of the
** conflicting host entries come prepared ("(Unavailable)" for those the
** user may not see); the people list shows the conflicting attendees of
** the selected row.
**
** Ignoring is refused while a resource is in conflict and the server
** forbids resource conflicts: the reschedule dialog is offered instead, and
** cancelling it keeps this dialog open, the conflict still unresolved. */
#ifndef VRX_UPLOADCONFLICTDLG_H
#define VRX_UPLOADCONFLICTDLG_H

#include <vector>

#include "VRX_String.h"
#include "VRX_TListBox.h"
#include "ovirecs.h"

class VRX_UploadConflictDlg {
public:
  struct Row {
    OVIAPI_xInstanceId id;
    VRX_String text;
  };
  struct Person {
    OVIAPI_xItemId id;
    VRX_String name;
    bool resource;
  };

  virtual ~VRX_UploadConflictDlg();

  /* rows: the host entries in conflict, in order; people: the attendees
  ** whose agendas conflict. */
  void SetInput(const OVIAPI_Event &event, const OVIAPI_EventInstance &instance, const std::vector<Row> &rows,
                const std::vector<OVIAPI_xItemId> &people, bool resourceConflictsAllowed);
  void PrepareDialog();
  void OnSelectEvent() { LoadAttendees(); }
  void OnIgnore();
  void OnReschedule();
  void OnRemove();
  bool ResourceInConflict() const { return mResourceInConflict; }

  virtual VRX_TListBox<OVIAPI_xInstanceId> &GetEventListBox() = 0;
  virtual VRX_TListBox<OVIAPI_xItemId> &GetItemListBox() = 0;
  virtual void SetTitle(VRX_String &title) = 0;
  virtual void SetDate(VRX_String &date) = 0;
  virtual void CloseDlg() = 0;
  /* The reschedule dialog; true when confirmed. */
  virtual int DisplayOperateOnEntryDlg() = 0;
  /* The delete-instances question; non-zero to delete. */
  virtual int VerifyDelete(const OVIAPI_xInstanceId &instance) = 0;

protected:
  /* "<long date> at <time>" of the instance's start; false when it has none. */
  virtual bool FormatStart(U32 start, VRX_String &text) = 0;
  /* The attendees of the host instance. */
  virtual void ReadAttendees(const OVIAPI_xInstanceId &instance, std::vector<Person> &out) = 0;
  /* Deletes the uploaded instance on the host. */
  virtual void DeleteOnHost(const OVIAPI_Event &event, const OVIAPI_EventInstance &instance) = 0;

  void LoadAttendees();

  OVIAPI_Event mEvent = {};
  OVIAPI_EventInstance mInstance = {};
  std::vector<Row> mRows;
  std::vector<OVIAPI_xItemId> mPeople;
  bool mResourceConflictsAllowed = true;
  bool mResourceInConflict = false;
};

#endif
