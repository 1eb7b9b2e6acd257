/* VRX_ImportVCard: the vCards of a text (pasted or dropped) added to one
** address book, within the room the book has left: more cards than room
** asks 22741 whether to add the first ones; no room says 22742. The new
** entries are brought into the item cache and the open views are told.
**
** The static tests tell whether a text looks like vCard text: a begin
** marker within its first 26 lines (and an end marker after it unless
** only the begin is asked for); lines are cut at 255 characters. */
#ifndef VRX_IMPORTVCARD_H
#define VRX_IMPORTVCARD_H

#include "VRX_ImportBase.h"
#include "VRX_String.h"
#include "ovirecs.h"
#include "vcabook.h"

#include <vector>

class VRX_ImportVCard : public VRX_ImportBase {
public:
  /* book is kept by reference; text is copied. */
  VRX_ImportVCard(VRX_Database &db, OVIAPI_xAddressBookId &book, const char *text);
  ~VRX_ImportVCard() override;

  /* Non-zero when the entries were added without error. */
  int InputEntries() override;
  int ReadEntries() override { return 1; }
  int CreateEntries() override;
  int OpenConnection() override { return 1; }
  void CloseConnection() override {}

  static int CheckForPossibleVCardInBuffer(const char *text, U32 length, int beginOnly);
  /* Upper-cases line in place. */
  static int CheckForVCardMarker(char *line, int begin);
  /* 1 when the text ends inside a card: a BEGIN:VCARD line without its END:VCARD. */
  static int EndsInsideACard(const char *text);

  U32 GetCreated() const { return mCreated; }
  /* The zero bytes left out of the text before it came: told with the cards. */
  void SetDroppedNuls(U32 n) { mDroppedNuls = n; }

protected:
  /* The question 22741; true for Yes. */
  virtual int AskYesNo(const VRX_String &question);
  /* The error alerts: 22742, and 22454 when the store refused data. */
  virtual void ShowError(const VRX_String &message);
  /* The warning of what the added cards could not keep as they stood. */
  virtual void ShowWarning(const VRX_String &message);

private:
  /* Error 22454 with what the store did not take. */
  void TellRefused(ERRCODE code, U32 cards);
  /* The notes cut, the pictures left out, the values cut to their
  ** fields, the characters and the zero bytes lost of the cards added. */
  void TellChanged();
  /* The cards without their END line, by number and name, and the cards
  ** added: an error when the text ends inside a card, else a warning. */
  void TellUnended(const std::vector<VCARD_UnendedCard> &cards);
  /* Fewer entries made than the cards wanted, none refused. */
  void TellLeftOut(U32 cards);

  VRX_String mText;
  OVIAPI_xAddressBookId &mBook;
  U32 mCreated = 0;
  U32 mDroppedNuls = 0;
};

/* The cards of text added to book as above; 1 when they were added. The
** zero bytes taken out of the text before are told with the cards. */
int VRX_ImportVCardText(VRX_Database &db, OVIAPI_xAddressBookId &book, const char *text, U32 droppedNuls = 0);

#endif
