/* VRX_PrefsNotifier: how the preference stores tell the open views that
** preferences changed. The view framework installs its notifier at start-up
** and forwards each notice to every open view; until then notices go
** nowhere.
*/
#ifndef VRX_GENPREFSNOTIFIER_H
#define VRX_GENPREFSNOTIFIER_H

struct VRX_CAL_PREFSFLAGS;

class VRX_PrefsNotifier {
public:
  virtual ~VRX_PrefsNotifier();
  /* General preferences: which groups of formats changed. */
  virtual void NotifyGenPrefsChanged(int names, int resources, int shortDates, int longDates, int times) = 0;
  /* Agenda display preferences: one flag per value. */
  virtual void NotifyCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed) = 0;
  /* In-tray date windows. */
  virtual void NotifyIntrayPrefsChanged() = 0;
};

/* Installs the notifier (null removes it); the caller keeps ownership. */
void VRX_SetPrefsNotifier(VRX_PrefsNotifier *notifier);
VRX_PrefsNotifier *VRX_GetPrefsNotifier();

#endif
