/* The selection of a main window and the commands that follow it: their
** sensitivity and labels, the Edit commands routed to a text widget, the
** translations of the window's widgets and the separators of its menus. */
// The record headers first: Xlib defines Status as a macro.
#include "VRX_Database.h"
#include "VRX_Event.h"
#include "VRX_SharedData.h"
#include "VRX_Task.h"

#include "CWindow.h"

#include <X11/IntrinsicP.h>
#include <Xm/CascadeB.h>
#include <Xm/CascadeBG.h>
#include <Xm/MenuShell.h>
#include <Xm/RowColumn.h>
#include <Xm/Separator.h>
#include <Xm/SeparatoG.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>

#include <utility>

#include <X11/Xatom.h>

#include <cstring>

#include "CAgendaObject.h"
#include "CClipboardQuery.h"
#include "CCommandHooks.h"
#include "CUtils.h"
#include "CApplication.h"
#include "CMenu.h"
#include "CMenuObject.h"
#include "XmL.h"

namespace {

const unsigned short kEdit = 4771, kView = 4772, kDelete = 4773, kDuplicate = 4774, kCut = 4775, kCopy = 4776,
                     kPaste = 4777, kReschedule = 4778, kPrint = 4779, kFind = 4780;
const unsigned short kAddBookmark = 4781, kRemoveBookmark = 4782, kAddBookmarks = 4783, kRemoveBookmarks = 4784;
const unsigned short kNounTask = 4793, kNounTasks = 4799, kNounEntry = 4794, kNounEntries = 4800;
const unsigned short kNounSelection = 4802, kNounAnyEntries = 4804, kNounText = 4826;

/* Singular and plural nouns of the entry kinds 0 to 4. */
const unsigned short kKindNouns[5][2] = {{4790, 4796}, {4795, 4801}, {4795, 4801}, {4791, 4797}, {4792, 4798}};

const MENU_COMMAND kSelectionCommands[] = {COPY, CUT, DELETESELECTION, DUPLICATESELECTION, EDITSELECTION,
                                           PRINTSELECTION, RESCHEDULESELECTION};

VRX_String Text(unsigned short id)
{
  VRX_String s;
  s.Load(id);
  return s;
}

void Verb(CWindow *window, unsigned short verb, const VRX_String &noun, MENU_COMMAND command,
          int mask = CMenu::kTargetBoth)
{
  CMenu::SetCommandString(verb, noun, command, window, mask);
}

bool IsTextWidget(Widget w) { return XmIsText(w) || XmIsTextField(w); }

bool TextHasSelection(Widget w)
{
  XmTextPosition left = 0, right = 0;
  Boolean has = XmIsText(w) ? XmTextGetSelectionPosition(w, &left, &right)
                            : XmTextFieldGetSelectionPosition(w, &left, &right);
  return has && left != right;
}

bool TextEditable(Widget w) { return XmIsText(w) ? XmTextGetEditable(w) : XmTextFieldGetEditable(w); }

/* The clipboard holds text. */
bool ClipboardHasText(Widget w) { return XtIsRealized(w) && CClipboardQuery::HasText(XtDisplay(w), XtWindow(w)); }

Time LastTime(Widget w) { return XtLastTimestampProcessed(XtDisplay(w)); }

}  // namespace

// ---- the selection ----

void CWindow::ItemSelected(CAgendaObject *selection)
{
  if (mSelection && mSelection != selection) {
    StopListening();
    mSelection->LoseFocus();
    StartListening();
  }
  if (mSelectionWindow && mSelectionWindow != this)
    for (MENU_COMMAND c : kSelectionCommands) CMenu::SetCommandStatus(mSelectionWindow, c, 0);

  CAgendaObject *s = selection;
  CMenu::SetCommandStatus(this, COPY, s && s->CanCopy());
  CMenu::SetCommandStatus(this, CUT, s && s->CanCut());
  CMenu::SetCommandStatus(this, DELETESELECTION, s && s->CanDelete());
  CMenu::SetCommandStatus(this, DUPLICATESELECTION, s && s->CanDuplicate());
  CMenu::SetCommandStatus(this, EDITSELECTION, s && s->CanOpen());
  CMenu::SetCommandStatus(this, PRINTSELECTION, s && s->CanPrint());
  CMenu::SetCommandStatus(this, RESCHEDULESELECTION, s && s->CanReschedule());
  CMenu::SetCommandStatus(this, ABBOOKMARKENTRY, s && s->CanBookmark());
  CMenu::SetCommandStatus(this, ABUNBOOKMARKENTRY, s && s->CanRemoveBookmark());
  CMenu::SetCommandStatus(this, ABGOTONEXTBOOKMARK, s && s->CanGoToNextBookmark());

  mSelection = selection;
  mSelectionWindow = this;
  if (selection && mShell && _w && XtIsRealized(_w)) {
    XtVaSetValues(mShell, XmNuserData, static_cast<XtPointer>(this), nullptr);
    XtOwnSelection(_w, XA_PRIMARY, XtLastTimestampProcessed(XtDisplay(_w)), ConvertSelectionProc, nullptr, nullptr);
  }
  LabelSelectionCommands(selection);
}

// ---- the primary selection ----

Boolean CWindow::ConvertSelectionProc(Widget w, Atom *selection, Atom *target, Atom *type, XtPointer *value,
                                      unsigned long *length, int *format)
{
  try {
    CWindow *window = GetWindow(w);
    return window ? window->ConvertSelection(selection, target, type, value, length, format) : False;
  } catch (int thrown) {
    CApplication::ReportCallbackException("CWindow", thrown);
    return False;
  }
}

Boolean CWindow::ConvertSelection(Atom *selection, Atom *target, Atom *type, XtPointer *value,
                                  unsigned long *length, int *format)
{
  if (*selection != XA_PRIMARY || *target != XA_STRING || mSelection == nullptr) return False;
  VRX_Event *event = mSelection->GetSelectedEvent();
  VRX_TArray<VRX_Task *> *tasks = mSelection->GetSelectedTasks();
  VRX_TArray<OVIAPI_xFHId> *entries = mSelection->GetSelectedABEntries();
  VRX_String text;
  bool written = false;
  CCommandHooks &hooks = CMenu::GetHooks();
  if (tasks) {
    written = hooks.WriteTasks(*tasks, text);
  } else {
    int permission = 0;
    VRX_Database *db = VRX_Database::sDB;
    if (event && db && db->GetSharedData()) {
      try {
        permission = event->GetPermissions(*db->GetSharedData(), db->GetCurrentItemId(), GetContextItemId(), 0);
      } catch (int) {
        permission = 0;
      }
    }
    if (event && permission >= 2)
      written = hooks.WriteEvent(event, text);
    else if (entries)
      written = hooks.WriteABEntries(*entries, text);
  }
  delete tasks;
  delete entries;
  if (!written) return False;
  CUtils::StrConvertToMotif(text);
  unsigned long size = text.GetSize();
  char *buffer = XtMalloc(static_cast<Cardinal>(size ? size : 1));
  if (size) std::memcpy(buffer, text.GetText(), size);
  *type = XA_STRING;
  *value = buffer;
  *length = size;
  *format = 8;
  return True;
}

void CWindow::LabelSelectionCommands(CAgendaObject *s)
{
  const bool intray = AsIntrayWindow() != nullptr;
  if (s == nullptr) {
    VRX_String noun = Text(kNounSelection);
    for (auto pair : {std::make_pair(kEdit, EDITSELECTION), std::make_pair(kCut, CUT), std::make_pair(kCopy, COPY),
                      std::make_pair(kDelete, DELETESELECTION), std::make_pair(kPaste, PASTE),
                      std::make_pair(kReschedule, RESCHEDULESELECTION), std::make_pair(kDuplicate, DUPLICATESELECTION),
                      std::make_pair(kPrint, PRINTSELECTION)})
      Verb(this, pair.first, noun, pair.second);
    if (intray) Verb(this, kFind, noun, FINDENTRY, CMenu::kTargetMenuBars);
    return;
  }
  VRX_Database *db = VRX_Database::sDB;
  VRX_SharedData *cache = db ? db->GetSharedData() : nullptr;
  const bool multiple = s->IsMultipleSelection() != 0;

  if (s->IsTaskObject()) {
    VRX_String noun = Text(multiple ? kNounTasks : kNounTask);
    for (auto pair : {std::make_pair(kCut, CUT), std::make_pair(kCopy, COPY), std::make_pair(kDelete, DELETESELECTION),
                      std::make_pair(kPrint, PRINTSELECTION)})
      Verb(this, pair.first, noun, pair.second);
    bool edit = false;
    VRX_Task *task = s->GetSelectedTask();
    if (task && cache && db) {
      OVIAPI_Task record;
      task->Get(&record);
      try {
        edit = task->GetPermissions(*cache, db->GetCurrentItemId(), GetContextItemId()) >= 2 &&
               cache->CanCreateTaskOfSecurityType(record.Security);
      } catch (int) {
        edit = false;   // rights that cannot be read allow viewing only
      }
    }
    Verb(this, edit ? kEdit : kView, noun, EDITSELECTION);
    Verb(this, kDuplicate, noun, DUPLICATESELECTION);
    return;
  }

  if (s->IsAddressBookObject()) {
    VRX_String noun = Text(multiple ? kNounEntries : kNounEntry);
    VRX_String add = Text(multiple ? kAddBookmarks : kAddBookmark);
    VRX_String remove = Text(multiple ? kRemoveBookmarks : kRemoveBookmark);
    CMenu::SetCommandLabel(this, ABBOOKMARKENTRY, add, CMenu::kTargetBoth);
    CMenu::SetCommandLabel(this, ABUNBOOKMARKENTRY, remove, CMenu::kTargetBoth);
    CMenu::SetCommandStatus(this, ABBOOKMARKENTRY, s->CanBookmark());
    CMenu::SetCommandStatus(this, ABUNBOOKMARKENTRY, s->CanRemoveBookmark());
    for (auto pair : {std::make_pair(kCut, CUT), std::make_pair(kCopy, COPY), std::make_pair(kPaste, PASTE),
                      std::make_pair(kDelete, DELETESELECTION), std::make_pair(kPrint, PRINTSELECTION),
                      std::make_pair(kEdit, EDITSELECTION), std::make_pair(kDuplicate, DUPLICATESELECTION)})
      Verb(this, pair.first, noun, pair.second);
    return;
  }

  VRX_Event *event = s->GetSelectedEvent();
  if (event == nullptr) return;
  unsigned short kind = 0;
  event->Get(&kind);
  // Kinds outside 0 to 4 are named as meetings.
  const unsigned short *nouns = kKindNouns[kind <= 4 ? kind : 0];
  const bool holiday = kind == 1 || kind == 2;
  VRX_String noun = Text(multiple && intray ? kNounAnyEntries : nouns[multiple ? 1 : 0]);
  bool edit = false;
  if (!holiday && cache && db) {
    try {
      edit = event->GetPermissions(*cache, db->GetCurrentItemId(), GetContextItemId(), 0) >= 4 &&
             cache->CanCreateEventOfSecurityType(event->GetSecurityLevel());
    } catch (int) {
      edit = false;
    }
  }
  Verb(this, edit ? kEdit : kView, noun, EDITSELECTION);
  for (auto pair : {std::make_pair(kCut, CUT), std::make_pair(kCopy, COPY), std::make_pair(kDelete, DELETESELECTION),
                    std::make_pair(kPaste, PASTE), std::make_pair(kReschedule, RESCHEDULESELECTION),
                    std::make_pair(kDuplicate, DUPLICATESELECTION), std::make_pair(kPrint, PRINTSELECTION)})
    Verb(this, pair.first, noun, pair.second);
  if (intray) Verb(this, kFind, Text(nouns[0]), FINDENTRY, CMenu::kTargetMenuBars);
}

// ---- Edit commands ----

void CWindow::Cut()
{
  if (mTextTarget) {
    if (IsTextWidget(mTextTarget)) {
      if (XmIsText(mTextTarget))
        XmTextCut(mTextTarget, LastTime(mTextTarget));
      else
        XmTextFieldCut(mTextTarget, LastTime(mTextTarget));
    }
    UpdateEditMenuForText();
    return;
  }
  if (CAgendaObject *selection = GetSelection()) selection->CmdCut();
}

void CWindow::Copy()
{
  if (mTextTarget) {
    if (XmIsText(mTextTarget))
      XmTextCopy(mTextTarget, LastTime(mTextTarget));
    else if (XmIsTextField(mTextTarget))
      XmTextFieldCopy(mTextTarget, LastTime(mTextTarget));
    return;
  }
  if (CAgendaObject *selection = GetSelection()) selection->CmdCopy();
}

void CWindow::Paste()
{
  if (mTextTarget) CClipboardQuery::PasteInto(mTextTarget);
}

void CWindow::RedirectClipboardToWidget(Widget w)
{
  if (w) {
    if (w != mTextTarget) {
      SetTextTarget(w);
      VRX_String noun = Text(kNounText);
      Verb(this, kCut, noun, CUT);
      Verb(this, kCopy, noun, COPY);
      Verb(this, kPaste, noun, PASTE);
    }
    UpdateEditMenuForText();
    return;
  }
  if (mTextTarget) {
    SetTextTarget(nullptr);
    ItemSelected(GetSelection());
  }
}

void CWindow::SetTextTarget(Widget w)
{
  if (mTextTarget) XtRemoveCallback(mTextTarget, XmNdestroyCallback, TextTargetDestroyedCallback, this);
  mTextTarget = w;
  if (w) XtAddCallback(w, XmNdestroyCallback, TextTargetDestroyedCallback, this);
}

void CWindow::TextTargetDestroyedCallback(Widget w, XtPointer client, XtPointer)
{
  // A field of a closed dialog, a tab page or a view. The window's commands
  // follow its selection again once the destruction is over: the view that
  // holds the selection may be the one going.
  auto *window = static_cast<CWindow *>(client);
  if (window->mTextTarget != w) return;
  window->mTextTarget = nullptr;
  if (window->_w && !window->_w->core.being_destroyed && !window->mTextTargetTimer)
    window->mTextTargetTimer =
        XtAppAddTimeOut(XtWidgetToApplicationContext(window->_w), 0, TextTargetGoneTimerCallback, window);
}

void CWindow::TextTargetGoneTimerCallback(XtPointer client, XtIntervalId *)
{
  auto *window = static_cast<CWindow *>(client);
  window->mTextTargetTimer = 0;
  try {
    if (!window->mTextTarget) window->ItemSelected(window->GetSelection());
  } catch (int thrown) {
    CApplication::ReportCallbackException("CWindow", thrown);
  }
}

void CWindow::UpdateEditMenuForText()
{
  if (mTextTarget) {
    bool selected = TextHasSelection(mTextTarget);
    bool editable = TextEditable(mTextTarget);
    CMenu::SetCommandStatus(this, COPY, selected);
    CMenu::SetCommandStatus(this, CUT, selected && editable);
    CMenu::SetCommandStatus(this, PASTE, editable && ClipboardHasText(mTextTarget));
    return;
  }
  CMenu::SetCommandStatus(this, COPY, 0);
  CMenu::SetCommandStatus(this, CUT, 0);
  CMenu::SetCommandStatus(this, PASTE, CanPaste() && IsPerson());
  VRX_String none;
  Verb(this, kCut, none, CUT);
  Verb(this, kCopy, none, COPY);
  Verb(this, kPaste, none, PASTE);
  if (mSelection && IsPerson()) ItemSelected(mSelection);
}

void CWindow::UpdatePasteCommand()
{
  if (mTextTarget)
    CMenu::SetCommandStatus(this, PASTE, TextEditable(mTextTarget) && ClipboardHasText(mTextTarget));
  else
    CMenu::SetCommandStatus(this, PASTE, CanPaste() && IsPerson());
}

void CWindow::EditMenuCascadingCallback(Widget w, XtPointer, XtPointer)
{
  try {
    if (CWindow *window = GetWindow(w)) window->UpdatePasteCommand();
  } catch (int thrown) {
    CApplication::ReportCallbackException("CWindow", thrown);
  }
}

void CWindow::UpdateEditForTextActionProc(Widget w, XEvent *, String *, Cardinal *)
{
  try {
    if (w == nullptr || !XtIsRealized(w)) return;
    Widget focus = XmGetFocusWidget(w);
    if (focus != w) return;
    if (CWindow *window = GetWindow(w)) window->RedirectClipboardToWidget(w);
  } catch (int thrown) {
    CApplication::ReportCallbackException("CWindow", thrown);
  }
}

// ---- menus and translations ----

void CWindow::CleanupMenus(Widget menu)
{
  if (menu == nullptr) return;
  for (Cardinal i = 0; i < menu->core.num_popups; i++)
    if (XmIsMenuShell(menu->core.popup_list[i])) CleanupMenus(menu->core.popup_list[i]);
  if (!XtIsComposite(menu)) return;
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(menu, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  int items = 0;
  for (Cardinal i = 0; i < count; i++) {
    Widget child = children[i];
    if (XmIsRowColumn(child) || XmIsMenuShell(child)) {
      CleanupMenus(child);
    } else if (XmIsSeparator(child) || XmIsSeparatorGadget(child)) {
      if (items == 0 && XtIsManaged(child)) XtUnmanageChild(child);
      items = 0;
    } else if (XtIsManaged(child)) {
      items++;
      if (XmIsCascadeButton(child) || XmIsCascadeButtonGadget(child)) {
        Widget pulldown = nullptr;
        XtVaGetValues(child, XmNsubMenuId, &pulldown, nullptr);
        CleanupMenus(pulldown);
      }
    }
  }
}

void CWindow::SetupTranslations(Widget w, XtTranslations extra)
{
  if (w == nullptr || !XtIsWidget(w)) return;   // gadgets keep theirs
  if (XmIsRowColumn(w)) {
    unsigned char type = 0;
    XtVaGetValues(w, XmNrowColumnType, &type, nullptr);
    if (type == XmMENU_BAR) return;
  }
  CApplication *app = CApplication::GetApp();
  if (app && app->globalTranslations) XtOverrideTranslations(w, app->globalTranslations);
  if (extra) XtOverrideTranslations(w, extra);
  if (IsTextWidget(w)) {
    HackTextTranslations(w);
    return;
  }
  if (!XtIsComposite(w)) return;
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(w, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  for (Cardinal i = count; i > 0; i--) SetupTranslations(children[i - 1], extra);
}

void CWindow::HackTextTranslations(Widget w)
{
  for (Widget p = XtParent(w); p && !XtIsShell(p); p = XtParent(p))
    if (XtIsSubclass(p, xmlGridWidgetClass) || XtIsSubclass(p, xmlTreeWidgetClass)) return;
  CApplication *app = CApplication::GetApp();
  if (app && app->globalTextFieldTranslations) XtOverrideTranslations(w, app->globalTextFieldTranslations);
}
