/* CGroupAgendaCommands: GROUPAGENDA and GROUPAGENDADESIGNATE.
**
** The open-group dialog, the designate chooser, the list of refused
** members and the group window belong to the dialog and agenda parts: the
** commands reach them through CGroupAgendaUi, which the part that builds
** them installs (Install). Until then the two commands have no handler and
** stay insensitive.
**
** Members the user (or the designator) may not invite are taken out of
** the chosen ones and listed (texts 4435, 4436); when none remain no
** window opens. As designate, a choice of single members rather than a
** group opens the designator's own agenda in the server profile's view.
*/
#ifndef CGROUPAGENDACOMMANDS_H
#define CGROUPAGENDACOMMANDS_H

#include <X11/Intrinsic.h>

#include "VRX_IdMaps.h"
#include "VRX_ViewingContext.h"

class CWindow;

class CGroupAgendaUi {
public:
  enum { kDesignateMode = 0, kGroupAgendaMode = 1 };
  virtual ~CGroupAgendaUi();
  /* The open-group dialog for user: 1 when it ended with OK, the chosen
  ** members in members; in the designate mode isGroup tells whether a
  ** group agenda was chosen. */
  virtual int ChooseMembers(Widget shell, int mode, const OVIAPI_xItemId &user, VRX_XItemMap &members,
                            int &isGroup) = 0;
  /* Picks one of several designators: 1 and the chosen one, 0 cancelled. */
  virtual int ChooseDesignator(Widget shell, VRX_XItemMap &designators, OVIAPI_xItemId &chosen) = 0;
  /* The modal list of the refused members under titleId and messageId. */
  virtual void ShowRefused(Widget shell, VRX_XItemMap &refused, unsigned short titleId,
                           unsigned short messageId) = 0;
  /* A new group window on the members, or null when it cannot be made. */
  virtual CWindow *OpenGroupWindow(VRX_XItemMap &members, const OVIAPI_xItemId &user, VRD_WORK_MODE workMode) = 0;
};

/* What the commands read of the data layer; failures are thrown. */
class CGroupAgendaData {
public:
  virtual ~CGroupAgendaData();
  /* The users who made the signed-in user their designate with agenda
  ** rights. */
  virtual void GetDesignators(VRX_XItemMap &designators);
  /* Moves the members inviter may not invite into refused. */
  virtual void FilterRefused(VRX_XItemMap &members, VRX_XItemMap &refused, const OVIAPI_xItemId &inviter,
                             VRD_WORK_MODE workMode);
};

class CGroupAgendaCommands {
public:
  enum { kNoDesignators = 22684, kRefusedTitle = 4435, kRefusedText = 4436 };

  /* Installs the two handlers over ui (null takes them off); data null:
  ** the data layer's. Neither is owned. */
  static void Install(CGroupAgendaUi *ui, CGroupAgendaData *data = nullptr);

  static void OpenGroupAgenda(Widget shell);
  /* Chooses the designator (an error alert when there is none), then
  ** OpenGroupAgendaAsDesignate. */
  static void ChooseDesignatorAndOpen(Widget shell);
  static void OpenGroupAgendaAsDesignate(Widget shell, const OVIAPI_xItemId &user);

private:
  CGroupAgendaCommands() = delete;
};

#endif
