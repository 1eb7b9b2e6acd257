/* Pieces shared by the agenda tests: an alert hook that counts, and a day
** column over a 15-minute transform. */
#ifndef HV_TESTS_AGENDA_SUPPORT_H
#define HV_TESTS_AGENDA_SUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VRX_AppHooks.h"
#include "VRX_String.h"

/* Counts the alerts and keeps their texts. */
struct AgendaAlerts : VRX_AppHooks {
  int errors = 0;
  std::vector<std::string> texts;
  int DisplayError(Parent, const VRX_String &message, U16, U16) override
  {
    errors++;
    texts.push_back(message.GetText());
    return 1;
  }
  int AskQuestion(Parent, const VRX_String &, U16) override { return 1; }
  void RemoveTimers() override {}
  void Quit(int) override {}
  MVBOOL UseExternalStringsFile() override { return MV_FALSE; }
  VRX_ProfileBase *GetUserProfile() override { return nullptr; }
  U32 GetMinSurnameLength() override { return 0; }
};

/* Local minutes of hh:mm on the day that starts at day. */
inline U32 At(U32 day, int hh, int mm = 0) { return day + (U32)(hh * 60 + mm); }

#endif
