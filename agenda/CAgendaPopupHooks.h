/* CAgendaPopupHooks: what the context menus ask of the agenda: the window
** of a time grid (its popup host) and, for a note list of the notes strip,
** the focus moved to that list before its menu is posted. Installed by
** CAgendaCommands::Install.
*/
#ifndef CAGENDAPOPUPHOOKS_H
#define CAGENDAPOPUPHOOKS_H

#include "CPopupOwner.h"

class CAgendaPopupHooks : public CPopupHooks {
public:
  /* userData: the time grid (CAgendaView). */
  CPopupHost *AgendaViewHost(XtPointer userData) override;
  void FocusNoteList(Widget w, CPopupHost *host) override;
};

#endif
