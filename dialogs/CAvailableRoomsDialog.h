/* CAvailableRoomsDialog: the modal "Available Resources" dialog over the
** free-rooms logic.
**
**   form "CAvailableRoomsDialog": s_caption list_resources
**     btn_ok btn_cancel btn_help
**
** Activating a row acts as OK. Shown only when a resource is free.
*/
#ifndef CAVAILABLEROOMSDIALOG_H
#define CAVAILABLEROOMSDIALOG_H

// The records before the X headers, which define Status.
#include "VRX_AvailableRoomsDialog.h"

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TListBox.h"

class CAvailableRoomsDialog : public BxUIComponent, public CDialog, public VRX_AvailableRoomsDialog {
public:
  /* The dates (instance id, two U32: UTC start, duration). 1 on OK, with
  ** result an id-only item list (made when null) of the chosen resources;
  ** 0 otherwise, result untouched. */
  static int Display(Widget parent, HLIST occurrences, HLIST &result);

  CAvailableRoomsDialog(const char *name, Widget parent, VRX_Database &database);
  ~CAvailableRoomsDialog() override;

  const char *className() override { return "CAvailableRoomsDialog"; }
  virtual void create(Widget parent);
  VRX_TListBox<OVIAPI_xItemId> *GetFoundTable() override { return mResources; }
  void ListenToMessage(mID message, void *param) override;
  int HandleError(EError error) override;
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void OnHelp() override {}
  void GetPageData() override {}
  void SetPageData() override { UpdateTheOKButton(); }
  void UpdateTheOKButton() override;
  void AfterManageInitialise() override;
  void ResizeDialog() override { AfterManageInitialise(); }

private:
  TListBox<OVIAPI_xItemId> *mResources;   // "list_resources", owned
  Widget mForm, mHelp, mCancel, mOK;
};

#endif
