/* CPOPageMeeting: the Day list tab.
**
**   form: rowColumn: togAttendees "Attendees," label "maximum:" numAttendees
**         rowColumn1: togDescription "Description, Task comment,"
**                     s_maxChar "maximum char:" numMaxChars
**         togDayEvents, togTasks, togEmptyDays, togOwner,
**         togImportanceLevel, togEndTime, togBoxed, togTitle,
**         togPreserveFormatting
*/
#ifndef CPOPAGEMEETING_H
#define CPOPAGEMEETING_H

#include "BxUIComponent.h"
#include "VRX_POPageMeeting.h"

class CNumberField;

class CPOPageMeeting : public BxUIComponent, public VRX_POPageMeeting {
public:
  enum { kToggleCount = 11 };
  explicit CPOPageMeeting(const char *name);
  ~CPOPageMeeting() override;

  const char *className() override { return "CPOPageMeeting"; }
  virtual void create(Widget parent);
  void ShowAlert(unsigned long id) override;
  void FocusDescriptionMaxEdit() override;
  void FocusAttendeeMaxEdit() override;
  int GetPageData() override;
  void SetPageData() override;

private:
  CNumberField *numMaxChars, *numAttendees;   // owned
  Widget mToggles[kToggleCount];
};

#endif
