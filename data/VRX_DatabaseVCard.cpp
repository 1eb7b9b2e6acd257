/* VRX_Database: the bridges to the vCard reader and writer on the
** address-book session. Their results are returned as they are. */
#include "VRX_Database.h"

#include "apivcard.h"
#include "vcabook.h"
#include "vcabsvc.h"
#include "vcard.h"

VCARD_CONTEXT *VRX_Database::GetVCardContext()
{
  if (mVCardContext) return mVCardContext;
  // The entry calls of the reader and writer go through the server API.
  if (!VCARD_GetABServices()) ApiVcardServicesInstall();
  VCARD_CONTEXT *context = nullptr;
  if (VCARD_createContext(&context) != MV_OK) {
    if (context) VCARD_destroyContext(&context);
    return nullptr;   // the bridges then answer "no context"
  }
  mVCardContext = context;
  return mVCardContext;
}

ERRCODE VRX_Database::GetVCardStreamFromABRecID(OVIAPI_AddressBookEntry *entry, char **text, U32 *length)
{
  return ::GetVCardStreamFromABRecID(mABSession, GetVCardContext(), entry, text, length);
}

ERRCODE VRX_Database::GetNewABRecIDsFromVCardStream(char *text, OVIAPI_xAddressBookId *book, U32 length,
                                                    HLIST *newIds, U16 *skipped, U32 quota)
{
  return ::GetNewABRecIDsFromVCardStream(mABSession, GetVCardContext(), text, book, length, newIds, skipped, &quota);
}

ERRCODE VRX_Database::CountVCardsInStream(char *text, U32 length, U32 &count)
{
  count = 0;
  return VCARD_countCardsInTextBuffer(GetVCardContext(), text, length, &count);
}
