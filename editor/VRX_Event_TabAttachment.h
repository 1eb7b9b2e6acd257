/* VRX_Event_TabAttachment: the attachment page of the event window. Its
** Attach command lets the editor choose the file; the page shows it again
** only when one was chosen. The page's controls are the Motif class's. */
#ifndef VRX_EVENT_TABATTACHMENT_H
#define VRX_EVENT_TABATTACHMENT_H

class VRX_Event_Editor;

class VRX_Event_TabAttachment {
public:
  explicit VRX_Event_TabAttachment(VRX_Event_Editor &editor) : mEditor(editor) {}
  virtual ~VRX_Event_TabAttachment();
  VRX_Event_TabAttachment(const VRX_Event_TabAttachment &) = delete;
  VRX_Event_TabAttachment &operator=(const VRX_Event_TabAttachment &) = delete;

  virtual void OnAttach();
  /* Shows the attachment in the page's controls. */
  virtual void SetTabData() = 0;

protected:
  VRX_Event_Editor &mEditor;
};

#endif
