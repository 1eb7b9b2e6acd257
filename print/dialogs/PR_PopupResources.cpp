#include "PR_PopupResources.h"

namespace PR_Popup {

void AddResource(Menu &menu, unsigned long id)
{
  VRX_String text;
  text.Load(static_cast<unsigned short>(id));
  menu.Add(text, id);
}

void Add(Menu &menu, const VRX_String &text, unsigned long data) { menu.Add(text, data); }

bool Select(Menu &menu, unsigned long data)
{
  unsigned short entry = 0;
  if (!menu.FindData(data, entry)) return false;
  menu.SetCurrentSelection(entry);
  return true;
}

unsigned long Selected(const Menu &menu, unsigned long def)
{
  unsigned short entry = 0;
  if (!menu.GetCurrentSelection(entry)) return def;
  unsigned long data = def;
  menu.GetData(entry, data);
  return data;
}

}  // namespace PR_Popup
