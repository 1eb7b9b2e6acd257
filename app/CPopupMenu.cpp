// The record headers first: Xlib defines Status as a macro.
#include "VRX_Database.h"
#include "VRX_Event.h"
#include "VRX_SharedData.h"
#include "VRX_Task.h"

#include "CPopupMenu.h"

#include <Xm/LabelG.h>
#include <Xm/PushBG.h>
#include <Xm/RowColumn.h>
#include <Xm/Separator.h>
#include <Xm/ToggleBG.h>

#include <cstdio>
#include <string>

#include "CAgendaObject.h"

namespace {

const unsigned short kEllipsis = 4555, kEdit = 4771, kView = 4772, kDelete = 4773, kDuplicate = 4774, kCut = 4775,
                     kCopy = 4776, kReschedule = 4778, kPrint = 4779, kFind = 4780;

VRX_String Text(unsigned short id)
{
  VRX_String s;
  s.Load(id);
  return s;
}

bool IsSeparator(Widget w) { return XmIsSeparator(w); }

const MENU_COMMAND kReplies[] = {POPUPREPLYWILLATT, POPUPREPLYWILLNOT, POPUPREPLAYWILLCONFIRM};
const MENU_COMMAND kViews[] = {VIEWDAY, VIEWWEEK, VIEWMONTH};
const MENU_COMMAND kCreate[] = {NEWEVENT, NEWNOTE, NEWDAYEVENT, NEWTASK};

/* The items of each type by selection state (one, several, nothing). */
struct ItemSet {
  std::vector<MENU_COMMAND> one, several, nothing;
};

const std::vector<MENU_COMMAND> kAgendaOne = {
    CUT, COPY, DELETESELECTION, EDITSELECTION, DUPLICATESELECTION, RESCHEDULESELECTION, NEWEVENT, NEWNOTE,
    NEWDAYEVENT, NEWTASK, PRINTSELECTION, POPUPREPLYWILLATT, POPUPREPLYWILLNOT, POPUPREPLAYWILLCONFIRM,
    POPUPSENDMAIL, VIEWDAY, VIEWWEEK, VIEWMONTH};
const std::vector<MENU_COMMAND> kAgendaSeveral = {
    CUT, COPY, DELETESELECTION, DUPLICATESELECTION, NEWEVENT, NEWNOTE, NEWDAYEVENT, NEWTASK, PRINTSELECTION,
    POPUPREPLYWILLATT, POPUPREPLYWILLNOT, POPUPREPLAYWILLCONFIRM, VIEWDAY, VIEWWEEK, VIEWMONTH};
const std::vector<MENU_COMMAND> kNewAndViews = {NEWEVENT, NEWNOTE, NEWDAYEVENT, NEWTASK, VIEWDAY, VIEWWEEK, VIEWMONTH};

std::vector<MENU_COMMAND> Without(std::vector<MENU_COMMAND> list, MENU_COMMAND gone)
{
  std::vector<MENU_COMMAND> out;
  for (MENU_COMMAND c : list)
    if (c != gone) out.push_back(c);
  return out;
}

const ItemSet &SetOf(int type)
{
  static const ItemSet sets[5] = {
      {kAgendaOne, kAgendaSeveral, kNewAndViews},
      {{CUT, COPY, DELETESELECTION, TASKCOMPLETE, TASKINCOMPLETE, EDITSELECTION, DUPLICATESELECTION, PRINTSELECTION,
        VIEWDAY, VIEWWEEK, VIEWMONTH},
       {DELETESELECTION, TASKCOMPLETE, TASKINCOMPLETE, DUPLICATESELECTION, VIEWDAY, VIEWWEEK, VIEWMONTH},
       kNewAndViews},
      {{CUT, COPY, DELETESELECTION, FINDENTRY, EDITSELECTION, DUPLICATESELECTION, RESCHEDULESELECTION,
        PRINTSELECTION, POPUPREPLYWILLATT, POPUPREPLYWILLNOT, POPUPREPLAYWILLCONFIRM, POPUPSENDMAIL},
       {CUT, COPY, DELETESELECTION, DUPLICATESELECTION, POPUPREPLYWILLATT, POPUPREPLYWILLNOT,
        POPUPREPLAYWILLCONFIRM, POPUPSENDMAIL},
       {}},
      {kAgendaOne, Without(kAgendaSeveral, PRINTSELECTION), kNewAndViews},
      {{CUT, COPY, DELETESELECTION, EDITSELECTION, DUPLICATESELECTION, PRINTSELECTION, ABBOOKMARKENTRY,
        ABUNBOOKMARKENTRY},
       {CUT, COPY, DELETESELECTION, DUPLICATESELECTION, PRINTSELECTION, ABBOOKMARKENTRY, ABUNBOOKMARKENTRY},
       {NEWADDRESSBOOKENTRY}},
  };
  return sets[type >= 0 && type <= 4 ? type : 0];
}

}  // namespace

CPopupMenu::CPopupMenu(Widget parent, const char *name)
    : BxUIComponent(name), mMenu(nullptr), mType(kAgenda), mSelection(kOneSelected), mCurrentView(0)
{
  create(parent);
  AddAllPopupItems();
}

CPopupMenu::~CPopupMenu() {}

void CPopupMenu::create(Widget parent)
{
  Arg args[2];
  XtSetArg(args[0], XmNmenuPost, nullptr);
  XtSetArg(args[1], XmNpopupEnabled, False);
  mMenu = XmCreatePopupMenu(parent, const_cast<char *>("Popup"), args, 2);
  _w = mMenu;
  installDestroyHandler();
  AddButton(CUT);
  AddButton(COPY);
  AddButton(DELETESELECTION);
  AddSeparator();
}

void CPopupMenu::AddAllPopupItems()
{
  AddButton(FINDENTRY);
  AddSeparator();
  AddButton(TASKCOMPLETE);
  AddButton(TASKINCOMPLETE);
  AddSeparator();
  AddButton(EDITSELECTION);
  AddButton(DUPLICATESELECTION);
  AddButton(RESCHEDULESELECTION);
  AddButton(PRINTSELECTION);
  AddSeparator();
  for (MENU_COMMAND c : {NEWEVENT, NEWNOTE, NEWDAYEVENT, NEWTASK, NEWADDRESSBOOKENTRY}) AddButton(c);
  AddSeparator();
  for (MENU_COMMAND c : kReplies) AddToggleButton(c);
  AddSeparator();
  AddButton(POPUPSENDMAIL);
  AddSeparator();
  for (MENU_COMMAND c : kViews) AddToggleButton(c);
  AddSeparator();
  AddButton(ABBOOKMARKENTRY);
  AddButton(ABUNBOOKMARKENTRY);
  AddAllCallbacks();
}

VRX_String CPopupMenu::ItemLabel(MENU_COMMAND command)
{
  VRX_String label = CMenu::GetString("popupMenuLabelString", command, mMenu);
  if (label.GetSize() == 0) label = CMenu::GetString("labelString", command, mMenu);
  return label;
}

void CPopupMenu::AddButton(MENU_COMMAND command)
{
  char name[32];
  std::snprintf(name, sizeof name, "Item%d", static_cast<int>(command));
  Widget w = XtVaCreateManagedWidget(name, xmPushButtonGadgetClass, mMenu, XmNuserData,
                                     reinterpret_cast<XtPointer>(static_cast<intptr_t>(command)), nullptr);
  VRX_String label = ItemLabel(command);
  if (label.GetSize() > 0) ChangeLabel(w, label);
}

void CPopupMenu::AddToggleButton(MENU_COMMAND command)
{
  VRX_String label = ItemLabel(command);
  std::string name = std::string("Item") + label.GetText();
  Widget w = XtVaCreateManagedWidget(name.c_str(), xmToggleButtonGadgetClass, mMenu, XmNuserData,
                                     reinterpret_cast<XtPointer>(static_cast<intptr_t>(command)), nullptr);
  if (label.GetSize() > 0) ChangeLabel(w, label);
}

void CPopupMenu::AddSeparator() { XtVaCreateManagedWidget("Separator", xmSeparatorWidgetClass, mMenu, nullptr); }

void CPopupMenu::AddAllCallbacks()
{
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(mMenu, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  mRecords.assign(count, CommandCallbackRecord{this, NOCOMMAND});
  for (Cardinal i = 0; i < count; i++) {
    Widget w = children[i];
    if (IsSeparator(w)) continue;
    XtPointer data = nullptr;
    XtVaGetValues(w, XmNuserData, &data, nullptr);
    mRecords[i].command = static_cast<MENU_COMMAND>(reinterpret_cast<intptr_t>(data));
    XtPointer record = &mRecords[i];
    XtAddCallback(w, XmIsToggleButtonGadget(w) ? XmNvalueChangedCallback : XmNactivateCallback,
                  CMenu::ProcessCommandCallback, record);
    XtAddCallback(w, XmNarmCallback, CMenu::UpdateStatusTextCallback, record);
    XtAddCallback(w, XmNdisarmCallback, CMenu::ClearStatusTextCallback, record);
  }
}

// ---- item access ----

Widget CPopupMenu::FindWidget(MENU_COMMAND command)
{
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(mMenu, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  for (Cardinal i = 0; i < count; i++) {
    if (IsSeparator(children[i])) continue;
    XtPointer data = nullptr;
    XtVaGetValues(children[i], XmNuserData, &data, nullptr);
    if (static_cast<MENU_COMMAND>(reinterpret_cast<intptr_t>(data)) == command) return children[i];
  }
  return nullptr;
}

void CPopupMenu::SetManage(MENU_COMMAND command, int on)
{
  Widget w = FindWidget(command);
  if (!w) return;
  if (on)
    XtManageChild(w);
  else
    XtUnmanageChild(w);
}

void CPopupMenu::SetSensitive(MENU_COMMAND command, int on)
{
  if (Widget w = FindWidget(command)) XtSetSensitive(w, on ? True : False);
}

void CPopupMenu::SetManageAll(int on)
{
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(mMenu, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  if (on)
    XtManageChildren(children, count);
  else
    XtUnmanageChildren(children, count);
}

void CPopupMenu::ChangeLabel(Widget item, const VRX_String &label)
{
  if (!item) return;
  XmString s = XmStringCreateLocalized(const_cast<char *>(label.GetText()));
  XtVaSetValues(item, XmNlabelString, s, nullptr);
  XmStringFree(s);
}

void CPopupMenu::ChangeLabel(Widget item, MENU_COMMAND command, const char *resource)
{
  VRX_String label = CMenu::GetString(resource, command, mMenu);
  if (label.GetSize() > 0) ChangeLabel(item, label);
}

void CPopupMenu::SetCommandString(unsigned short textId, const VRX_String &text, MENU_COMMAND command)
{
  VRX_String label = Text(textId);
  label += " ";
  label += text.GetText();
  if (textId == kEdit || textId == kView || textId == kReschedule || textId == kPrint)
    label += Text(kEllipsis).GetText();
  ChangeLabel(FindWidget(command), label);
}

// ---- state before posting ----

void CPopupMenu::SetToggle(MENU_COMMAND command, bool on)
{
  if (Widget w = FindWidget(command)) XmToggleButtonGadgetSetState(w, on ? True : False, False);
}

void CPopupMenu::SetCurrentView(int viewType)
{
  mCurrentView = viewType;
  SetToggle(VIEWDAY, viewType == 3);
  SetToggle(VIEWWEEK, viewType == 4);
  SetToggle(VIEWMONTH, viewType == 5);
}

void CPopupMenu::SetPopupMenu(PopupMenuType type)
{
  SetManageAll(0);
  mType = type;
  const ItemSet &set = SetOf(type);
  const std::vector<MENU_COMMAND> &items =
      mSelection == kOneSelected ? set.one : mSelection == kSeveralSelected ? set.several : set.nothing;
  for (MENU_COMMAND c : items) SetManage(c, 1);
  if (type == kAgenda && mCurrentView == 6) {
    SetManage(NEWTASK, 0);
    HideChangeView();
  } else if (type == kNoteList) {
    SetManage(NEWTASK, mCurrentView == 5 ? 0 : 1);
  } else if (type == kTasks) {
    if (mCurrentView != 3)
      for (MENU_COMMAND c : {NEWEVENT, NEWNOTE, NEWDAYEVENT}) SetManage(c, 0);
    if (!(mCurrentView == 3 && mSelection == kNothingSelected)) HideChangeView();
  }
}

void CPopupMenu::SetSensitive(CAgendaObject *selection, int mayReply)
{
  if (selection) {
    SetSensitive(CUT, selection->CanCut());
    SetSensitive(COPY, selection->CanCopy());
    SetSensitive(DELETESELECTION, selection->CanDelete());
    SetSensitive(PRINTSELECTION, selection->CanPrint());
    SetSensitive(DUPLICATESELECTION, selection->CanDuplicate());
    SetSensitive(EDITSELECTION, selection->CanOpen());
  }
  if (mType == kAgenda || mType == kIntray || mType == kNoteList) {
    if (selection) SetSensitive(RESCHEDULESELECTION, selection->CanReschedule());
    SetReplySensitive(mayReply);
  } else if (mType == kAddressBook) {
    const bool several = mSelection == kSeveralSelected;
    ChangeLabel(FindWidget(ABBOOKMARKENTRY), Text(several ? 4783 : 4781));
    ChangeLabel(FindWidget(ABUNBOOKMARKENTRY), Text(several ? 4784 : 4782));
    if (selection) {
      SetSensitive(ABBOOKMARKENTRY, selection->CanBookmark());
      SetSensitive(ABUNBOOKMARKENTRY, selection->CanRemoveBookmark());
    }
  }
  SetManage(TASKCOMPLETE, 0);
  SetManage(TASKINCOMPLETE, 0);
}

void CPopupMenu::SetManage(int cutDelete, int copyDuplicate, int open, int reply)
{
  SetManage(CUT, cutDelete);
  SetManage(DELETESELECTION, cutDelete);
  SetManage(COPY, copyDuplicate);
  if (mType == kAgenda || mType == kTasks || mType == kAddressBook) {
    SetManage(EDITSELECTION, open);
    SetManage(DUPLICATESELECTION, copyDuplicate);
  }
  if (mType == kAgenda || mType == kIntray) SetReplyManaged(reply);
  SetManage(TASKCOMPLETE, 0);
  SetManage(TASKINCOMPLETE, 0);
}

void CPopupMenu::SetMenuTask(int isTask, int mayComplete, int mayIncomplete)
{
  if (isTask) {
    SetManage(TASKCOMPLETE, mayComplete);
    SetManage(TASKINCOMPLETE, mayIncomplete);
  }
  SetSeparator();
}

void CPopupMenu::CanCreateEvents(int on)
{
  for (MENU_COMMAND c : {NEWEVENT, NEWNOTE, NEWDAYEVENT}) SetSensitive(c, on);
}

void CPopupMenu::CanCreateTasks(int on) { SetSensitive(NEWTASK, on); }

void CPopupMenu::HideCreate()
{
  for (MENU_COMMAND c : kCreate) SetManage(c, 0);
}

void CPopupMenu::HideChangeView()
{
  for (MENU_COMMAND c : kViews) SetManage(c, 0);
}

void CPopupMenu::SetReplySensitive(int on)
{
  for (MENU_COMMAND c : kReplies) {
    SetSensitive(c, on);
    SetToggle(c, false);
  }
  if (mSelection != kSeveralSelected) SetSensitive(POPUPSENDMAIL, on);
}

void CPopupMenu::SetReplyManaged(int on)
{
  for (MENU_COMMAND c : kReplies) SetManage(c, on);
  SetManage(POPUPSENDMAIL, on);
  if (on && mSelection != kSeveralSelected) SetSensitive(POPUPSENDMAIL, 1);
}

void CPopupMenu::SetReplyAttending()
{
  SetToggle(POPUPREPLYWILLATT, true);
  SetToggle(POPUPREPLYWILLNOT, false);
  SetToggle(POPUPREPLAYWILLCONFIRM, false);
}

void CPopupMenu::SetReplyNotAttend()
{
  SetToggle(POPUPREPLYWILLATT, false);
  SetToggle(POPUPREPLYWILLNOT, true);
  SetToggle(POPUPREPLAYWILLCONFIRM, false);
}

void CPopupMenu::SetReplyConfirmLater()
{
  SetToggle(POPUPREPLYWILLATT, false);
  SetToggle(POPUPREPLYWILLNOT, false);
  SetToggle(POPUPREPLAYWILLCONFIRM, true);
}

void CPopupMenu::SetSeparator()
{
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(mMenu, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  bool nothingSince = true;
  Widget lastManaged = nullptr;
  for (Cardinal i = 0; i < count; i++) {
    Widget w = children[i];
    if (!IsSeparator(w)) {
      if (XtIsManaged(w)) nothingSince = false;
      continue;
    }
    if (nothingSince) {
      XtUnmanageChild(w);
    } else {
      XtManageChild(w);
      lastManaged = w;
      nothingSince = true;
    }
  }
  if (nothingSince && lastManaged) XtUnmanageChild(lastManaged);
}

// ---- posting ----

void CPopupMenu::show(XButtonEvent *event)
{
  SetSeparator();
  if (event) XmMenuPosition(mMenu, event);
  XtManageChild(mMenu);
}

void CPopupMenu::NameSelection(const VRX_String &noun, unsigned short openVerb)
{
  SetCommandString(openVerb, noun, EDITSELECTION);
  SetCommandString(kCut, noun, CUT);
  SetCommandString(kCopy, noun, COPY);
  SetCommandString(kDelete, noun, DELETESELECTION);
  SetCommandString(kPrint, noun, PRINTSELECTION);
  SetCommandString(kDuplicate, noun, DUPLICATESELECTION);
}

void CPopupMenu::LabelForEvent(unsigned short kind, int rights, int replied, int attending, int mayCreateLevel,
                               int mailOn)
{
  if (replied && attending)
    SetReplyAttending();
  else if (replied)
    SetReplyNotAttend();
  else
    SetReplyConfirmLater();
  const bool holiday = kind == kHoliday || kind == kHoliday2;
  for (MENU_COMMAND c : kReplies)
    ChangeLabel(FindWidget(c), c, kind == kMeeting ? "popupMenuLabelString" : "popupMenuLabelStringAlt");
  if (Widget mail = FindWidget(POPUPSENDMAIL))
    if (XtIsManaged(mail)) XtSetSensitive(mail, rights >= 2 && mailOn && !holiday ? True : False);

  const bool several = mSelection == kSeveralSelected;
  unsigned short noun = 0;
  if (several && mType == kIntray)
    noun = 4804;
  else if (kind == kMeeting)
    noun = several ? 4796 : 4790;
  else if (kind == kDayEvent)
    noun = several ? 4798 : 4792;
  else if (kind == kDailyNote)
    noun = several ? 4797 : 4791;
  else if (holiday)
    noun = several ? 4801 : 4795;
  VRX_String text = noun ? Text(noun) : VRX_String("");
  const bool edit = rights >= 4 && !holiday && mayCreateLevel;
  NameSelection(text, edit ? kEdit : kView);
  SetCommandString(kReschedule, text, RESCHEDULESELECTION);
  if (mType == kIntray) SetCommandString(kFind, text, FINDENTRY);
}

void CPopupMenu::ShowEvent(XButtonEvent *event, VRX_Event *entry, int rights)
{
  if (entry) {
    VRX_Database *db = VRX_Database::sDB;
    VRX_SharedData *cache = db ? db->GetSharedData() : nullptr;
    unsigned short kind = 0;
    entry->Get(&kind);
    int replied = 0, attending = 0;
    if (cache && entry->GetReplyStatus(*cache, replied, attending, nullptr) != 0) replied = attending = 0;
    const int mayCreate = cache && cache->CanCreateEventOfSecurityType(entry->GetSecurityLevel()) ? 1 : 0;
    LabelForEvent(kind, rights, replied, attending, mayCreate, db ? db->mMailEnabled != 0 : 0);
  }
  show(event);
}

void CPopupMenu::ShowTask(XButtonEvent *event, VRX_Task *task, int rights)
{
  VRX_Database *db = VRX_Database::sDB;
  VRX_SharedData *cache = db ? db->GetSharedData() : nullptr;
  VRX_String text = Text(mSelection == kSeveralSelected ? 4799 : 4793);
  bool edit = false;
  if (task && rights >= 2 && cache) {
    const OVIAPI_Task *record = nullptr;
    task->GetPtr(record);
    edit = record && cache->CanCreateTaskOfSecurityType(record->Security);
  }
  NameSelection(text, edit ? kEdit : kView);
  show(event);
}

void CPopupMenu::ShowABEntry(XButtonEvent *event)
{
  NameSelection(Text(mSelection == kSeveralSelected ? 4800 : 4794), kEdit);
  show(event);
}
