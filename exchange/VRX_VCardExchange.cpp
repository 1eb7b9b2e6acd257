#include "VRX_VCardExchange.h"

#include <string.h>

#include <algorithm>
#include <string>

#include "VRX_ExportVCard.h"
#include "VRX_ImportVCard.h"
#include "morvane/charset.h"

int VRX_VCardExchange::CheckForPossibleVCardInBuffer(const char *text, int length, int beginOnly)
{
  if (text == nullptr || length <= 0) return 0;
  return VRX_ImportVCard::CheckForPossibleVCardInBuffer(text, static_cast<U32>(length), beginOnly);
}

void VRX_VCardExchange::WriteEntry(VRX_Database &db, const OVIAPI_AddressBookEntry &entry, std::ostream &out)
{
  std::string text;
  if (VRX_EntryToVCardText(db, entry, text)) out << text;
}

void VRX_VCardExchange::Import(VRX_Database &db, const OVIAPI_xAddressBookId &book, const char *text,
                               unsigned long length)
{
  if (text == nullptr || length == 0) return;
  // the text as the reader takes it (UTF-16 holds zero bytes); it may come
  // without its final zero byte, and a zero byte elsewhere is no text
  const MV_FileText decoded(text, length);
  std::string card = decoded.text;
  while (!card.empty() && card.back() == '\0') card.pop_back();
  const size_t whole = card.size();
  card.erase(std::remove(card.begin(), card.end(), '\0'), card.end());
  OVIAPI_xAddressBookId target = book;
  VRX_ImportVCardText(db, target, card.c_str(), static_cast<U32>(whole - card.size()));
}

void VRX_VCardExchange::Install()
{
  static VRX_VCardExchange exchange;
  VRX_CardExchange::Set(&exchange);
}
