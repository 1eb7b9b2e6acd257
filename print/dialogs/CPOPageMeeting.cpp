// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CPOPageMeeting.h"

#include <Xm/RowColumn.h>

#include "CAlert.h"
#include "CNumberField.h"
#include "CPOPageParts.h"
#include "Xmt.h"

using namespace POPageParts;

namespace {

struct Toggle {
  U32 VRX_POPageMeeting::*flag;
  const char *name, *text;
  int left, top;
};

// The flags' check boxes; the first two stand in the rows of their maximums.
const Toggle kToggles[CPOPageMeeting::kToggleCount] = {
    {&VRX_POPageMeeting::mAttendees, "togAttendees", "Attendees,", 0, 0},
    {&VRX_POPageMeeting::mDescription, "togDescription", "Description, Task comment,", 0, 0},
    {&VRX_POPageMeeting::mDayEvents, "togDayEvents", "Day events, Notes, Holidays and Upcoming Reminders", 16, 80},
    {&VRX_POPageMeeting::mTasks, "togTasks", "Tasks", 16, 108},
    {&VRX_POPageMeeting::mEmptyDays, "togEmptyDays", "Empty days", 16, 136},
    {&VRX_POPageMeeting::mOwner, "togOwner", "Meeting Owner", 16, 164},
    {&VRX_POPageMeeting::mImportance, "togImportanceLevel", "Importance level", 186, 108},
    {&VRX_POPageMeeting::mEndTime, "togEndTime", "End Time", 186, 136},
    {&VRX_POPageMeeting::mBoxes, "togBoxed", "Boxes", 186, 164},
    {&VRX_POPageMeeting::mTitleLine, "togTitle", "Title on Seperate Line", 336, 108},
    {&VRX_POPageMeeting::mKeepFormatting, "togPreserveFormatting", "Keep Formatting of Details", 336, 136},
};

Widget NewRow(Widget form, const char *name, int top)
{
  return XtVaCreateManagedWidget(name, xmRowColumnWidgetClass, form, XmNorientation, XmHORIZONTAL,
                                 XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNtopAttachment,
                                 XmATTACH_FORM, XmNtopOffset, top, nullptr);
}

}  // namespace

CPOPageMeeting::CPOPageMeeting(const char *name)
    : BxUIComponent(name), numMaxChars(nullptr), numAttendees(nullptr), mToggles()
{
}

CPOPageMeeting::~CPOPageMeeting()
{
  delete numMaxChars;
  delete numAttendees;
}

void CPOPageMeeting::create(Widget parent)
{
  _w = NewPage(parent, name(), "Day list");
  installDestroyHandler();
  Widget row = NewRow(_w, "rowColumn", 10);
  mToggles[0] = NewToggle(row, kToggles[0].name, kToggles[0].text, 0, 0);
  NewLabel(row, "label", "maximum:", 0, 0);
  numAttendees = NewNumber(row, "numAttendees", 6, 5, 0, 0);
  Widget row1 = NewRow(_w, "rowColumn1", 42);
  mToggles[1] = NewToggle(row1, kToggles[1].name, kToggles[1].text, 0, 0);
  NewLabel(row1, "s_maxChar", "maximum char:", 0, 0);
  numMaxChars = NewNumber(row1, "numMaxChars", 6, 5, 0, 0);
  for (int i = 2; i < kToggleCount; i++)
    mToggles[i] = NewToggle(_w, kToggles[i].name, kToggles[i].text, kToggles[i].left, kToggles[i].top);
  set_ctextfield_userData(numMaxChars, reinterpret_cast<XtPointer>(1));
  set_ctextfield_userData(numAttendees, reinterpret_cast<XtPointer>(1));
}

void CPOPageMeeting::ShowAlert(unsigned long id)
{
  CAlert::DisplayError(XmtGetShell(_w), static_cast<U16>(id), 1131, 0);
}

void CPOPageMeeting::FocusDescriptionMaxEdit() { numMaxChars->SetFocusSelf(); }

void CPOPageMeeting::FocusAttendeeMaxEdit() { numAttendees->SetFocusSelf(); }

int CPOPageMeeting::GetPageData()
{
  for (int i = 0; i < kToggleCount; i++) this->*kToggles[i].flag = GetToggle(mToggles[i]);
  mMaxAttendees = numAttendees->GetValue();
  mMaxChars = numMaxChars->GetValue();
  return 1;
}

void CPOPageMeeting::SetPageData()
{
  for (int i = 0; i < kToggleCount; i++) SetToggle(mToggles[i], this->*kToggles[i].flag);
  numAttendees->SetValue(static_cast<unsigned short>(mMaxAttendees));
  numMaxChars->SetValue(static_cast<unsigned short>(mMaxChars));
}
