/* The item cache: address books and their entries from the address-book
** store. Failures record the module, label and code and throw 1003. */
#include "VRX_SharedData.h"

#include "VRX_ABSubRec.h"
#include "VRX_AddressBook.h"
#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_IdMaps.h"
#include "VRX_SharedDataPages.h"
#include "apiabentry.h"
#include "ovicmp.h"

using namespace vrx_pages;

namespace {
const char kModule[] = "VRX_SharedData";
const U32 kEntryPage = 20;

void Check(int label, ERRCODE rc)
{
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError(kModule, label, rc);
}
}

ERRCODE VRX_SharedData::DownloadAddressBook(const OVIAPI_xAddressBookId &id, VRX_AddressBook *&out)
{
  OVIAPI_AddressBook book;
  mDb.AddressBookGetById(0, id, book);
  out = nullptr;
  Check(2610, AddOrUpdate(book, &out, 0));
  return MV_OK;
}

ERRCODE VRX_SharedData::DownloadAddressBookRecords(unsigned long word, const OVIAPI_xItemId *,
                                                   const OVIAPI_xAddressBookId &book, VRX_XABSubRecMap &map)
{
  mDb.BeginBusy();
  struct End {
    VRX_Database &d;
    ~End() { d.EndBusy(); }
  } end{mDb};
  PageList fields;
  Check(2020, ItemListCreate(&fields.list));
  VRX_ABAutoSet set(mABSession);
  U32 count = 0;
  U8 limit = 0;
  Check(2020, ABEntrySelect(mABSession, 0, book, (U32)word, "*", fields.list, 1000, 14, nullptr, nullptr,
                            set.GetSetIdAddress(), &count, &limit));
  try {
    return DownloadABRec(set, map);
  } catch (int thrown) {
    if (thrown != 1003)
      throw;
    // Reported as the selection's reading, with the code of the page.
    VRX_Except::ThrowServiceError(kModule, 2025, VRX_Except::sLastServiceError);
  }
}

ERRCODE VRX_SharedData::DownloadABRec(VRX_AutoSet &set, VRX_XABSubRecMap &map)
{
  PageList page;
  Check(2030, ABSubEntryListCreate(&page.list));
  map.DoSetFlag(MV_LIST_UNIQUE, 0);   // an id already present is added again
  U32 size = kEntryPage;
  for (U32 step = 1;;) {
    U8 more = 0;
    ERRCODE rc = ABEntryEnum(mABSession, step, 1, set.GetSetId(), size, &page.list, &more);
    if (rc == kPageTooSmall) {
      size *= 2;
      continue;
    }
    Check(2031, rc);
    OVIAPI_xFHId id;
    OVIAPI_AddressBookSubEntry entry;
    for (rc = MV_ListGetFirst(page.list, &id, &entry); rc == MV_OK; rc = MV_ListGetNext(page.list, &id, &entry)) {
      VRX_ABSubRec *cached = nullptr;
      Check(2032, AddOrUpdate(entry, &cached, 0));
      if (cached)
        map.AddLast(entry.xFHId, cached);
    }
    if (rc != MV_LIST_EEND)
      Check(2033, rc);
    Check(2033, MV_ListDeleteAll(page.list));
    if (!more)
      return MV_OK;
    step = 2;
  }
}
