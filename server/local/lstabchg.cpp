/* Field lists of new and changed address-book entries for the upload. */
#include "lstabchg.h"

#include <stddef.h>
#include <string.h>

#include "oviapi2.h"
#include "ovicmp.h"

namespace {

enum Kind { K_TEXT, K_NUM, K_DATE, K_LINK };

struct FieldRow {
  const char *name;
  Kind kind;
  size_t offset;
  size_t size;
};

/* In upload order; "NOTE" carries the personal notes stream. */
const FieldRow kRows[LST_ABCHG_FIELDS] = {
  {"LASTNAME", K_TEXT, offsetof(OVIAPI_AddressBookEntry, LastName), sizeof(((OVIAPI_AddressBookEntry *)0)->LastName)},
  {"FIRSTNAME", K_TEXT, offsetof(OVIAPI_AddressBookEntry, FirstName), sizeof(((OVIAPI_AddressBookEntry *)0)->FirstName)},
  {"ALIASNAME", K_TEXT, offsetof(OVIAPI_AddressBookEntry, AliasName), sizeof(((OVIAPI_AddressBookEntry *)0)->AliasName)},
  {"RELATIONSHIPTYPE", K_NUM, offsetof(OVIAPI_AddressBookEntry, RelationshipType), sizeof(((OVIAPI_AddressBookEntry *)0)->RelationshipType)},
  {"SALUTATION", K_TEXT, offsetof(OVIAPI_AddressBookEntry, Dear), sizeof(((OVIAPI_AddressBookEntry *)0)->Dear)},
  {"DATE[QUAL_DATE_BIRTHDAY]", K_DATE, offsetof(OVIAPI_AddressBookEntry, PersonalInfo.BirthDay), sizeof(((OVIAPI_AddressBookEntry *)0)->PersonalInfo.BirthDay)},
  {"XATTIDDATE[QUAL_DATE_BIRTHDAY]", K_LINK, offsetof(OVIAPI_AddressBookEntry, PersonalInfo.xAttIdBirthday), sizeof(((OVIAPI_AddressBookEntry *)0)->PersonalInfo.xAttIdBirthday)},
  {"DATE[QUAL_DATE_ANNIVERSARY]", K_DATE, offsetof(OVIAPI_AddressBookEntry, PersonalInfo.Anniversary), sizeof(((OVIAPI_AddressBookEntry *)0)->PersonalInfo.Anniversary)},
  {"XATTIDDATE[QUAL_DATE_ANNIVERSARY]", K_LINK, offsetof(OVIAPI_AddressBookEntry, PersonalInfo.xAttIdAnniversary), sizeof(((OVIAPI_AddressBookEntry *)0)->PersonalInfo.xAttIdAnniversary)},
  {"DATE#1", K_DATE, offsetof(OVIAPI_AddressBookEntry, PersonalInfo.Date1), sizeof(((OVIAPI_AddressBookEntry *)0)->PersonalInfo.Date1)},
  {"XATTIDDATE#1", K_LINK, offsetof(OVIAPI_AddressBookEntry, PersonalInfo.xAttIdDate1), sizeof(((OVIAPI_AddressBookEntry *)0)->PersonalInfo.xAttIdDate1)},
  {"XATTIDDATEINFO#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PersonalInfo.Date1Info), sizeof(((OVIAPI_AddressBookEntry *)0)->PersonalInfo.Date1Info)},
  {"DATE#2", K_DATE, offsetof(OVIAPI_AddressBookEntry, PersonalInfo.Date2), sizeof(((OVIAPI_AddressBookEntry *)0)->PersonalInfo.Date2)},
  {"XATTIDDATE#2", K_LINK, offsetof(OVIAPI_AddressBookEntry, PersonalInfo.xAttIdDate2), sizeof(((OVIAPI_AddressBookEntry *)0)->PersonalInfo.xAttIdDate2)},
  {"XATTIDDATEINFO#2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PersonalInfo.Date2Info), sizeof(((OVIAPI_AddressBookEntry *)0)->PersonalInfo.Date2Info)},
  {"SPOUSENAME", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PersonalInfo.SpouseName), sizeof(((OVIAPI_AddressBookEntry *)0)->PersonalInfo.SpouseName)},
  {"NOTE", K_NUM, offsetof(OVIAPI_AddressBookEntry, PersonalInfo.Notes), sizeof(((OVIAPI_AddressBookEntry *)0)->PersonalInfo.Notes)},
  {"BOOKMARK", K_NUM, offsetof(OVIAPI_AddressBookEntry, BookMark), sizeof(((OVIAPI_AddressBookEntry *)0)->BookMark)},
  {"TIMEZONE", K_NUM, offsetof(OVIAPI_AddressBookEntry, TimeZone), sizeof(((OVIAPI_AddressBookEntry *)0)->TimeZone)},
  {"VCARDTIMEZONE", K_TEXT, offsetof(OVIAPI_AddressBookEntry, ISO8601_TimeZone), sizeof(((OVIAPI_AddressBookEntry *)0)->ISO8601_TimeZone)},
  {"USER#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, User1), sizeof(((OVIAPI_AddressBookEntry *)0)->User1)},
  {"USER#2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, User2), sizeof(((OVIAPI_AddressBookEntry *)0)->User2)},
  {"USER#3", K_TEXT, offsetof(OVIAPI_AddressBookEntry, User3), sizeof(((OVIAPI_AddressBookEntry *)0)->User3)},
  {"USER#4", K_TEXT, offsetof(OVIAPI_AddressBookEntry, User4), sizeof(((OVIAPI_AddressBookEntry *)0)->User4)},
  {"STREET[QUAL_ADDRESS_HOME]", K_TEXT, offsetof(OVIAPI_AddressBookEntry, HomeAddress.Address), sizeof(((OVIAPI_AddressBookEntry *)0)->HomeAddress.Address)},
  {"CITY[QUAL_ADDRESS_HOME]", K_TEXT, offsetof(OVIAPI_AddressBookEntry, HomeAddress.City), sizeof(((OVIAPI_AddressBookEntry *)0)->HomeAddress.City)},
  {"COUNTRY[QUAL_ADDRESS_HOME]", K_TEXT, offsetof(OVIAPI_AddressBookEntry, HomeAddress.Country), sizeof(((OVIAPI_AddressBookEntry *)0)->HomeAddress.Country)},
  {"STATE[QUAL_ADDRESS_HOME]", K_TEXT, offsetof(OVIAPI_AddressBookEntry, HomeAddress.State), sizeof(((OVIAPI_AddressBookEntry *)0)->HomeAddress.State)},
  {"ZIP[QUAL_ADDRESS_HOME]", K_TEXT, offsetof(OVIAPI_AddressBookEntry, HomeAddress.Zip), sizeof(((OVIAPI_AddressBookEntry *)0)->HomeAddress.Zip)},
  {"STREET[QUAL_ADDRESS_BUSINESS]", K_TEXT, offsetof(OVIAPI_AddressBookEntry, BusinessAddress.Address), sizeof(((OVIAPI_AddressBookEntry *)0)->BusinessAddress.Address)},
  {"CITY[QUAL_ADDRESS_BUSINESS]", K_TEXT, offsetof(OVIAPI_AddressBookEntry, BusinessAddress.City), sizeof(((OVIAPI_AddressBookEntry *)0)->BusinessAddress.City)},
  {"COUNTRY[QUAL_ADDRESS_BUSINESS]", K_TEXT, offsetof(OVIAPI_AddressBookEntry, BusinessAddress.Country), sizeof(((OVIAPI_AddressBookEntry *)0)->BusinessAddress.Country)},
  {"STATE[QUAL_ADDRESS_BUSINESS]", K_TEXT, offsetof(OVIAPI_AddressBookEntry, BusinessAddress.State), sizeof(((OVIAPI_AddressBookEntry *)0)->BusinessAddress.State)},
  {"ZIP[QUAL_ADDRESS_BUSINESS]", K_TEXT, offsetof(OVIAPI_AddressBookEntry, BusinessAddress.Zip), sizeof(((OVIAPI_AddressBookEntry *)0)->BusinessAddress.Zip)},
  {"FORMATTEDADDRESS[QUAL_FORMATTEDADDRESS_OTHER]", K_NUM, offsetof(OVIAPI_AddressBookEntry, OtherAddresses), sizeof(((OVIAPI_AddressBookEntry *)0)->OtherAddresses)},
  {"JOBTITLE", K_TEXT, offsetof(OVIAPI_AddressBookEntry, BusinessInfo.JobTitle), sizeof(((OVIAPI_AddressBookEntry *)0)->BusinessInfo.JobTitle)},
  {"COMPANY", K_TEXT, offsetof(OVIAPI_AddressBookEntry, BusinessInfo.Company), sizeof(((OVIAPI_AddressBookEntry *)0)->BusinessInfo.Company)},
  {"DEPARTMENT", K_TEXT, offsetof(OVIAPI_AddressBookEntry, BusinessInfo.Department), sizeof(((OVIAPI_AddressBookEntry *)0)->BusinessInfo.Department)},
  {"OFFICE", K_TEXT, offsetof(OVIAPI_AddressBookEntry, BusinessInfo.Office), sizeof(((OVIAPI_AddressBookEntry *)0)->BusinessInfo.Office)},
  {"ASSISTANT", K_TEXT, offsetof(OVIAPI_AddressBookEntry, BusinessInfo.Assistant), sizeof(((OVIAPI_AddressBookEntry *)0)->BusinessInfo.Assistant)},
  {"REFERENCENO", K_TEXT, offsetof(OVIAPI_AddressBookEntry, BusinessInfo.ReferenceNo), sizeof(((OVIAPI_AddressBookEntry *)0)->BusinessInfo.ReferenceNo)},
  {"ACCOUNTNO", K_TEXT, offsetof(OVIAPI_AddressBookEntry, BusinessInfo.AccountNo), sizeof(((OVIAPI_AddressBookEntry *)0)->BusinessInfo.AccountNo)},
  {"BUYERNO", K_TEXT, offsetof(OVIAPI_AddressBookEntry, BusinessInfo.BuyerNo), sizeof(((OVIAPI_AddressBookEntry *)0)->BusinessInfo.BuyerNo)},
  {"INDUSTRYTYPE", K_TEXT, offsetof(OVIAPI_AddressBookEntry, BusinessInfo.IndustryType), sizeof(((OVIAPI_AddressBookEntry *)0)->BusinessInfo.IndustryType)},
  {"PHONECOUNTRY[QUAL_PHONE_BUSINESS]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Business.Country), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Business.Country)},
  {"PHONEAREA[QUAL_PHONE_BUSINESS]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Business.Area), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Business.Area)},
  {"PHONENUMBER[QUAL_PHONE_BUSINESS]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Business.Phone), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Business.Phone)},
  {"PHONEEXT[QUAL_PHONE_BUSINESS]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Extension), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Extension)},
  {"PHONECOUNTRY[QUAL_PHONE_BUSINESS]#2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Business2.Country), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Business2.Country)},
  {"PHONEAREA[QUAL_PHONE_BUSINESS]#2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Business2.Area), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Business2.Area)},
  {"PHONENUMBER[QUAL_PHONE_BUSINESS]#2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Business2.Phone), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Business2.Phone)},
  {"PHONEEXT[QUAL_PHONE_BUSINESS]#2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Extension2), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Extension2)},
  {"PHONECOUNTRY[QUAL_PHONE_FAX]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Fax.Country), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Fax.Country)},
  {"PHONEAREA[QUAL_PHONE_FAX]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Fax.Area), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Fax.Area)},
  {"PHONENUMBER[QUAL_PHONE_FAX]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Fax.Phone), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Fax.Phone)},
  {"PHONECOUNTRY[QUAL_PHONE_FAX]#2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Fax2.Country), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Fax2.Country)},
  {"PHONEAREA[QUAL_PHONE_FAX]#2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Fax2.Area), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Fax2.Area)},
  {"PHONENUMBER[QUAL_PHONE_FAX]#2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Fax2.Phone), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Fax2.Phone)},
  {"PHONECOUNTRY[QUAL_PHONE_HOME]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Home.Country), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Home.Country)},
  {"PHONEAREA[QUAL_PHONE_HOME]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Home.Area), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Home.Area)},
  {"PHONENUMBER[QUAL_PHONE_HOME]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Home.Phone), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Home.Phone)},
  {"PHONECOUNTRY[QUAL_PHONE_HOME]#2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Home2.Country), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Home2.Country)},
  {"PHONEAREA[QUAL_PHONE_HOME]#2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Home2.Area), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Home2.Area)},
  {"PHONENUMBER[QUAL_PHONE_HOME]#2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Home2.Phone), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Home2.Phone)},
  {"PHONECOUNTRY[QUAL_PHONE_MOBILE]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Mobile.Country), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Mobile.Country)},
  {"PHONEAREA[QUAL_PHONE_MOBILE]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Mobile.Area), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Mobile.Area)},
  {"PHONENUMBER[QUAL_PHONE_MOBILE]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Mobile.Phone), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Mobile.Phone)},
  {"PHONECOUNTRY[QUAL_PHONE_MOBILE]#2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Mobile2.Country), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Mobile2.Country)},
  {"PHONEAREA[QUAL_PHONE_MOBILE]#2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Mobile2.Area), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Mobile2.Area)},
  {"PHONENUMBER[QUAL_PHONE_MOBILE]#2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Mobile2.Phone), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Mobile2.Phone)},
  {"PHONECOUNTRY[QUAL_PHONE_PAGER]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Pager.Country), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Pager.Country)},
  {"PHONEAREA[QUAL_PHONE_PAGER]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Pager.Area), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Pager.Area)},
  {"PHONENUMBER[QUAL_PHONE_PAGER]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Pager.Phone), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Pager.Phone)},
  {"PHONECOUNTRY[QUAL_PHONE_ASSISTANT]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Assistant.Country), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Assistant.Country)},
  {"PHONEAREA[QUAL_PHONE_ASSISTANT]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Assistant.Area), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Assistant.Area)},
  {"PHONENUMBER[QUAL_PHONE_ASSISTANT]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Assistant.Phone), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Assistant.Phone)},
  {"PHONEEXT[QUAL_PHONE_ASSISTANT]#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.ExtensionA), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.ExtensionA)},
  {"PHONENUMBER[QUAL_PHONE_OTHER]#1", K_NUM, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Other), sizeof(((OVIAPI_AddressBookEntry *)0)->PhoneNumbers.Other)},
  {"GENERALNOTES", K_NUM, offsetof(OVIAPI_AddressBookEntry, GeneralNotes), sizeof(((OVIAPI_AddressBookEntry *)0)->GeneralNotes)},
  {"HISTORY", K_NUM, offsetof(OVIAPI_AddressBookEntry, History), sizeof(((OVIAPI_AddressBookEntry *)0)->History)},
  {"BITMAP", K_NUM, offsetof(OVIAPI_AddressBookEntry, BitmapStream), sizeof(((OVIAPI_AddressBookEntry *)0)->BitmapStream)},
  {"BITMAPTYPE", K_NUM, offsetof(OVIAPI_AddressBookEntry, BitmapType), sizeof(((OVIAPI_AddressBookEntry *)0)->BitmapType)},
  {"WEBPAGE#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, WebPage1), sizeof(((OVIAPI_AddressBookEntry *)0)->WebPage1)},
  {"WEBPAGE#2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, WebPage2), sizeof(((OVIAPI_AddressBookEntry *)0)->WebPage2)},
  {"X400SURNAME", K_TEXT, offsetof(OVIAPI_AddressBookEntry, X400_Name.SurName), sizeof(((OVIAPI_AddressBookEntry *)0)->X400_Name.SurName)},
  {"X400GIVENNAME", K_TEXT, offsetof(OVIAPI_AddressBookEntry, X400_Name.GivenName), sizeof(((OVIAPI_AddressBookEntry *)0)->X400_Name.GivenName)},
  {"X400INITIALS", K_TEXT, offsetof(OVIAPI_AddressBookEntry, X400_Name.Initials), sizeof(((OVIAPI_AddressBookEntry *)0)->X400_Name.Initials)},
  {"X400GENERATION", K_TEXT, offsetof(OVIAPI_AddressBookEntry, X400_Name.Generation), sizeof(((OVIAPI_AddressBookEntry *)0)->X400_Name.Generation)},
  {"X400ORGUNIT1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, X400_Address.OrgUnit1), sizeof(((OVIAPI_AddressBookEntry *)0)->X400_Address.OrgUnit1)},
  {"X400ORGUNIT2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, X400_Address.OrgUnit2), sizeof(((OVIAPI_AddressBookEntry *)0)->X400_Address.OrgUnit2)},
  {"X400ORGUNIT3", K_TEXT, offsetof(OVIAPI_AddressBookEntry, X400_Address.OrgUnit3), sizeof(((OVIAPI_AddressBookEntry *)0)->X400_Address.OrgUnit3)},
  {"X400ORGUNIT4", K_TEXT, offsetof(OVIAPI_AddressBookEntry, X400_Address.OrgUnit4), sizeof(((OVIAPI_AddressBookEntry *)0)->X400_Address.OrgUnit4)},
  {"X400ORG", K_TEXT, offsetof(OVIAPI_AddressBookEntry, X400_Address.Organization), sizeof(((OVIAPI_AddressBookEntry *)0)->X400_Address.Organization)},
  {"X400COUNTRY", K_TEXT, offsetof(OVIAPI_AddressBookEntry, X400_Address.Country), sizeof(((OVIAPI_AddressBookEntry *)0)->X400_Address.Country)},
  {"X400ADMINDOMAIN", K_TEXT, offsetof(OVIAPI_AddressBookEntry, X400_Address.AdminDomain), sizeof(((OVIAPI_AddressBookEntry *)0)->X400_Address.AdminDomain)},
  {"X400PRIVDOMAIN", K_TEXT, offsetof(OVIAPI_AddressBookEntry, X400_Address.PrivmDomain), sizeof(((OVIAPI_AddressBookEntry *)0)->X400_Address.PrivmDomain)},
  {"EMAILADDR#1", K_TEXT, offsetof(OVIAPI_AddressBookEntry, EMAddress1), sizeof(((OVIAPI_AddressBookEntry *)0)->EMAddress1)},
  {"EMAILADDR#2", K_TEXT, offsetof(OVIAPI_AddressBookEntry, EMAddress2), sizeof(((OVIAPI_AddressBookEntry *)0)->EMAddress2)},
  {"EMAILNETWORK[QUAL_EMAIL_MS]", K_TEXT, offsetof(OVIAPI_AddressBookEntry, MSMailAddress.Network), sizeof(((OVIAPI_AddressBookEntry *)0)->MSMailAddress.Network)},
  {"EMAILUSER[QUAL_EMAIL_MS]", K_TEXT, offsetof(OVIAPI_AddressBookEntry, MSMailAddress.User), sizeof(((OVIAPI_AddressBookEntry *)0)->MSMailAddress.User)},
  {"EMAILSERVER[QUAL_EMAIL_MS]", K_TEXT, offsetof(OVIAPI_AddressBookEntry, MSMailAddress.Server), sizeof(((OVIAPI_AddressBookEntry *)0)->MSMailAddress.Server)},
  {"EMAILDISPLAY[QUAL_EMAIL_MAC]", K_TEXT, offsetof(OVIAPI_AddressBookEntry, MACMailAddress.Display), sizeof(((OVIAPI_AddressBookEntry *)0)->MACMailAddress.Display)},
  {"EMAILUSER[QUAL_EMAIL_MAC]", K_TEXT, offsetof(OVIAPI_AddressBookEntry, MACMailAddress.User), sizeof(((OVIAPI_AddressBookEntry *)0)->MACMailAddress.User)},
  {"EMAILSERVER[QUAL_EMAIL_MAC]", K_TEXT, offsetof(OVIAPI_AddressBookEntry, MACMailAddress.Server), sizeof(((OVIAPI_AddressBookEntry *)0)->MACMailAddress.Server)},
  {"EMAILTYPE", K_NUM, offsetof(OVIAPI_AddressBookEntry, MailType), sizeof(((OVIAPI_AddressBookEntry *)0)->MailType)},
  {"UNKNOWNVCARDDATA", K_NUM, offsetof(OVIAPI_AddressBookEntry, UnknownVCardData), sizeof(((OVIAPI_AddressBookEntry *)0)->UnknownVCardData)},
};

const U8 *field(const OVIAPI_AddressBookEntry *e, const FieldRow &r)
{
  return (const U8 *)e + r.offset;
}

bool is_set(const OVIAPI_AddressBookEntry *e, const FieldRow &r)
{
  const U8 *p = field(e, r);
  switch (r.kind) {
  case K_TEXT: return p[0] != 0;
  case K_LINK: return !EvInstAttIdxIsNull((const OVIAPI_xEvInstAttId *)p);
  default:
    for (size_t i = 0; i < r.size; i++)
      if (p[i]) return true;
    return false;
  }
}

bool differs(const OVIAPI_AddressBookEntry *a, const OVIAPI_AddressBookEntry *b, const FieldRow &r)
{
  const U8 *p = field(a, r), *q = field(b, r);
  switch (r.kind) {
  case K_TEXT: return strncmp((const char *)p, (const char *)q, r.size) != 0;
  case K_LINK:
    return !EvInstAttIdxEqual((const OVIAPI_xEvInstAttId *)p, (const OVIAPI_xEvInstAttId *)q);
  default: return memcmp(p, q, r.size) != 0;
  }
}

ERRCODE add_name(HLIST list, const char *name)
{
  char id[65];
  memset(id, 0, sizeof id);
  strncpy(id, name, sizeof id - 1);
  return MV_ListAddTo(list, id, nullptr);
}

}  // namespace

const char *ls_ABChangeFieldName(U32 position)
{
  return position < LST_ABCHG_FIELDS ? kRows[position].name : nullptr;
}

ERRCODE FieldListFromNewABEntry(HLIST *list, const OVIAPI_AddressBookEntry *entry)
{
  if (!list) return MV_LIST_EADDFIRST_NULL;
  *list = nullptr;
  ERRCODE rc = ABEntryFieldsListCreate(list);
  if (rc || !entry) return rc;
  for (const FieldRow &r : kRows)
    if (is_set(entry, r) && (rc = add_name(*list, r.name))) return rc;
  return 0;
}

ERRCODE FieldListFromModABEntry(HLIST *list, const OVIAPI_AddressBookEntry *entry,
                                const OVIAPI_AddressBookEntry *old)
{
  if (!list) return MV_LIST_EADDFIRST_NULL;
  *list = nullptr;
  ERRCODE rc = ABEntryFieldsListCreate(list);
  if (rc || !entry || !old) return rc;
  for (const FieldRow &r : kRows)
    if (differs(entry, old, r) && (rc = add_name(*list, r.name))) return rc;
  return 0;
}
