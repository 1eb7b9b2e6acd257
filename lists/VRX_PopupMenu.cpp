/* VRX_PopupMenu: find, select and delete-all over the primitives. */
#include "VRX_PopupMenu.h"

#include "ListSearch.h"

VRX_PopupMenu::VRX_PopupMenu() {}

VRX_PopupMenu::~VRX_PopupMenu() {}

int VRX_PopupMenu::Find(const VRX_String &text, unsigned short &entry) const
{
  return ListFindText(CountItems(), [this](unsigned short i, VRX_String &t) { DoGetString(i, t); }, text, 0, entry);
}

int VRX_PopupMenu::FindPartial(const VRX_String &text, unsigned short &entry) const
{
  return ListFindText(CountItems(), [this](unsigned short i, VRX_String &t) { DoGetString(i, t); }, text, 1, entry);
}

void VRX_PopupMenu::SetString(unsigned short entry, const VRX_String &text) { DoSetString(entry, text); }

void VRX_PopupMenu::Enable() {}

void VRX_PopupMenu::Disable() {}

void VRX_PopupMenu::EnablePopUpItem(short) {}

void VRX_PopupMenu::DisablePopUpItem(short) {}

int VRX_PopupMenu::Select(const VRX_String &text, unsigned short &entry)
{
  int found = Find(text, entry);
  if (found) SetCurrentSelection(entry);
  return found;
}

int VRX_PopupMenu::SelectPartial(const VRX_String &text, unsigned short &entry)
{
  int found = FindPartial(text, entry);
  if (found) SetCurrentSelection(entry);
  return found;
}

void VRX_PopupMenu::Delete(unsigned short entry) { DoDelete(entry); }

void VRX_PopupMenu::DeleteAll()
{
  for (unsigned short i = CountItems(); i > 0; i--) Delete(static_cast<unsigned short>(i - 1));
}

void VRX_PopupMenu::DoGet(unsigned short entry, VRX_String &text, void *&data) const
{
  DoGetString(entry, text);
  DoGetData(entry, data);
}

void VRX_PopupMenu::GetData(unsigned short entry, void *&data) const { DoGetData(entry, data); }

void VRX_PopupMenu::DoSet(unsigned short entry, const VRX_String &text, void *data)
{
  DoSetString(entry, text);
  DoSetData(entry, data);
}

void VRX_PopupMenu::SetData(unsigned short entry, void *data) { DoSetData(entry, data); }

unsigned short VRX_PopupMenu::DoAdd(const VRX_String &text, void *data)
{
  unsigned short entry = CountItems();
  DoInsert(entry, text, data);
  return entry;
}
