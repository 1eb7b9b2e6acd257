/* CAttachmentCtrl: the framed file attachment control.
**
**   <name>          XmFrame, title "label" ("File Attachment:")
**     form          XmForm
**       rowColumn   btn_attach "Attach...", btn_remove "Remove",
**                   btn_saveas "Save As...", edit_filename, btn_select (icon)
**
** The file name and icon are hidden until UpdateAttachmentInfo gets a
** name. Broadcasts, with the control as data: 50 Attach pressed, 51 Save
** As pressed (or the icon activated while Save As is sensitive), 52 Remove
** pressed (the name and icon are hidden first).
*/
#ifndef CATTACHMENTCTRL_H
#define CATTACHMENTCTRL_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CListener.h"
#include "VRX_String.h"

class CAttachmentCtrl : public BxUIComponent, public CBroadcaster {
public:
  enum { kMsgAttach = 50, kMsgSaveAs = 51, kMsgRemove = 52 };

  explicit CAttachmentCtrl(const char *name);
  ~CAttachmentCtrl() override;
  const char *className() override { return "CAttachmentCtrl"; }
  void create(Widget parent);
  void UpdateButtons(int attach, int saveAs, int remove);
  /* Shows the name with the icon of the platform code (0-3); an empty
  ** name hides both. */
  void UpdateAttachmentInfo(const VRX_String &name, int platform);

  Widget GetAttachButton() const { return mAttach; }
  Widget GetRemoveButton() const { return mRemove; }
  Widget GetSaveAsButton() const { return mSaveAs; }
  Widget GetFileNameLabel() const { return mFileName; }
  Widget GetIconButton() const { return mIcon; }

private:
  static void Pressed(Widget w, XtPointer client, XtPointer call);
  void ShowFile(bool show);

  Widget mAttach = nullptr, mRemove = nullptr, mSaveAs = nullptr, mFileName = nullptr, mIcon = nullptr;
  Pixmap mPixmap = 0;
};

#endif
