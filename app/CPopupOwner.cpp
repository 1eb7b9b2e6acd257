#include "CPopupOwner.h"

#include <Xm/Xm.h>

#include <cstring>
#include <vector>

#include "CApplication.h"
#include "XmL.h"
#include "Xmt.h"

namespace {

CPopupHooks *sHooks = nullptr;

/* The view kinds and the two popup kinds, as quarks made on first use. */
struct Kinds {
  XrmQuark agendaView, dayFrame, intray, task, noteView, addrBook, normal, window;
  Kinds()
      : agendaView(XrmPermStringToQuark("AgendaView")),
        dayFrame(XrmPermStringToQuark("DayFrame")),
        intray(XrmPermStringToQuark("Intray")),
        task(XrmPermStringToQuark("Task")),
        noteView(XrmPermStringToQuark("NoteView")),
        addrBook(XrmPermStringToQuark("AddrBook")),
        normal(XrmPermStringToQuark("Normal")),
        window(XrmPermStringToQuark("Window"))
  {
  }
};

const Kinds &K()
{
  static const Kinds kinds;
  return kinds;
}

/* The window of the view the event happened in, for a kind the action
** knows; null otherwise or when the widget carries no host. */
CPopupOwner *FindWindow(Widget w, XrmQuark kind, bool withAddrBook)
{
  if (!w) return nullptr;
  XtPointer data = nullptr;
  XtVaGetValues(w, XmNuserData, &data, nullptr);
  if (!data) return nullptr;
  const Kinds &k = K();
  CPopupHost *host = nullptr;
  if (kind == k.agendaView)
    host = CPopupOwner::GetHooks().AgendaViewHost(data);
  else if (kind == k.dayFrame || kind == k.intray || kind == k.task || kind == k.noteView ||
           (withAddrBook && kind == k.addrBook))
    host = static_cast<CPopupHost *>(data);
  return host ? host->GetWindow() : nullptr;
}

bool IsGrid(Widget w) { return w && XtIsSubclass(w, xmlGridWidgetClass); }

/* In a list: the row under the pointer becomes the selection, unless it is
** one of the selected rows; a heading row leaves nothing selected. The
** view hears of both changes. */
void SelectRowUnderPointer(CPopupOwner *window, Widget grid, XEvent *event)
{
  if (!IsGrid(grid) || !event || (event->type != ButtonPress && event->type != ButtonRelease)) return;
  unsigned char rowType = 0, columnType = 0;
  int row = -1, column = -1;
  const bool onCell =
      XmLGridXYToRowColumn(grid, event->xbutton.x, event->xbutton.y, &rowType, &row, &columnType, &column) == 0;
  if (onCell && rowType == XmCONTENT && XmLGridGetSelectedRowCount(grid) > 0 && XmLGridRowIsSelected(grid, row))
    return;
  window->ItemSelected(nullptr);
  XmLGridDeselectAllRows(grid, True);
  if (onCell && rowType != XmHEADING) XmLGridSelectRow(grid, row, True);
}

}  // namespace

XtActionsRec CPopupOwner::_actionsRec[3] = {
    {const_cast<char *>("CWindowDoPopup"), CPopupOwner::DoPopupActionProc},
    {const_cast<char *>("CWindowDoBeforePopup"), CPopupOwner::DoBeforePopupActionProc},
    {const_cast<char *>("CEventWindowPopdown"), CPopupOwner::DoPopdownActionProc},
};

CPopupHost::~CPopupHost() {}

CPopupHooks::~CPopupHooks() {}
CPopupHost *CPopupHooks::AgendaViewHost(XtPointer) { return nullptr; }
void CPopupHooks::FocusNoteList(Widget, CPopupHost *) {}
CEventWindowPopup *CPopupHooks::ShowEventPopup(Widget, XButtonEvent *, VRX_Event *) { return nullptr; }
void CPopupHooks::PopDownEventPopup(CEventWindowPopup *) {}

void CPopupOwner::SetHooks(CPopupHooks *hooks) { sHooks = hooks; }

CPopupHooks &CPopupOwner::GetHooks()
{
  static CPopupHooks sDefault;
  return sHooks ? *sHooks : sDefault;
}

void CPopupOwner::AddActions(XtAppContext context)
{
  // Xt keeps every table added; one per context is enough.
  static std::vector<XtAppContext> done;
  if (!context) return;
  for (XtAppContext c : done)
    if (c == context) return;
  done.push_back(context);
  XtAppAddActions(context, _actionsRec, XtNumber(_actionsRec));
}

CPopupOwner::CPopupOwner(const char *name)
    : BxUIComponent(name), mPopupMenu(nullptr), mPopupViewType(kPopupViewNone), mPopupWindow(nullptr)
{
  if (CApplication *app = CApplication::GetApp()) AddActions(app->GetAppContext());
}

CPopupOwner::~CPopupOwner()
{
  delete mPopupMenu;
  mPopupMenu = nullptr;
}

void CPopupOwner::create(Widget parent)
{
  if (!parent) return;
  AddActions(XtWidgetToApplicationContext(parent));
  delete mPopupMenu;
  mPopupMenu = new CPopupMenu(parent, "CPopupMenu");
  mPopupMenu->AddListener(this);
  // The menu opens only through the actions.
  XtRemoveEventHandler(parent, ButtonPressMask, False, XmtMenuPopupHandler, mPopupMenu->baseWidget());
}

void CPopupOwner::UpdateFocus(PopupViewType) {}

void CPopupOwner::SetPopupMenu(CPopupMenu::PopupMenuType type)
{
  if (mPopupMenu) mPopupMenu->SetPopupMenu(type);
}

void CPopupOwner::HandlePopup(XButtonEvent *event)
{
  if (mPopupMenu && event) mPopupMenu->show(event);
}

void CPopupOwner::HandleWindowPopup(XButtonEvent *) {}
CEventWindowPopup *CPopupOwner::GetPopupWindow() { return mPopupWindow; }
void CPopupOwner::ItemSelected(CAgendaObject *) {}
void CPopupOwner::resetPopupWindow() { mPopupWindow = nullptr; }

// ---- the actions ----

void CPopupOwner::DoPopupActionProc(Widget w, XEvent *event, String *params, Cardinal *count)
{
  try {
    if (!params || !count || *count != 2 || !event) return;
    const Kinds &k = K();
    XrmQuark kind = XrmStringToQuark(params[0]);
    CPopupOwner *window = FindWindow(w, kind, true);
    if (!window) return;
    if (kind == k.noteView) {
      XtPointer data = nullptr;
      XtVaGetValues(w, XmNuserData, &data, nullptr);
      GetHooks().FocusNoteList(w, static_cast<CPopupHost *>(data));
    }
    XrmQuark how = XrmStringToQuark(params[1]);
    if (how == k.normal)
      window->HandlePopup(&event->xbutton);
    else if (how == k.window)
      window->HandleWindowPopup(&event->xbutton);
  } catch (int thrown) {
    CApplication::ReportCallbackException("CPopupOwner", thrown);
  }
}

void CPopupOwner::DoBeforePopupActionProc(Widget w, XEvent *event, String *params, Cardinal *count)
{
  try {
    if (!params || !count || *count != 1) return;
    const Kinds &k = K();
    XrmQuark kind = XrmStringToQuark(params[0]);
    CPopupOwner *window = FindWindow(w, kind, true);
    if (!window) return;
    if (kind == k.agendaView) {
      window->UpdateFocus(kPopupViewAgenda);
      return;
    }
    if (kind == k.intray)
      window->UpdateFocus(kPopupViewIntray);
    else if (kind == k.noteView)
      window->UpdateFocus(kPopupViewNote);
    else if (kind == k.task)
      window->UpdateFocus(kPopupViewTask);
    SelectRowUnderPointer(window, w, event);
  } catch (int thrown) {
    CApplication::ReportCallbackException("CPopupOwner", thrown);
  }
}

void CPopupOwner::DoPopdownActionProc(Widget w, XEvent *, String *params, Cardinal *count)
{
  try {
    if (!params || !count || *count != 1) return;
    CPopupOwner *window = FindWindow(w, XrmStringToQuark(params[0]), false);
    if (!window) return;
    if (CEventWindowPopup *popup = window->GetPopupWindow()) {
      GetHooks().PopDownEventPopup(popup);
      window->resetPopupWindow();
    }
  } catch (int thrown) {
    CApplication::ReportCallbackException("CPopupOwner", thrown);
  }
}
