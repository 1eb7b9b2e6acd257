/* CDatabase: the alerts the data layer shows, over the current shell. */
#include "CDatabase.h"

#include "CAlert.h"
#include "CWindowCore.h"

namespace {
enum { kInvalidDataTitle = 1130, kBlankTitle = 1131 };

/* The message of each error kind, by EError value. */
const U16 kErrorMessages[] = {3001, 3002, 3022, 3023};

int AskYesNo(VRX_String &question)
{
  return CAlert::AskQuestion(CWindowCore::GetCurrentShell(), question, kBlankTitle, CAlert::kNo, 0) == 0 ? 1 : 0;
}
}

void CDatabase::HandleError(EError error)
{
  const unsigned index = (unsigned)error;
  if (index >= sizeof kErrorMessages / sizeof kErrorMessages[0])
    return;
  VRX_String message;
  message.Load(kErrorMessages[index]);
  CAlert::DisplayError(CWindowCore::GetCurrentShell(), message, kInvalidDataTitle, 0);
}

void CDatabase::WarnUser(VRX_String &text)
{
  CAlert::DisplayWarning(CWindowCore::GetCurrentShell(), text, kBlankTitle);
}

void CDatabase::WarnUser(U16 stringId)
{
  VRX_String text;
  text.Load(stringId);
  WarnUser(text);
}

int CDatabase::AskUser(U16 stringId)
{
  VRX_String question;
  question.Load(stringId);
  return AskYesNo(question);
}

int CDatabase::AskUser(VRX_String &text)
{
  return AskYesNo(text);
}

int CDatabase::UpdateTZHost(U16 stringId)
{
  return AskUser(stringId);
}
