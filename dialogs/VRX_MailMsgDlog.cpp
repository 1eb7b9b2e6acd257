#include "VRX_MailMsgDlog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "GroupMembers.h"
#include "VRX_Alert.h"
#include "VRX_GenPrefs.h"
#include "VRX_NameCtrl.h"
#include "VRX_SharedData.h"
#include "VRX_TicTac.h"
#include "VRX_TimeZones.h"
#include "ovicmp.h"

namespace {

const char *const kCaptions[6][3] = {
    {"The following Meeting has been added to your Agenda:", "The following Day Event has been added to your Agenda:",
     "The following Daily Note has been added to your Agenda:"},
    {"The following Meeting has been deleted:", "The following Day Event has been deleted:",
     "The following Daily Note has been deleted:"},
    {"The following Meeting has been rescheduled:", "The following Day Event has been rescheduled:",
     "The following Daily Note has been rescheduled:"},
    {"The following Meeting has been modified:", "The following Day Event has been modified:",
     "The following Daily Note has been modified:"},
    {"The following Meeting has been modified:", "The following Day Event has been modified:",
     "The following Daily Note has been modified:"},
    {"Message regarding:", "Message regarding:", "Message regarding:"}};

const char kLimitText[] = "Maximum number of mail recipients has been reached. Cannot add more.";
const char kEmptyText[] = "The message is empty.";
const char kNotBuiltText[] = "The list of recipients could not be built. The message has not been mailed.";

int KindColumn(U16 kind)
{
  return kind == 4 ? 1 : kind == 3 ? 2 : 0;
}

const char *SecurityWord(U32 level)
{
  static const char *const words[] = {"Normal", "Confidential", "Personal", "Public", "Secret"};
  return level < 5 ? words[level] : "Normal";
}

const char *ImportanceWord(U16 level)
{
  static const char *const words[] = {"Highest", "High", "Normal", "Low"};
  return level < 4 ? words[level] : "Lowest";
}

VRX_String LongDate(U32 utc)
{
  VRX_String text;
  MV_DATE date;
  if (LocalTimeToDate(UTCToLocal(utc), date) == MV_OK)
    VRX_GenPrefs::FormatLongDate(date, text);
  return text;
}

bool SameItem(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b)
{
  return a.ItemId == b.ItemId && a.NodeId == b.NodeId;
}

/* Whether a row of the table already reads the text, ignoring case. */
bool HasRowText(VRX_TListBox<OVIAPI_xItemId> &table, const VRX_String &text)
{
  VRX_String row;
  for (unsigned short r = 0; r < table.CountItems(); r++) {
    table.GetString(r, row);
    if (row.CompareNoCase(text.GetText()) == 0)
      return true;
  }
  return false;
}

void Report(const char *module, int label, int thrown)
{
  if (VRX_Except::IsServiceException(thrown)) {
    if (VRX_Except::GetServiceError(thrown) != 104964)
      VRX_Except::UnexpectedServiceError(module, label, VRX_Except::GetServiceError(thrown));
  } else {
    VRX_Except::UnexpectedError(module, label);
  }
}

}  // namespace

VRX_MailMsgDlog::VRX_MailMsgDlog(VRX_Database &db) : mDB(&db)
{
  memset(&mInstanceId, 0, sizeof mInstanceId);
  memset(&mEvent, 0, sizeof mEvent);
  memset(&mInstance, 0, sizeof mInstance);
  memset(&mCreatorId, 0, sizeof mCreatorId);
  memset(&mOwnerId, 0, sizeof mOwnerId);
  memset(&mNameItemId, 0, sizeof mNameItemId);
  memset(&mNameGroupId, 0, sizeof mNameGroupId);
}

VRX_MailMsgDlog::~VRX_MailMsgDlog() {}

U32 VRX_MailMsgDlog::FormatCaptionAndFlags(EAction action, U16 kind, int single, VRX_String &caption)
{
  caption = kCaptions[action <= kActionMessage ? action : kActionMessage][KindColumn(kind)];
  return (!single && action == kActionNew) ? 13u : 5u;
}

int VRX_MailMsgDlog::QueryUser(U16 kind, EAction action)
{
  VRX_Database *db = VRX_Database::sDB;
  if (!db || db->GetState() < 3 || db->GetConnectionMode() != 2) return 0;
  const char *kindWord = kind == 0 ? "Meeting" : kind == 4 ? "Day Event" : kind == 3 ? "Daily Note" : "";
  static const char *const actionWords[] = {"New", "Deleted", "Rescheduled", "Changed", "Changed"};
  VRX_String title(action < kActionMessage ? actionWords[action] : "");
  title += " ";
  title += kindWord;
  VRX_String message("The attendees' agendas have been updated. Do you wish to send an e-mail message?");
  return VRX_Alert::PlatformShowAlert(VRX_Alert::eQuestion, message, title) == 0 ? 1 : 0;
}

int VRX_MailMsgDlog::InstanceRequiresMailMsg(VRX_Database &db, OVIAPI_xInstanceId instance, unsigned short &kind)
{
  VRX_SharedData *cache = db.GetSharedData();
  HLIST found = nullptr;
  if (!cache || cache->DownloadAttendees(&instance, &found) != MV_OK || !found) {
    if (found) MV_ListDestroy(&found);
    return 0;
  }
  int result = 0;
  U32 count = 0;
  OVIAPI_xEvInstAttId id;
  VRX_Event *event = nullptr;
  MV_ListGetElemNum(found, &count);
  if (count > 0 && MV_ListGetFirst(found, &id, &event) == MV_OK && event) {
    OVIAPI_Event record;
    event->Get(&record, nullptr, nullptr);
    kind = record.ClassId;
    result = count >= 2 || !SameItem(id.xItemId, record.xOwner) ? 1 : 0;
  }
  MV_ListDestroy(&found);
  return result;
}

void VRX_MailMsgDlog::MailToForeign(VRX_Database &db, OVIAPI_xEvendId event, VRX_String &text)
{
  OVIAPI_Event record;
  VRX_XEvInstMap instances;
  VRX_XEvAttMap attendances;
  db.LorR_EventGetById(event, &record, instances, attendances);
  MailToForeign(db, attendances, text);
}

void VRX_MailMsgDlog::MailToForeign(VRX_Database &db, VRX_XEvAttMap &attendances, VRX_String &text)
{
  VRX_TicTac busy;
  std::vector<OVIAPI_xItemId> seen, foreign;
  OVIAPI_xEvInstAttId id;
  OVIAPI_EventAttendance attendance;
  for (bool ok = attendances.GetFirst(id, attendance); ok; ok = attendances.GetNext(id, attendance)) {
    const OVIAPI_xItemId &item = id.xItemId;
    if (std::any_of(seen.begin(), seen.end(), [&](const OVIAPI_xItemId &a) { return SameItem(a, item); })) continue;
    seen.push_back(item);
    if (db.IsItemForeign(item)) foreign.push_back(item);
  }
  if (foreign.empty()) return;
  HLIST recipients = nullptr;
  ERRCODE rc = ItemListCreate(&recipients);
  if (rc != MV_OK) VRX_Except::ThrowServiceError("VRX_MailMsgDlog", 520, rc);
  OVIAPI_Item none;
  memset(&none, 0, sizeof none);
  for (const OVIAPI_xItemId &item : foreign)
    if (rc == MV_OK) rc = MV_ListAddLast(recipients, &item, &none);
  U32 result = 0;
  try {
    // Only the whole list: a part would tell some and not others.
    if (rc != MV_OK) VRX_Except::ThrowServiceError("VRX_MailMsgDlog", 521, rc);
    db.MailMessagePost(recipients, text.GetText(), &result);
  } catch (...) {
    MV_ListDestroy(&recipients);
    throw;
  }
  MV_ListDestroy(&recipients);
}

void VRX_MailMsgDlog::ResolveFlags(U32 flags)
{
  mAddAttendees = (flags & kMailAddAttendees) ? 1 : 0;
  mAddDesignates = (flags & kMailAddDesignates) ? 1 : 0;
  mListOccurrences = (flags & kMailListOccurrences) ? 1 : 0;
  mHonourNoMail = (flags & kMailHonourNoMail) ? 1 : 0;
}

U32 VRX_MailMsgDlog::Limit() const
{
  return mDB->mMaxMailDistr ? mDB->mMaxMailDistr : 30;
}

void VRX_MailMsgDlog::AddAttendees(VRX_XEvAttMap &attendances)
{
  OVIAPI_xEvInstAttId id;
  OVIAPI_EventAttendance attendance;
  for (bool ok = attendances.GetFirst(id, attendance); ok; ok = attendances.GetNext(id, attendance)) {
    const OVIAPI_xItemId &item = id.xItemId;
    if (std::none_of(mAttendees.begin(), mAttendees.end(), [&](const OVIAPI_xItemId &a) { return SameItem(a, item); }))
      mAttendees.push_back(item);
  }
}

void VRX_MailMsgDlog::SetInput(const OVIAPI_xInstanceId *instance, const OVIAPI_xEvendId *event,
                               const VRX_XEvInstSet *instances, const VRX_String &caption, U32 flags)
{
  VRX_TicTac busy;
  ResolveFlags(flags);
  mCaption = caption;
  mLimitReached = 0;
  try {
    if (instance) {
      mSingleInstance = 1;
      mInstanceId = *instance;
      VRX_XEvAttMap attendances;
      mDB->LorR_EvInstGetById(*instance, &mEvent, mInstance, attendances);
      mInstances.Add(*instance, mInstance);
      AddAttendees(attendances);
    } else if (event) {
      VRX_XEvAttMap attendances;
      mDB->LorR_EventGetById(*event, &mEvent, mInstances, attendances);
      AddAttendees(attendances);
      MailToForeign(*mDB, attendances, mCaption);
    } else if (instances) {
      VRX_XEvInstSet copy;
      OVIAPI_xInstanceId id;
      VRX_XEvInstSet &from = const_cast<VRX_XEvInstSet &>(*instances);
      for (bool ok = from.GetFirst(id); ok; ok = from.GetNext(id))
        copy.Add(id);
      VRX_XEvAttMap collected;
      for (bool ok = copy.GetFirst(id); ok; ok = copy.GetNext(id)) {
        VRX_XEvAttMap attendances;
        OVIAPI_EventInstance record;
        mDB->LorR_EvInstGetById(id, &mEvent, record, attendances);
        mInstances.Add(id, record);
        AddAttendees(attendances);
        OVIAPI_xEvInstAttId att;
        OVIAPI_EventAttendance attendance;
        for (bool more = attendances.GetFirst(att, attendance); more; more = attendances.GetNext(att, attendance))
          collected.Add(att, attendance);
      }
      MailToForeign(*mDB, collected, mCaption);
    }
  } catch (int thrown) {
    Report("VRX_MailMsgDlog", 100, thrown);
  }
}

VRX_String VRX_MailMsgDlog::ItemName(const OVIAPI_xItemId &id)
{
  VRX_String name;
  VRX_GenPrefs::FormatItemName(id, *mDB, name);
  return name;
}

void VRX_MailMsgDlog::AppendTimeLine(const OVIAPI_EventInstance &instance, VRX_String &text)
{
  VRX_String start, end, zone;
  VRX_GenPrefs::FormatTime(instance.StartTime, start);
  VRX_GenPrefs::FormatTime(instance.StartTime + instance.Duration, end);
  if (VRX_TimeZones *zones = mDB->GetTZ())
    zone = zones->GetSessionTimeZone();
  text += "Time: ";
  text += start;
  text += " to ";
  text += end;
  text += " (";
  text += zone;
  text += ")";
  text += GetNewlineString();
}

void VRX_MailMsgDlog::PrepareDialog()
{
  const VRX_String nl = GetNewlineString();
  const bool meeting = mEvent.ClassId == 0;
  mCreatorId = mEvent.xCreator;
  mOwnerId = mEvent.xOwner;
  mMessage = "";
  if (mCaption.GetSize()) {
    mMessage = mCaption;
    mMessage += nl;
  }
  mLimitReached = 0;
  OVIAPI_xInstanceId id;
  bool have = mInstances.GetFirst(id, mInstance);
  if (have) {
    mMessage += "Subject: ";
    mMessage += mInstance.Title[0] ? mInstance.Title : mEvent.EventTitle;
    mMessage += nl;
    mMessage += LongDate(mInstance.StartTime);
    mMessage += nl;
    if (meeting) {
      AppendTimeLine(mInstance, mMessage);
      if (mInstance.Location[0]) {
        mMessage += "Location: ";
        mMessage += mInstance.Location;
        mMessage += nl;
      }
    }
  }
  mMessage += nl;
  U16 ownerClass = 0;
  mDB->GetItemClassById(mOwnerId, ownerClass);
  VRX_String owner = ItemName(mOwnerId);
  if (ownerClass == OVIAPI_ITEMTYPE_RESOURCE) {
    VRX_String shown;
    VRX_String format("Designate for %1");
    shown.Format(&format, owner.GetText());
    SetOwnerName(shown);
  } else {
    SetOwnerName(owner);
  }
  mMessage += "Proposed by: ";
  mMessage += owner;
  mMessage += nl;
  VRX_String creator = ItemName(mCreatorId);
  if (SameItem(mCreatorId, mOwnerId))
    HideCreatorArea();
  else
    SetCreatorName(creator);
  mMessage += "Creator: ";
  mMessage += creator;
  mMessage += nl;
  mMessage += "Access Level: ";
  mMessage += SecurityWord(mEvent.Security);
  mMessage += nl;
  if (meeting) {
    mMessage += "Importance level: ";
    mMessage += ImportanceWord(mEvent.ImportanceLevel);
    mMessage += nl;
  }
  if (mListOccurrences && have && mInstances.GetNext(id, mInstance)) {
    mMessage += nl;
    mMessage += "Other Occurrences for this Meeting: ";
    mMessage += nl;
    do {
      mMessage += "Date: ";
      mMessage += LongDate(mInstance.StartTime);
      mMessage += ", ";
      if (mInstance.Location[0]) {
        mMessage += "Location: ";
        mMessage += mInstance.Location;
      }
      mMessage += nl;
      if (meeting)
        AppendTimeLine(mInstance, mMessage);
    } while (mInstances.GetNext(id, mInstance));
  }
  if (have) {
    VRX_String description;
    mDB->LorR_EvInstCommentGet(mInstance.xEvInstId, description);
    if (description.GetSize()) {
      mMessage += nl;
      mMessage += "Description: ";
      mMessage += nl;
      mMessage += nl;
      mMessage += description;
    }
  }
  SetEditBoxText();
  if (mAddAttendees) {
    mUserActing = 0;
    OnAllAttendees();
    mUserActing = 1;
  }
  if (mAddDesignates)
    OnAllResources();
}

void VRX_MailMsgDlog::AddItemToList(const OVIAPI_xItemId &item, int designatesToo)
{
  VRX_TListBox<OVIAPI_xItemId> &table = *GetDistributionTable();
  unsigned short row = 0;
  if (table.FindData(item, row))
    return;
  try {
    if (mAddDesignates || designatesToo) {
      VRX_XItemMap designates;
      mDB->IfResourceGetDesignates(item, designates);
      OVIAPI_xItemId sysop = mDB->GetSysopIdx(), d;
      OVIAPI_Item record;
      VRX_String resource = designates.GetSize() ? ItemName(item) : VRX_String();
      for (bool ok = designates.GetFirst(d, record); ok; ok = designates.GetNext(d, record)) {
        if (SameItem(d, sysop))
          continue;
        VRX_String text = ItemName(d);
        text += "  (";
        text += resource;
        text += ")";
        if (!HasRowText(table, text))
          table.Add(text, d);
      }
    }
    U16 itemClass = 0;
    mDB->GetItemClassById(item, itemClass);
    if (itemClass != OVIAPI_ITEMTYPE_RESOURCE) {
      VRX_String text = ItemName(item);
      if (!HasRowText(table, text))
        table.Add(text, item);
    }
  } catch (int thrown) {
    Report("VRX_MailMsgDlog", 50, thrown);
  }
}

bool VRX_MailMsgDlog::AddWithinLimit(const OVIAPI_xItemId &item, int designatesToo)
{
  if (GetDistributionTable()->CountItems() >= Limit()) {
    mLimitReached = 1;
    ShowAlert(kLimitText);
    return false;
  }
  AddItemToList(item, designatesToo);
  return true;
}

void VRX_MailMsgDlog::OnAllAttendees()
{
  VRX_TicTac busy;
  VRX_TListBox<OVIAPI_xItemId> &table = *GetDistributionTable();
  if (!mLimitReached) {
    mNotNotified.DeleteAll();
    table.DeleteAll();
  }
  try {
    OVIAPI_xItemId self = mDB->GetCurrentItemIdx();
    for (const OVIAPI_xItemId &id : mAttendees) {
      if (mLimitReached)
        break;
      OVIAPI_Item item;
      mDB->GetItemById(id, item);
      bool acceptsMail = (item.NotificationMechanism & 1) != 0;
      if (mHonourNoMail && !acceptsMail) {
        mNotNotified.Add(id);
        continue;
      }
      if (item.Type == OVIAPI_ITEMTYPE_RESOURCE || (!mUserActing && SameItem(id, self)))
        continue;
      AddWithinLimit(id, 0);
    }
  } catch (int thrown) {
    Report("VRX_MailMsgDlog", 50, thrown);
  }
  if (mUserActing && mHonourNoMail && mNotNotified.GetSize())
    DisplayUserList(mNotNotified, "Distribution list",
                    "These people do not wish to be notified by e-mail of new invitations.");
}

void VRX_MailMsgDlog::OnAllResources()
{
  try {
    for (const OVIAPI_xItemId &id : mAttendees) {
      if (mLimitReached)
        break;
      U16 itemClass = 0;
      mDB->GetItemClassById(id, itemClass);
      if (itemClass == OVIAPI_ITEMTYPE_RESOURCE)
        AddWithinLimit(id, 1);
    }
  } catch (int thrown) {
    Report("VRX_MailMsgDlog", 50, thrown);
  }
}

void VRX_MailMsgDlog::OnCreator()
{
  AddWithinLimit(mCreatorId, 0);
}

void VRX_MailMsgDlog::OnOwner()
{
  AddWithinLimit(mOwnerId, 1);
}

void VRX_MailMsgDlog::OnSearch()
{
  VRX_XItemMap chosen;
  if (!DisplaySearchDialog(chosen)) return;
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool ok = chosen.GetFirst(id, item); ok && !mLimitReached; ok = chosen.GetNext(id, item))
    AddWithinLimit(id, 0);
}

void VRX_MailMsgDlog::OnNameCtrl()
{
  VRX_NameCtrl *name = GetNameCtrl();
  if (!name) return;
  name->GetXId(mNameItemId, mNameGroupId, mNameIsGroup);
  if (mNameIsGroup) {
    // Read in pages the size of what the list can take.
    VRX_XItemMap members;
    ReadGroupMembers(*mDB, mNameGroupId, members, Limit() + 1);
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (bool ok = members.GetFirst(id, item); ok && !mLimitReached; ok = members.GetNext(id, item))
      AddWithinLimit(id, 0);
  } else {
    AddWithinLimit(mNameItemId, 0);
  }
  name->SetUserName(VRX_String());
  name->FocusOnEditField();
}

void VRX_MailMsgDlog::OnDelete()
{
  VRX_TListBox<OVIAPI_xItemId> &table = *GetDistributionTable();
  unsigned short count = 0;
  unsigned short *rows = table.GetSelection(count);
  mLimitReached = 0;
  table.SaveTopSelection();
  for (int i = (int)count - 1; i >= 0; i--)
    table.Delete(rows[i]);
  table.FixTopSelection();
  delete[] rows;
}

int VRX_MailMsgDlog::OnSend()
{
  FillMessageString();
  if (mMessage.GetSize() == 0) {
    ShowAlert(kEmptyText);
    return 0;
  }
  VRX_TListBox<OVIAPI_xItemId> &table = *GetDistributionTable();
  if (table.CountItems() > Limit()) {
    // Designates can take the list past the limit: say so, keep the dialog.
    ShowAlert(kLimitText);
    return 0;
  }
  VRX_String text;
  if (mSingleInstance) {
    char tag[48];
    snprintf(tag, sizeof tag, "<id=%hu.%lu.%hu>", (unsigned short)mInstanceId.xEventId.NodeId,
             (unsigned long)mInstanceId.xEventId.EventId, (unsigned short)mInstanceId.InstId);
    text = tag;
    text += GetNewlineString();
  }
  text += mMessage;
  HLIST recipients = nullptr;
  ERRCODE rc = ItemListCreate(&recipients);
  if (rc != MV_OK) {
    VRX_Except::UnexpectedServiceError("VRX_MailMsgDlog", 510, rc);
    return 1;
  }
  OVIAPI_xItemId id;
  OVIAPI_Item none;
  memset(&none, 0, sizeof none);
  for (unsigned short r = 0; r < table.CountItems() && rc == MV_OK; r++) {
    table.GetData(r, id);
    rc = MV_ListAddTo(recipients, &id, &none);
  }
  if (rc != MV_OK) {
    // A partial list would mail some people and not others.
    MV_ListDestroy(&recipients);
    VRX_Except::UnexpectedServiceError("VRX_MailMsgDlog", 510, rc);
    ShowAlert(kNotBuiltText);
    return 0;
  }
  U32 result = 0;
  try {
    mDB->MailMessagePost(recipients, text.GetText(), &result);
  } catch (...) {
    MV_ListDestroy(&recipients);
    throw;
  }
  MV_ListDestroy(&recipients);
  // A held message is not mailed yet: it goes with the action it tells of.
  if (!mDB->mMailHold)
    DisplaySuccessMail();
  return 1;
}
