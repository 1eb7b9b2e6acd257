#include "VRX_Event_Window.h"   // before the X headers
#include "CEventTabAttachment.h"

#include <Xm/Form.h>

#include "CApplication.h"
#include "CAttachmentCtrl.h"
#include "VRX_Attachment.h"

CEventTabAttachment::CEventTabAttachment(VRX_Event_Window &window, VRX_Event_Editor &editor)
    : VRX_Event_TabAttachment(editor), mWindow(window)
{
}

CEventTabAttachment::~CEventTabAttachment()
{
  if (mWindow.mAttachmentTab == this) mWindow.mAttachmentTab = nullptr;
  delete mControl;
}

void CEventTabAttachment::create(Widget parent)
{
  mForm = XtVaCreateWidget("tab_attachment", xmFormWidgetClass, parent, nullptr);
  mControl = new CAttachmentCtrl("attachment");
  mControl->create(mForm);
  XtVaSetValues(mControl->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 8, XmNleftAttachment,
                XmATTACH_FORM, XmNleftOffset, 8, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 8,
                nullptr);
  mControl->manage();
  mControl->AddListener(this);
}

void CEventTabAttachment::InitTab() { mWindow.mAttachmentTab = this; }

void CEventTabAttachment::ListenToMessage(mID message, void *param)
{
  if (param != mControl) return;
  try {
    if (message == CAttachmentCtrl::kMsgAttach) OnAttach();
    else if (message == CAttachmentCtrl::kMsgSaveAs) OnAttachSave();
    else if (message == CAttachmentCtrl::kMsgRemove) OnRemove();
  } catch (int thrown) {
    CApplication::ReportCallbackException("CEventTabAttachment", thrown);
  }
}

void CEventTabAttachment::SetTabData()
{
  StopListening();
  Buttons b = CurrentButtons();
  mControl->UpdateButtons(b.attach, b.saveAs, b.remove);
  VRX_Attachment *attachment = mEditor.GetAttachment();
  if (mEditor.GetAttachmentState() == 1 && attachment) {
    VRX_String name;
    attachment->GetShortFileName(name);
    mControl->UpdateAttachmentInfo(name, attachment->GetAttachType().mPlatform);
  } else {
    mControl->UpdateAttachmentInfo(VRX_String(), 0);
  }
  StartListening();
}
