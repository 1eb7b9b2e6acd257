/* VRX_EditorUi: what the event editor, its registry and the attachment
** object need of the windows above them, behind one interface.
**
** The event window, the file selection dialog, the progress popup and the
** data views belong to later layers; each fills its entries by overriding
** them in the object it installs with VRX_SetEditorUi. Until then no window
** opens, no data view is told, no file is chosen (as if cancelled), a
** question is answered "abandon", progress shows nothing and an attachment
** error goes to the application's error alert (VRX_AppHooks.h).
*/
#ifndef VRX_EDITORUI_H
#define VRX_EDITORUI_H

#include "VRX_String.h"
#include "morvane/list.h"
#include "ovirecs.h"

class VRX_Event_Window;

/* What the registry's Display asks of the event window. */
struct VRX_EventWindowRequest {
  OVIAPI_xInstanceId instance;     // the instance to open, null for a new event
  OVIAPI_xItemId owner;            // the event's owner
  OVIAPI_xItemId viewWorking;      // the working item of the opening view
  OVIAPI_xItemId viewCalendar;     // the item whose calendar the view shows
  int mode;                        // 0 new, 1 modify, 2 reply, 3 view
  int ownerIsWorking;              // 1 when owner is viewWorking
  const VRX_String *title;         // new event: typed title or null
  U16 eventClass;                  // new event: class
  U32 start;                       // new event: local minutes, 0 none
  U32 duration;                    // new event: minutes
  HLIST *attendees;                // new event: items to invite, or null
};

class VRX_EditorUi {
public:
  virtual ~VRX_EditorUi();

  // ---- the event window ----
  /* Opens a new event window (it registers itself with the registry). */
  virtual void OpenEventWindow(const VRX_EventWindowRequest &request);
  /* Brings the registered window to the front and selects the instance. */
  virtual void RaiseEventWindow(VRX_Event_Window *window, const OVIAPI_xInstanceId &instance);
  /* Tells every data view that the event is (1) or no longer (0) edited. */
  virtual void NotifyEditingEvent(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &viewWorking,
                                  const OVIAPI_xItemId &viewCalendar, int editing);

  // ---- the attachment's dialogs ----
  /* Modal file selection (mode 1 choose a file, 3 choose where to save)
  ** with the title; start proposes a file name. 1 with the path on OK. */
  virtual int SelectFile(int mode, const VRX_String &title, const VRX_String *start, VRX_String &path);
  /* Yes/No question, default No; 1 for Yes. */
  virtual int AskYesNo(const VRX_String &question);
  /* Error alert with an OK button only. */
  virtual void ShowError(const VRX_String &message);
  /* The transfer progress popup: open, set a percentage, close. */
  virtual void StartProgress(const VRX_String &title);
  virtual void SetProgress(U32 percent);
  virtual void StopProgress();

  // ---- the busy cursor ----
  /* 1 shows the busy cursor, 0 the normal one (outermost guard only). */
  virtual void SetBusy(int busy);
};

/* The busy cursor for the lifetime of the object; guards nest and only the
** outermost one changes the cursor. Stack objects only. */
class VRX_EditorBusy {
public:
  VRX_EditorBusy();
  ~VRX_EditorBusy();
  VRX_EditorBusy(const VRX_EditorBusy &) = delete;
  VRX_EditorBusy &operator=(const VRX_EditorBusy &) = delete;

private:
  static int sDepth;   // live guards
};

/* Installs the object (null restores the default); the caller keeps it. */
void VRX_SetEditorUi(VRX_EditorUi *ui);
VRX_EditorUi &VRX_GetEditorUi();

#endif
