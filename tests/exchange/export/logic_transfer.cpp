/* The transfer-type chooser's logic over a fake list: the rows of each
** direction, the remembered kind found again, a kind the list does not offer,
** the output and the profile written on OK. */
#include <gtest/gtest.h>

#include "VRX_TransferDialog.h"
#include "exchange/export/export_env.h"
#include "fake_models.h"

using namespace exporttest;

namespace {

class FakeChooser : public VRX_TransferDialog {
public:
  explicit FakeChooser(VRX_Database &db) : VRX_TransferDialog(db) {}
  VRX_TListBox<unsigned long> *GetListBox() override { return &list; }
  void SetInput(VRX_TransferType &type) override
  {
    unsigned short found = 0;
    if (list.FindData(type.kind, found)) row = found;
  }
  void HandleError(int code) override { errors.push_back(code); }
  /* As the dialog shows itself: the remembered row, or the first. */
  void Open(U32 import)
  {
    VRX_TransferType in;
    in.import = import;
    SetTransferMode(in);
    list.SetCurrentSelection(list.CountItems() > row ? row : 0);
  }

  FakeList<unsigned long> list;
  unsigned short row = 0;
  std::vector<int> errors;
};

struct ChooserTest : ::testing::Test {
  TempDir dir;
  std::string path = dir.File("profile");
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  void SetUp() override { Reopen(); }
  void Reopen()
  {
    db.reset();
    profile.reset(new CMotifProfile(path.c_str()));
    db.reset(new TestDatabase(profile.get()));
  }
  void Write(const std::string &text)
  {
    std::ofstream(path) << text;
    Reopen();
  }
};

TEST_F(ChooserTest, ExportRowsWithAnEmptyProfileSelectTheVCalendarFile)
{
  FakeChooser chooser(*db);
  chooser.Open(0);
  EXPECT_EQ(chooser.list.Texts(),
            (std::vector<std::string>{"Activity by Date - Text File", "Activity by Person - Text File",
                                      "Tab Delimited Text File for Agendas", "Comma Delimited Text File for Agendas",
                                      "vCalendar File", "Comma Delimited Text File for Address Books",
                                      "Tab Delimited Text File for Address Books"}));
  unsigned short row = 99;
  ASSERT_TRUE(chooser.list.GetCurrentSelection(row));
  EXPECT_EQ(row, 4);
  int calendar = -1;
  U32 description = 0;
  EXPECT_TRUE(chooser.GetOptions(calendar, description));
  EXPECT_EQ(calendar, 1);
  EXPECT_EQ(description, 22544u);
}

TEST_F(ChooserTest, ImportOffersTheVCalendarFileFirstThenTheAddressBookFiles)
{
  FakeChooser chooser(*db);
  chooser.Open(1);
  EXPECT_EQ(chooser.list.Texts(),
            (std::vector<std::string>{"vCalendar File", "Comma Delimited Text File for Address Books",
                                      "Tab Delimited Text File for Address Books",
                                      "Semicolon Delimited Text File for Address Books"}));
  VRX_TransferType out;
  out.import = 1;
  out.addressBookData = 1;   // asked for, never given on import
  out.path = "kept";
  chooser.GetOutput(out);
  EXPECT_EQ(out.kind, 22543u);
  EXPECT_EQ(out.calendarData, 1u);
  EXPECT_EQ(out.addressBookData, 0u);
  EXPECT_EQ(out.import, 1u);
  EXPECT_STREQ(out.path.GetText(), "kept");
}

TEST_F(ChooserTest, RememberedKindIsSelectedAgain)
{
  Write("[EXPORTTYPE]\nExportType = 22547\n");
  FakeChooser chooser(*db);
  chooser.Open(0);
  unsigned short row = 99;
  ASSERT_TRUE(chooser.list.GetCurrentSelection(row));
  EXPECT_EQ(row, 2);
}

TEST_F(ChooserTest, KindNotOfferedSelectsTheFirstRowAndOkSavesTheVCalendarFile)
{
  // the comma-delimited agenda file is an export kind only
  Write("[IMPORTTYPE]\nImportType = 22545\nImportCalData = FALSE\nImportABData = TRUE\n");
  FakeChooser chooser(*db);
  chooser.Open(1);
  unsigned short row = 99;
  ASSERT_TRUE(chooser.list.GetCurrentSelection(row));
  EXPECT_EQ(row, 0);
  ASSERT_EQ(chooser.OnOK(), 1);
  chooser.SaveSettingsToProfile();
  Reopen();
  db->GetProfile()->mSection = "IMPORTTYPE";
  EXPECT_EQ(db->GetProfile()->GetU32("ImportType", 0), 22543u);
  const std::string text = FileText(path);
  EXPECT_NE(text.find("ImportCalData = TRUE"), std::string::npos) << text;
  EXPECT_NE(text.find("ImportABData = FALSE"), std::string::npos) << text;
  EXPECT_TRUE(chooser.errors.empty());
}

TEST_F(ChooserTest, ARememberedAddressBookImportIsSelectedAgainAndCarriesAddressBookData)
{
  const struct {
    U32 kind;
    unsigned short row;
    U32 description;
  } kinds[] = {{22551, 2, 22552}, {22561, 3, 22562}};
  for (const auto &k : kinds) {
    Write("[IMPORTTYPE]\nImportType = " + std::to_string(k.kind) + "\n");
    FakeChooser chooser(*db);
    chooser.Open(1);
    unsigned short row = 99;
    ASSERT_TRUE(chooser.list.GetCurrentSelection(row));
    EXPECT_EQ(row, k.row);
    VRX_TransferType out;
    chooser.GetOutput(out);
    EXPECT_EQ(out.kind, k.kind);
    EXPECT_EQ(out.calendarData, 0u);
    EXPECT_EQ(out.addressBookData, 1u);
    int calendar = -1;
    U32 description = 0;
    EXPECT_TRUE(chooser.GetOptions(calendar, description));
    EXPECT_EQ(description, k.description);
  }
}

TEST_F(ChooserTest, EveryOfferedKindSavesCalendarDataTrue)
{
  for (unsigned short r = 0; r < 5; r++) {
    FakeChooser chooser(*db);
    chooser.Open(0);
    chooser.list.SetCurrentSelection(r);
    ASSERT_EQ(chooser.OnOK(), 1);
    chooser.SaveSettingsToProfile();
    unsigned long kind = 0;
    chooser.list.GetData(r, kind);
    db->GetProfile()->mSection = "EXPORTTYPE";
    EXPECT_EQ(db->GetProfile()->GetU32("ExportType", 0), kind);
    EXPECT_TRUE(db->GetProfile()->GetBOOL("ExportCalData", MV_FALSE));
    EXPECT_FALSE(db->GetProfile()->GetBOOL("ExportABData", MV_TRUE));
  }
}

}  // namespace
