/* The agenda's part of the context menus. */
#include "VRX_Database.h"

#include "CAgendaPopupHooks.h"

#include "CAgendaView.h"
#include "CNoteView.h"

CPopupHost *CAgendaPopupHooks::AgendaViewHost(XtPointer userData)
{
  return userData ? static_cast<CAgendaView *>(userData)->GetPopupHost() : nullptr;
}

void CAgendaPopupHooks::FocusNoteList(Widget, CPopupHost *host)
{
  CNoteListBox *list = dynamic_cast<CNoteListBox *>(host);
  if (CNoteView *strip = list ? dynamic_cast<CNoteView *>(list->GetBroadcaster()) : nullptr)
    strip->ChangeFocus(list);
}
