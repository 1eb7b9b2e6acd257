#include "CStatusNotice.h"

#include "CMenu.h"

namespace {
VRX_String &Kept()
{
  static VRX_String kept;
  return kept;
}

VRX_String &Told()
{
  static VRX_String told;
  return told;
}
}  // namespace

void CStatusNotice::Tell(const VRX_String &text)
{
  Told() = text;
  VRX_String label(text);
  CMenu::SetCommandLabel(STATUSTEXT, label);
}

void CStatusNotice::Keep(const VRX_String &text)
{
  if (Kept().GetSize()) Kept() += " ";
  Kept() += text;
}

void CStatusNotice::TellKept(const VRX_String &lead)
{
  VRX_String text(lead);
  if (lead.GetSize() && Kept().GetSize()) text += " ";
  text += Kept();
  Forget();
  if (text.GetSize()) Tell(text);
}

void CStatusNotice::Forget()
{
  Kept() = "";
  Told() = "";
}

const VRX_String &CStatusNotice::Standing() { return Told(); }
