#include "VRX_UploadRefusal.h"

#include <stdio.h>

#include "VRX_Error.h"

namespace {
const unsigned long kTooManySignedOn = 0x13225, kBeingChanged = 0x132BF;

struct Named {
  long key;
  const char *text;
};

/* The steps that write to the host, by their labels. */
const Named kSteps[] = {
    {12, "deleting the meeting"},
    {28, "changing the meeting"},
    {31, "removing the meeting's description"},
    {33, "changing the meeting's description"},
    {42, "deleting the meeting's date"},
    {47, "changing the meeting's date"},
    {48, "moving the meeting's date"},
    {50, "moving the meeting's date"},
    {82, "adding an attendee to the meeting's date, with the reply and reminder set off line"},
    {86, "removing an attendee from the meeting's date"},
    {88, "writing an attendance (its reply and reminder)"},
    {92, "creating the task"},
    {94, "writing the task's description"},
    {97, "deleting the task"},
    {401, "creating the meeting"},
    {405, "writing your reply and reminder on the new meeting"},
    {406, "adding an attendee to the new meeting"},
    {407, "taking you off a date of the new meeting"},
    {409, "writing the title and location of the new meeting's date"},
    {503, "changing the task"},
    {504, "removing the task's description"},
    {506, "changing the task's description"},
};

const Named kReasons[] = {
    {0x13209, "the server does not allow it: you may no longer attend the meeting, or it is not yours to change"},
    {0x13205, "the server does not know one of the people named"},
    {0x1321A, "the server no longer has the meeting"},
    {0x1321B, "the server no longer has that date of the meeting"},
    {0x1321C, "the server no longer has that attendance"},
    {0x13235, "that person already attends the date"},
    {0x13244, "a resource cannot make this change"},
    {0x1325D, "the server no longer has the task"},
};

const char *Find(const Named *table, size_t count, long key)
{
  for (size_t i = 0; i < count; i++)
    if (table[i].key == key) return table[i].text;
  return nullptr;
}
}  // namespace

bool VRX_UploadRefusal::IsForGood(long label, unsigned long code)
{
  if ((code & 0xFFF00ul) != 0x13200ul) return false;
  if (VRX_Error::IsFatalError(code) || VRX_Error::IsRemoteServiceError(code)) return false;
  if (code == kTooManySignedOn || code == kBeingChanged) return false;
  return Find(kSteps, sizeof kSteps / sizeof *kSteps, label) != nullptr;
}

VRX_String VRX_UploadRefusal::Step(long label)
{
  const char *text = Find(kSteps, sizeof kSteps / sizeof *kSteps, label);
  return VRX_String(text ? text : "a change of the entry");
}

VRX_String VRX_UploadRefusal::Reason(unsigned long code)
{
  if (const char *text = Find(kReasons, sizeof kReasons / sizeof *kReasons, (long)code)) return VRX_String(text);
  char buffer[80];
  snprintf(buffer, sizeof buffer, "the server refused it (code 0x%lX)", code);
  return VRX_String(buffer);
}

VRX_String VRX_UploadRefusal::Text(const VRX_String &entry, long label, unsigned long code)
{
  VRX_String text("The server refused a change made off line; it was taken out of the upload.\nEntry: ");
  text += entry.GetSize() ? entry : VRX_String("(no longer in the off-line agenda)");
  text += "\nRefused: ";
  text += Step(label);
  text += "\nWhy: ";
  text += Reason(code);
  text += ".";
  return text;
}
