/* Printer configurations: the built-in four, the profile keys, section
** names, paper ids, new ids and deleting the current one. */
#include <gtest/gtest.h>

#include "VRX_PrintTables.h"
#include "print_profile.h"

namespace {

using Configs = PrintProfile;

}  // namespace

TEST_F(Configs, NoConfigSectionGivesDefaultLetter)
{
  CPrinterConfig c;
  c.InitialisePrintingConfig();
  EXPECT_EQ(4170, c.mId);
  EXPECT_STREQ("Default(Letter)", c.mName);
  EXPECT_STREQ("lp", c.mCommand);
  EXPECT_EQ(4244, c.mPaper);
  EXPECT_EQ(0u, c.mDestination);
  EXPECT_EQ(1, CPrinterConfig::CurrentInited());
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(Configs, TheBuiltInConfigurationsAndTheirSections)
{
  struct Row { U16 id; const char *name, *command; U16 paper; U32 dest; int section; } rows[] = {
      {4170, "Default(Letter)", "lp", 4244, 0, 100},
      {4171, "Default(A4)", "lp", 4233, 0, 101},
      {4172, "File(Letter)", "", 4244, 1, 102},
      {4173, "File(A4)", "", 4233, 1, 103},
  };
  for (const Row &r : rows) {
    CPrinterConfig c;
    c.ResetPrinterConfig(r.id);
    EXPECT_STREQ(r.name, c.mName);
    EXPECT_STREQ(r.command, c.mCommand);
    EXPECT_EQ(r.paper, c.mPaper);
    EXPECT_EQ(r.dest, c.mDestination);
    char section[16];
    EXPECT_EQ(r.section, CPrinterConfig::GetSection(section, r.id));
    EXPECT_EQ("UPR" + std::to_string(r.section), section);
  }
  char section[16];
  EXPECT_EQ(7, CPrinterConfig::GetSection(section, 7));
  EXPECT_STREQ("UPR7", section);
  EXPECT_EQ(0, hooks.errors);
  EXPECT_EQ(4170, CPrinterConfig::GetSection(section, 4174));
  EXPECT_STREQ("UPR4170", section);
  EXPECT_TRUE(Alerted(300));
}

TEST_F(Configs, EveryPaperStringIdMapsToTheTableRowOfTheSameName)
{
  EXPECT_EQ(15, CPrinterConfig().GetPaperID(4244));
  EXPECT_EQ(4, CPrinterConfig().GetPaperID(4233));
  EXPECT_EQ(12, CPrinterConfig().GetPaperID(4241));
  EXPECT_EQ(29, CPrinterConfig().GetPaperID(4258));
  const char *names[] = {"10x14", "11x17", "A3", "A4", "A5", "C size sheet", "D size sheet", "E size sheet",
                         "Executive", "Folio", "German Legal Fanfold", "German Std Fanfold", "Ledger", "Legal",
                         "Letter", "Note", "Quarto", "Statement", "Tabloid", "US Std Fanfold", "6 3/4 Envelope",
                         "Envelope", "Envelope #9", "Envelope #10", "Envelope #11", "Envelope #12",
                         "Envelope #14", "Envelope B4", "Envelope B5", "Envelope B6", "Envelope C3",
                         "Envelope C4", "Envelope C5", "Envelope C6", "Envelope C65", "Envelope DL",
                         "Envelope Monarch"};
  for (U16 s = 4230; s <= 4266; s++) {
    CPrinterConfig c;
    U16 id = c.GetPaperID(s);
    EXPECT_STREQ(names[id - 1], VRX_String().Load(s).GetText()) << s;
    EXPECT_EQ(id, kPR_Papers[id].id);
  }
  EXPECT_EQ(0, hooks.errors);
  CPrinterConfig c;
  c.ResetPrinterConfig(4173);
  c.GetPaperID(4229);
  EXPECT_TRUE(Alerted(400));
  EXPECT_STREQ("Default(Letter)", c.mName);
  EXPECT_EQ(4244, c.mPaper);
}

TEST_F(Configs, StoredKeysReadBackAndTheComparisonIgnoresTheName)
{
  CPrinterConfig c;
  c.ResetPrinterConfig(4171);
  strcpy(c.mName, "Office");
  strcpy(c.mCommand, "lpr -Poffice");
  c.SavePrinterConfigOptionsToIniFile(1);
  EXPECT_EQ(Lines("[UPR1]\nUPR_PRINTER_NAME = Office\nUPR_COMMAND = lpr -Poffice\nUPR_PAPER_ID = 4233\nUPR_DEST = 0\n"),
            Lines(Section("UPR1")));
  Reopen();
  CPrinterConfig back;
  back.ReadPrinterConfigOptionsFromIniFile(1);
  EXPECT_STREQ("Office", back.mName);
  EXPECT_STREQ("lpr -Poffice", back.mCommand);
  EXPECT_EQ(0, back != c);
  strcpy(back.mName, "Renamed");
  EXPECT_EQ(0, back != c);
  back.mDestination = 1;
  EXPECT_EQ(1, back != c);
  back.mDestination = 0;
  back.mPaper = 4244;
  EXPECT_EQ(1, back != c);
  back.mPaper = 4233;
  strcpy(back.mCommand, "lp");
  EXPECT_EQ(1, back != c);
}

TEST_F(Configs, ANewConfigurationTakesTheFirstFreeIdAndDeletingTheCurrentOneGivesDefaultLetter)
{
  CPrinterConfig c;
  c.ResetPrinterConfig(4170);
  strcpy(c.mName, "A");
  c.SavePrinterConfigOptionsToIniFile(1);
  strcpy(c.mName, "B");
  c.SavePrinterConfigOptionsToIniFile(2);
  U16 id = 0;
  strcpy(c.mName, "C");
  c.AddPrinterConfigOptionsToIniFile(&id);
  EXPECT_EQ(3, id);
  char name[64];
  CPrinterConfig::ReadPrinterConfigNameFromIniFile(3, name, sizeof name);
  EXPECT_STREQ("C", name);

  c.mId = 2;
  c.SavePrinterConfigIdToIniFile();
  EXPECT_NE(std::string::npos, Section("CONFIG").find("PR_CONFIG = 2\n"));
  CPrinterConfig current;
  current.InitialisePrintingConfig();
  EXPECT_EQ(2, current.mId);
  EXPECT_STREQ("B", current.mName);
  current.DeletePrinterConfigOptionsFromIniFile(2);
  EXPECT_EQ(4170, CPrinterConfig::Current().mId);
  EXPECT_STREQ("Default(Letter)", CPrinterConfig::Current().mName);
  CPrinterConfig::ReadPrinterConfigNameFromIniFile(2, name, sizeof name);
  EXPECT_STREQ("", name);
}

TEST_F(Configs, ResettingAUserConfigurationKeepsItsNameAndAnUnknownIdAlerts100)
{
  CPrinterConfig c;
  c.ResetPrinterConfig(4173);
  strcpy(c.mName, "Mine");
  c.ResetPrinterConfig(9);
  EXPECT_STREQ("Mine", c.mName);
  EXPECT_STREQ("lp", c.mCommand);
  EXPECT_EQ(0, hooks.errors);
  c.ResetPrinterConfig(5000);
  EXPECT_TRUE(Alerted(100));
  EXPECT_STREQ("Default(Letter)", c.mName);
}
