/* The delimited address-book export and the vCard text of one entry, over a
** book of a signed-in local store: lines as bytes written out here from the
** file format (no header, the delimiter between columns, LF ends, fields
** quoted only when they hold a quote, the delimiter, CR or LF, line
** breaks as the book holds them), dates month first, columns of id 0, an empty book, a book larger
** than a chunk, a cancelled run and a store failure that leave no file. */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "VRX_ABRec.h"
#include "VRX_Database.h"
#include "VRX_ExportAddressBook.h"
#include "VRX_ExportVCard.h"
#include "VRX_GenPrefs.h"
#include "VRX_ProgressDlog.h"
#include "exchange/export/export_env.h"

using exporttest::Exists;
using exporttest::FileText;
using exporttest::Prompts;

namespace {

const U32 kLast = 25001, kFirst = 25002, kCompany = 25052, kTitle = 25051, kBirthday = 25060, kRelation = 25050,
          kNotes = 25073, kCity = 25046;

/* The progress dialog's loop without the dialog; stopAfter chunks then a
** confirmed cancel. */
struct Export : VRX_ExportAB {
  using VRX_ExportAB::VRX_ExportAB;
  int chunks = 0;
  int stopAfter = -1;
  bool RunProgress() override
  {
    for (;;) {
      if (chunks == stopAfter) return false;
      chunks++;
      if (ExportOneChunkProc(nullptr, this) != 0) return true;
    }
  }
};

struct ABExportTest : ::testing::Test {
  CountingHooks hooks;
  SignedIn s;
  OVIAPI_xAddressBookId book = {0, 0};
  std::vector<U32> ids;
  VRX_TransferABSettings settings = {};
  ABExportTest()
  {
    VRX_SetAppHooks(&hooks);
    s.BuildZones();
    s.db.HostConnectABFromLST();
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    strcpy(b.Name, "Exported");
    b.Security = 2;
    b.xOwner = s.store.owner;
    s.db.AddressBookCreate(0, b, book);
    settings.book = book;
    settings.owner = s.store.owner;
  }
  ~ABExportTest() override { VRX_SetAppHooks(nullptr); }
  void Columns(std::vector<U32> columns)
  {
    ids = columns;
    ids.resize(VRX_ABRec::GetNumABFields(), 0);
    settings.columns = static_cast<U16>(columns.size());
    settings.fieldIds = ids.data();
  }
  /* An entry of the book from field ids and texts. */
  void Add(const std::map<U32, std::string> &fields)
  {
    std::vector<char *> texts(VRX_ABRec::GetNumABFields(), nullptr);
    for (const auto &f : fields) texts.at(VRX_ABRec::FieldIdToArrayIndex(f.first) - 1) = const_cast<char *>(f.second.c_str());
    VRX_ABRec made(book, s.store.owner, s.db, texts.data());
  }
  std::string Run(char delimiter)
  {
    std::ostringstream out;
    Export e(s.db, settings, delimiter, out);
    EXPECT_EQ(0u, e.OutputAddressBook(0));
    return out.str();
  }
};

TEST_F(ABExportTest, OneLinePerEntryQuotedOnlyWhereNeeded)
{
  Columns({kLast, kFirst, kCompany, kTitle, kNotes});
  Add({{kLast, "Adams"},
       {kFirst, "Ann"},
       {kCompany, "Acme, Inc."},
       {kTitle, "Head \"Chief\" of\tSales"},
       {kNotes, "Line one\r\nLine two"}});
  // comma form: the comma and the quote quote their fields, the TAB does not
  EXPECT_EQ(Run(','),
            "Adams,Ann,\"Acme, Inc.\",\"Head \"\"Chief\"\" of\tSales\",\"Line one\r\nLine two\"\n");
  // tab form: the comma needs no quotes, the TAB and the quote do
  EXPECT_EQ(Run('\t'),
            "Adams\tAnn\tAcme, Inc.\t\"Head \"\"Chief\"\" of\tSales\"\t\"Line one\r\nLine two\"\n");
}

TEST_F(ABExportTest, TheBooksTextIsWrittenInUtf8WithItsOwnLineBreaks)
{
  // ISO 8859-1 letters, bytes 0x80 to 0x9F, and a name a vCard import left
  // in UTF-8 bytes: each byte the character it is to the book, in UTF-8;
  // a street's LF and a note's CR LF as the book holds them
  Columns({kLast, kFirst, kCompany, kCity, kNotes});
  Add({{kLast, "M\xFCller"},
       {kFirst, "\xE5\xB1\xB1"},
       {kCompany, "\x80\x9F\xA0\xFF"},
       {kCity, "K\xF6ln\nInnenstadt"},
       {kNotes, "Gr\xFC\xDF" "e\r\nan alle"}});
  EXPECT_EQ(Run(','), "M\xC3\xBCller,\xC3\xA5\xC2\xB1\xC2\xB1,\xC2\x80\xC2\x9F\xC2\xA0\xC3\xBF,"
                      "\"K\xC3\xB6ln\nInnenstadt\",\"Gr\xC3\xBC\xC3\x9F" "e\r\nan alle\"\n");
}

TEST_F(ABExportTest, EmptyFieldsDatesRelationsAndColumnsOfNoField)
{
  Columns({kLast, kCompany, kBirthday, 0, kRelation, kCity});
  Add({{kLast, "Baker"}, {kBirthday, "3/7/1965"}, {kRelation, "Supplier"}});
  // the empty company gives two commas in a row; the column of id 0 writes
  // neither text nor comma; the empty last column no trailing comma
  EXPECT_EQ(Run(','), "Baker,,03/07/1965,Supplier,\n");
}

TEST_F(ABExportTest, DatesAreWrittenInTheOrderOfTheUsersShortDates)
{
  // as the import reads an ambiguous date back: 3 July 1965 in each order
  Columns({kLast, kBirthday});
  Add({{kLast, "Baker"}, {kBirthday, "7/3/1965"}});
  VRX_GEN_PREFS &prefs = *VRX_GenPrefs::Get();
  const S32 was = prefs.ShortDateOrder;
  const char *const want[] = {"Baker,07/03/1965\n", "Baker,03/07/1965\n", "Baker,1965/07/03\n"};
  for (S32 order = 0; order < 3; order++) {
    prefs.ShortDateOrder = order;
    const std::string line = Run(',');
    EXPECT_EQ(line, want[order]) << "order " << order;
    OVIAPI_Date d;
    EXPECT_TRUE(VRX_ABRec::ReadDateText(line.substr(6, line.size() - 7).c_str(), d));
    EXPECT_EQ(d.Day, 3) << "order " << order;
    EXPECT_EQ(d.Month, 6) << "order " << order;
  }
  prefs.ShortDateOrder = was;
}

TEST_F(ABExportTest, AnEmptyBookGivesAnEmptyFile)
{
  Columns({kLast, kFirst});
  EXPECT_EQ(Run(','), "");
}

TEST_F(ABExportTest, EveryEntryOfABookLargerThanAChunkIsWrittenOnce)
{
  Columns({kLast});
  std::vector<std::string> want;
  for (int i = 0; i < 230; i++) {
    char name[16];
    snprintf(name, sizeof name, "N%03d", i);
    want.push_back(std::string(name) + "\n");
    Add({{kLast, name}});
  }
  std::ostringstream out;
  Export e(s.db, settings, ',', out);
  ASSERT_EQ(0u, e.OutputAddressBook(0));
  EXPECT_EQ(e.chunks, 3) << "chunks of at most 100";
  EXPECT_EQ(e.GetEntriesWritten(), 230u);
  EXPECT_EQ(e.GetEntryTotal(), 230u);
  std::vector<std::string> got;
  std::istringstream lines(out.str());
  for (std::string l; std::getline(lines, l);) got.push_back(l + "\n");
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, want);
}

TEST_F(ABExportTest, TheFileIsWrittenOrNothingIsLeft)
{
  Columns({kLast, kFirst});
  Add({{kLast, "Cole"}, {kFirst, "Cy"}});
  Prompts prompts;
  const std::string path = s.store.dir.File("book.csv");

  prompts.files = {path};
  Export done(s.db, settings, ',');
  ASSERT_EQ(0u, done.OutputAddressBook(0));
  EXPECT_EQ(FileText(path), "Cole,Cy\n");
  unlink(path.c_str());

  // no file chosen: no run
  Export none(s.db, settings, ',');
  EXPECT_EQ(1u, none.OutputAddressBook(0));
  EXPECT_EQ(none.chunks, 0);

  // cancelled before the first chunk
  prompts.files = {path};
  Export cancelled(s.db, settings, ',');
  cancelled.stopAfter = 0;
  EXPECT_EQ(2u, cancelled.OutputAddressBook(0));
  EXPECT_FALSE(Exists(path));
  EXPECT_TRUE(prompts.alerts.empty());
}

TEST_F(ABExportTest, AStoreFailureInAChunkIsReportedAndEndsTheExport)
{
  Columns({kLast});
  Add({{kLast, "Dahl"}});
  Prompts prompts;
  const std::string path = s.store.dir.File("book.csv");
  prompts.files = {path};
  s.db.HostDisconnectAB();   // every selection now fails
  Export e(s.db, settings, ',');
  EXPECT_EQ(2u, e.OutputAddressBook(0));
  EXPECT_EQ(e.chunks, 1) << "the failed chunk is not retried";
  EXPECT_TRUE(e.HasFailed());
  ASSERT_EQ(prompts.alerts.size(), 1u);
  EXPECT_EQ(prompts.alerts[0], "An error occurred while exporting.");
  EXPECT_EQ(prompts.alertTypes[0], 2);
  EXPECT_FALSE(Exists(path));
}

TEST_F(ABExportTest, AnEntrysVCardTextIsWrittenAsTheConversionGivesIt)
{
  Add({{kLast, "Eck"}, {kFirst, "Eva"}, {kCompany, "Eck AB"}});
  VRX_ABAutoSet set(s.db.GetABSession());
  U32 count = 0;
  int more = 0;
  s.db.ABEntrySelect(0, book, 0, nullptr, VRX_String("*"), 10, 14, nullptr, nullptr, set, count, more);
  ASSERT_EQ(count, 1u);
  VRX_XABRecMap map;
  int end = 0;
  s.db.EnumerateABEntries(set, 1, map, end, 10);
  OVIAPI_xFHId id;
  OVIAPI_AddressBookEntry entry;
  ASSERT_TRUE(map.GetFirst(id, entry));

  std::string card;
  ASSERT_EQ(1, VRX_EntryToVCardText(s.db, entry, card));
  EXPECT_EQ(0u, card.find("BEGIN:VCARD\r\n")) << card;
  EXPECT_NE(std::string::npos, card.find("\r\nN;ENCODING=QUOTED-PRINTABLE:Eck;Eva\r\n")) << card;
  EXPECT_NE(std::string::npos, card.find("\r\nORG:Eck AB;;\r\n")) << card;
  EXPECT_EQ(card.size() - 11, card.rfind("END:VCARD\r\n")) << "nothing added after the card";

  // the stream gets exactly the card's bytes
  std::ostringstream out;
  VRX_ExportVCard writer(s.db, out);
  ASSERT_EQ(1, writer.OutputOneABRec(&entry));
  EXPECT_EQ(out.str(), card);
  EXPECT_EQ(0, writer.OutputOneABRec(nullptr));
}

}  // namespace
