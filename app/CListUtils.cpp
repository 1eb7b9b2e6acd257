/* CListUtils: 0-based list-box operations over a Motif list. */
#include "CListUtils.h"

#include <Xm/List.h>

#include <new>

namespace {

// A compound string of the text, freed when the holder goes.
class Compound {
public:
  explicit Compound(const VRX_String &text) { text.AsPlatformString(mXms); }
  ~Compound() { XmStringFree(mXms); }
  Compound(const Compound &) = delete;
  Compound &operator=(const Compound &) = delete;
  XmString Get() const { return mXms; }

private:
  XmString mXms = nullptr;
};

}  // namespace

unsigned short CListUtils::CountItems(Widget list)
{
  int count = 0;
  XtVaGetValues(list, XmNitemCount, &count, nullptr);
  return static_cast<unsigned short>(count);
}

void CListUtils::DoGetString(Widget list, unsigned short position, VRX_String &out)
{
  out = "";
  XmStringTable items = nullptr;
  int count = 0;
  XtVaGetValues(list, XmNitems, &items, XmNitemCount, &count, nullptr);
  if (items == nullptr || position >= count) return;
  out = items[position];
}

void CListUtils::DoSetString(Widget list, unsigned short position, const VRX_String &text)
{
  Compound item(text);
  XmString items[1] = {item.Get()};
  XmListReplaceItemsPos(list, items, 1, position + 1);
}

int CListUtils::Find(Widget list, const VRX_String &text, unsigned short &position)
{
  Compound item(text);
  int pos = XmListItemPos(list, item.Get());
  if (pos == 0) return 0;
  position = static_cast<unsigned short>(pos - 1);
  return 1;
}

int CListUtils::Select(Widget list, const VRX_String &text, unsigned short &position)
{
  if (!Find(list, text, position)) {
    position = 0;
    return 0;
  }
  XmListSelectPos(list, position + 1, False);
  return 1;
}

int CListUtils::HasSelection(Widget list)
{
  int count = 0;
  XtVaGetValues(list, XmNselectedItemCount, &count, nullptr);
  return count > 0 ? 1 : 0;
}

int CListUtils::GetCurrentSelection(Widget list, unsigned short &position)
{
  int *positions = nullptr;
  int count = 0;
  if (!XmListGetSelectedPos(list, &positions, &count) || count == 0) {
    XtFree(reinterpret_cast<char *>(positions));
    return 0;
  }
  position = static_cast<unsigned short>(positions[0] - 1);
  XtFree(reinterpret_cast<char *>(positions));
  return 1;
}

unsigned short *CListUtils::GetSelection(Widget list, unsigned short &count)
{
  count = 0;
  int *positions = nullptr;
  int n = 0;
  if (!XmListGetSelectedPos(list, &positions, &n) || n == 0) {
    XtFree(reinterpret_cast<char *>(positions));
    return nullptr;
  }
  unsigned short *result = new (std::nothrow) unsigned short[n];
  if (result == nullptr) {
    XtFree(reinterpret_cast<char *>(positions));
    throw 1000;
  }
  for (int i = 0; i < n; i++) result[i] = static_cast<unsigned short>(positions[i] - 1);
  XtFree(reinterpret_cast<char *>(positions));
  count = static_cast<unsigned short>(n);
  return result;
}

void CListUtils::SetCurrentSelection(Widget list, unsigned short position)
{
  if (!XmListPosSelected(list, position + 1)) XmListSelectPos(list, position + 1, False);
}

void CListUtils::SetCurrentSelection(Widget list, const VRX_String &text)
{
  Compound item(text);
  XmListSelectItem(list, item.Get(), False);
}

void CListUtils::ClearCurrentSelection(Widget list) { XmListDeselectAllItems(list); }

int CListUtils::DoGetSelected(Widget list, unsigned short position)
{
  return XmListPosSelected(list, position + 1) ? 1 : 0;
}

void CListUtils::DoSetSelected(Widget list, int select, unsigned short position)
{
  if (select)
    XmListSelectPos(list, position + 1, False);
  else
    XmListDeselectPos(list, position + 1);
}

void CListUtils::SelectAll(Widget list, int select)
{
  if (!select) {
    XmListDeselectAllItems(list);
    return;
  }
  unsigned short count = CountItems(list);
  if (count > 0) SelectRange(list, 1, 0, static_cast<unsigned short>(count - 1));
}

void CListUtils::SelectRange(Widget list, int select, unsigned short first, unsigned short last)
{
  unsigned short count = CountItems(list);
  if (count == 0 || first > last) return;
  if (last >= count) last = static_cast<unsigned short>(count - 1);
  if (!select) {
    for (unsigned int pos = first; pos <= last; pos++) XmListDeselectPos(list, static_cast<int>(pos) + 1);
    return;
  }
  XmStringTable items = nullptr;
  XtVaGetValues(list, XmNitems, &items, nullptr);
  int n = last - first + 1;
  XmString *chosen = reinterpret_cast<XmString *>(XtMalloc(static_cast<Cardinal>(sizeof(XmString) * n)));
  for (int i = 0; i < n; i++) chosen[i] = XmStringCopy(items[first + i]);
  XtVaSetValues(list, XmNselectedItems, chosen, XmNselectedItemCount, n, nullptr);
  for (int i = 0; i < n; i++) XmStringFree(chosen[i]);
  XtFree(reinterpret_cast<char *>(chosen));
}

void CListUtils::DoInsert(Widget list, unsigned short position, const VRX_String &text)
{
  Compound item(text);
  XmListAddItemUnselected(list, item.Get(), position + 1);
}

unsigned short CListUtils::DoAdd(Widget list, const VRX_String &text)
{
  Compound item(text);
  XmListAddItemUnselected(list, item.Get(), 0);
  return static_cast<unsigned short>(CountItems(list) - 1);
}

unsigned short CListUtils::DoDelete(Widget list, unsigned short position)
{
  XmListDeleteItemsPos(list, 1, position + 1);
  return CountItems(list);
}

unsigned short CListUtils::DoDelete(Widget list, const VRX_String &text)
{
  Compound item(text);
  if (XmListItemExists(list, item.Get())) XmListDeleteItem(list, item.Get());
  return CountItems(list);
}

void CListUtils::DeleteAll(Widget list) { XmListDeleteAllItems(list); }

void CListUtils::Initialize(Widget list, unsigned short firstId, unsigned short lastId)
{
  for (unsigned int id = firstId; id <= lastId; id++) {
    VRX_String text;
    text.Load(static_cast<unsigned short>(id));
    DoAdd(list, text);
  }
}
