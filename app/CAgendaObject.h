/* CAgendaObject: what holds the selection in a window (an agenda view, a
** note-list entry, the in-tray tree, the task tree, an address-book list)
** offers it through this interface to the window's menus, tool bar, context
** popups, clipboard commands and quick actions. The window keeps a pointer
** to the object holding the selection and asks it, never the concrete view.
**
** The base answers that nothing is selected and nothing is possible, except
** for the permission flags, which the derived object keeps up to date
** whenever its selection changes. Copy and cut are built on the selection
** getters.
**
** OWNERSHIP OF THE GETTERS' RESULTS
**   GetSelectedEvent, GetSelectedTask: cached objects, not the caller's.
**   GetSelectedEvents, GetSelectedTasks, GetSelectedABEntries: a new array
**   the caller deletes; each event of GetSelectedEvents carries one
**   reference of kind 0 (kRefCopySet) that the caller releases.
**   A derived object returns an array from at most one of the three.
**
** Windows never delete an agenda object through this interface, so the
** destructor is not virtual.
*/
#ifndef CAGENDAOBJECT_H
#define CAGENDAOBJECT_H

#include "VRX_IdMaps.h"
#include "VRX_String.h"
#include "VRX_TArray.h"
#include "ovitypes.h"

class VRX_Database;
class VRX_Event;
class VRX_EventRect;
class VRX_Task;

/* Where CmdCopy puts the selection: the clipboard of the data-exchange
** layer installs itself here; until then copying does nothing. Each call
** copies what it is given and takes no ownership. */
class CAgendaClipboard {
public:
  virtual ~CAgendaClipboard();
  virtual void CopyEvents(VRX_TArray<VRX_Event *> &events) = 0;   // one vCalendar text
  virtual void CopyEvent(VRX_Event *event) = 0;
  virtual void CopyTasks(VRX_TArray<VRX_Task *> &tasks) = 0;
  virtual void CopyABEntries(VRX_TArray<OVIAPI_xFHId> &entries) = 0;   // vCard text
  /* The clipboard holds vCalendar text to paste into agendas. */
  virtual int CanPasteEntries();
  /* Imports that text into the agendas, with the review (dialogs over
  ** parent). */
  virtual void PasteEntries(struct _WidgetRec *parent, VRX_XItemMap &agendas);
  /* Creates entries of the book from the clipboard's vCard text. */
  virtual void PasteABEntries(OVIAPI_xAddressBookId *book);
};

class CAgendaObject {
public:
  CAgendaObject();
  ~CAgendaObject() = default;

  /* Installs the clipboard (null removes it); the caller keeps ownership. */
  static void SetClipboard(CAgendaClipboard *clipboard);
  static CAgendaClipboard *GetClipboard();
  /* can, while a clipboard is installed: entries are cut and copied only
  ** into one (without it a cut would only delete). */
  static int WithClipboard(int can) { return can && GetClipboard() ? 1 : 0; }

  /* CmdCopy, then clears mCutFlag, then CmdDelete. */
  void CmdCut();

  /* The first of: the array of events, the one event, the array of tasks,
  ** the array of entries; the arrays are released and deleted. */
  virtual void CmdCopy();
  virtual void CmdDelete();
  virtual void CmdBookmark();
  virtual void CmdUnbookmark();
  virtual void CmdDuplicate();
  virtual void CmdOpen();
  virtual void CmdPrint();
  virtual void CmdReschedule();
  /* Another object took the window's selection. */
  virtual void LoseFocus();
  /* Start and end in minutes, a text and the items of a new entry made
  ** from the selection; the base leaves the outputs untouched. */
  virtual void GetEventParameters(unsigned long &start, unsigned long &end, VRX_String &text,
                                  VRX_XItemMap &items);
  virtual VRX_Task *GetSelectedTask();
  virtual VRX_TArray<VRX_Task *> *GetSelectedTasks();
  virtual VRX_Event *GetSelectedEvent();
  virtual VRX_TArray<VRX_Event *> *GetSelectedEvents();
  virtual VRX_EventRect *GetSelectedEventRect();
  virtual VRX_TArray<OVIAPI_xFHId> *GetSelectedABEntries();
  virtual int IsAddressBookObject();
  virtual int IsGroupObject();
  virtual int IsIntrayObject();
  virtual int IsTaskObject();
  virtual int IsMultipleSelection();
  virtual int CanCompleted();
  virtual int CanBookmark();
  virtual int CanRemoveBookmark();
  virtual int CanGoToNextBookmark();
  virtual int IsCompleted();
  virtual int IsUncompleted();
  virtual int IsRepetitiveEvent();
  /* The selected event's class is 1 or 2; false with no event. */
  virtual int IsEventHoliday();
  /* The selected event's class is 0 (meeting); false with no event. */
  virtual int IsNormalEvent();
  /* Writes the reply (replied, attending) of the selected event and has
  ** the views told; a failure is shown in an alert, never thrown: a
  ** refusal of the server once, in words (TellReplyRefused). */
  virtual void QuickReplySelection(int replied, int attending);
  /* Tells the user the text of a refused reply; the base shows an error
  ** alert over the application's shell. */
  virtual void TellReplyRefused(const VRX_String &text);
  /* Why the reply to the event was refused, naming the attendee it was
  ** for when that is not the signed-in user. */
  static VRX_String ReplyRefusal(VRX_Event &event, VRX_Database &db);
  virtual void QuickCompletedTask(int completed);
  virtual int CanCopy();   // CanOpen
  virtual int CanCut();    // CanDelete
  virtual int CanDelete();
  virtual int CanDuplicate();
  virtual int CanOpen();
  virtual int CanPrint();
  virtual int CanReschedule();
  virtual int CanFind();

  S32 mCanDelete;
  S32 mCanDuplicate;
  S32 mCanOpen;
  S32 mCanPrint;
  S32 mCanReschedule;
  S32 mSlotSelected;   // the agenda views' mark of a click on empty grid space
  S32 mCutFlag;        // cleared by CmdCut between its copy and its delete
  S32 mCanFind;

protected:
  CAgendaObject(const CAgendaObject &) = default;
  CAgendaObject &operator=(const CAgendaObject &) = default;
};

#endif
