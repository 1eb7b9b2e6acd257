#include "VRX_ImportVCard.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>

#include <string>
#include <vector>

#include "VRX_ABCutFields.h"
#include "VRX_Database.h"
#include "VRX_ImportPrompts.h"
#include "VRX_ImportTold.h"
#include "VRX_SharedData.h"
#include "VRX_TicTac.h"
#include "morvane/charset.h"
#include "morvane/list.h"
#include "vcabook.h"
#include "vcabsvc.h"

namespace {

const U16 kTooMany = 22741;
const U16 kNoRoom = 22742;
const U16 kPersonal = 22744;
const U16 kPublic = 22745;
const U16 kImportError = 22454;
const U32 kPersonalBook = 2;
const ERRCODE kEndOfList = 0x15020;
const int kLinesBeforeBegin = 26;
const size_t kLineMax = 255;
const size_t kCardsNamed = 10;   // the changed cards a warning names, one a line

/* "3 phone numbers and 1 e-mail address found no free field in the entry
** and were left out", or empty when nothing was; the values that could not
** be read are told apart (Unread). */
std::string LeftOut(const VCARD_CardChange &c)
{
  const struct {
    U32 n;
    const char *one, *more;
  } kinds[] = {{c.phonesLeft, "phone number", "phone numbers"}, {c.mailLeft, "e-mail address", "e-mail addresses"},
               {c.webLeft, "web page", "web pages"}, {c.addressesLeft, "address", "addresses"},
               {c.datesLeft - c.datesUnread, "date", "dates"},
               {c.namesLeft - c.namesUnread, "related name", "related names"},
               {c.nicknamesLeft, "nickname", "nicknames"}, {c.titlesLeft, "title", "titles"},
               {c.rolesLeft, "role", "roles"}, {c.orgsLeft, "organization", "organizations"},
               {c.unitsLeft, "organizational unit", "organizational units"},
               {c.imLeft, "instant-messaging address", "instant-messaging addresses"},
               {c.categoriesLeft, "category", "categories"}};
  std::vector<std::string> parts;
  U32 total = 0;
  for (const auto &k : kinds)
    if (k.n != 0) parts.push_back(VRX_Counted(k.n, k.one, k.more)), total += k.n;
  if (parts.empty()) return std::string();
  std::string list = parts[0];
  for (size_t i = 1; i < parts.size(); i++) list += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
  return list + " found no free field in the entry and " + (total == 1 ? "was" : "were") + " left out";
}

/* "1 date and 1 related name could not be read and were left out
** (ANNIVERSARY:--0618, RELATED:urn:uuid:...)", or empty. */
std::string Unread(const VCARD_CardChange &c)
{
  if (c.unread.empty()) return std::string();
  std::string list;
  if (c.datesUnread != 0) list = VRX_Counted(c.datesUnread, "date", "dates");
  if (c.namesUnread != 0)
    list += (list.empty() ? "" : " and ") + VRX_Counted(c.namesUnread, "related name", "related names");
  std::string values;
  for (const std::string &v : c.unread) values += (values.empty() ? "" : ", ") + v;
  return list + " could not be read and " + (c.unread.size() == 1 ? "was" : "were") + " left out (" + values + ")";
}

/* " (cards 2 and 5 of the text)": the cards the last import made no entry
** of, by number; empty when it made one of each. */
std::string SkippedCards()
{
  const std::vector<U32> &skipped = VCARD_LastImportSkipped();
  if (skipped.empty()) return std::string();
  std::string list = skipped.size() == 1 ? " (card " : " (cards ";
  for (size_t i = 0; i < skipped.size() && i < kCardsNamed; i++)
    list += (i == 0 ? "" : i + 1 == skipped.size() ? " and " : ", ") + std::to_string(skipped[i]);
  if (skipped.size() > kCardsNamed) list += " and " + VRX_Counted(skipped.size() - kCardsNamed, "more", "more");
  return list + " of the text)";
}

}  // namespace

VRX_ImportVCard::VRX_ImportVCard(VRX_Database &db, OVIAPI_xAddressBookId &book, const char *text)
    : VRX_ImportBase(db), mText(text ? MV_FileText(text, strlen(text)).text.c_str() : ""), mBook(book)
{
}

VRX_ImportVCard::~VRX_ImportVCard() {}

int VRX_ImportVCard::AskYesNo(const VRX_String &question) { return VRX_ImportPrompts::Get().Ask(question) ? 1 : 0; }

void VRX_ImportVCard::ShowError(const VRX_String &message) { VRX_ImportPrompts::Get().Error(message); }

int VRX_ImportVCard::InputEntries()
{
  VRX_TicTac busy;
  int ok = OpenConnection();
  if (!ok) return 0;
  ok = ReadEntries();
  if (ok) ok = CreateEntries();
  CloseConnection();
  return ok;
}

int VRX_ImportVCard::CreateEntries()
{
  VRX_TicTac busy;
  int accepted = 1;
  ERRCODE code = 0;
  mCreated = 0;
  OVIAPI_AddressBook book;
  memset(&book, 0, sizeof book);
  mDatabase.AddressBookGetById(0, mBook, book);   // a failure goes to the caller
  const bool personal = book.Security == kPersonalBook;
  VRX_String word;
  word.Load(personal ? kPersonal : kPublic);
  const U32 limit = personal ? mDatabase.mMaxPersABEntries : mDatabase.mMaxPublicABEntries;

  // the data layer's room never wraps below 0
  U32 room = 0;
  if (!mDatabase.CanAddABEntriesTo(mBook, mDatabase.GetCurrentItemIdx(), room)) {
    VRX_String message;
    message.Format(kNoRoom, word.GetText(), static_cast<int>(limit));
    ShowError(message);
    return 0;
  }
  std::string text(mText.GetText(), mText.GetSize());
  U32 count = 0;
  code = mDatabase.CountVCardsInStream(&text[0], static_cast<U32>(text.size()), count);
  const std::vector<VCARD_UnendedCard> unended =
      VCARD_UnendedCards(mDatabase.GetVCardContext(), text.c_str(), static_cast<U32>(text.size()));
  const bool cut = !unended.empty() && unended.back().ends == VCARD_ENDS_WITH_TEXT;
  if (code != 0 || count == 0) {
    // text without a card's lines is no card text: nothing to say
    if (cut) TellUnended(unended);
    return 0;
  }
  if (room < count) {
    VRX_String question;
    question.Format(kTooMany, static_cast<int>(count), static_cast<int>(limit), word.GetText(),
                    static_cast<int>(room));
    if (!AskYesNo(question)) accepted = 0;
  }
  HLIST made = nullptr;
  bool refreshed = false;
  if (accepted) {
    U16 skipped = 0;
    code = mDatabase.GetNewABRecIDsFromVCardStream(&text[0], &mBook, static_cast<U32>(text.size()), &made, &skipped,
                                                   count < room ? count : room);
    U32 n = 0;
    if (made != nullptr && MV_ListGetElemNum(made, &n) == 0 && n != 0) {
      VRX_SharedData *cache = mDatabase.GetSharedData();
      OVIAPI_xFHId id;
      ERRCODE walk = MV_ListGetFirst(made, &id, nullptr);
      while (walk == 0) {
        mCreated++;
        walk = cache ? cache->Refresh(id, 0) : 0;
        if (walk == 0) walk = MV_ListGetNext(made, &id, nullptr);
      }
      // a creation that failed part-way still has its entries refreshed
      refreshed = walk == kEndOfList;
      if (code == 0 || walk != kEndOfList) code = walk;
    }
  }
  if (made) MV_ListDestroy(&made);
  if (code == 0 || code == kEndOfList || refreshed) {
    if (VRX_SharedData *cache = mDatabase.GetSharedData())
      cache->RefreshViews(static_cast<VRX_DataView *>(nullptr), 0);
    if (code == kEndOfList) code = 0;
  }
  const U32 wanted = count < room ? count : room;
  if (accepted && mCreated != 0) TellChanged();
  if (accepted && code != 0) TellRefused(code, wanted);
  else if (accepted && !cut && mCreated < wanted) TellLeftOut(wanted);
  if (accepted && !unended.empty()) TellUnended(unended);
  return accepted && code == 0 ? 1 : 0;
}

void VRX_ImportVCard::TellRefused(ERRCODE code, U32 cards)
{
  VRX_String head;
  head.Load(kImportError);
  char text[320];
  snprintf(text, sizeof(text),
           "%s\n%u of the %u cards were added; a card, a picture or a note was not stored (error %lu).",
           head.GetText(), static_cast<unsigned>(mCreated), static_cast<unsigned>(cards),
           static_cast<unsigned long>(code));
  ShowError(VRX_String(text));
}

void VRX_ImportVCard::TellChanged()
{
  std::string lines;
  U32 named = 0, unnamed = 0, lost = 0, lostIn = 0;
  VRX_ABCutFields cutFields;
  for (const VCARD_CardChange &c : VCARD_LastImportChanges()) {
    if (c.lost != 0) lost += c.lost, lostIn++;
    for (U32 offset : c.cutFields) cutFields.CountAt(offset);
    if (c.noteLength == 0 && c.pictureBytes == 0 && !c.leftOut() && c.unknownCharsetValues == 0) continue;
    if (named == kCardsNamed) {
      unnamed++;
      continue;
    }
    named++;
    const std::string who = c.name.empty() ? "card " + std::to_string(c.card) : "\"" + c.name + "\"";
    if (c.noteLength != 0)
      lines += who + ": its note of " + VRX_Counted(c.noteLength, "character", "characters") + " was cut to the " +
               std::to_string(VCARD_AB_STREAM_MAX) + " an entry's note holds\n";
    if (c.pictureBytes != 0)
      lines += who + ": its picture of " + VRX_Counted(c.pictureBytes, "byte", "bytes") +
               " was left out; an entry's picture holds at most " + std::to_string(VCARD_AB_PICTURE_MAX) + " bytes\n";
    if (!LeftOut(c).empty()) lines += who + ": " + LeftOut(c) + "\n";
    if (!c.unread.empty()) lines += who + ": " + Unread(c) + "\n";
    if (c.unknownCharsetValues != 0)
      lines += who + ": the character set \"" + c.unknownCharset + "\" that " +
               VRX_Counted(c.unknownCharsetValues, "value names", "values name") +
               " is not known; read as UTF-8 where the bytes are UTF-8, else as Windows-1252\n";
  }
  if (unnamed != 0)
    lines += VRX_Counted(unnamed, "more card", "more cards") + " had a note cut, a picture or other values left out so\n";
  lines += cutFields.Told();
  if (lost != 0) lines += VRX_LostCharacters(lost, lostIn, "card", "cards", "the address book") + "\n";
  if (mDroppedNuls != 0)
    lines += VRX_Counted(mDroppedNuls, "zero byte in the text was", "zero bytes in the text were") + " left out\n";
  if (lines.empty()) return;
  lines.pop_back();   // the last line's break
  ShowWarning(VRX_String(("The cards were added with these changes:\n" + lines).c_str()));
}

void VRX_ImportVCard::ShowWarning(const VRX_String &message) { VRX_ImportPrompts::Get().Warn(message); }

void VRX_ImportVCard::TellLeftOut(U32 cards)
{
  const unsigned left = static_cast<unsigned>(cards - mCreated);
  char text[240];
  snprintf(text, sizeof(text),
           "%u of the %u cards were added; %u card%s no name or other field an address-book entry takes, "
           "and %s left out",
           static_cast<unsigned>(mCreated), static_cast<unsigned>(cards), left, left == 1 ? " had" : "s had",
           left == 1 ? "was" : "were");
  ShowError(VRX_String((text + SkippedCards() + ".").c_str()));
}

void VRX_ImportVCard::TellUnended(const std::vector<VCARD_UnendedCard> &cards)
{
  std::string told;
  for (const VCARD_UnendedCard &c : cards) {
    const std::string which = std::to_string(c.card) + (c.name.empty() ? "" : " (\"" + c.name + "\")");
    if (c.ends == VCARD_ENDS_WITH_TEXT)
      told += "The text ends inside card " + which + ": it has no END:VCARD line and was not added.\n";
    else
      told += "Card " + which + " has no END:VCARD line: it was read up to the BEGIN:VCARD line of card " +
              std::to_string(c.card + 1) + ".\n";
  }
  told += mCreated == 0 ? std::string("No card was added.")
                        : VRX_Counted(mCreated, "card was added.", "cards were added.");
  // a card cut off lost what it held; one read up to the next card lost nothing
  if (cards.back().ends == VCARD_ENDS_WITH_TEXT)
    ShowError(VRX_String(told.c_str()));
  else
    ShowWarning(VRX_String(told.c_str()));
}

int VRX_ImportVCard::EndsInsideACard(const char *text)
{
  const S32 length = text ? static_cast<S32>(strlen(text)) : 0;
  VCARD_CardSpan span = {};
  for (S32 at = 0; at < length && VCARD_findCard(text + at, length - at, &span);) {
    if (span.ends == VCARD_ENDS_WITH_TEXT) return 1;
    at += static_cast<S32>(span.start + span.length);
  }
  return 0;
}

int VRX_ImportVCard::CheckForVCardMarker(char *line, int begin)
{
  if (line == nullptr) return 0;
  for (char *p = line; *p; p++) *p = static_cast<char>(toupper(static_cast<unsigned char>(*p)));
  const char *at = strstr(line, begin ? "BEGIN" : "END");
  if (at == nullptr) return 0;
  at = strchr(at, ':');
  if (at == nullptr) return 0;
  return strstr(at, "VCARD") != nullptr;
}

int VRX_ImportVCard::CheckForPossibleVCardInBuffer(const char *bytes, U32 size, int beginOnly)
{
  if (bytes == nullptr || size == 0) return 0;
  const MV_FileText decoded(bytes, size);
  const char *p = decoded.text.data(), *end = p + decoded.text.size();
  int seen = 0, begun = 0;
  while (p < end) {
    U32 mark = 0;   // a byte-order mark at a line's start (files joined with cat) is no part of it
    if (MV_TextMarkOf(p, static_cast<U32>(end - p), &mark) == MV_MARK_UTF8) p += mark;
    const char *eol = p;
    while (eol < end && *eol != '\r' && *eol != '\n') eol++;
    // a last line without its line end is examined only for the card's end
    if (eol >= end && !begun) return 0;
    char line[kLineMax + 1];
    const size_t n = static_cast<size_t>(eol - p) < kLineMax ? static_cast<size_t>(eol - p) : kLineMax;
    memcpy(line, p, n);
    line[n] = '\0';
    if (!begun) {
      if (CheckForVCardMarker(line, 1)) {
        if (beginOnly) return 1;
        begun = 1;
      } else if (++seen >= kLinesBeforeBegin) {
        return 0;
      }
    } else if (CheckForVCardMarker(line, 0)) {
      return 1;
    }
    if (p == eol) return 0;   // a text that starts with a line end
    p = eol;
    while (p < end && (*p == '\r' || *p == '\n')) p++;
  }
  return 0;
}

int VRX_ImportVCardText(VRX_Database &db, OVIAPI_xAddressBookId &book, const char *text, U32 droppedNuls)
{
  VRX_ImportVCard import(db, book, text);
  import.SetDroppedNuls(droppedNuls);
  return import.InputEntries();
}
