/* VRX_Event_Window: the texts and kinds of the messages it shows. */
#include "VRX_Event_Window.h"

namespace {

struct Message {
  VRX_Event_Window::EErrorKind kind;
  const char *meeting;   // the text for meetings
  const char *other;     // the text for the other classes, or null for the same
};

typedef VRX_Event_Window W;

const Message kMessages[] = {
    {W::eKindError, "You have not been granted the right to create or edit events of this security level.", nullptr},
    {W::eKindWarning, "A conflict exists for one or more resources.  Please check conflicts.", nullptr},
    {W::eKindError, "This date and time already exists in the list.", "This date already exists in the list."},
    {W::eKindError, "The event's duration must be at least 5 minutes.", nullptr},
    {W::eKindYesNoZeroYes, "Do you want to create a list of dates using the current settings?", nullptr},
    {W::eKindWarning, "Too many instances have been generated.\n Please delete some.", nullptr},
    {W::eKindError, "Invalid date range. \nPlease choose a start date before the end date.", nullptr},
    {W::eKindError, "The end date is past the maximum year\nPlease modify end date.", nullptr},
    {W::eKindError, "Too many instances will be created.", nullptr},
    {W::eKindError, "Please select at least one day of the week.", nullptr},
    {W::eKindError, "You must add at least one attendee to the list.", nullptr},
    {W::eKindError, "Cannot add this group, because it is empty.", nullptr},
    {W::eKindError, "You do not have the right to invite this person or resource.", nullptr},
    {W::eKindError, "You cannot set a reminder with a value of 0.", nullptr},
    {W::eKindError, "Invalid date range. Please enter value between 1 and 31.", nullptr},
    {W::eKindError, "Please select at least one day of the week.", nullptr},
    {W::eKindError, "Your settings don't generate any dates.  Please revise your settings.", nullptr},
    {W::eKindWarning, "You have set reminders for entries in the past. They have been disabled.", nullptr},
    {W::eKindWarning, "One or more entries have already passed.", nullptr},
    {W::eKindError, "Two or more entries have the same date and time.", "Two or more entries have the same date."},
    {W::eKindError, "One or more instances have no attendees.\nYou must add an attendee to these instances.", nullptr},
    {W::eKindYesNoCancel, "This Entry proposal has not been scheduled.\nDo you want to schedule it ?", nullptr},
    {W::eKindYesNoCancel, "This Entry modification has not been updated.\nDo you want to update it ?", nullptr},
    {W::eKindYesNoZeroYes, "Your reply to this Entry proposal has not been updated.\nDo you want to update it ?",
     nullptr},
    {W::eKindYesNoOneYes, "Are you sure you wish to delete the selected instance(s)?", nullptr},
    {W::eKindYesNoOneYes, "Are you sure you wish to delete every instance of this entry?", nullptr},
    {W::eKindError, "You have not been granted the right to use the selected Access level.", nullptr},
};

}  // namespace

VRX_Event_Window::EErrorKind VRX_Event_Window::ErrorMessage(EError error, U16 eventClass, VRX_String &text)
{
  if (error < 0 || (size_t)error >= sizeof kMessages / sizeof kMessages[0]) {
    text = "";
    return eKindError;
  }
  const Message &m = kMessages[error];
  text = eventClass != 0 && m.other ? m.other : m.meeting;
  return m.kind;
}

int VRX_Event_Window::AnswerOf(EErrorKind kind, int button)
{
  switch (kind) {
  case eKindYesNoZeroYes:
    return button == 0 ? 0 : 1;
  case eKindYesNoOneYes:
    return button == 0 ? 1 : 0;
  case eKindYesNoCancel:
    return button >= 0 && button <= 2 ? button : 2;
  default:
    return 0;
  }
}
