/* CFileSelectionField: a one-line path field with a "Browse..." button.
**
** The mode (FSD_MODE, set by the holder) is the file selection dialog's:
** 0 any path, 1 an existing readable file, 2 a directory, 3 a file to
** write. In mode 2 GetFileSelection answers the directory with its final
** "/". The dialog itself is another part's: it is reached through
** SetBrowser; without one, Browse does nothing. Broadcasts 27 when the text
** changes.
*/
#ifndef CFILESELECTIONFIELD_H
#define CFILESELECTIONFIELD_H

#include <X11/Intrinsic.h>

#include "FSD_Mode.h"
#include "BxUIComponent.h"
#include "CComponentCallback.h"
#include "CListener.h"
#include "VRX_String.h"


class CFileSelectionField : public BxUIComponent, public CBroadcaster {
public:
  enum { kMsgChanged = 27 };
  /* The modal file selection dialog under parent in the mode, starting at
  ** path; 1 and the chosen path in path on OK. */
  typedef int (*Browser)(Widget parent, FSD_MODE mode, VRX_String &path);
  static void SetBrowser(Browser browser);

  explicit CFileSelectionField(const char *name);
  ~CFileSelectionField() override;
  void widgetDestroyed() override;
  const char *className() override;
  virtual void create(Widget parent);

  virtual void SetFileSelectMode(FSD_MODE mode);
  virtual void SetFileSelection(const VRX_String &path);
  virtual void SetFileSelection(char *path);
  /* The path; with addDefaultDirectory "./" before a path without one. */
  virtual void GetFileSelection(VRX_String &path, int addDefaultDirectory);
  void SetFileNameMaxLength(unsigned short length);

  Widget GetTextWidget() const { return mText; }
  Widget GetBrowseButton() const { return mBrowse; }

protected:
  typedef CComponentCallback<CFileSelectionField> CallbackRecord;
  virtual void DoBrowse(Widget w, long extra, XtPointer call);
  virtual void DoFocus(Widget w, long extra, XtPointer call);
  virtual void DoLosingFocus(Widget w, long extra, XtPointer call);
  virtual void DoValueChanged(Widget w, long extra, XtPointer call);

private:
  Widget mForm = nullptr;
  Widget mBrowse = nullptr;
  Widget mScrolled = nullptr;
  Widget mText = nullptr;
  FSD_MODE mMode = FSD_ANY;
  CallbackRecord *mRecords = nullptr;
};

#endif
