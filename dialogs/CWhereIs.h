/* CWhereIs: the modal "Locate a Person..." dialog over
** VRX_WhereIsPersonDialog.
**
**   form "CWhereIs"
**     nc_people    name control (search, groups), at most 255 characters
**     rowColumn    s_on "on:", date (date control), s_at "at:", time
**     list_people  two icon columns and the text, with a title row
**     btn_done (default and cancel) btn_help
*/
#ifndef CWHEREIS_H
#define CWHEREIS_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TIconStringArrayLB.h"
#include "VRX_WhereIsPersonDialog.h"

class CDateControl;
class CNameCtrl;
class CTimeControl;

class CWhereIs : public BxUIComponent, public CDialog, public VRX_WhereIsPersonDialog {
public:
  static void Display(Widget parent);

  CWhereIs(const char *name, Widget parent);
  ~CWhereIs() override;

  const char *className() override { return "CWhereIs"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoDone(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  VRX_TIconStringArraysLB<OVIAPI_xItemId> *GetList() override { return mList; }
  int DisplaySearchDialog(VRX_XItemMap &map) override;
  void GetUserData() override;
  void ClearUserData() override;
  void SetData() override;
  void GetTimeData() override;
  void ResizeDialog() override;
  void InitDialog() override;
  void AfterManageInitialise() override;

protected:
  TIconStringArrayLB<OVIAPI_xItemId> *mList;   // owned
  CDateControl *mDateControl;                 // owned
  CTimeControl *mTimeControl;                 // owned
  CNameCtrl *mNameCtrl;                       // owned
  Widget mForm, mRowColumn, mOnLabel, mAtLabel, mHelp, mDone;
};

#endif
