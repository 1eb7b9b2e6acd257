// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "VRX_OPPageADBook.h"

#include <stdio.h>
#include <string.h>

#include <memory>

#include "VRX_OfflineListKeys.h"
#include "VRX_Profile.h"

const char VRX_OPPageADBook::kSection[] = "OFFLINEADDRESSBOOKS";

namespace {

U32 SearchLimit(VRX_Database &db)
{
  U32 most = 100;
  if (VRX_ProfileBase *limits = db.GetServerProfile()) {
    const char *saved = limits->mSection;
    limits->mSection = "LIMITS";
    most = limits->GetU32("maxsearchresult", 100);
    limits->mSection = saved;
  }
  return most;
}

}  // namespace

int VRX_OPPageADBook::CommitChanges()
{
  if (mEnabled) WriteToProfile();
  return 1;
}

void VRX_OPPageADBook::InitPage()
{
  if (mInitialised) return;
  VRX_OPPageBase::InitPage();
  List *list = GetList();
  if (list) list->DeleteAll();
  if (!mEnabled) return;
  ReadFromProfile();
  VRX_String pattern("*");
  VRX_ABAutoSet set(mDatabase.GetABSession());
  U32 count = 0;
  int more = 0;
  mDatabase.AddressBookSelect(0, mDatabase.GetCurrentItemIdx().NodeId, pattern, 1, 0, SearchLimit(mDatabase), set,
                              count, more);
  if (count == 0 || !list) return;
  VRX_XAddressBookMap books;
  int end = 0;
  mDatabase.EnumerateAddressBooks(set, 1, books, end, count);
  OVIAPI_xAddressBookId id;
  OVIAPI_AddressBook book;
  for (bool go = books.GetFirst(id, book); go; go = books.GetNext(id, book)) {
    if (book.Security != kPersonal) continue;
    char name[sizeof book.Name + 1];
    memcpy(name, book.Name, sizeof book.Name);
    name[sizeof book.Name] = '\0';
    VRX_String text(name);
    const unsigned short row = list->Add(id, &text, 1);
    if (mIncluded.Contains(id)) list->SetColumnIconID(row, 0, kMarkIcon);
  }
}

void VRX_OPPageADBook::ReadFromProfile()
{
  mIncluded.DeleteAll();
  if (!mEnabled || !mProfile) return;
  mProfile->mSection = kSection;
  const U32 count = mProfile->GetU32("addrBookCount", 0);
  for (U32 i : VRX_OfflineListNumbers(*mProfile, "AddrBook", count)) {
    char key[32], text[256];
    snprintf(key, sizeof key, "AddrBook%u", (unsigned)i);
    mProfile->mSection = kSection;
    mProfile->GetStr(key, text, sizeof text, "");
    int book = 0;
    unsigned short node = 0;
    if (sscanf(text, "%d:%hu", &book, &node) != 2) continue;
    const OVIAPI_xAddressBookId id = {static_cast<OVIAPI_ADDRESSBOOKID>(book), node};
    if (!mIncluded.Contains(id)) mIncluded.AddLast(id);
  }
}

void VRX_OPPageADBook::WriteToProfile()
{
  if (!mProfile) return;
  mProfile->DeleteSection(kSection);
  List *list = GetList();
  U32 k = 0;
  for (unsigned short row = 0; list && row < list->CountItems(); row++) {
    unsigned short icon = 0;
    list->GetColumnIconID(row, 0, icon);
    if (icon != kMarkIcon) continue;
    OVIAPI_xAddressBookId id;
    list->GetData(row, id);
    char key[32], value[64];
    snprintf(key, sizeof key, "AddrBook%u", (unsigned)++k);
    snprintf(value, sizeof value, "%d:%hu", (int)id.ABId, id.NodeId);
    mProfile->mSection = kSection;
    mProfile->PutStr(key, value);
  }
  mProfile->mSection = kSection;
  mProfile->PutU32("addrBookCount", k);
}

void VRX_OPPageADBook::MarkSelection(unsigned short icon)
{
  List *list = GetList();
  if (!list) return;
  unsigned short count = 0;
  std::unique_ptr<unsigned short[]> rows(list->GetSelection(count));
  for (unsigned short i = 0; i < count; i++) list->SetColumnIconID(rows[i], 0, icon);
}

void VRX_OPPageADBook::OnIncludeButton()
{
  MarkSelection(kMarkIcon);
  OnSelectionChanged();
}

void VRX_OPPageADBook::OnDontIncludeButton()
{
  MarkSelection(0);
  OnSelectionChanged();
}

void VRX_OPPageADBook::ToggleRow(List &list, unsigned short row)
{
  unsigned short icon = 0;
  list.GetColumnIconID(row, 0, icon);
  list.SetColumnIconID(row, 0, icon == 0 ? kMarkIcon : 0);
  OnSelectionChanged();
}

void VRX_OPPageADBook::ToggleSelection()
{
  List *list = GetList();
  if (!list) return;
  unsigned short count = 0;
  std::unique_ptr<unsigned short[]> rows(list->GetSelection(count));
  for (unsigned short i = 0; i < count; i++) ToggleRow(*list, rows[i]);
}

void VRX_OPPageADBook::OnSelectionChanged()
{
  List *list = GetList();
  bool marked = false, unmarked = false;
  if (list) {
    unsigned short count = 0;
    std::unique_ptr<unsigned short[]> rows(list->GetSelection(count));
    for (unsigned short i = 0; i < count; i++) {
      unsigned short icon = 0;
      list->GetColumnIconID(rows[i], 0, icon);
      (icon == kMarkIcon ? marked : unmarked) = true;
    }
  }
  if (marked)
    EnableDontIncludeButton();
  else
    DisableDontIncludeButton();
  if (unmarked)
    EnableIncludeButton();
  else
    DisableIncludeButton();
}
