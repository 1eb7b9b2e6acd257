/* COfflineFileAlert: what to do with a directory chosen for the off-line
** files that cannot be used as it is.
**   view mode 0 (it holds another owner's store): Overwrite, Browse, Cancel
**   view mode 1 (it cannot be written): a directory field, OK, Cancel;
**               OK only once the field names an existing directory
**
**   dialog shell, form "COfflineFileAlert" ("Offline File Location")
**     buttonBox > form1 > data_message, cFileSelectionField
**     separator, btn_ok, btn_cancel, btn_browse, btn_overwrite */
#ifndef COFFLINEFILEALERT_H
#define COFFLINEFILEALERT_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CDialog.h"
#include "VRX_String.h"

class CFileSelectionField;

class COfflineFileAlert : public BxUIComponent, public CDialog {
public:
  enum { kOverwrite = 4 };
  COfflineFileAlert(const char *name, Widget parent, const VRX_String &path);
  ~COfflineFileAlert() override;

  /* 0 cancelled or closed, 1 overwrite the files there, 2 use the
  ** directory now in path. */
  static int Display(Widget parent, VRX_String &path, const VRX_String &message, int viewMode);
  /* Called when an alert was just made, before it is shown (tests). */
  static void (*sCreated)(COfflineFileAlert *alert);

  const char *className() override { return "COfflineFileAlert"; }
  virtual void create(Widget parent);
  void PutViewMode(int viewMode);
  void SetMessage(const VRX_String &message);
  void ListenToMessage(mID message, void *param) override;
  const VRX_String &Path() const { return mPath; }

private:
  void Do_Ok(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
  void Do_Cancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
  void DoOverwrite(Widget, XtPointer, XtPointer) { SetResult(kOverwrite); }
  void Do_Browse(Widget, XtPointer, XtPointer);

  Widget mForm = nullptr, mBox = nullptr, mInner = nullptr, mMessage = nullptr, mSeparator = nullptr, mOK = nullptr,
         mCancel = nullptr, mBrowse = nullptr, mOverwrite = nullptr;
  CFileSelectionField *mField = nullptr;
  VRX_String mPath;
};

#endif
