/* CAgendaCommands: the agenda window's commands and the command system's
** way to make agenda windows.
**
** Install registers the handlers of VIEWDAY, VIEWWEEK, VIEWMONTH,
** RESTOREGRID, SELECTDATE, INCREASESPACING, DECREASESPACING, NEWEVENT,
** NEWNOTE, NEWDAYEVENT, DATEBACK, FORWARD, FASTBACK, FASTFORWARD and
** TODAY, TIMEEXPAND and TIMECOMPRESS (the agenda preferences' time slot),
** and CHANGEGROUP in a group window; each runs on the agenda window
** of the widget and does nothing in another window. It also installs the
** mail to the attendees of the selected entry (POPUPSENDMAIL, when the
** agenda services have a mail dialog), the agenda's part of the context
** menus and the group windows behind the group-agenda commands.
** CAgendaCommandHooks makes day, week and month windows for the restore,
** the start-up and the open-agenda command.
*/
#ifndef CAGENDACOMMANDS_H
#define CAGENDACOMMANDS_H

#include "CCommandHooks.h"

class CAgendaCommands {
public:
  static void Install();
};

class CAgendaCommandHooks : public CCommandHooks {
public:
  int CanMakeWindow(VRD_VIEW_TYPE viewType) override;
  /* A day, week or month window of the request, shown; null for other views. */
  CWindow *NewWindow(const CWindowRequest &request) override;
  int IsAnyAgendaViewingDayFrame() override;
  int CanIncreaseTimeSlot() override;
  int CanDecreaseTimeSlot() override;
  void SetAgendaDate(CWindow *agendaWindow, const MV_DATE &date) override;
};

#endif
