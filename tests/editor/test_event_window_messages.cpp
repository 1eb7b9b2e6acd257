/* The texts and kinds of the event window's numbered messages, and the
** answers HandleError gives for each kind. Where each message is raised:
** 1, 17 to 26 test_event_window_send.cpp and test_event_window_aids.cpp;
** 2, 3, 8 test_event_window.cpp, test_event_window_send.cpp and
** test_event_window_dates.cpp; 11, 12 test_event_tab_attendee.cpp. */
#include "window_fake.h"

namespace event_window_messages_tests {

TEST(EventWindowMessages, EveryMessageHasItsTextAndKind)
{
  typedef VRX_Event_Window W;
  struct Case {
    int error;
    W::EErrorKind kind;
    const char *meeting, *other;
  } cases[] = {
      {0, W::eKindError, "You have not been granted the right to create or edit events of this security level.", nullptr},
      {1, W::eKindWarning, "A conflict exists for one or more resources.  Please check conflicts.", nullptr},
      {2, W::eKindError, "This date and time already exists in the list.", "This date already exists in the list."},
      {3, W::eKindError, "The event's duration must be at least 5 minutes.", nullptr},
      {4, W::eKindYesNoZeroYes, "Do you want to create a list of dates using the current settings?", nullptr},
      {5, W::eKindWarning, "Too many instances have been generated.\n Please delete some.", nullptr},
      {6, W::eKindError, "Invalid date range. \nPlease choose a start date before the end date.", nullptr},
      {7, W::eKindError, "The end date is past the maximum year\nPlease modify end date.", nullptr},
      {8, W::eKindError, "Too many instances will be created.", nullptr},
      {9, W::eKindError, "Please select at least one day of the week.", nullptr},
      {10, W::eKindError, "You must add at least one attendee to the list.", nullptr},
      {11, W::eKindError, "Cannot add this group, because it is empty.", nullptr},
      {12, W::eKindError, "You do not have the right to invite this person or resource.", nullptr},
      {13, W::eKindError, "You cannot set a reminder with a value of 0.", nullptr},
      {14, W::eKindError, "Invalid date range. Please enter value between 1 and 31.", nullptr},
      {15, W::eKindError, "Please select at least one day of the week.", nullptr},
      {16, W::eKindError, "Your settings don't generate any dates.  Please revise your settings.", nullptr},
      {17, W::eKindWarning, "You have set reminders for entries in the past. They have been disabled.", nullptr},
      {18, W::eKindWarning, "One or more entries have already passed.", nullptr},
      {19, W::eKindError, "Two or more entries have the same date and time.", "Two or more entries have the same date."},
      {20, W::eKindError, "One or more instances have no attendees.\nYou must add an attendee to these instances.",
       nullptr},
      {21, W::eKindYesNoCancel, "This Entry proposal has not been scheduled.\nDo you want to schedule it ?", nullptr},
      {22, W::eKindYesNoCancel, "This Entry modification has not been updated.\nDo you want to update it ?", nullptr},
      {23, W::eKindYesNoZeroYes, "Your reply to this Entry proposal has not been updated.\nDo you want to update it ?",
       nullptr},
      {24, W::eKindYesNoOneYes, "Are you sure you wish to delete the selected instance(s)?", nullptr},
      {25, W::eKindYesNoOneYes, "Are you sure you wish to delete every instance of this entry?", nullptr},
      {26, W::eKindError, "You have not been granted the right to use the selected Access level.", nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.error);
    VRX_String text;
    EXPECT_EQ(W::ErrorMessage((W::EError)c.error, 0, text), c.kind);
    EXPECT_STREQ(text.GetText(), c.meeting);
    for (U16 eventClass : {1, 3, 4}) {
      W::ErrorMessage((W::EError)c.error, eventClass, text);
      EXPECT_STREQ(text.GetText(), c.other ? c.other : c.meeting) << "class " << eventClass;
    }
  }
  VRX_String text("kept");
  EXPECT_EQ(W::ErrorMessage((W::EError)27, 0, text), W::eKindError);
  EXPECT_STREQ(text.GetText(), "") << "a number past the table shows nothing";
}

TEST(EventWindowMessages, TheAnswerOfEachKind)
{
  typedef VRX_Event_Window W;
  struct Case {
    const char *name;
    W::EErrorKind kind;
    int yes, no, cancel;
  } cases[] = {{"error", W::eKindError, 0, 0, 0},
               {"yes/no, 0 for Yes", W::eKindYesNoZeroYes, 0, 1, 1},
               {"yes/no, 1 for Yes", W::eKindYesNoOneYes, 1, 0, 0},
               {"yes/no/cancel", W::eKindYesNoCancel, 0, 1, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(W::AnswerOf(c.kind, 0), c.yes);
    EXPECT_EQ(W::AnswerOf(c.kind, 1), c.no);
    EXPECT_EQ(W::AnswerOf(c.kind, 2), c.cancel);
    EXPECT_EQ(W::AnswerOf(c.kind, -1), c.cancel) << "the alert closed without a button";
  }
}

}  // namespace event_window_messages_tests
