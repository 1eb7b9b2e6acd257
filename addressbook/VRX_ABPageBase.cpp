#include "VRX_ABPageBase.h"

#include <stdio.h>
#include <string.h>

#include "VRX_Database.h"
#include "VRX_Except.h"
#include "oviapi2.h"

VRX_ABPageBase::VRX_ABPageBase()
    : mModified(0), mChangedFields(nullptr), mMode(VRX_AddrBookEntryBook::kEditEntry), mView(nullptr),
      mEntryBook(nullptr)
{
  memset(&mEntry, 0, sizeof mEntry);
}

VRX_ABPageBase::~VRX_ABPageBase() {}

void VRX_ABPageBase::InitPage(EABEntryDialogMode mode, HLIST &list)
{
  mMode = mode;
  memset(&mEntry, 0, sizeof mEntry);
  mModified = 0;
  mChangedFields = list;
}

void VRX_ABPageBase::FieldChanged(const char *field)
{
  if (mChangedFields == nullptr || field == nullptr) return;
  char name[65];
  memset(name, 0, sizeof name);
  strncpy(name, field, sizeof name - 1);
  U32 count = 0;
  ERRCODE rc = MV_ListMember(mChangedFields, name, nullptr, &count);
  if (rc == 0 && count == 0) rc = MV_ListAddTo(mChangedFields, name, nullptr);
  if (rc != 0) VRX_Except::UnexpectedServiceError("VRX_ABPageBase", 10, rc);
}

// ---- Notes ----

VRX_ABPageNotes::VRX_ABPageNotes() : mNotesChanged(0) {}

VRX_ABPageNotes::~VRX_ABPageNotes() {}

void VRX_ABPageNotes::SetLabelCaptions(VRX_String c1, VRX_String c2, VRX_String c3, VRX_String c4)
{
  mCaptions[0] = c1;
  mCaptions[1] = c2;
  mCaptions[2] = c3;
  mCaptions[3] = c4;
}

VRX_String VRX_ABPageNotes::ShownCaption(int i) const
{
  if (i < 0 || i > 3)
    return VRX_String();
  if (mCaptions[i].GetSize() > 0)
    return mCaptions[i];
  char name[16];
  snprintf(name, sizeof name, "User %d:", i + 1);
  return VRX_String(name);
}

void VRX_ABPageNotes::SetNotes(OVIAPI_AddressBookEntry &entry)
{
  if (ABEntryIdxIsNull(&entry.xFHId)) {
    mNotes = "";
    return;
  }
  mNotes = "";
  mNotesChanged = 0;
  if (VRX_Database::sDB == nullptr) return;
  try {
    VRX_String text;
    VRX_Database::sDB->ABEntryGetStreamAndRetry(0, entry, text);
    mNotes = text;
  } catch (int thrown) {
    // The notes stay empty and unchanged: nothing is written back unless edited.
    const unsigned long code = VRX_Except::GetServiceError(thrown);
    if (VRX_Except::IsServiceException(thrown)) {
      if (code != 0x19A04) VRX_Except::UnexpectedServiceError("VRX_ABPageNotes", 10, code);
    } else {
      VRX_Except::UnexpectedError("VRX_ABPageNotes", 10);
    }
  }
}

int VRX_ABPageNotes::HaveNotesChanged() const
{
  if (!mNotesChanged) return 0;
  if (mMode == VRX_AddrBookEntryBook::kNewEntry && mNotes.GetSize() == 0) return 0;
  return 1;
}
