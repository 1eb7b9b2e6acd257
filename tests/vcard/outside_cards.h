/* vCard files as other programs write them, for the import's tests at each
** level: three contacts a phone shared one to a file, none ending in a
** line end, joined with cat; three a phone exported, each behind a
** byte-order mark, joined so; a phone's export of a contact whose values are
** longer than the entry's fields hold, and of one whose values just fit.
** With the texts each entry should hold, by field id. */
#ifndef HV_TESTS_VCARD_OUTSIDE_CARDS_H
#define HV_TESTS_VCARD_OUTSIDE_CARDS_H

#include <map>
#include <string>
#include <vector>

#include "ovitypes.h"

namespace outside_cards {

/* One contact shared by a phone as a file of its own: no line end after
** END:VCARD. */
inline std::string SharedContact(const std::string &lines)
{
  return "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Apple Inc.//iPhone OS 17.2//EN\r\n" + lines + "END:VCARD";
}

/* `cat berg.vcf dahl.vcf ek.vcf`: END:VCARDBEGIN:VCARD twice, no line end
** at the end. */
inline std::string JoinedCards()
{
  return SharedContact("N:Berg;Ann;;;\r\nFN:Ann Berg\r\nTEL;type=CELL;type=VOICE;type=pref:+46 70 111 11 11\r\n"
                       "EMAIL;type=INTERNET;type=HOME;type=pref:ann@berg.example\r\n") +
         SharedContact("N:Dahl;Bo;;;\r\nFN:Bo Dahl\r\nORG:Dahl AB;\r\n"
                       "TEL;type=WORK;type=VOICE;type=pref:+46 8 555 02 00\r\n") +
         SharedContact("N:Ek;Cia;;;\r\nFN:Cia Ek\r\nTITLE:Engineer\r\n"
                       "EMAIL;type=INTERNET;type=WORK;type=pref:cia@ek.example\r\n");
}

/* The joined cards' entries in card order: each one's texts by field id
** (last name 25001, first 25002, business phone 25005, mobile 25025,
** e-mail 25038, title 25051, company 25052). */
inline std::vector<std::map<U32, std::string>> JoinedEntries()
{
  return {{{25001, "Berg"}, {25002, "Ann"}, {25025, "+46 70 111 11 11"}, {25038, "ann@berg.example"}},
          {{25001, "Dahl"}, {25002, "Bo"}, {25005, "+46 8 555 02 00"}, {25052, "Dahl AB"}},
          {{25001, "Ek"}, {25002, "Cia"}, {25051, "Engineer"}, {25038, "cia@ek.example"}}};
}

/* One contact a phone exported as a file of its own: a UTF-8 byte-order
** mark before BEGIN:VCARD, CR LF line ends, a line end after END:VCARD
** unless ended is false. */
inline std::string MarkedContact(const std::string &lines, bool ended = true)
{
  return "\xEF\xBB\xBF" "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Android//Contacts 14//EN\r\n" + lines +
         "END:VCARD" + (ended ? "\r\n" : "");
}

/* `cat berg.vcf dahl.vcf ek.vcf` of three such files: the second and third
** BEGIN:VCARD lines begin with the mark (or, unended, END:VCARD, the mark
** and BEGIN:VCARD stand on one line). */
inline std::string MarkedCards(bool ended = true)
{
  return MarkedContact("N:Berg;Ann;;;\r\nFN:Ann Berg\r\nTEL;TYPE=CELL:+46 70 111 11 11\r\n"
                       "EMAIL;TYPE=HOME:ann@berg.example\r\n",
                       ended) +
         MarkedContact("N:Dahl;Bo;;;\r\nFN:Bo Dahl\r\nORG:Dahl AB;\r\nTEL;TYPE=WORK:+46 8 555 02 00\r\n", ended) +
         MarkedContact("N:Ek;Cia;;;\r\nFN:Cia Ek\r\nTITLE:Engineer\r\nEMAIL;TYPE=WORK:cia@ek.example\r\n", ended);
}

/* A contact's values: last name, first name, company, title, e-mail. */
struct Values {
  std::string last, first, company, title, mail;
};

/* Longer than the fields (40, 32, 64, 32, 64): 50, 40, 90, 50, 80. */
inline Values LongValues()
{
  return {"Wolfeschlegelsteinhausenbergerdorff-Featherstonhau", "Maximiliana Josephine Charlotte Augustin",
          "Internationale Gesellschaft fuer Zusammenarbeit und Entwicklung der Nordischen Staaten e.V",
          "Senior Vice President of Global Strategic Partners",
          "maximiliana.josephine.wolfeschlegelsteinhausenberger@global-partners.example.org"};
}

/* Just as long as the fields. */
inline Values FittingValues()
{
  return {"Lindqvist-Oxenstierna af Soedermanlandia", "Anna-Karin Birgitta Margaretha E",
          "Nordiska Aktiebolaget for Industriell Automation och Robotteknik", "Head of Customer Success Nordics",
          "anna-karin.lindqvist-oxenstierna@nordiska-automation.example.com"};
}

/* A phone's contacts export (vCard 2.1) of one contact. */
inline std::string ExportedContact(const Values &v, const char *mobile)
{
  return "BEGIN:VCARD\r\nVERSION:2.1\r\nN:" + v.last + ";" + v.first + ";;;\r\nFN:" + v.first + " " + v.last +
         "\r\nTEL;CELL:" + mobile + "\r\nEMAIL;WORK:" + v.mail + "\r\nORG:" + v.company + "\r\nTITLE:" + v.title +
         "\r\nEND:VCARD\r\n";
}

/* The export of the long contact, then the fitting one. */
inline std::string LongValuesExport()
{
  return ExportedContact(LongValues(), "+49 170 1234567") + ExportedContact(FittingValues(), "+46 70 222 22 22");
}

/* Their entries: the long values cut to their fields' whole sizes, the
** fitting ones whole. */
inline std::vector<std::map<U32, std::string>> LongValuesEntries()
{
  const Values l = LongValues(), f = FittingValues();
  return {{{25001, l.last.substr(0, 40)}, {25002, l.first.substr(0, 32)}, {25025, "+49 170 1234567"},
           {25038, l.mail.substr(0, 64)}, {25051, l.title.substr(0, 32)}, {25052, l.company.substr(0, 64)}},
          {{25001, f.last}, {25002, f.first}, {25025, "+46 70 222 22 22"}, {25038, f.mail}, {25051, f.title},
           {25052, f.company}}};
}

/* What the import tells of them: each field the long contact's value was
** cut to, with its size and its one entry; nothing of the fitting one. */
inline std::string LongValuesTold()
{
  return "The cards were added with these changes:\n"
         "Values longer than their fields were cut to fit:\n"
         "\"Last Name\" (40 characters): 1 entry\n"
         "\"First Name\" (32 characters): 1 entry\n"
         "\"E-Mail 1\" (64 characters): 1 entry\n"
         "\"Title\" (32 characters): 1 entry\n"
         "\"Company\" (64 characters): 1 entry";
}

}  // namespace outside_cards

#endif
