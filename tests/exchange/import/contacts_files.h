/* Contacts files as other programs write them, shared by the import's logic
** and end-to-end tests: a mail program's German contacts export (its CSV of
** 92 columns, in the Windows code page, whose letters here are those of ISO
** 8859-1) with one contact, and what each of its values becomes. */
#ifndef HV_TESTS_EXCHANGE_IMPORT_CONTACTS_FILES_H
#define HV_TESTS_EXCHANGE_IMPORT_CONTACTS_FILES_H

#include <map>
#include <string>
#include <vector>

#include "morvane/defs.h"

namespace contactsfiles {

const char *const kGermanColumns[] = {
    "Anrede", "Vorname", "Weitere Vornamen", "Nachname", "Suffix", "Firma", "Abteilung", "Position",
    "Stra\xDF" "e gesch\xE4" "ftlich", "Stra\xDF" "e gesch\xE4" "ftlich 2", "Stra\xDF" "e gesch\xE4" "ftlich 3",
    "Ort gesch\xE4" "ftlich", "Bundesland gesch\xE4" "ftlich", "Postleitzahl gesch\xE4" "ftlich",
    "Land gesch\xE4" "ftlich", "Stra\xDF" "e privat", "Stra\xDF" "e privat 2", "Stra\xDF" "e privat 3", "Ort privat",
    "Bundesland privat", "Postleitzahl privat", "Land privat", "Weitere Stra\xDF" "e", "Weitere Stra\xDF" "e 2",
    "Weitere Stra\xDF" "e 3", "Weiterer Ort", "Weiteres/r Bundesland/Kanton", "Weitere Postleitzahl",
    "Weiteres/e Land/Region", "Telefon Assistent", "Fax gesch\xE4" "ftlich", "Telefon gesch\xE4" "ftlich",
    "Telefon gesch\xE4" "ftlich 2", "R\xFC" "ckmeldung", "Autotelefon", "Telefon Firma", "Fax privat",
    "Telefon privat", "Telefon privat 2", "ISDN", "Mobiltelefon", "Weiteres Fax", "Weiteres Telefon", "Pager",
    "Haupttelefon", "Mobiltelefon 2", "Telefon f\xFCr H\xF6rbehinderte", "Telex", "Abrechnungsinformation",
    "Benutzer 1", "Benutzer 2", "Benutzer 3", "Benutzer 4", "Beruf", "B\xFCro", "E-Mail-Adresse", "E-Mail-Typ",
    "E-Mail: Angezeigter Name", "E-Mail 2: Adresse", "E-Mail 2: Typ", "E-Mail 2: Angezeigter Name",
    "E-Mail 3: Adresse", "E-Mail 3: Typ", "E-Mail 3: Angezeigter Name", "Empfohlen von", "Geburtstag",
    "Geschlecht", "Hobby", "Initialen", "Internet-Frei/Gebucht", "Jahrestag", "Kategorien", "Kinder", "Konto",
    "Name Assistent", "Name des/der Vorgesetzten", "Notizen", "Organisations-Nr.", "Ort", "Partner",
    "Postfach gesch\xE4" "ftlich", "Postfach privat", "Priorit\xE4t", "Privat", "Regierungs-Nr.", "Reisekilometer",
    "Sprache", "Stichw\xF6rter", "Vertraulichkeit", "Verzeichnisserver", "Webseite", "Weiteres Postfach"};

/* The contact's values by column; the program writes every column, empty
** ones as "", a date it has none for as "0.0.00", its flags as "Aus". */
inline std::map<std::string, std::string> GermanContact()
{
  return {{"Anrede", "Herr"}, {"Vorname", "J\xFCrgen"}, {"Nachname", "M\xFCller"},
          {"Firma", "Beispiel GmbH"}, {"Abteilung", "Vertrieb"}, {"Position", "Leiter Vertrieb"},
          {"Stra\xDF" "e gesch\xE4" "ftlich", "Hauptstra\xDF" "e 1"}, {"Ort gesch\xE4" "ftlich", "Berlin"},
          {"Bundesland gesch\xE4" "ftlich", "Berlin"}, {"Postleitzahl gesch\xE4" "ftlich", "10115"},
          {"Land gesch\xE4" "ftlich", "Deutschland"}, {"Stra\xDF" "e privat", "Gartenweg 5"},
          {"Ort privat", "Potsdam"}, {"Bundesland privat", "Brandenburg"}, {"Postleitzahl privat", "14467"},
          {"Land privat", "Deutschland"}, {"Fax gesch\xE4" "ftlich", "030 1234568"},
          {"Telefon gesch\xE4" "ftlich", "030 1234567"}, {"Telefon privat", "0331 98765"},
          {"Mobiltelefon", "0170 1234567"}, {"E-Mail-Adresse", "j.mueller@beispiel.example"},
          {"E-Mail-Typ", "SMTP"}, {"E-Mail: Angezeigter Name", "J\xFCrgen M\xFCller (j.mueller@beispiel.example)"},
          {"E-Mail 2: Adresse", "juergen@privat.example"}, {"E-Mail 2: Typ", "SMTP"},
          {"Geburtstag", "17.4.1980"}, {"Jahrestag", "0.0.00"}, {"Geschlecht", "Nicht angegeben"},
          {"Notizen", "Kennt uns von der Messe.\r\nRuft montags an."}, {"Priorit\xE4t", "Normal"},
          {"Privat", "Aus"}, {"Vertraulichkeit", "Normal"}, {"Webseite", "http://www.beispiel.example/"}};
}

/* What the contact becomes, by field id (dates as the entry's text gives them). */
inline std::map<U32, std::string> GermanEntry()
{
  return {{25001, "M\xFCller"}, {25002, "J\xFCrgen"}, {25052, "Beispiel GmbH"}, {25053, "Vertrieb"},
          {25051, "Leiter Vertrieb"}, {25045, "Hauptstra\xDF" "e 1"}, {25046, "Berlin"}, {25047, "Berlin"},
          {25048, "10115"}, {25049, "Deutschland"}, {25040, "Gartenweg 5"}, {25041, "Potsdam"},
          {25042, "Brandenburg"}, {25043, "14467"}, {25044, "Deutschland"}, {25013, "030 1234568"},
          {25005, "030 1234567"}, {25019, "0331 98765"}, {25025, "0170 1234567"},
          {25038, "j.mueller@beispiel.example"}, {25039, "juergen@privat.example"},
          {25036, "http://www.beispiel.example/"}, {25060, "04/17/1980"},
          {25073, "Kennt uns von der Messe.\r\nRuft montags an."}};
}

/* The file: every field quoted, CR LF line ends. */
inline std::string GermanFile(const std::vector<std::map<std::string, std::string>> &contacts)
{
  auto line = [](const std::map<std::string, std::string> *values) {
    std::string out;
    for (const char *column : kGermanColumns) {
      if (!out.empty()) out += ',';
      std::string v = column;
      if (values) {
        auto it = values->find(column);
        v = it == values->end() ? "" : it->second;
      }
      out += '"';
      for (char c : v) out += c == '"' ? std::string("\"\"") : std::string(1, c);
      out += '"';
    }
    return out + "\r\n";
  };
  std::string file = line(nullptr);
  for (const auto &c : contacts) file += line(&c);
  return file;
}

}  // namespace contactsfiles

#endif
