/* VRX_Event_TabAttachment: the attachment page of the event window. Its
** commands run the editor's attachment operations between GetTabData and
** SetTabData; Attach shows the page again only when a file was chosen.
** Which of Attach, Save As and Remove are offered follows ButtonsOf. The
** page's controls are the Motif class's. */
#ifndef VRX_EVENT_TABATTACHMENT_H
#define VRX_EVENT_TABATTACHMENT_H

class VRX_Database;
class VRX_Event_Editor;

class VRX_Event_TabAttachment {
public:
  struct Buttons {
    int attach, saveAs, remove;
  };
  /* The buttons offered: mode 0 new, 1 modify, 2 reply, 3 view; present
  ** when the event has an attachment; changed when it was attached or
  ** removed in this editor; usable when the connection allows files. */
  static Buttons ButtonsOf(int mode, int present, int changed, int usable, int allowed);
  /* Signed in (state 3 or more), mode 2 and connected to the server. */
  static int IsUsable(const VRX_Database *db);

  explicit VRX_Event_TabAttachment(VRX_Event_Editor &editor) : mEditor(editor) {}
  virtual ~VRX_Event_TabAttachment();
  VRX_Event_TabAttachment(const VRX_Event_TabAttachment &) = delete;
  VRX_Event_TabAttachment &operator=(const VRX_Event_TabAttachment &) = delete;

  virtual void OnAttach();
  virtual void OnRemove();
  virtual void OnAttachSave();
  /* Opens the file (signed in on the server only). */
  virtual void OnDblClkIconFile();
  /* The buttons of the editor's state now. */
  Buttons CurrentButtons() const;
  virtual void GetTabData() {}
  /* Shows the attachment in the page's controls. */
  virtual void SetTabData() = 0;

protected:
  VRX_Event_Editor &mEditor;
};

#endif
