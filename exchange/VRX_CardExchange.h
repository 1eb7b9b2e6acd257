/* VRX_CardExchange: what the clipboard and the drop sites ask of the vCard
** import and the address-book export: the vCard test of a text, one entry
** written as vCard text, and vCard text made into entries of a book. The
** vCard import installs the real one; until then no text is taken for a
** card, nothing is written and nothing is imported. */
#ifndef VRX_CARDEXCHANGE_H
#define VRX_CARDEXCHANGE_H

#include <ostream>

#include "ovitypes.h"

struct OVIAPI_AddressBookEntry;
class VRX_Database;

class VRX_CardExchange {
public:
  virtual ~VRX_CardExchange();
  /* The text (length with its final zero byte) holds a vCard: its opening
  ** line, and unless beginOnly its closing line too. */
  virtual int CheckForPossibleVCardInBuffer(const char *text, int length, int beginOnly);
  /* Writes one vCard of the entry. */
  virtual void WriteEntry(VRX_Database &db, const OVIAPI_AddressBookEntry &entry, std::ostream &out);
  /* Creates the cards of the text as entries of the book. */
  virtual void Import(VRX_Database &db, const OVIAPI_xAddressBookId &book, const char *text, unsigned long length);

  static VRX_CardExchange &Get();
  /* Installs one (null restores the default); not owned. */
  static void Set(VRX_CardExchange *exchange);
};

#endif
