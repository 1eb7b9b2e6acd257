/* CUploadReconcile: the Motif dialog of VRX_ReconcileDlg.
**
**   form "CUploadReconcile", titled "Upload Reconciliation"
**     data_icon      the entry's icon        data_caption   both states
**     s_offline / data_offline               scrolled, read-only
**     s_host    / data_host                  scrolled, read-only
**     s_action  / data_action                the question
**     btn_yes (result 2)   btn_No (result 3)
** Closing it through the window manager answers No. */
#ifndef CUPLOADRECONCILE_H
#define CUPLOADRECONCILE_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CDialog.h"
#include "VRX_ReconcileDlg.h"

class CScrolledText;

class CUploadReconcile : public BxUIComponent, public CDialog, public VRX_ReconcileDlg {
public:
  /* 1 for Yes; 0 for No or a close. */
  static int Display(Widget parent, VRX_String &caption, VRX_String &offlineText, VRX_String &hostText,
                     VRX_String &question, unsigned short iconId);

  CUploadReconcile(const char *name, Widget parent);
  ~CUploadReconcile() override;
  const char *className() override { return "CUploadReconcile"; }
  virtual void create(Widget parent);
  void SetPageData() override;
  virtual void DoYes(Widget w, XtPointer client, XtPointer call);
  virtual void DoNo(Widget w, XtPointer client, XtPointer call);
  void DoAbnormalClose() override;

private:
  Widget mForm = nullptr, mIcon = nullptr, mCaptionLabel = nullptr, mAction = nullptr;
  CScrolledText *mOffline = nullptr, *mHost = nullptr;   // owned
};

#endif
