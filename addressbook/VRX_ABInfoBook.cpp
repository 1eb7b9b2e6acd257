/* The properties dialog's logic. */
#include "VRX_Database.h"

#include "VRX_ABInfoBook.h"

#include <string.h>

#include "VRX_Alert.h"
#include "VRX_Except.h"
#include "VRX_ProfileBase.h"
#include "VRX_SharedData.h"
#include "oviapi2.h"
#include "ovicmp.h"

namespace {

const char kModule[] = "VRX_ABInfoBook";
const unsigned long kReported = 0x19a04;
const unsigned short kUntitled = 21132, kFirstUserLabel = 25069;
const unsigned short kNoName = 22464, kNameTaken = 22793, kAlertTitle = 1131;
const U32 kSysopGrantType = 7, kBooksRight = 0x20;
const U32 kOwnAndPublic = 3;

VRX_String Field(const char *text, size_t size)
{
  char buffer[128];
  size_t n = strnlen(text, size < sizeof buffer - 1 ? size : sizeof buffer - 1);
  memcpy(buffer, text, n);
  buffer[n] = '\0';
  return VRX_String(buffer);
}

void Put(char *field, size_t size, const VRX_String &text)
{
  memset(field, 0, size);
  strncpy(field, text.GetText(), size - 1);
}

bool SameName(const OVIAPI_AddressBook &a, const OVIAPI_AddressBook &b)
{
  return strncmp(a.Name, b.Name, sizeof a.Name) == 0;
}

}  // namespace

VRX_ABInfoPageBase::~VRX_ABInfoPageBase() {}

// ---- General ----

void VRX_ABInfoPageGeneral::PrepareToDisplay(const OVIAPI_AddressBook &book)
{
  mName = Field(book.Name, sizeof book.Name);
  mSecurity = book.Security;
  mShowEntries = !mNewBook && !mDatabase.IsOnline();
  mEntries = mShowEntries ? mDatabase.CountABEntries(book.xABId, book.xOwner) : 0;
  SetPageData();
}

int VRX_ABInfoPageGeneral::PrepareToHide(OVIAPI_AddressBook &book, int editable)
{
  if (!editable) return 1;
  if (!GetPageData()) return 0;
  mName.Trim();
  if (mName.GetSize() == 0) {
    ShowNoNameError();
    return 0;
  }
  SetPageData();
  Put(book.Name, sizeof book.Name, mName);
  book.Security = mSecurity;
  return 1;
}

void VRX_ABInfoPageGeneral::ShowNoNameError() { VRX_Alert::ShowAlert(VRX_Alert::eError, kNoName, kAlertTitle); }

// ---- Labels ----

void VRX_ABInfoPageLabels::PrepareToDisplay(const OVIAPI_AddressBook &book)
{
  mLabels[0] = Field(book.label1, sizeof book.label1);
  mLabels[1] = Field(book.label2, sizeof book.label2);
  mLabels[2] = Field(book.label3, sizeof book.label3);
  mLabels[3] = Field(book.label4, sizeof book.label4);
  SetPageData();
}

int VRX_ABInfoPageLabels::PrepareToHide(OVIAPI_AddressBook &book, int editable)
{
  // A book the user may not change keeps its labels (the fields are read-only).
  if (!editable) return 1;
  if (!GetPageData()) return 0;
  Put(book.label1, sizeof book.label1, mLabels[0]);
  Put(book.label2, sizeof book.label2, mLabels[1]);
  Put(book.label3, sizeof book.label3, mLabels[2]);
  Put(book.label4, sizeof book.label4, mLabels[3]);
  return 1;
}

// ---- the book ----

VRX_ABInfoBook::VRX_ABInfoBook(VRX_Database &db) : mDatabase(db)
{
  AddressBookIdxSetNull(&mBookId);
  memset(&mBook, 0, sizeof mBook);
  memset(&mBookAsRead, 0, sizeof mBookAsRead);
}

VRX_ABInfoBook::~VRX_ABInfoBook() {}

void VRX_ABInfoBook::SetInput(OVIAPI_xAddressBookId id)
{
  mBookId = id;
  OVIAPI_xAddressBookId null;
  AddressBookIdxSetNull(&null);
  if (AddressBookIdxEqual(&id, &null)) {
    mNewBook = 1;
    mEditable = 1;
    memset(&mBook, 0, sizeof mBook);
    VRX_String text;
    Put(mBook.Name, sizeof mBook.Name, text.Load(kUntitled));
    char *labels[4] = {mBook.label1, mBook.label2, mBook.label3, mBook.label4};
    for (int i = 0; i < 4; i++) Put(labels[i], sizeof mBook.label1, text.Load(static_cast<unsigned short>(kFirstUserLabel + i)));
    mBook.Security = 2;
    mBookAsRead = mBook;
    return;
  }
  mNewBook = 0;
  // Until the book and the right are read, nothing may be changed.
  mEditable = 0;
  try {
    mDatabase.AddressBookGetById(0, id, mBook);
    mBookAsRead = mBook;
    if (mBook.Security != 1) {
      mEditable = 1;
      return;
    }
    OVIAPI_ItemSecurity grant;
    memset(&grant, 0, sizeof grant);
    VRX_SharedData *cache = mDatabase.GetSharedData();
    if (cache && cache->GetSecurity(mDatabase.GetSysopIdx(), mDatabase.GetCurrentItemIdx(), kSysopGrantType, grant) ==
                     MV_OK)
      mEditable = (grant.Field1 & kBooksRight) != 0 ? 1 : 0;
  } catch (int thrown) {
    const unsigned long code = VRX_Except::GetServiceError(thrown);
    if (VRX_Except::IsServiceException(thrown)) {
      if (code != kReported) VRX_Except::UnexpectedServiceError(kModule, 100, code);
    } else {
      VRX_Except::UnexpectedError(kModule, 100);
    }
  }
}

void VRX_ABInfoBook::PutDataIntoPage(VRX_ABInfoPageBase *page)
{
  if (page == nullptr) return;
  page->mEditable = mEditable;
  page->PrepareToDisplay(mBook);
}

int VRX_ABInfoBook::GetDataFromPage(VRX_ABInfoPageBase *page)
{
  if (page == nullptr) return 1;
  return page->PrepareToHide(mBook, mEditable);
}

int VRX_ABInfoBook::NameTaken(const VRX_String &name, int question)
{
  if (question) return VRX_Alert::ShowAlert(VRX_Alert::eQuestion, kNameTaken, kAlertTitle, &name) == 0 ? 1 : 0;
  VRX_Alert::ShowAlert(VRX_Alert::eError, kNameTaken, kAlertTitle, &name);
  return 0;
}

int VRX_ABInfoBook::FindOtherOfName(OVIAPI_xAddressBookId &other)
{
  VRX_String name = Field(mBook.Name, sizeof mBook.Name);
  VRX_ABAutoSet set(mDatabase.GetABSession());
  U32 count = 0;
  int more = 0;
  U32 most = 100;   // the server's "maxsearchresult", off line the data layer's default
  if (VRX_ProfileBase *limits = mDatabase.GetServerProfile()) {
    const char *saved = limits->mSection;
    limits->mSection = "LIMITS";
    most = limits->GetU32("maxsearchresult", 100);
    limits->mSection = saved;
  }
  mDatabase.AddressBookSelect(0, mDatabase.GetCurrentItemIdx().NodeId, name, kOwnAndPublic, 0, most ? most : 100, set,
                              count, more);
  if (count == 0) return 0;
  VRX_XAddressBookMap books;
  int end = 0;
  mDatabase.EnumerateAddressBooks(set, 1, books, end, count);
  OVIAPI_xAddressBookId id;
  OVIAPI_AddressBook book;
  for (bool go = books.GetFirst(id, book); go; go = books.GetNext(id, book)) {
    if (!SameName(book, mBook)) continue;
    if (!mNewBook && AddressBookIdxEqual(&id, &mBookId)) continue;
    other = id;
    return 1;
  }
  return 0;
}

int VRX_ABInfoBook::OnOK()
{
  OVIAPI_xAddressBookId other;
  const VRX_String name = Field(mBook.Name, sizeof mBook.Name);
  if (mNewBook) {
    if (FindOtherOfName(other)) return NameTaken(name, 0);
    mDatabase.AddressBookCreate(0, mBook, mBookId);
    return 1;
  }
  if (!mEditable) return 1;
  if (LST_AddressBookCmp(&mBook, &mBookAsRead) == 0) return 1;
  if (FindOtherOfName(other) && !NameTaken(name, 1)) return 0;
  mDatabase.AddressBookUpdate(0, mBook);
  mBookAsRead = mBook;
  if (VRX_SharedData *cache = mDatabase.GetSharedData()) {
    cache->Refresh(mBookId, 1);
    cache->RefreshViews(static_cast<VRX_DataView *>(nullptr), 1);
  }
  return 1;
}
