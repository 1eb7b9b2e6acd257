/* Address-book records: the address book, its entries, the short form of
** an entry that lists and searches return, and the dialing records.
** Same layout rule as the calendar records; offsets are part of the local
** store's format. */
#ifndef OVIABOOK_H
#define OVIABOOK_H

#include "ovirecs.h"

typedef struct OVIAPI_AddressBook {      /* 484 */
  U32                   Flags;
  U32                   Security;
  OVIAPI_xAddressBookId xABId;
  OVIAPI_xItemId        xCreator;
  OVIAPI_xItemId        xOwner;
  U32                   ExtraWord;       /* carried and stored, not compared */
  char                  Name[65];
  char                  AddInfo[129];
  char                  label1[65];      /* labels of the user fields */
  char                  label2[65];
  char                  label3[65];
  char                  label4[65];
} OVIAPI_AddressBook;

typedef struct OVIAPI_Telephone {        /* 33 */
  char Country[6];
  char Area[6];
  char Phone[21];
} OVIAPI_Telephone;

typedef struct OVIAPI_StreetAddress {    /* 245 */
  char Address[129];
  char City[33];
  char Country[33];
  char State[33];
  char Zip[17];
} OVIAPI_StreetAddress;

typedef struct OVIAPI_BusinessInfo {     /* 361 */
  char JobTitle[33];
  char Company[65];
  char Department[33];
  char Office[33];
  char Assistant[65];
  char ReferenceNo[33];
  char AccountNo[33];
  char BuyerNo[33];
  char IndustryType[33];
} OVIAPI_BusinessInfo;

typedef struct OVIAPI_PersonalInfo {     /* 412 */
  OVIAPI_Date         BirthDay;
  OVIAPI_xEvInstAttId xAttIdBirthday;    /* agenda entry that marks it */
  OVIAPI_Date         Anniversary;
  OVIAPI_xEvInstAttId xAttIdAnniversary;
  OVIAPI_Date         Date1;
  OVIAPI_xEvInstAttId xAttIdDate1;
  char                Date1Info[129];
  OVIAPI_Date         Date2;
  OVIAPI_xEvInstAttId xAttIdDate2;
  char                Date2Info[129];
  char                SpouseName[65];
  OVIAPI_STREAMID     Notes;
} OVIAPI_PersonalInfo;

typedef struct OVIAPI_TelephoneNumbers { /* 352 */
  OVIAPI_Telephone Business;
  char             Extension[6];
  OVIAPI_Telephone Business2;
  char             Extension2[6];
  OVIAPI_Telephone Fax;
  OVIAPI_Telephone Fax2;
  OVIAPI_Telephone Home;
  OVIAPI_Telephone Home2;
  OVIAPI_Telephone Mobile;
  OVIAPI_Telephone Mobile2;
  OVIAPI_Telephone Pager;
  OVIAPI_Telephone Assistant;
  char             ExtensionA[6];        /* extension of the assistant */
  OVIAPI_STREAMID  Other;                /* further numbers */
} OVIAPI_TelephoneNumbers;

typedef struct OVIAPI_MicrosoftAddr {    /* 195 */
  char Network[65];
  char User[65];
  char Server[65];
} OVIAPI_MicrosoftAddr;

typedef struct OVIAPI_MacintoshAddr {    /* 195 */
  char Display[65];
  char User[65];
  char Server[65];
} OVIAPI_MacintoshAddr;

typedef struct OVIAPI_AddressBookEntry { /* 3164 */
  OVIAPI_xFHId            xFHId;
  OVIAPI_xAddressBookId   xABId;
  OVIAPI_xItemId          xOwnerId;
  U32                     Security;
  U32                     Flags;
  U32                     Flags2;
  char                    LastName[41];
  char                    FirstName[33];
  char                    AliasName[33];
  OVIAPI_RELATION         RelationshipType;
  char                    Dear[129];     /* salutation */
  OVIAPI_PersonalInfo     PersonalInfo;
  OVIAPI_TIME             TimeStamp;
  OVIAPI_TIME             CreationDate;
  OVIAPI_TIME             ModificationDate;
  OVIAPI_xItemId          xLastModifierId;
  OVIAPI_BOOKMARK         BookMark;
  OVIAPI_TIMEZONE         TimeZone;
  char                    ISO8601_TimeZone[9];
  char                    User1[33];
  char                    User2[33];
  char                    User3[33];
  char                    User4[33];
  OVIAPI_StreetAddress    HomeAddress;
  OVIAPI_StreetAddress    BusinessAddress;
  OVIAPI_STREAMID         OtherAddresses;
  OVIAPI_BusinessInfo     BusinessInfo;
  OVIAPI_TelephoneNumbers PhoneNumbers;
  OVIAPI_STREAMID         GeneralNotes;
  OVIAPI_STREAMID         History;
  OVIAPI_STREAMID         BitmapStream;  /* picture */
  OVIAPI_BITMAPTYPE       BitmapType;
  char                    WebPage1[129];
  char                    WebPage2[129];
  OVIAPI_X400Name         X400_Name;
  OVIAPI_X400Addr         X400_Address;
  char                    EMAddress1[65];
  char                    EMAddress2[65];
  OVIAPI_MicrosoftAddr    MSMailAddress;
  OVIAPI_MacintoshAddr    MACMailAddress;
  OVIAPI_MAILTYPE         MailType;
  OVIAPI_STREAMID         UnknownVCardData;
} OVIAPI_AddressBookEntry;

typedef struct OVIAPI_AddressBookSubEntry { /* 1068 */
  OVIAPI_xFHId          xFHId;
  OVIAPI_xItemId        xOwnerId;
  OVIAPI_xAddressBookId xABId;
  U32                   Security;
  char                  LastName[41];
  char                  FirstName[33];
  OVIAPI_RELATION       RelationshipType;
  OVIAPI_BOOKMARK       BookMark;
  OVIAPI_Date           BirthDay;
  char                  EMAddress1[65];
  char                  EMAddress2[65];
  char                  Company[65];
  char                  ReferenceNo[33];
  char                  AccountNo[33];
  char                  BuyerNo[33];
  OVIAPI_Telephone      Business;
  char                  Extension[6];
  OVIAPI_Telephone      Home;
  OVIAPI_Telephone      Mobile;
  char                  BAddress[129];   /* business street */
  char                  BCity[33];
  char                  BCountry[33];
  char                  BState[33];
  char                  BZip[17];
  char                  HAddress[129];   /* home street */
  char                  HCity[33];
  char                  HCountry[33];
  char                  HState[33];
  char                  HZip[17];
  char                  User1[33];
  char                  User2[33];
} OVIAPI_AddressBookSubEntry;

typedef struct OVIAPI_UserLocationPrefs { /* 120: one dialing location */
  OVIAPI_UserLocationId xUserLocationId;
  char                  name[33];
  OVIAPI_COUNTRY        country;
  char                  areaCode[6];
  char                  outLine[6];      /* prefix of an outside line */
  OVIAPI_DIALMETHOD     dialMethod;
  OVIAPI_CallCardId     inCountryCardId;
  OVIAPI_CallCardId     outCountryCardId;
  char                  inCountryPrefix[21];
  char                  outCountryPrefix[21];
  OVIAPI_TIMEZONE       TimeZone;
  U32                   prefs;
} OVIAPI_UserLocationPrefs;

typedef struct OVIAPI_PhoneCard {        /* 88: one calling card */
  OVIAPI_CallCardId cardId;
  char              name[33];
  char              before[21];          /* dialled before the number */
  char              after[21];           /* dialled after it */
  U32               prefs;
} OVIAPI_PhoneCard;

#ifdef __cplusplus
static_assert(sizeof(OVIAPI_AddressBook) == 484, "AddressBook");
static_assert(offsetof(OVIAPI_AddressBook, ExtraWord) == 24, "AB.ExtraWord");
static_assert(offsetof(OVIAPI_AddressBook, Name) == 28, "AB.Name");
static_assert(offsetof(OVIAPI_AddressBook, AddInfo) == 93, "AB.AddInfo");
static_assert(offsetof(OVIAPI_AddressBook, label1) == 222, "AB.label1");
static_assert(offsetof(OVIAPI_AddressBook, label4) == 417, "AB.label4");

static_assert(sizeof(OVIAPI_Telephone) == 33, "Telephone");
static_assert(sizeof(OVIAPI_StreetAddress) == 245, "StreetAddress");
static_assert(offsetof(OVIAPI_StreetAddress, Zip) == 228, "Street.Zip");
static_assert(sizeof(OVIAPI_BusinessInfo) == 361, "BusinessInfo");
static_assert(offsetof(OVIAPI_BusinessInfo, IndustryType) == 328, "Business.IndustryType");
static_assert(sizeof(OVIAPI_PersonalInfo) == 412, "PersonalInfo");
static_assert(offsetof(OVIAPI_PersonalInfo, xAttIdBirthday) == 4, "Personal.xAttIdBirthday");
static_assert(offsetof(OVIAPI_PersonalInfo, Date1Info) == 60, "Personal.Date1Info");
static_assert(offsetof(OVIAPI_PersonalInfo, Date2) == 190, "Personal.Date2");
static_assert(offsetof(OVIAPI_PersonalInfo, xAttIdDate2) == 196, "Personal.xAttIdDate2");
static_assert(offsetof(OVIAPI_PersonalInfo, SpouseName) == 341, "Personal.SpouseName");
static_assert(offsetof(OVIAPI_PersonalInfo, Notes) == 408, "Personal.Notes");
static_assert(sizeof(OVIAPI_TelephoneNumbers) == 352, "TelephoneNumbers");
static_assert(offsetof(OVIAPI_TelephoneNumbers, Assistant) == 309, "Phones.Assistant");
static_assert(offsetof(OVIAPI_TelephoneNumbers, ExtensionA) == 342, "Phones.ExtensionA");
static_assert(offsetof(OVIAPI_TelephoneNumbers, Other) == 348, "Phones.Other");
static_assert(sizeof(OVIAPI_MicrosoftAddr) == 195, "MicrosoftAddr");
static_assert(sizeof(OVIAPI_MacintoshAddr) == 195, "MacintoshAddr");

static_assert(sizeof(OVIAPI_AddressBookEntry) == 3164, "AddressBookEntry");
static_assert(offsetof(OVIAPI_AddressBookEntry, xABId) == 12, "Entry.xABId");
static_assert(offsetof(OVIAPI_AddressBookEntry, LastName) == 36, "Entry.LastName");
static_assert(offsetof(OVIAPI_AddressBookEntry, RelationshipType) == 144, "Entry.RelationshipType");
static_assert(offsetof(OVIAPI_AddressBookEntry, Dear) == 146, "Entry.Dear");
static_assert(offsetof(OVIAPI_AddressBookEntry, PersonalInfo) == 276, "Entry.PersonalInfo");
static_assert(offsetof(OVIAPI_AddressBookEntry, TimeStamp) == 688, "Entry.TimeStamp");
static_assert(offsetof(OVIAPI_AddressBookEntry, BookMark) == 704, "Entry.BookMark");
static_assert(offsetof(OVIAPI_AddressBookEntry, ISO8601_TimeZone) == 707, "Entry.ISO8601_TimeZone");
static_assert(offsetof(OVIAPI_AddressBookEntry, User1) == 716, "Entry.User1");
static_assert(offsetof(OVIAPI_AddressBookEntry, User4) == 815, "Entry.User4");
static_assert(offsetof(OVIAPI_AddressBookEntry, HomeAddress) == 848, "Entry.HomeAddress");
static_assert(offsetof(OVIAPI_AddressBookEntry, BusinessAddress) == 1093, "Entry.BusinessAddress");
static_assert(offsetof(OVIAPI_AddressBookEntry, OtherAddresses) == 1340, "Entry.OtherAddresses");
static_assert(offsetof(OVIAPI_AddressBookEntry, BusinessInfo) == 1344, "Entry.BusinessInfo");
static_assert(offsetof(OVIAPI_AddressBookEntry, PhoneNumbers) == 1708, "Entry.PhoneNumbers");
static_assert(offsetof(OVIAPI_AddressBookEntry, GeneralNotes) == 2060, "Entry.GeneralNotes");
static_assert(offsetof(OVIAPI_AddressBookEntry, BitmapType) == 2072, "Entry.BitmapType");
static_assert(offsetof(OVIAPI_AddressBookEntry, WebPage1) == 2074, "Entry.WebPage1");
static_assert(offsetof(OVIAPI_AddressBookEntry, WebPage2) == 2203, "Entry.WebPage2");
static_assert(offsetof(OVIAPI_AddressBookEntry, X400_Name) == 2332, "Entry.X400_Name");
static_assert(offsetof(OVIAPI_AddressBookEntry, X400_Address) == 2400, "Entry.X400_Address");
static_assert(offsetof(OVIAPI_AddressBookEntry, EMAddress1) == 2635, "Entry.EMAddress1");
static_assert(offsetof(OVIAPI_AddressBookEntry, EMAddress2) == 2700, "Entry.EMAddress2");
static_assert(offsetof(OVIAPI_AddressBookEntry, MSMailAddress) == 2765, "Entry.MSMailAddress");
static_assert(offsetof(OVIAPI_AddressBookEntry, MACMailAddress) == 2960, "Entry.MACMailAddress");
static_assert(offsetof(OVIAPI_AddressBookEntry, MailType) == 3156, "Entry.MailType");
static_assert(offsetof(OVIAPI_AddressBookEntry, UnknownVCardData) == 3160, "Entry.UnknownVCardData");

static_assert(sizeof(OVIAPI_AddressBookSubEntry) == 1068, "AddressBookSubEntry");
static_assert(offsetof(OVIAPI_AddressBookSubEntry, xOwnerId) == 12, "Sub.xOwnerId");
static_assert(offsetof(OVIAPI_AddressBookSubEntry, xABId) == 16, "Sub.xABId");
static_assert(offsetof(OVIAPI_AddressBookSubEntry, LastName) == 28, "Sub.LastName");
static_assert(offsetof(OVIAPI_AddressBookSubEntry, RelationshipType) == 102, "Sub.RelationshipType");
static_assert(offsetof(OVIAPI_AddressBookSubEntry, BirthDay) == 106, "Sub.BirthDay");
static_assert(offsetof(OVIAPI_AddressBookSubEntry, EMAddress1) == 110, "Sub.EMAddress1");
static_assert(offsetof(OVIAPI_AddressBookSubEntry, Business) == 404, "Sub.Business");
static_assert(offsetof(OVIAPI_AddressBookSubEntry, Extension) == 437, "Sub.Extension");
static_assert(offsetof(OVIAPI_AddressBookSubEntry, BAddress) == 509, "Sub.BAddress");
static_assert(offsetof(OVIAPI_AddressBookSubEntry, BState) == 704, "Sub.BState");
static_assert(offsetof(OVIAPI_AddressBookSubEntry, HAddress) == 754, "Sub.HAddress");
static_assert(offsetof(OVIAPI_AddressBookSubEntry, HZip) == 982, "Sub.HZip");
static_assert(offsetof(OVIAPI_AddressBookSubEntry, User1) == 999, "Sub.User1");
static_assert(offsetof(OVIAPI_AddressBookSubEntry, User2) == 1032, "Sub.User2");

static_assert(sizeof(OVIAPI_UserLocationPrefs) == 120, "UserLocationPrefs");
static_assert(offsetof(OVIAPI_UserLocationPrefs, dialMethod) == 52, "Loc.dialMethod");
static_assert(offsetof(OVIAPI_UserLocationPrefs, inCountryCardId) == 56, "Loc.inCountryCardId");
static_assert(offsetof(OVIAPI_UserLocationPrefs, TimeZone) == 114, "Loc.TimeZone");
static_assert(offsetof(OVIAPI_UserLocationPrefs, prefs) == 116, "Loc.prefs");
static_assert(sizeof(OVIAPI_PhoneCard) == 88, "PhoneCard");
static_assert(offsetof(OVIAPI_PhoneCard, prefs) == 84, "Card.prefs");
#endif

#endif
