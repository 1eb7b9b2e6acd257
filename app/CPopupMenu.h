/* CPopupMenu: the context menu of a main window's views. It holds one fixed
** set of items, created once; before each posting the window chooses the
** item set (SetPopupMenu), their sensitivity (SetSensitive, SetMenuTask),
** which optional items show (SetManage) and the labels naming the
** selection (ShowEvent, ShowTask, ShowABEntry), then the menu is posted at
** the pointer. Items run their commands through the command system and
** show their status-line texts when armed.
**
** Items carry their command in XmNuserData; push items are named "Item"
** and the command's number, toggles "Item" and their label; separators
** "Separator". No separator shows at the top, at the bottom or twice in a
** row.
*/
#ifndef CPOPUPMENU_H
#define CPOPUPMENU_H

#include <X11/Intrinsic.h>

#include <vector>

#include "BxUIComponent.h"
#include "CListener.h"
#include "CMenu.h"
#include "VRX_String.h"

class CAgendaObject;
class VRX_Event;
class VRX_Task;

class CPopupMenu : public BxUIComponent, public CBroadcaster {
public:
  enum PopupMenuType { kAgenda = 0, kTasks = 1, kIntray = 2, kNoteList = 3, kAddressBook = 4 };
  enum SelectionState { kOneSelected = 0, kSeveralSelected = 1, kNothingSelected = 2 };
  /* Entry kinds of events. */
  enum { kMeeting = 0, kHoliday = 1, kHoliday2 = 2, kDailyNote = 3, kDayEvent = 4 };

  CPopupMenu(Widget parent, const char *name);
  ~CPopupMenu() override;
  const char *className() override { return "CPopupMenu"; }

  /* SetSeparator, then posts the menu at the event. */
  virtual void show(XButtonEvent *event);
  virtual void ShowTask(XButtonEvent *event, VRX_Task *task, int rights);
  virtual void ShowEvent(XButtonEvent *event, VRX_Event *entry, int rights);
  virtual void ShowABEntry(XButtonEvent *event);
  /* The labelling of ShowEvent from what it reads of the entry: its kind,
  ** the rights, the reply (replied, attending), whether the user may
  ** create entries of its security level and whether mail is on. */
  void LabelForEvent(unsigned short kind, int rights, int replied, int attending, int mayCreateLevel, int mailOn);

  void SetPopupMenu(PopupMenuType type);
  void SetMultipleSelection(int several) { mSelection = several ? kSeveralSelected : kOneSelected; }
  void SetEmpty() { mSelection = kNothingSelected; }
  void SetCurrentView(int viewType);
  void SetSensitive(CAgendaObject *selection, int mayReply);
  void SetManage(int cutDelete, int copyDuplicate, int open, int reply);
  void SetMenuTask(int isTask, int mayComplete, int mayIncomplete);
  void CanCreateEvents(int on);
  void CanCreateTasks(int on);
  void HideCreate();
  void HideChangeView();
  void SetReplySensitive(int on);
  void SetReplyManaged(int on);
  void SetReplyAttending();
  void SetReplyNotAttend();
  void SetReplyConfirmLater();
  void SetSeparator();

  Widget FindWidget(MENU_COMMAND command);
  void SetManage(MENU_COMMAND command, int on);
  void SetSensitive(MENU_COMMAND command, int on);
  void SetManageAll(int on);
  void ChangeLabel(Widget item, const VRX_String &label);
  void ChangeLabel(Widget item, MENU_COMMAND command, const char *resource);
  void SetCommandString(unsigned short textId, const VRX_String &text, MENU_COMMAND command);

  Widget GetMenuWidget() const { return mMenu; }
  SelectionState GetSelectionState() const { return mSelection; }

private:
  void create(Widget parent);
  void AddAllPopupItems();
  void AddButton(MENU_COMMAND command);
  void AddToggleButton(MENU_COMMAND command);
  void AddSeparator();
  void AddAllCallbacks();
  void SetToggle(MENU_COMMAND command, bool on);
  VRX_String ItemLabel(MENU_COMMAND command);
  /* The selection items' labels: verb, blank, noun; open with openVerb. */
  void NameSelection(const VRX_String &noun, unsigned short openVerb);

  Widget mMenu;
  std::vector<CommandCallbackRecord> mRecords;   // one per child, owned
  PopupMenuType mType;
  SelectionState mSelection;
  int mCurrentView;
};

#endif
