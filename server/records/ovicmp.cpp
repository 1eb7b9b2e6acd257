/* Record compares: the first field that differs decides. */
#include "ovicmp.h"
#include "morvane/mem.h"

#define CMP(expr)                 \
  do {                            \
    S32 r_ = (S32)(expr);         \
    if (r_) return r_;            \
  } while (0)
#define NUM(f) CMP(numCmp((U32)x->f, (U32)y->f))
#define TXT(f, n) CMP(MV_MemStrnCmp(x->f, y->f, n))
#define SUB(fct, f) CMP(fct(&x->f, &y->f))

#define RECORDS(T)                     \
  const T *x = static_cast<const T *>(a); \
  const T *y = static_cast<const T *>(b)

/* ---- sub-records ---- */

S32 DateCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_Date);
  NUM(Day);
  NUM(Month);
  NUM(Year);
  return 0;
}

S32 reminderCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_Reminder);
  NUM(ReminderType);
  NUM(ReminderLen);
  return 0;
}

S32 refreshPrefCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_Refresh);
  NUM(State);
  NUM(Frequency);
  return 0;
}

/* Scheduling hours and display preferences never make two items differ. */
S32 operPrefCmp(const void *, const void *, U32) { return 0; }
S32 dispPrefCmp(const void *, const void *, U32) { return 0; }

S32 X400NameCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_X400Name);
  TXT(SurName, 40);
  TXT(GivenName, 16);
  TXT(Initials, 5);
  TXT(Generation, 3);
  return 0;
}

S32 X400AddrCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_X400Addr);
  TXT(OrgUnit1, 32);
  TXT(OrgUnit2, 32);
  TXT(OrgUnit3, 32);
  TXT(OrgUnit4, 32);
  TXT(Organization, 64);
  TXT(Country, 3);
  TXT(AdminDomain, 16);
  TXT(PrivmDomain, 16);
  return 0;
}

/* Security and ExtraInfo are not compared; the name only over 32 characters. */
S32 attFileCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_File);
  NUM(Flags);
  NUM(hFileAccess);
  NUM(FileDir);
  NUM(FileType);
  TXT(FileName, 32);
  return 0;
}

S32 StreetAddressCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_StreetAddress);
  TXT(Address, 128);
  TXT(City, 32);
  TXT(Country, 32);
  TXT(State, 32);
  TXT(Zip, 16);
  return 0;
}

S32 BusinessInfoCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_BusinessInfo);
  TXT(JobTitle, 32);
  TXT(Company, 64);
  TXT(Department, 32);
  TXT(Office, 32);
  TXT(Assistant, 64);
  TXT(ReferenceNo, 32);
  TXT(AccountNo, 32);
  TXT(BuyerNo, 32);
  TXT(IndustryType, 32);
  return 0;
}

S32 TelephoneCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_Telephone);
  TXT(Country, 5);
  TXT(Area, 5);
  TXT(Phone, 20);
  return 0;
}

S32 PhoneNumbersCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_TelephoneNumbers);
  SUB(TelephoneCmp, Business);
  TXT(Extension, 5);
  SUB(TelephoneCmp, Business2);
  TXT(Extension2, 5);
  SUB(TelephoneCmp, Fax);
  SUB(TelephoneCmp, Fax2);
  SUB(TelephoneCmp, Home);
  SUB(TelephoneCmp, Home2);
  SUB(TelephoneCmp, Mobile);
  SUB(TelephoneCmp, Mobile2);
  SUB(TelephoneCmp, Pager);
  SUB(TelephoneCmp, Assistant);
  NUM(Other);
  TXT(ExtensionA, 5);
  return 0;
}

S32 PersonalInfoCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_PersonalInfo);
  SUB(DateCmp, BirthDay);
  SUB(DateCmp, Anniversary);
  SUB(DateCmp, Date1);
  SUB(DateCmp, Date2);
  SUB(EvInstAttIdxCmp, xAttIdBirthday);
  SUB(EvInstAttIdxCmp, xAttIdAnniversary);
  SUB(EvInstAttIdxCmp, xAttIdDate1);
  SUB(EvInstAttIdxCmp, xAttIdDate2);
  TXT(Date1Info, 128);
  TXT(Date2Info, 128);
  TXT(SpouseName, 64);
  NUM(Notes);
  return 0;
}

/* ---- records ---- */

/* Not compared: xClassId, DefaultTskReminder, DefaultDnoteReminder,
** xContactId, PersonalDir. */
S32 ItemCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_Item);
  SUB(ItemIdxCmp, ItemKey);
  NUM(Type);
  NUM(Flags);
  SUB(refreshPrefCmp, RefreshPrefs);
  SUB(operPrefCmp, OperatingPrefs);
  SUB(dispPrefCmp, DisplayPrefs);
  NUM(NotificationMechanism);
  SUB(X400NameCmp, X400_Name);
  SUB(X400AddrCmp, X400_Address);
  SUB(reminderCmp, DefaultReminder);
  NUM(PassWordRequired);
  NUM(SysopCanWritePsw);
  TXT(PassWord, 15);
  TXT(Address, 128);
  TXT(EmployeeNo, 10);
  TXT(Phone, 20);
  TXT(Fax, 20);
  TXT(Extension, 5);
  TXT(JobTitle, 32);
  TXT(ResourceName, 32);
  TXT(ResourceNo, 10);
  TXT(Capacity, 20);
  NUM(LanguageId);
  NUM(TimeZone);
  return 0;
}

S32 EventCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_Event);
  SUB(EventIdxCmp, xEventId);
  SUB(ItemIdxCmp, xOwner);
  SUB(ItemIdxCmp, xCreator);
  SUB(ItemIdxCmp, LastWriter);
  NUM(hCmtAccess);
  NUM(UserDefined);
  NUM(CreationTime);
  NUM(WritenTime);
  NUM(Security);
  SUB(LocationIdxCmp, xLocationId);
  NUM(ClassId);
  NUM(ProjectId);
  NUM(ImportanceLevel);
  NUM(TimeType);
  NUM(TimeZone);
  SUB(attFileCmp, AttachedFile);
  TXT(EventTitle, 64);
  return 0;
}

/* Title and Location over the whole field; hCmtAccess not compared. */
S32 EventInstanceCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_EventInstance);
  SUB(EvInstIdxCmp, xEvInstId);
  TXT(Title, sizeof x->Title);
  TXT(Location, sizeof x->Location);
  NUM(StartTime);
  NUM(Flags);
  NUM(InstType);
  NUM(AppFlags1);
  NUM(AppFlags2);
  NUM(Duration);
  NUM(AttendeesCount);
  return 0;
}

static S32 attendCmp(const OVIAPI_EventAttendance *x, const OVIAPI_EventAttendance *y,
                     bool reminder)
{
  SUB(EvInstAttIdxCmp, xEvInstAttId);
  SUB(ItemIdxCmp, Replacing);
  NUM(StartTime);
  NUM(Duration);
  if (reminder) SUB(reminderCmp, Reminder);
  NUM(NotifyType);
  NUM(Observer);
  NUM(AttRequired);
  NUM(Confirmed);
  NUM(Attending);
  NUM(TimeOk);
  return 0;
}

/* Not compared: Flags, Security, ReplacedBy, Reminder, OwnerNotify,
** Released, Canceled, AllowConflicts. */
S32 EventAttendCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_EventAttendance);
  return attendCmp(x, y, false);
}

S32 EventAttendFullCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_EventAttendance);
  return attendCmp(x, y, true);
}

/* xClassId is not compared. */
S32 TaskCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_Task);
  SUB(TaskIdxCmp, xTaskId);
  SUB(ItemIdxCmp, xOwnerId);
  SUB(ItemIdxCmp, xCreatorId);
  SUB(ItemIdxCmp, xDelegatorId);
  SUB(ItemIdxCmp, xDelegateeId);
  SUB(TaskIdxCmp, xDelegatorTaskId);
  SUB(TaskIdxCmp, xParentTaskId);
  NUM(Flags);
  NUM(Security);
  NUM(OwnerStatus);
  NUM(DelegateeStatus);
  NUM(DelegateeTaskNodeId);
  NUM(NumSubTasks);
  NUM(CompletionTotal);
  SUB(xprojectIdCmp, xProjectId);
  SUB(attFileCmp, AttachedFile);
  NUM(Comment);
  TXT(Description, 128);
  NUM(TimeAllocated);
  NUM(TimeCreated);
  NUM(TimeModified);
  NUM(DelegateeTaskId);
  NUM(Priority);
  NUM(TimeStarted);
  NUM(TimeMustStart);
  SUB(reminderCmp, ReminderMustStart);
  NUM(TimeDue);
  SUB(reminderCmp, ReminderDue);
  NUM(NotifyType);
  NUM(CompletionLevel);
  NUM(CompletionWeight);
  NUM(TimeSpent);
  SUB(EvInstAttIdxCmp, xEvInstAttId);
  return 0;
}

S32 GroupCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_Group);
  NUM(Flags);
  NUM(Security);
  SUB(GroupIdxCmp, xGroupId);
  SUB(ItemIdxCmp, xCreator);
  SUB(ItemIdxCmp, xOwner);
  TXT(Name, 32);
  TXT(AddInfo, 128);
  return 0;
}

S32 MemberCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_Member);
  SUB(ItemIdxCmp, xItemId);
  NUM(Flags);
  NUM(Security);
  SUB(xgroupIdCmp, xGroupId);
  return 0;
}

S32 itemSecurityCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_ItemSecurity);
  SUB(ItemIdxCmp, Key.xGrantor);
  SUB(ItemIdxCmp, Key.xGrantee);
  NUM(Key.Type);
  NUM(Field1);
  NUM(Field2);
  NUM(Field3);
  NUM(Field4);
  return 0;
}

/* ExtraWord and AddInfo are not compared. */
S32 LST_AddressBookCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_AddressBook);
  NUM(Flags);
  NUM(Security);
  SUB(AddressBookIdxCmp, xABId);
  SUB(ItemIdxCmp, xCreator);
  SUB(ItemIdxCmp, xOwner);
  TXT(label1, 64);
  TXT(label2, 64);
  TXT(label3, 64);
  TXT(label4, 64);
  TXT(Name, 64);
  return 0;
}

S32 ABEntryCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_AddressBookEntry);
  SUB(ABEntryIdxCmp, xFHId);
  SUB(AddressBookIdxCmp, xABId);
  SUB(ItemIdxCmp, xOwnerId);
  NUM(Security);
  NUM(Flags);
  NUM(Flags2);
  TXT(LastName, 40);
  TXT(FirstName, 32);
  TXT(AliasName, 32);
  NUM(RelationshipType);
  TXT(Dear, 128);
  SUB(PersonalInfoCmp, PersonalInfo);
  NUM(TimeStamp);
  NUM(CreationDate);
  NUM(ModificationDate);
  SUB(ItemIdxCmp, xLastModifierId);
  NUM(BookMark);
  NUM(TimeZone);
  TXT(ISO8601_TimeZone, 8);
  TXT(User1, 32);
  TXT(User2, 32);
  TXT(User3, 32);
  TXT(User4, 32);
  SUB(StreetAddressCmp, HomeAddress);
  SUB(StreetAddressCmp, BusinessAddress);
  SUB(BusinessInfoCmp, BusinessInfo);
  SUB(PhoneNumbersCmp, PhoneNumbers);
  NUM(OtherAddresses);
  NUM(GeneralNotes);
  NUM(History);
  NUM(BitmapStream);
  NUM(BitmapType);
  TXT(WebPage1, 128);
  TXT(WebPage2, 128);
  SUB(X400NameCmp, X400_Name);
  SUB(X400AddrCmp, X400_Address);
  TXT(EMAddress1, 64);
  TXT(EMAddress2, 64);
  TXT(MSMailAddress.Network, 64);
  TXT(MSMailAddress.User, 64);
  TXT(MSMailAddress.Server, 64);
  TXT(MACMailAddress.Display, 64);
  TXT(MACMailAddress.User, 64);
  TXT(MACMailAddress.Server, 64);
  NUM(MailType);
  NUM(UnknownVCardData);
  return 0;
}

S32 ABSubEntryCmp(const void *a, const void *b, U32)
{
  RECORDS(OVIAPI_AddressBookSubEntry);
  SUB(ABEntryIdxCmp, xFHId);
  SUB(ItemIdxCmp, xOwnerId);
  SUB(AddressBookIdxCmp, xABId);
  NUM(Security);
  TXT(LastName, 40);
  TXT(FirstName, 32);
  NUM(RelationshipType);
  NUM(BookMark);
  SUB(DateCmp, BirthDay);
  TXT(EMAddress1, 64);
  TXT(EMAddress2, 64);
  TXT(Company, 64);
  TXT(ReferenceNo, 32);
  TXT(User1, 32);
  TXT(User2, 32);
  TXT(AccountNo, 32);
  TXT(BuyerNo, 32);
  SUB(TelephoneCmp, Business);
  TXT(Extension, 5);
  SUB(TelephoneCmp, Home);
  SUB(TelephoneCmp, Mobile);
  TXT(BAddress, 128);
  TXT(BCity, 32);
  TXT(BCountry, 32);
  TXT(BState, 32);
  TXT(BZip, 16);
  TXT(HAddress, 128);
  TXT(HCity, 32);
  TXT(HCountry, 32);
  TXT(HState, 32);
  TXT(HZip, 16);
  return 0;
}
