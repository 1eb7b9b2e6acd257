/* CEventTabAttachment: the attachment page of the event window (meetings).
**
**   tab_attachment   XmForm
**     attachment     CAttachmentCtrl (messages 50-52)
**
** SetTabData sets the control's buttons from ButtonsOf and shows the
** attached file's name and icon.
*/
#ifndef CEVENTTABATTACHMENT_H
#define CEVENTTABATTACHMENT_H

#include "VRX_Event_TabAttachment.h"

#include <X11/Intrinsic.h>

#include "CListener.h"

class CAttachmentCtrl;
class VRX_Event_Window;

class CEventTabAttachment : public VRX_Event_TabAttachment, public CListener {
public:
  CEventTabAttachment(VRX_Event_Window &window, VRX_Event_Editor &editor);
  ~CEventTabAttachment() override;

  void create(Widget parent);
  /* Registers the page as the window's attachment tab. */
  void InitTab();
  Widget baseWidget() const { return mForm; }
  void ListenToMessage(mID message, void *param) override;
  void SetTabData() override;
  CAttachmentCtrl *GetControl() const { return mControl; }

private:
  VRX_Event_Window &mWindow;
  Widget mForm = nullptr;
  CAttachmentCtrl *mControl = nullptr;
};

#endif
