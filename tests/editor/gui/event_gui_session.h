/* The shared helpers of the event window's GUI tests: a signed-in session
** with the window hooks, windows opened on new editors, label texts,
** pictures of windows. */
#ifndef EVENT_GUI_SESSION_H
#define EVENT_GUI_SESSION_H

#include "server_session.h"

#include <Xm/Xm.h>

#include <string>
#include <vector>

#include "CEventWindow.h"
#include "CEventWindowUi.h"
#include "CNameCtrl.h"
#include "VRX_AppHooks.h"
#include "VRX_DateAndTime.h"
#include "dialog_env.h"
#include "entry_env.h"

namespace {

inline std::string LabelOf(Widget w)
{
  XmString s = nullptr;
  XtVaGetValues(w, XmNlabelString, &s, nullptr);
  char *text = nullptr;
  if (s) text = static_cast<char *>(XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0, XmOUTPUT_ALL));
  std::string out = text ? text : "";
  XtFree(text);
  XmStringFree(s);
  return out;
}

/* The file chosen in the file selection dialog: the path, or cancelled
** when empty. */
struct ScriptedUi : CEventWindowUi {
  std::string chosen;
  int selections = 0;
  std::vector<std::string> errors;   // the editor's error messages
  ScriptedUi() : CEventWindowUi(listtest::AppShell()) {}
  void ShowError(const VRX_String &message) override { errors.push_back(message.GetText()); }
  int SelectFile(int, const VRX_String &, const VRX_String *, VRX_String &path) override
  {
    selections++;
    if (chosen.empty()) return 0;
    path = chosen.c_str();
    return 1;
  }
};

struct EventGuiSession : ServerSession {
  ScriptedUi ui;
  explicit EventGuiSession(const char *seed = kSeed) : ServerSession(seed)
  {
    VRX_SetAppHooks(&installed.alerts);
    CNameCtrl::AddAppActions(listtest::App());
    CEventWindow::InstallCommandHandlers();
    if (up) VRX_SetEditorUi(&ui);
  }
  ~EventGuiSession() { VRX_SetEditorUi(nullptr); }
};

/* A window of the mode on the editor (owned by the window from here). */
inline CEventWindow *Open(CEventEditor *ed, EEventDialogMode mode)
{
  CEventWindow::EEventWindowType type = CEventWindow::WindowTypeOf(mode, ed->GetEventClass(), 1);
  CEventWindow *w = new CEventWindow(type, mode);
  w->Start(listtest::AppShell(), ed, ed->GetInstanceId(), kAlice, kAlice, kAlice, 0, nullptr, 0, 60);
  EXPECT_TRUE(entrytest::WaitViewable(w->baseWidget()));
  listtest::Flush();
  return w;
}

/* A new editor of Alice's (class, title, n dates a day apart from a week on). */
inline CEventEditor *NewEditor(U16 eventClass, const char *title, int dates)
{
  CEventEditor *ed = new CEventEditor;
  OVIAPI_xInstanceId none;
  memset(&none, 0, sizeof none);
  VRX_String text(title);
  U32 first = (MV_FastGetCurrentHostLocalTime() / 1440 + 7) * 1440 + (eventClass == 0 ? 600 : 0);
  U32 duration = eventClass == 0 ? 60 : 1440;
  EXPECT_EQ(ed->InitEventEditor(none, kAlice, kAlice, kAlice, eEventNew, eventClass, &text, first, duration, nullptr), 1);
  for (int i = 1; i < dates; i++) AddDate(*ed, LocalToUTC(first + (U32)i * 1440), duration, {kAlice});
  return ed;
}

/* The window kept on the small private screen. */
inline void FitOnScreen(CEventWindow *w)
{
  Dimension h = 0;
  XtVaGetValues(w->GetShell(), XmNheight, &h, nullptr);
  int most = HeightOfScreen(XtScreen(w->GetShell())) - 10;
  if (h > most) XtVaSetValues(w->GetShell(), XmNheight, most, nullptr);
  listtest::Flush();
}

/* The window's date list shown, the window kept on the screen. */
inline TIconArrayListBox<OVIAPI_xInstanceId> &ShownDateList(CEventWindow *w)
{
  w->ShowOrHideListDate(1);
  FitOnScreen(w);
  return *w->GetDateTable();
}

/* The window's picture, kept on the screen. */
inline void Picture(CEventWindow *w, const char *name)
{
  FitOnScreen(w);
  listtest::Screenshot(w->GetShell(), name);
}

}  // namespace

#endif
