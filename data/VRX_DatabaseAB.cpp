/* VRX_Database: the address-book store connection and its calls. Failures
** are recorded under the module "VRX_DatabaseAB". */
#include "VRX_Database.h"

#include <string.h>

#include "VRX_Except.h"
#include "VRX_LocalOrRemote.h"
#include "VRX_Profile.h"
#include "apiabentry.h"
#include "apiabook.h"
#include "apiitem.h"
#include "apisession.h"
#include "baseaccess.h"
#include "lstabfield.h"
#include "lstcreate.h"

static const char kModule[] = "VRX_DatabaseAB";
static const ERRCODE kNoStream1 = 0x13209;
static const ERRCODE kNoStream2 = 0x13236;

void VRX_Database::FailAB(long label, ERRCODE code) const
{
  VRX_Except::ThrowServiceError(kModule, label, code);
}

void VRX_Database::HostConnectAB()
{
  BeginBusy();
  struct End { VRX_Database *db; ~End() { db->EndBusy(); } } end{this};
  U16 node = mCurrentItemId.NodeId;
  VRX_String data = ReturnDataFileName(0);
  VRX_String index = ReturnIndexFileName(0);
  CheckAB(100, ConnectToLst(&mABSession, 0, mProfile ? mProfile->GetPath() : nullptr, "MVSCHED",
                            data.GetText(), index.GetText()));
  mABShared = 0;
  mABState = 1;
  CheckAB(104, BaseOpen(mABSession, 1, &node));
  mABState = 2;
}

void VRX_Database::HostConnectABFromLST()
{
  mABSession = mSession;
  mABShared = 1;
  mABState = mState;
}

void VRX_Database::HostDisconnectAB()
{
  mABSuspended = false;
  if (mABShared) {   // the calendar's session: the calendar closes it
    mABSession = nullptr;
    mABShared = 0;
    mABState = 0;
    return;
  }
  if (mABState == 3) mABState = 2;
  if (mABState == 2) {
    CheckAB(200, BaseClose(mABSession, 0, 0));
    mABState = 1;
  }
  if (mABState == 1) {
    CheckAB(201, DisconnectFromLst(&mABSession));
    mABSession = nullptr;
    mABState = 0;
  }
}

namespace {
bool SamePassword(const char *a, const char *b) { return a && b && a[0] && strcmp(a, b) == 0; }
}  // namespace

void VRX_Database::SuspendAB()
{
  const bool signedIn = !mABShared && mABState == 3 && mABSession != nullptr;
  const OVIAPI_xItemId user = {signedIn ? mABSession->CurrentItemId : (U16)0, mCurrentItemId.NodeId};
  HostDisconnectAB();
  mABSuspended = signedIn && user.ItemId != 0;
  mABUser = user;
}

int VRX_Database::ResumeAB(const VRX_String &host)
{
  if (!mABSuspended || mABState != 0) return 0;
  mABSuspended = false;
  const OVIAPI_xItemId user = mABUser;
  try {
    HostConnectAB();
    OVIAPI_xItemId owner = {0, 0};
    char ownerHost[LST_HOST_SIZE] = {0};
    OVIAPI_Item *item = new OVIAPI_Item;
    const bool same = LST_OwnerGet(mABSession, &owner, ownerHost, sizeof ownerHost) == 0 &&
                      owner.ItemId == user.ItemId && owner.NodeId == user.NodeId && host.GetText() &&
                      strcmp(ownerHost, host.GetText()) == 0 && LST_ItemGetById(mABSession, &user, item) == 0;
    delete item;
    if (!same) {
      HostDisconnectAB();
      return 0;
    }
    mABSession->CurrentItemId = user.ItemId;
    mABState = 3;
    return 1;
  } catch (int) {
    try {
      HostDisconnectAB();
    } catch (int) {
    }
    return 0;
  }
}

int VRX_Database::IsPasswordRequiredAB(const OVIAPI_xItemId &user)
{
  U8 required = 0;
  CheckAB(502, ItemPassWordRequired(mABSession, 0, &user, &required));
  return required > 0 ? 1 : 0;
}

void VRX_Database::LoginAB(const OVIAPI_xItemId &user, const VRX_String &password)
{
  BeginBusy();
  struct End { VRX_Database *db; ~End() { db->EndBusy(); } } end{this};
  mABCheckedHash.clear();
  if (IsPasswordRequiredAB(user) != 1) {
    CheckAB(300, SchedBaseOpenForItem(mABSession, &user, "", 1));
  } else {
    CheckAB(300, SchedBaseOpenForItem(mABSession, &user, password.GetText(), 1));
    mABPassword = password;
    // the store's hash is of the calendar's password (ForgetPassword forgets it with that)
    char hash[LST_PASSHASH_SIZE];
    if (SamePassword(password.GetText(), mPassword.GetText()) && LST_OwnerPasswordHashGet(mABSession, hash) == 0)
      mABCheckedHash = hash;
    memset(hash, 0, sizeof hash);
  }
  mABState = 3;
}

bool VRX_Database::IsCheckedStoreHash(const char *hash, const char *password) const
{
  return hash && !mABCheckedHash.empty() && mABCheckedHash == hash && SamePassword(password, mPassword.GetText());
}

void VRX_Database::GetABLoginPassword(char *buffer)
{
  buffer[0] = '\0';
  strcpy(buffer, mABPassword.GetText());
}

int VRX_Database::ABFunctionsEnabled() { return mABState >= 2 ? 1 : 0; }

// ---- address books ----

void VRX_Database::AddressBookGetById(U32 flags, const OVIAPI_xAddressBookId &id, OVIAPI_AddressBook &book)
{
  CheckAB(1050, ::AddressBookGetById(mABSession, flags, &id, &book));
}

void VRX_Database::AddressBookCreate(U32 flags, OVIAPI_AddressBook &book, OVIAPI_xAddressBookId &newId)
{
  CheckAB(1060, ::AddressBookCreate(mABSession, flags, &newId, &book));
}

void VRX_Database::AddressBookUpdate(U32 flags, OVIAPI_AddressBook &book)
{
  CheckAB(1070, ::AddressBookUpdate(mABSession, flags, &book));
}

void VRX_Database::AddressBookDeleteById(U32 flags, OVIAPI_xAddressBookId &id)
{
  CheckAB(1070, ::AddressBookDeleteById(mABSession, flags, &id));
}

void VRX_Database::AddressBookSelect(U32 flags, U16 node, VRX_String &name, U32 a, U32 b, U32 c,
                                     VRX_ABAutoSet &set, U32 &count, int &flag)
{
  char cut[65];
  strncpy(cut, name.GetText(), sizeof cut - 1);
  cut[sizeof cut - 1] = '\0';
  U8 more = 0;
  count = 0;
  CheckAB(1080, ::AddressBookSelect(mABSession, flags, node, cut, a, b, c, set.GetSetIdAddress(), &count, &more));
  flag = more ? 1 : 0;
}

void VRX_Database::ABEntrySelect(U32 flags, OVIAPI_xAddressBookId book, U32 a, HLIST fields, const VRX_String &text,
                                 U32 b, U32 c, OVIAPI_xFHId *start, OVIAPI_xFHId *last, VRX_ABAutoSet &set,
                                 U32 &count, int &flag)
{
  U8 more = 0;
  count = 0;
  CheckAB(1210, ::ABEntrySelect(mABSession, flags, book, a, text.GetText(), fields, b, c, start, last,
                                set.GetSetIdAddress(), &count, &more));
  flag = more ? 1 : 0;
}

void VRX_Database::EnumerateAddressBooks(VRX_ABAutoSet &set, int first, VRX_XAddressBookMap &map, int &end,
                                         U32 count)
{
  HLIST list = nullptr;
  U8 more = 0;
  ERRCODE rc = AddressBookEnum(mABSession, first ? 1 : 2, 0, set.GetSetId(), count, &list, &more);
  map.SetList(list, 0);
  CheckAB(1090, rc);
  end = more ? 1 : 0;   // the server's flag marks the end of the set
}

// ---- entries ----

/* The store never holds an entry without a name. */
static void BlankEmptyNames(OVIAPI_AddressBookEntry &entry)
{
  if (entry.LastName[0] == '\0') strcpy(entry.LastName, " ");
  if (entry.FirstName[0] == '\0') strcpy(entry.FirstName, " ");
}

void VRX_Database::ABEntryCreate(U32 flags, OVIAPI_AddressBookEntry &entry, OVIAPI_xFHId &newId, HLIST fields)
{
  BlankEmptyNames(entry);
  CheckAB(1100, ::ABEntryCreate(mABSession, flags, &entry, fields, &newId));
}

void VRX_Database::ABEntryUpdate(U32 flags, OVIAPI_AddressBookEntry &entry, HLIST fields)
{
  BlankEmptyNames(entry);
  CheckAB(1110, ::ABEntryUpdate(mABSession, flags, &entry, fields));
}

void VRX_Database::ABEntryDeleteById(U32 flags, OVIAPI_xFHId &id)
{
  CheckAB(1120, ::ABEntryDeleteById(mABSession, flags, &id));
}

void VRX_Database::ABEntryGetById(OVIAPI_xFHId id, OVIAPI_AddressBookEntry &entry)
{
  CheckAB(1190, ::ABEntryGetById(mABSession, 0, 0, &id, &entry));
}

void VRX_Database::EnumerateABEntries(VRX_ABAutoSet &set, int first, VRX_XABRecMap &map, int &end, U32 count)
{
  HLIST list = nullptr;
  U8 more = 0;
  ERRCODE rc = ABEntryEnum(mABSession, first ? 1 : 2, 0, set.GetSetId(), count, &list, &more);
  map.SetList(list, 0);
  CheckAB(1140, rc);
  end = more ? 0 : 1;   // the entry read's flag tells that members remain
}

// ---- streams ----

static U32 *StreamMarker(OVIAPI_AddressBookEntry &e, U8 kind)
{
  switch (kind) {
  case 0: return &e.GeneralNotes;
  case 1: return &e.History;
  case 2: return &e.BitmapStream;
  case 3: return &e.PersonalInfo.Notes;
  case 4: return &e.OtherAddresses;
  case 5: return &e.PhoneNumbers.Other;
  default: return nullptr;
  }
}

ERRCODE VRX_Database::ABEntryGetStreamSize(U8 kind, OVIAPI_xFHId id, U32 &size)
{
  size = 0;
  ERRCODE rc = ABEntryStreamSizeGet(mABSession, 0, kind, &id, &size);
  if (rc == kNoStream1 || rc == kNoStream2) {
    size = 0;
    return rc;
  }
  CheckAB(1150, rc);
  return rc;
}

void VRX_Database::ABEntryGetStreamAndRetry(U8 kind, const OVIAPI_AddressBookEntry &entry, VRX_String &text)
{
  OVIAPI_AddressBookEntry copy = entry;
  U32 *marker = StreamMarker(copy, kind);
  ABEntryGetStreamAndRetry(kind, entry.xFHId, marker ? *marker : 0, text);
}

void VRX_Database::ABEntryGetStreamAndRetry(U8 kind, OVIAPI_xFHId id, U32 marker, VRX_String &text)
{
  U32 size = 0;
  if (marker != 0) ABEntryGetStreamSize(kind, id, size);
  if (size == 0) {
    text = "";
    return;
  }
  char *buffer = new (std::nothrow) char[size + 1];
  if (!buffer) throw 1000;
  memset(buffer, 0, size + 1);
  U32 length = 0;
  ERRCODE rc = ::ABEntryStreamGetAndRetry(mABSession, 0, kind, &id, buffer, size, &length, nullptr);
  if (rc == MV_OK) text = buffer;
  delete[] buffer;
  CheckAB(1165, rc);
}

void VRX_Database::ABEntryReplaceStream(U8 kind, OVIAPI_xFHId id, U32 &marker, const VRX_String &text)
{
  CheckAB(1170, ABEntryStreamReplace(mABSession, 0, kind, &id, text.GetText(), &marker));
}

void VRX_Database::ABEntryRemoveStream(U8 kind, OVIAPI_xFHId id)
{
  CheckAB(510, ABEntryStreamRemove(mABSession, 0, kind, &id));
}

void VRX_Database::ABEntryDuplicate(U32 flags, OVIAPI_AddressBookEntry &source, OVIAPI_AddressBookEntry &copy,
                                    OVIAPI_xFHId &newId)
{
  copy = source;
  for (U8 kind = 0; kind <= 5; kind++) *StreamMarker(copy, kind) = 0;
  CheckAB(1250, ::ABEntryCreate(mABSession, flags, &copy, nullptr, &newId));
  static const U8 kOrder[] = {0, 3, 2, 4, 5, 1};
  for (U8 kind : kOrder) {
    U32 *marker = StreamMarker(source, kind);
    if (*marker == 0) continue;
    U32 size = 0;
    ABEntryGetStreamSize(kind, source.xFHId, size);
    if (size != 0) {
      VRX_String text;
      ABEntryGetStreamAndRetry(kind, source, text);
      U32 scratch = 0;
      ABEntryReplaceStream(kind, newId, scratch, text);
    } else {   // a marker without a stream
      ABEntryRemoveStream(kind, source.xFHId);
      *marker = 0;
    }
  }
}

// ---- the personal-entry limit ----

U32 VRX_Database::CountABEntries(OVIAPI_xAddressBookId book, OVIAPI_xItemId owner)
{
  U32 count = 0;
  if (LST_ABCountTotalPersonalEntries(mABSession, &owner, &book, &count) != MV_OK) return 0;
  return count;
}

/* A public book takes the public limit over all its entries, any other
** book the personal limit over the owner's personal entries; the room
** never wraps below 0. */
int VRX_Database::CanAddABEntriesTo(OVIAPI_xAddressBookId book, OVIAPI_xItemId owner, U32 &room)
{
  room = 0;
  U32 count = 0, limit = mMaxPersABEntries;
  OVIAPI_AddressBook record;
  memset(&record, 0, sizeof record);
  const bool isPublic = (book.ABId != 0 || book.NodeId != 0) &&
                        ::AddressBookGetById(mABSession, 0, &book, &record) == MV_OK && record.Security == 1;
  ERRCODE rc;
  if (isPublic) {
    limit = mMaxPublicABEntries;
    rc = LST_ABCountTotalPersonalEntries(mABSession, nullptr, &book, &count);
  } else {
    rc = LST_ABCountTotalPersonalEntries(mABSession, &owner, nullptr, &count);
  }
  if (rc != MV_OK) return 0;
  room = count >= limit ? 0 : limit - count;
  return room > 0 ? 1 : 0;
}

// ---- list forms of the page reads: the list is the caller's ----

void VRX_Database::EnumerateAddressBooks(VRX_ABAutoSet &set, int first, HLIST &list, int &end, U32 count)
{
  list = nullptr;
  U8 more = 0;
  ERRCODE rc = AddressBookEnum(mABSession, first ? 1 : 2, 0, set.GetSetId(), count, &list, &more);
  if (rc != MV_OK && list) MV_ListDestroy(&list);
  CheckAB(1090, rc);
  end = more ? 1 : 0;
}

void VRX_Database::EnumerateABEntries(VRX_ABAutoSet &set, int first, HLIST &list, int &end, int extra, U32 count)
{
  list = nullptr;
  U8 more = 0;
  ERRCODE rc = ABEntryEnum(mABSession, first ? 1 : 2, extra == 0 ? 1 : 0, set.GetSetId(), count, &list, &more);
  if (rc != MV_OK && list) MV_ListDestroy(&list);
  CheckAB(1140, rc);
  end = more ? 0 : 1;   // as above
}
