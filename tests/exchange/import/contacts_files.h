/* Contacts files as other programs write them, shared by the import's logic
** and end-to-end tests: a mail program's German contacts export (its CSV of
** 92 columns, in the Windows code page, whose letters here are those of ISO
** 8859-1) with one contact, and what each of its values becomes; another
** mail program's export, whose columns partly match no field, and what the
** import tells of it; a file of quotes that open no field; a Dutch mail
** program's export whose columns match no field, its entries as it stands
** and what the import tells of their cut values. */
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

/* What the import tells of the file: the columns that fill no field of the
** book, each with the values the contact gave it. */
inline std::string GermanTold()
{
  return "The records were imported, but not all of their columns:\n"
         "These columns match no field of the address book and were not imported;\n"
         "map them to fields, or give them fields' names, and import again:\n"
         "\"Anrede\": 1 value\n\"E-Mail-Typ\": 1 value\n\"E-Mail: Angezeigter Name\": 1 value\n"
         "\"E-Mail 2: Typ\": 1 value\n\"Geschlecht\": 1 value\n\"Priorit\xE4t\": 1 value\n\"Privat\": 1 value\n"
         "\"Vertraulichkeit\": 1 value";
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

/* The bytes of an ASCII or ISO 8859-1 text in UTF-16LE after its mark, as
** a phone's or a spreadsheet's "Unicode" export writes it. */
inline std::string Utf16LE(const std::string &latin1)
{
  std::string out = "\xFF\xFE";
  for (char c : latin1) out += std::string(1, c) + '\0';
  return out;
}

/* What the import tells of a file whose one column named fills no field. */
inline std::string OneColumnTold(const std::string &column, U32 values)
{
  return "The records were imported, but not all of their columns:\n"
         "This column matches no field of the address book and was not imported;\n"
         "map it to a field, or give it a field's name, and import again:\n\"" +
         column + "\": " + std::to_string(values) + (values == 1 ? " value" : " values");
}

/* A mail program's address-book export as it writes it: its own column
** names, every field of every card (empty ones empty), a comma at the end of
** each line, CR LF. */
inline std::string MailProgramFile()
{
  return "First Name,Last Name,Display Name,Nickname,Primary Email,Secondary Email,Screen Name,Work Phone,"
         "Home Phone,Fax Number,Pager Number,Mobile Number,Home Address,Home Address 2,Home City,Home State,"
         "Home ZipCode,Home Country,Work Address,Work Address 2,Work City,Work State,Work ZipCode,Work Country,"
         "Job Title,Department,Organization,Web Page 1,Web Page 2,Birth Year,Birth Month,Birth Day,Custom 1,"
         "Custom 2,Custom 3,Custom 4,Notes,\r\n"
         "Ann,Arden,Ann Arden,annie,ann@arden.example,ann@home.example,,555-0101,555-0102,555-0103,,555-0104,"
         "1 Elm St,Flat 2,Springfield,IL,62701,USA,9 Work Rd,,Shelbyville,IL,62565,USA,Engineer,R&D,Acme,"
         "http://arden.example,,1980,4,17,,,,,\"two\r\nlines\",\r\n"
         "Bob,Birk,Bob Birk,,bob@birk.example,,,,,,,555-0204,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n";
}

/* Its entries by last name: the columns whose names match a field, in them. */
inline std::map<std::string, std::map<U32, std::string>> MailProgramEntries()
{
  return {{"Arden",
           {{25002, "Ann"}, {25001, "Arden"}, {25005, "555-0101"}, {25019, "555-0102"}, {25041, "Springfield"},
            {25042, "IL"}, {25044, "USA"}, {25051, "Engineer"}, {25053, "R&D"}, {25052, "Acme"},
            {25036, "http://arden.example"}, {25074, "annie"},
            // "Birth Day" names the birthday, whose 17 is no date: kept in the notes
            {25073, "two\r\nlines\r\nBirthday: 17"}}},
          {"Birk", {{25002, "Bob"}, {25001, "Birk"}}}};
}

/* What the import tells of it: each column that filled no field, with the
** values it held. */
inline std::string MailProgramTold()
{
  return "The records were imported, but not all of their columns:\n"
         "These columns match no field of the address book and were not imported;\n"
         "map them to fields, or give them fields' names, and import again:\n"
         "\"Display Name\": 2 values\n\"Primary Email\": 2 values\n\"Secondary Email\": 1 value\n"
         "\"Fax Number\": 1 value\n\"Mobile Number\": 2 values\n\"Home Address\": 1 value\n"
         "\"Home Address 2\": 1 value\n\"Home ZipCode\": 1 value\n\"Work Address\": 1 value\n"
         "\"Work City\": 1 value\n\"Work State\": 1 value\n\"Work ZipCode\": 1 value\n"
         "\"Work Country\": 1 value\n\"Birth Year\": 1 value\n\"Birth Month\": 1 value";
}

/* A comma file whose double quotes open no field (a company's name, 12" of
** a screen, a nickname) but one, whose quotes are doubled; its header line,
** then a line each. */
const char *const kQuoteRecords[] = {
    "Last Name,Company,First Name,Notes\r\n",
    "Jonas,Acme,Ann,plain\r\n",
    "Falk,Fa\"lk Bygg,Erik,a quote in the company\r\n",
    "Gryce,\"Gryce \"\"G\"\" Co\",Gus,\"a 12\"\" screen, quoted\"\r\n",
    "Hill,Hill Ltd,Hal,a 12\" screen\r\n",
    "Ives,Ives Inc.,Bob \"Bobby\",ends in a quote\"\r\n",
};

/* Its entries by last name. */
inline std::map<std::string, std::map<U32, std::string>> QuoteEntries()
{
  return {{"Jonas", {{25001, "Jonas"}, {25052, "Acme"}, {25002, "Ann"}, {25073, "plain"}}},
          {"Falk", {{25001, "Falk"}, {25052, "Fa\"lk Bygg"}, {25002, "Erik"}, {25073, "a quote in the company"}}},
          {"Gryce", {{25001, "Gryce"}, {25052, "Gryce \"G\" Co"}, {25002, "Gus"}, {25073, "a 12\" screen, quoted"}}},
          {"Hill", {{25001, "Hill"}, {25052, "Hill Ltd"}, {25002, "Hal"}, {25073, "a 12\" screen"}}},
          {"Ives", {{25001, "Ives"}, {25052, "Ives Inc."}, {25002, "Bob \"Bobby\""}, {25073, "ends in a quote\""}}}};
}

/* A Dutch mail program's contacts export: 21 columns, every field quoted,
** CR LF; its column names match no field of the book. */
const char *const kDutchColumns[] = {
    "Voornaam", "Achternaam", "Bedrijf", "E-mailadres", "Telefoon werk", "Telefoon thuis", "Mobiel",
    "Fax werk", "Straat werk", "Plaats werk", "Postcode werk", "Land werk", "Straat thuis", "Plaats thuis",
    "Postcode thuis", "Land thuis", "Functie", "Afdeling", "Webpagina", "Verjaardag", "Notities"};

inline std::string DutchMailFile()
{
  const std::vector<std::vector<std::string>> contacts = {
      {"Jan", "de Vries", "Voorbeeld BV", "jan.devries@voorbeeld.example", "020 123 4567", "030 765 4321",
       "06 1234 5678", "020 123 4568", "Keizersgracht 123", "Amsterdam", "1015 CJ", "Nederland", "Dorpsstraat 5",
       "Utrecht", "3511 AB", "Nederland", "Directeur", "Verkoop", "https://www.voorbeeld.example/", "17-4-1980",
       "Kent ons van de beurs."},
      {"Anna", "Bakker", "Bakker & Zn.", "anna@bakker.example", "010 222 3344", "", "06 8765 4321", "", "Markt 1",
       "Rotterdam", "3011 AA", "Nederland", "", "", "", "", "Eigenaar", "", "", "", ""}};
  std::string bytes;
  for (size_t i = 0; i < 21; i++) bytes += (i ? ",\"" : "\"") + std::string(kDutchColumns[i]) + "\"";
  bytes += "\r\n";
  for (const auto &c : contacts) {
    for (size_t i = 0; i < c.size(); i++) bytes += (i ? ",\"" : "\"") + c[i] + "\"";
    bytes += "\r\n";
  }
  return bytes;
}

/* Its entries imported as it stands, by last name: record 1 one of them,
** each column in the field of its place in the field table, cut to its size. */
inline std::vector<std::map<U32, std::string>> DutchEntries()
{
  return {{{25001, "Anna"}, {25002, "Bakker"}, {25003, "Bakke"}, {25004, "anna@"}, {25005, "010 222 3344"},
           {25007, "06 87"}, {25009, "Markt 1"}, {25010, "Rotte"}, {25011, "3011 "}, {25012, "Neder"},
           {25017, "Eigen"}},
          {{25001, "Jan"}, {25002, "de Vries"}, {25003, "Voorb"}, {25004, "jan.d"}, {25005, "020 123 4567"},
           {25006, "030 7"}, {25007, "06 12"}, {25008, "020 1"}, {25009, "Keizersgracht 123"}, {25010, "Amste"},
           {25011, "1015 "}, {25012, "Neder"}, {25013, "Dorpsstraat 5"}, {25014, "Utrec"}, {25015, "3511 "},
           {25016, "Nederland"}, {25017, "Direc"}, {25018, "Verko"}, {25019, "https://www.voorbeel"},
           {25020, "17-4-"}, {25021, "Kent "}},
          {{25001, "Voornaam"}, {25002, "Achternaam"}, {25003, "Bedri"}, {25004, "E-mai"}, {25005, "Telefoon werk"},
           {25006, "Telef"}, {25007, "Mobie"}, {25008, "Fax w"}, {25009, "Straat werk"}, {25010, "Plaat"},
           {25011, "Postc"}, {25012, "Land "}, {25013, "Straat thuis"}, {25014, "Plaat"}, {25015, "Postc"},
           {25016, "Land thuis"}, {25017, "Funct"}, {25018, "Afdel"}, {25019, "Webpagina"}, {25020, "Verja"},
           {25021, "Notit"}}};
}

/* What the import tells of it: each field whose texts were cut, with the
** entries it was cut in. */
inline std::string DutchTold()
{
  return "The records were imported; the file has these errors:\n"
         "Values longer than their fields were cut to fit:\n"
         "\"Business Phone 1: Country\" (5 characters): 3 entries\n"
         "\"Business Phone 1: Area Code\" (5 characters): 3 entries\n"
         "\"Business Phone 1: Extension\" (5 characters): 2 entries\n"
         "\"Business Phone 2: Country\" (5 characters): 3 entries\n"
         "\"Business Phone 2: Area Code\" (5 characters): 2 entries\n"
         "\"Business Phone 2: Extension\" (5 characters): 3 entries\n"
         "\"Fax 1: Country\" (5 characters): 3 entries\n"
         "\"Fax 1: Area Code\" (5 characters): 3 entries\n"
         "\"Fax 2: Country\" (5 characters): 2 entries\n"
         "\"Fax 2: Area Code\" (5 characters): 2 entries\n"
         "\"Home Phone 1: Country\" (5 characters): 3 entries\n"
         "\"Home Phone 1: Area Code\" (5 characters): 2 entries\n"
         "\"Home Phone 1: Number\" (20 characters): 1 entry\n"
         "\"Home Phone 2: Country\" (5 characters): 2 entries\n"
         "\"Home Phone 2: Area Code\" (5 characters): 2 entries";
}

/* Its entries imported with the mapping a header line of "Last Name,First
** Name,Company" left in the profile: its first three columns, and what the
** import tells of the columns that mapping leaves out. */
inline std::vector<std::map<U32, std::string>> DutchEntriesOfThreeColumns()
{
  return {{{25001, "Anna"}, {25002, "Bakker"}, {25052, "Bakker & Zn."}},
          {{25001, "Jan"}, {25002, "de Vries"}, {25052, "Voorbeeld BV"}},
          {{25001, "Voornaam"}, {25002, "Achternaam"}, {25052, "Bedrijf"}}};
}

inline std::string DutchUnmappedTold()
{
  return "The records were imported, but not all of their columns:\n"
         "These columns go to no field and were not imported;\n"
         "map them to fields and import again:\n"
         "column 4 (\"E-mailadres\" in record 1): 3 values\n"
         "column 5 (\"Telefoon werk\" in record 1): 3 values\n"
         "column 6 (\"Telefoon thuis\" in record 1): 2 values\n"
         "column 7 (\"Mobiel\" in record 1): 3 values\n"
         "column 8 (\"Fax werk\" in record 1): 2 values\n"
         "column 9 (\"Straat werk\" in record 1): 3 values\n"
         "column 10 (\"Plaats werk\" in record 1): 3 values\n"
         "column 11 (\"Postcode werk\" in record 1): 3 values\n"
         "column 12 (\"Land werk\" in record 1): 3 values\n"
         "column 13 (\"Straat thuis\" in record 1): 2 values\n"
         "column 14 (\"Plaats thuis\" in record 1): 2 values\n"
         "column 15 (\"Postcode thuis\" in record 1): 2 values\n"
         "column 16 (\"Land thuis\" in record 1): 2 values\n"
         "column 17 (\"Functie\" in record 1): 3 values\n"
         "column 18 (\"Afdeling\" in record 1): 2 values\n"
         "column 19 (\"Webpagina\" in record 1): 2 values\n"
         "column 20 (\"Verjaardag\" in record 1): 2 values\n"
         "column 21 (\"Notities\" in record 1): 2 values";
}

/* The import page's note of a first record that names no field. */
const char kNamesNoFieldNote[] =
    "Record 1 does not name its columns after fields of the address book, so it will be imported as an entry, "
    "and each column fills the field shown beside it. If record 1 names the columns, map them with Map To, or "
    "give them fields' names (such as \"Last Name\") in the file.";

}  // namespace contactsfiles

#endif
