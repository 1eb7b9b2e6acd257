/* Main windows of each kind over a database signed in on a local store,
** with the command system's real hooks, for the command-state and window
** tests. */
#ifndef HV_TESTS_APP_MENUENV_H
#define HV_TESTS_APP_MENUENV_H

#include "test_frame_fixture.h"

#include <string>

#include "CApplication.h"
#include "CMenu.h"
#include "CMenuObject.h"
#include "CWindow.h"
#include "test_window_env.h"

namespace menutest {

enum Kind { kPlain, kAgenda, kTask, kIntray, kEvent, kBook };

/* A main window that answers to one kind and shows one calendar. */
class KindWindow : public CWindow {
public:
  KindWindow(Kind kind, const OVIAPI_xItemId &item, bool *deleted = nullptr)
      : CWindow("KindWindow"), mKind(kind), mDeleted(deleted)
  {
    mContextItemId = item;
  }
  ~KindWindow() override
  {
    if (mDeleted) *mDeleted = true;
  }
  CAgendaWindow *AsAgendaWindow() override { return As<CAgendaWindow>(kAgenda); }
  CTaskWindow *AsTaskWindow() override { return As<CTaskWindow>(kTask); }
  CIntrayWindow *AsIntrayWindow() override { return As<CIntrayWindow>(kIntray); }
  CEventWindow *AsEventWindow() override { return As<CEventWindow>(kEvent); }
  CAddressBookWindow *AsAddressBookWindow() override { return As<CAddressBookWindow>(kBook); }
  CAgendaObject *GetSelection() override { return mSelection; }

  Widget Item(MENU_COMMAND c) { return GetMenu()->GetWidget(c); }
  std::string LabelOf(MENU_COMMAND c) { return wintest::LabelOf(Item(c)); }
  bool Sensitive(MENU_COMMAND c) { return XtIsSensitive(Item(c)); }
  bool Shown(MENU_COMMAND c) { return XtIsManaged(Item(c)); }

private:
  // Only the answer's being non-null matters to the command system.
  template <class T> T *As(Kind k) { return mKind == k ? reinterpret_cast<T *>(this) : nullptr; }
  Kind mKind;
  bool *mDeleted;
};

/* The program's built-in resource lines (the menu labels), once. */
inline void LoadFallbackResources()
{
  static bool loaded = false;
  if (loaded) return;
  XrmDatabase db = XtDatabase(wintest::Dpy());
  for (String *line = CApplication::FallbackResources(); *line; line++) XrmPutLineResource(&db, *line);
  loaded = true;
}

inline KindWindow *Open(Kind kind, const OVIAPI_xItemId &item, bool *deleted = nullptr)
{
  LoadFallbackResources();
  KindWindow *w = new KindWindow(kind, item, deleted);
  w->Initialise(0, {0, 0, 300, 200});
  w->create(wintest::AppShell());
  w->Show();
  wintest::Flush();
  return w;
}

}  // namespace menutest

#endif
