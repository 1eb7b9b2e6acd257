/* CUploadConflict: the Motif dialog of VRX_UploadConflictDlg.
**
**   form "CUploadConflict", titled "Upload Conflict(s) Found..."
**     s_time / data_time             the uploaded instance's date and time
**     s_entry / data_entry           its title
**     s_conflictEntries, list_events the host entries in conflict
**     s_people, list_people          the conflicting attendees of the
**                                    selected entry (reloaded on selection)
**     btn_ignoreConflicts  btn_reshedule  btn_removeEntry */
#ifndef CUPLOADCONFLICT_H
#define CUPLOADCONFLICT_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TListBox.h"
#include "VRX_UploadConflictDlg.h"

class CUploadConflict : public BxUIComponent, public CDialog, public VRX_UploadConflictDlg {
public:
  /* Runs the dialog over parent; what the user chose has taken effect on
  ** the host when it returns. */
  static void Display(Widget parent, OVIAPI_Event &event, OVIAPI_EventInstance &instance,
                      const std::vector<Row> &rows, const std::vector<OVIAPI_xItemId> &people,
                      bool resourceConflictsAllowed);

  CUploadConflict(const char *name, Widget parent);
  ~CUploadConflict() override;
  const char *className() override { return "CUploadConflict"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;

  /* The two lists' base widgets. */
  Widget EventsWidget() const { return mEvents->baseWidget(); }
  Widget PeopleWidget() const { return mPeopleList->baseWidget(); }
  VRX_TListBox<OVIAPI_xInstanceId> &GetEventListBox() override { return *mEvents; }
  VRX_TListBox<OVIAPI_xItemId> &GetItemListBox() override { return *mPeopleList; }
  void SetTitle(VRX_String &title) override;
  void SetDate(VRX_String &date) override;
  void CloseDlg() override { SetResult(kDialogCancel); }
  int DisplayOperateOnEntryDlg() override;
  int VerifyDelete(const OVIAPI_xInstanceId &instance) override;
  virtual void DoIgnoreConflicts(Widget w, XtPointer client, XtPointer call);
  virtual void DoReschedule(Widget w, XtPointer client, XtPointer call);
  virtual void DoRemoveEntry(Widget w, XtPointer client, XtPointer call);

protected:
  bool FormatStart(U32 start, VRX_String &text) override;
  void ReadAttendees(const OVIAPI_xInstanceId &instance, std::vector<Person> &out) override;
  void DeleteOnHost(const OVIAPI_Event &event, const OVIAPI_EventInstance &instance) override;

private:
  Widget mForm = nullptr, mTime = nullptr, mEntry = nullptr;
  TListBox<OVIAPI_xInstanceId> *mEvents = nullptr;   // owned
  TListBox<OVIAPI_xItemId> *mPeopleList = nullptr;   // owned
};

#endif
