/* Tool tips, status-line texts and context help of the command items. */
#include "CMenu.h"

#include <Xm/Label.h>
#include <X11/Shell.h>
#include <X11/cursorfont.h>

#include <cstdio>
#include <cstring>

#include "CApplication.h"
#include "CCommandHooks.h"
#include "CStatusNotice.h"
#include "VRX_CalPrefs.h"
#include "CWindow.h"

VRX_String CMenu::sCurrentTooltipStr;
Widget CMenu::sCurrentTooltipWidget = nullptr;
XtIntervalId CMenu::sTooltipTimerId = 0;
Widget CMenu::sTooltipShell = nullptr;

namespace {

MENU_COMMAND RecordCommand(XtPointer client)
{
  return client ? static_cast<CommandCallbackRecord *>(client)->command : NOCOMMAND;
}

/* The per-view prefix of the resources of an agenda window's items. */
VRX_String ViewPrefix(Widget w)
{
  CWindow *window = CWindow::GetWindow(w);
  if (!window || !window->AsAgendaWindow()) return VRX_String("");
  switch (window->GetContextViewType()) {
    case 3: return VRX_String("dayView");
    case 4: return VRX_String("weekView");
    case 5: return VRX_String("monthView");
    case 6: return VRX_String("groupView");
    default: return VRX_String("");
  }
}

void DestroyTipShell(Widget &shell)
{
  if (!shell) return;
  XtDestroyWidget(shell);
  shell = nullptr;
}

}  // namespace

void CMenu::UpdateStatusTextCallback(Widget w, XtPointer client, XtPointer) { UpdateStatusText(RecordCommand(client), w); }
void CMenu::ClearStatusTextCallback(Widget w, XtPointer client, XtPointer) { ClearStatusText(RecordCommand(client), w); }
void CMenu::TooltipStartCallback(Widget w, XtPointer client, XtPointer) { TooltipStart(RecordCommand(client), w); }
void CMenu::TooltipClearCallback(Widget w, XtPointer client, XtPointer) { TooltipClear(RecordCommand(client), w); }
void CMenu::ContextHelpCallback(Widget w, XtPointer client, XtPointer) { ContextHelp(RecordCommand(client), w); }

void CMenu::UpdateStatusText(MENU_COMMAND command, Widget w)
{
  VRX_String text = GetDocString(command, w, ViewPrefix(w));
  SetCommandLabel(CWindow::GetWindow(w), STATUSTEXT, text, kTargetBoth);
}

void CMenu::ClearStatusText(MENU_COMMAND, Widget w)
{
  // the sentence the hover help covered comes back
  VRX_String standing(CStatusNotice::Standing());
  SetCommandLabel(CWindow::GetWindow(w), STATUSTEXT, standing, kTargetBoth);
}

void CMenu::TooltipStart(MENU_COMMAND command, Widget w)
{
  VRX_String prefix = ViewPrefix(w);
  DestroyTipShell(sTooltipShell);
  if (sTooltipTimerId) XtRemoveTimeOut(sTooltipTimerId);
  sTooltipTimerId = 0;
  sCurrentTooltipStr = GetTipString(command, w, prefix);
  sCurrentTooltipWidget = w;
  if (sCurrentTooltipStr.GetSize() == 0 || !w || (VRX_CalPrefs::IsInitialised() && !VRX_CalPrefs::Get()->ShowToolTips)) return;
  sTooltipTimerId = XtAppAddTimeOut(XtWidgetToApplicationContext(w), kTooltipDelay, TooltipTimerCallback, nullptr);
}

void CMenu::TooltipClear(MENU_COMMAND, Widget)
{
  if (sTooltipTimerId) XtRemoveTimeOut(sTooltipTimerId);
  sTooltipTimerId = 0;
  DestroyTipShell(sTooltipShell);
}

void CMenu::PlaceTooltip(int rootX, int rootY, int buttonWidth, int buttonHeight, int tipWidth, int tipHeight,
                         int screenWidth, int screenHeight, int &x, int &y)
{
  x = rootX + buttonWidth / 2;
  y = rootY + buttonHeight + 5;
  if (x + tipWidth > screenWidth)
    x = screenWidth - tipWidth;
  else if (x < 0)
    x = 0;
  if (y + tipHeight > screenHeight)
    y = rootY - tipHeight - 5;
  else if (y < 0)
    y = 0;
}

void CMenu::TooltipTimerCallback(XtPointer, XtIntervalId *)
{
  sTooltipTimerId = 0;
  Widget button = sCurrentTooltipWidget;
  if (!button || !XtParent(button)) return;
  Widget label = TooltipCreateEffects(XtParent(button), "tipShell", sCurrentTooltipStr.GetText());
  if (!label) return;
  Widget shell = XtParent(label);
  Dimension width = 0, height = 0;
  XtVaGetValues(button, XmNwidth, &width, XmNheight, &height, nullptr);
  Position rootX = 0, rootY = 0;
  XtTranslateCoords(button, 0, 0, &rootX, &rootY);
  Dimension border = 0, labelWidth = 0, labelHeight = 0;
  XtVaGetValues(shell, XmNborderWidth, &border, nullptr);
  XtVaGetValues(label, XmNwidth, &labelWidth, XmNheight, &labelHeight, nullptr);
  const int tipWidth = labelWidth + 2 * border, tipHeight = labelHeight + 2 * border;
  Screen *screen = XtScreen(label);
  int x = 0, y = 0;
  PlaceTooltip(rootX, rootY, width, height, tipWidth, tipHeight, WidthOfScreen(screen), HeightOfScreen(screen), x, y);
  char geometry[32];
  std::snprintf(geometry, sizeof geometry, "%dx%d", tipWidth, tipHeight);
  XtVaSetValues(shell, XmNx, static_cast<Position>(x), XmNy, static_cast<Position>(y), nullptr);
  XtVaSetValues(shell, XmNwidth, static_cast<Dimension>(tipWidth), XmNheight, static_cast<Dimension>(tipHeight),
                XmNgeometry, geometry, nullptr);
  XtPopup(shell, XtGrabNone);
  sTooltipShell = shell;
}

Widget CMenu::TooltipCreateEffects(Widget parent, const char *shellName, const char *text)
{
  Widget top = parent;
  while (top && !XtIsShell(top)) top = XtParent(top);
  if (!top) return nullptr;
  Visual *visual = nullptr;
  Colormap colormap = 0;
  int depth = 0;
  XtVaGetValues(top, XmNvisual, &visual, XmNcolormap, &colormap, XmNdepth, &depth, nullptr);
  DestroyTipShell(sTooltipShell);
  Widget owner = XtParent(top) ? XtParent(top) : top;
  Arg args[4];
  Cardinal n = 0;
  if (visual) {
    XtSetArg(args[n], XmNvisual, visual); n++;
  }
  XtSetArg(args[n], XmNcolormap, colormap); n++;
  XtSetArg(args[n], XmNdepth, depth); n++;
  XtSetArg(args[n], XmNborderWidth, 1); n++;
  Widget shell = XtCreatePopupShell(shellName, overrideShellWidgetClass, owner, args, n);
  XmString label = XmStringCreateLocalized(const_cast<char *>(text ? text : ""));
  Widget result = XtVaCreateManagedWidget("tipLabel", xmLabelWidgetClass, shell, XmNlabelType, XmSTRING,
                                          XmNlabelString, label, nullptr);
  XmStringFree(label);
  return result;
}

void CMenu::ContextHelp(MENU_COMMAND command, Widget w)
{
  CWindow *window = CWindow::GetWindow(w);
  if (!window) return;
  U32 id = CommandToHelpID(command, window);
  if (id == 0) return;
  GetHooks().ShowHelp(window->GetShell(), id);
}

void CMenu::QueryForHelp(Widget w)
{
  CWindow *window = CWindow::GetWindow(w);
  Widget shell = window ? window->GetShell() : nullptr;
  if (!shell || !XtIsRealized(shell)) return;
  Cursor cursor = XCreateFontCursor(XtDisplay(shell), XC_question_arrow);
  XEvent event;
  std::memset(&event, 0, sizeof event);
  Widget picked = XmTrackingEvent(shell, cursor, True, &event);
  XFreeCursor(XtDisplay(shell), cursor);
  for (Widget at = picked; at; at = XtParent(at)) {
    if (XtHasCallbacks(at, XmNhelpCallback) != XtCallbackHasSome) continue;
    XmAnyCallbackStruct help;
    help.reason = XmCR_HELP;
    help.event = &event;
    XtCallCallbacks(at, XmNhelpCallback, &help);
    break;
  }
}
