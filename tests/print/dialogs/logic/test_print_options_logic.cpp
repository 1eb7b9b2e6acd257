/* The printing options dialog's logic and its Multi-week, Task list and
** Fonts tabs over fake widgets and a real profile: the weeks and comment
** limits, the "DEFAULT" typeface, the unsaved-change question, New with a
** taken or long name and past 99 layouts, Rename, Delete moving the last
** layout into the freed number, and Save of the current layout. */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "VRX_PagesToPrint.h"
#include "VRX_POPageFont.h"
#include "VRX_POPageMultiWeek.h"
#include "VRX_POPageTask.h"
#include "VRX_PrintOptionsDialog.h"
#include "fake_models.h"
#include "print_profile.h"

namespace {

typedef FakeMenu<unsigned long> Menu;

/* The tab's widgets: what a person typed or ticked. */
struct MultiWeek : VRX_POPageMultiWeek {
  U32 shownWeeks = 0, typedWeeks = 0, start = 0, end = 0, work = 0, overflow = 0;
  std::vector<unsigned long> warnings;
  void SetPageData() override
  {
    shownWeeks = typedWeeks = mWeeks;
    start = mStartTime;
    end = mEndTime;
    work = mWorkDaysOnly;
    overflow = mOverflow;
  }
  int GetPageData() override
  {
    mWeeks = static_cast<U16>(typedWeeks);
    mStartTime = start;
    mEndTime = end;
    mWorkDaysOnly = work;
    mOverflow = overflow;
    return 1;
  }
  void ShowWarning(unsigned long id) override { warnings.push_back(id); }
};

struct Task : VRX_POPageTask {
  U32 comment = 0, typedMax = 0, shownMax = 0, start = 0, due = 0, completion = 0;
  std::vector<unsigned long> alerts;
  int focused = 0;
  void SetPageData() override
  {
    comment = mComment;
    shownMax = typedMax = mMaxComment;
    start = mStartDate;
    due = mDueDate;
    completion = mCompletionDate;
  }
  int GetPageData() override
  {
    mComment = comment;
    mMaxComment = typedMax;
    mStartDate = start;
    mDueDate = due;
    mCompletionDate = completion;
    return 1;
  }
  void ShowAlert(unsigned long id) override { alerts.push_back(id); }
  void FocusMaxEdit() override { focused++; }
};

struct Fonts : VRX_POPageFont {
  Menu headline, body, headlineSize, bodySize;
  Fonts()
  {
    mHeadlineFont = &headline;
    mBodyFont = &body;
    mHeadlineSize = &headlineSize;
    mBodySize = &bodySize;
    UpdatePopups();
  }
  void SetPageData() override {}
  int GetPageData() override { return 1; }
  std::string Shown(const Menu &m) const { return m.current < 0 ? "" : m.entries[m.current].text; }
};

class Dialog : public VRX_PrintOptionsDialog {
public:
  explicit Dialog(const VRX_PagesToPrint &pages) : VRX_PrintOptionsDialog(pages)
  {
    SetPage(kMultiWeek, &multi);
    SetPage(kTask, &task);
    SetPage(kFonts, &fonts);
    mLayoutPopup = &menu;
  }
  void Open()
  {
    InitialisePrintingOptions();
    ReadLayoutIdFromIniFile();
    UpdateLayoutPopup();
    SetLayoutPopupSelection(mId);
  }
  /* The user picks the entry of the text in the combo box. */
  void Pick(const std::string &text)
  {
    for (size_t i = 0; i < menu.entries.size(); i++)
      if (menu.entries[i].text == text) menu.current = static_cast<int>(i);
    DoLayoutPopupChanged();
  }
  std::string Shown() const { return menu.current < 0 ? "" : menu.entries[menu.current].text; }

  void CannotSaveMsg() override { said.push_back("4357"); }
  void CannotSaveDupMsg(const char *name) override
  {
    VRX_String m;
    m.Format(4358, name, "\n");
    said.push_back(m.GetText());
  }
  int DeletePermanentlyMsg() override
  {
    said.push_back("21131 " + std::string(mName));
    return 1;
  }
  int SaveAsPrompt(VRX_String &text) override
  {
    said.push_back("new " + std::string(text.GetText()));
    text = typed.c_str();
    return 1;
  }
  int RenamePrompt(VRX_String &text) override
  {
    said.push_back("rename " + std::string(text.GetText()));
    text = typed.c_str();
    return 1;
  }
  int SaveModificationMsg() override
  {
    VRX_String m;
    m.Format(21078, mName);
    said.push_back(m.GetText());
    return answer;
  }
  void EnableDeleteAnRenameButtons(int enable) override { editable = enable; }

  MultiWeek multi;
  Task task;
  Fonts fonts;
  Menu menu;
  std::string typed;
  int answer = kSaveNo;
  int editable = -1;
  std::vector<std::string> said;
};

class PrintOptionsLogic : public PrintProfile {
protected:
  void StoreLayout(S32 id, const char *name, U32 weeks = 2)
  {
    VRX_PrintingOptions o;
    o.ResetLayoutOptions(21040);
    std::strcpy(o.mName, name);
    o.mMultiWeekOptions[4] = weeks;
    o.SaveLayoutOptionsToIniFile(id);
  }
  std::string NameOf(S32 id)
  {
    char name[256];
    VRX_PrintingOptions::ReadLayoutNameFromIniFile(id, name, sizeof name);
    return name;
  }
  static std::string PortraitSection()
  {
    char section[16];
    VRX_PrintingOptions::GetSection(section, 21040);
    return section;
  }
  VRX_PagesToPrint pages;
};

TEST_F(PrintOptionsLogic, WeeksPerPageAreHeldToOneToFiveAndTheFirstLeaveIsRefused)
{
  struct Row { U32 typed, stored; unsigned long warning; int result; } rows[] = {
      {1, 1, 0, 1}, {5, 5, 0, 1}, {6, 5, 22831, 0}, {9, 5, 22831, 0}, {0, 1, 22832, 0},
  };
  for (const Row &r : rows) {
    Dialog d(pages);
    d.Open();
    d.multi.typedWeeks = r.typed;
    EXPECT_EQ(r.result, d.PreparePagesToHide()) << r.typed;
    EXPECT_EQ(r.stored, d.mMultiWeekOptions[4]) << r.typed;
    if (r.warning) {
      EXPECT_EQ(r.stored, d.multi.shownWeeks) << r.typed;
      ASSERT_EQ(1u, d.multi.warnings.size()) << r.typed;
      EXPECT_EQ(r.warning, d.multi.warnings[0]);
      EXPECT_EQ(1, d.PreparePagesToHide()) << "the corrected value is taken the second time";
    } else {
      EXPECT_TRUE(d.multi.warnings.empty()) << r.typed;
    }
  }
  VRX_String text;
  text.Format(22831, 5);
  EXPECT_STREQ("The maximum number of weeks per page is 5.", text.GetText());
}

TEST_F(PrintOptionsLogic, TheMultiWeekFlagsGoToTheirPlacesInTheList)
{
  Dialog d(pages);
  d.Open();
  // Portrait's values: start shown, end not, work days only, overflow, 2 weeks.
  EXPECT_EQ(1u, d.multi.start);
  EXPECT_EQ(0u, d.multi.end);
  EXPECT_EQ(1u, d.multi.work);
  EXPECT_EQ(1u, d.multi.overflow);
  EXPECT_EQ(2u, d.multi.shownWeeks);
  d.multi.start = 0;
  d.multi.end = 1;
  d.multi.overflow = 0;
  d.multi.typedWeeks = 3;
  ASSERT_EQ(1, d.PreparePagesToHide());
  const U32 want[] = {0, 1, 1, 0, 3};
  for (int i = 0; i < 5; i++) EXPECT_EQ(want[i], d.mMultiWeekOptions[i]) << i;
}

TEST_F(PrintOptionsLogic, ATaskCommentsMaximumIsOneTo32768OnlyWhileTheCommentIsPrinted)
{
  struct Row { U32 comment, typed, stored; unsigned long alert; int result; } rows[] = {
      {1, 0, 1, 22438, 0}, {1, 40000, 32768, 22435, 0}, {1, 32768, 32768, 0, 1},
      {1, 1, 1, 0, 1},     {0, 0, 0, 0, 1},             {0, 40000, 40000, 0, 1},
  };
  for (const Row &r : rows) {
    Dialog d(pages);
    d.Open();
    d.task.comment = r.comment;
    d.task.typedMax = r.typed;
    EXPECT_EQ(r.result, d.PreparePagesToHide()) << r.comment << " " << r.typed;
    EXPECT_EQ(static_cast<U16>(r.stored), d.mTaskOptions[1]) << r.typed;
    EXPECT_EQ(r.comment, d.mTaskOptions[0]);
    if (r.alert) {
      ASSERT_EQ(1u, d.task.alerts.size());
      EXPECT_EQ(r.alert, d.task.alerts[0]);
      EXPECT_EQ(r.stored, d.task.shownMax);
    } else {
      EXPECT_TRUE(d.task.alerts.empty());
    }
  }
}

TEST_F(PrintOptionsLogic, TheTaskTabShowsItsDatesAndFocusesTheMaximumWhenTheCommentIsPrinted)
{
  Dialog d(pages);
  d.Open();
  EXPECT_EQ(1u, d.task.comment);
  EXPECT_EQ(1000u, d.task.shownMax);
  EXPECT_EQ(1u, d.task.start);
  EXPECT_EQ(1u, d.task.due);
  EXPECT_EQ(0u, d.task.completion);
  EXPECT_EQ(1, d.task.focused);
  d.task.completion = 1;
  d.task.start = 0;
  ASSERT_EQ(1, d.PreparePagesToHide());
  EXPECT_EQ(0u, d.mTaskOptions[2]);
  EXPECT_EQ(1u, d.mTaskOptions[4]);
}

TEST_F(PrintOptionsLogic, DefaultTypefacesShowAsHelveticaAndAreStoredSo)
{
  Dialog d(pages);
  d.Open();
  EXPECT_EQ("Helvetica", d.fonts.Shown(d.fonts.headline));
  EXPECT_EQ("Helvetica", d.fonts.Shown(d.fonts.body));
  EXPECT_EQ("Normal Size", d.fonts.Shown(d.fonts.bodySize));
  std::vector<std::string> want = {"Courier", "Helvetica", "Times"};
  std::vector<std::string> got;
  for (const FakeRow &r : d.fonts.body.entries) got.push_back(r.text);
  EXPECT_EQ(want, got);
  // Corrected while loading: not an unsaved change.
  EXPECT_FALSE(d.mSnapshot != d);
  d.fonts.bodySize.current = 2;
  d.fonts.headline.current = 2;
  ASSERT_EQ(1, d.DoOK());
  const std::string section = Section(PortraitSection());
  EXPECT_NE(std::string::npos, section.find("PR_BODYTEXTTYPEFACE = Helvetica\n")) << section;
  EXPECT_NE(std::string::npos, section.find("PR_HEADLINETYPEFACE = Times\n")) << section;
  EXPECT_NE(std::string::npos, section.find("PR_BODYTEXTFONTSIZE = 2\n")) << section;
}

TEST_F(PrintOptionsLogic, ChangingTheLayoutAsksOnlyAfterAnEditAndCancelStaysPut)
{
  StoreLayout(1, "Mine", 3);
  Dialog d(pages);
  d.Open();
  d.Pick("Mine");
  EXPECT_TRUE(d.said.empty());
  EXPECT_EQ(1, d.mId);
  EXPECT_EQ(3u, d.multi.shownWeeks);
  EXPECT_EQ(1, d.editable);

  d.multi.typedWeeks = 4;
  d.answer = Dialog::kSaveCancel;
  d.Pick("Portrait");
  ASSERT_EQ(1u, d.said.size());
  EXPECT_EQ("Save the layout \"Mine\" ?", d.said[0]);
  EXPECT_EQ("Mine", d.Shown());
  EXPECT_EQ(1, d.mId);
  EXPECT_EQ(4u, d.multi.typedWeeks);

  d.answer = Dialog::kSaveNo;
  d.Pick("Portrait");
  EXPECT_EQ(21040, d.mId);
  EXPECT_EQ(0, d.editable);
  d.Pick("Mine");
  EXPECT_EQ(3u, d.multi.shownWeeks) << "No dropped the edit";

  d.multi.typedWeeks = 4;
  d.answer = Dialog::kSaveYes;
  d.Pick("Portrait");
  d.Pick("Mine");
  EXPECT_EQ(4u, d.multi.shownWeeks) << "Yes stored it";
}

TEST_F(PrintOptionsLogic, ResetCountsAsAnUnsavedChange)
{
  StoreLayout(1, "Mine", 4);
  Dialog d(pages);
  d.Open();
  d.Pick("Mine");
  d.DoReset();
  EXPECT_EQ(2u, d.multi.shownWeeks);
  EXPECT_STREQ("Mine", d.mName);
  d.Pick("Portrait");
  ASSERT_EQ(1u, d.said.size());
  EXPECT_EQ("Save the layout \"Mine\" ?", d.said[0]);
}

TEST_F(PrintOptionsLogic, NewRefusesATakenNameCutsALongOneAndTakesTheEdits)
{
  StoreLayout(1, "Mine");
  Dialog d(pages);
  d.Open();
  for (const char *taken : {"Portrait", "Mine"}) {
    d.said.clear();
    d.typed = taken;
    d.DoSaveAs();
    ASSERT_EQ(2u, d.said.size());
    EXPECT_EQ("new Untitled", d.said[0]);
    EXPECT_EQ("Cannot Create!\nThe layout \"" + std::string(taken) + "\" already exists.", d.said[1]);
  }
  EXPECT_EQ("", NameOf(2));
  d.said.clear();
  d.typed = "mine";   // case counts
  d.DoSaveAs();
  EXPECT_EQ("mine", NameOf(2));

  d.multi.typedWeeks = 5;
  d.typed = std::string(45, 'x') + "END";
  d.DoSaveAs();
  EXPECT_EQ(std::string(40, 'x'), NameOf(3));
  EXPECT_EQ(3, d.mId);
  EXPECT_EQ(std::string(40, 'x'), d.Shown());
  EXPECT_EQ(5u, d.multi.shownWeeks);
  Dialog other(pages);
  other.Open();
  other.Pick("mine");
  EXPECT_EQ(2u, other.multi.shownWeeks) << "the layout shown before keeps its stored values";
}

TEST_F(PrintOptionsLogic, NewPast99LayoutsIsRefusedAndTheShownLayoutIsReloaded)
{
  std::string text = "[MVSCHED]\nerrlog=FALSE\n";
  for (int id = 1; id <= 99; id++) text += "[PR" + std::to_string(id) + "]\nPR_LAYOUTNAME = L" + std::to_string(id) + "\n";
  Write(text);
  Reopen();
  Dialog d(pages);
  d.Open();
  d.multi.typedWeeks = 4;
  d.typed = "Hundredth";
  d.DoSaveAs();
  ASSERT_EQ(2u, d.said.size());
  EXPECT_EQ("4357", d.said[1]);
  EXPECT_EQ("", NameOf(100));
  EXPECT_EQ(21040, d.mId);
  EXPECT_STREQ("Portrait", d.mName);
  EXPECT_EQ(2u, d.multi.shownWeeks);
}

TEST_F(PrintOptionsLogic, RenameRefusesItsOwnNameAndReplacesTheEntry)
{
  StoreLayout(1, "Mine");
  StoreLayout(2, "Yours");
  Dialog d(pages);
  d.Open();
  d.Pick("Mine");
  d.typed = "Mine";
  d.DoRename();
  ASSERT_EQ(2u, d.said.size());
  EXPECT_EQ("rename Mine", d.said[0]);
  EXPECT_EQ("Cannot Create!\nThe layout \"Mine\" already exists.", d.said[1]);
  d.typed = "Ours";
  d.DoRename();
  EXPECT_EQ("Ours", NameOf(1));
  EXPECT_EQ("Ours", d.Shown());
  EXPECT_EQ("Ours", d.menu.entries.back().text);
  EXPECT_EQ(26u, d.menu.entries.size());
}

TEST_F(PrintOptionsLogic, DeletingLayoutTwoOfFourMovesFourIntoTwoAndShowsPortrait)
{
  StoreLayout(1, "One");
  StoreLayout(2, "Two");
  StoreLayout(3, "Three");
  StoreLayout(4, "Four", 5);
  Dialog d(pages);
  d.Open();
  d.Pick("Two");
  ASSERT_EQ(1, d.DoDelete());
  EXPECT_EQ("21131 Two", d.said[0]);
  EXPECT_EQ("One", NameOf(1));
  EXPECT_EQ("Four", NameOf(2));
  EXPECT_EQ("Three", NameOf(3));
  EXPECT_EQ("", NameOf(4));
  EXPECT_EQ("Portrait", d.Shown());
  EXPECT_EQ(21040, d.mId);
  ASSERT_EQ(27u, d.menu.entries.size());
  EXPECT_EQ("Four", d.menu.entries[25].text);
  d.Pick("Four");
  EXPECT_EQ(5u, d.multi.shownWeeks);
  EXPECT_NE(std::string::npos, Text().find("PR_LAYOUT = 2\n"));

  d.Pick("Three");
  d.DoDelete();   // the last one: nothing moves
  EXPECT_EQ("One", NameOf(1));
  EXPECT_EQ("Four", NameOf(2));
  EXPECT_EQ("", NameOf(3));
}

TEST_F(PrintOptionsLogic, ARefusingTabStopsSaveAndTheCurrentLayoutFollowsASave)
{
  Dialog d(pages);
  d.Open();
  d.multi.typedWeeks = 7;
  EXPECT_EQ(0, d.DoOK());
  EXPECT_EQ("", Section(PortraitSection()));
  d.multi.typedWeeks = 3;
  VRX_PrintingOptions::Current().mId = 21040;
  ASSERT_EQ(1, d.DoOK());
  EXPECT_EQ(3u, VRX_PrintingOptions::Current().mMultiWeekOptions[4]);
}

TEST(PrintOptionsPages, TheAddressBookVariantIsKnownByItsRangeKind)
{
  VRX_PagesToPrint pages;
  pages.mRangeKind = VRX_PagesToPrint::kRangeAddrBook;
  struct D : VRX_PrintOptionsDialog {
    using VRX_PrintOptionsDialog::VRX_PrintOptionsDialog;
    void CannotSaveMsg() override {}
    void CannotSaveDupMsg(const char *) override {}
    int DeletePermanentlyMsg() override { return 0; }
    int SaveAsPrompt(VRX_String &) override { return 0; }
    int RenamePrompt(VRX_String &) override { return 0; }
    int SaveModificationMsg() override { return 0; }
    void EnableDeleteAnRenameButtons(int) override {}
  };
  D d(pages);
  EXPECT_TRUE(d.IsAddressBook());
  EXPECT_EQ(0, d.mSaveLayoutOnClose);
  pages.mRangeKind = VRX_PagesToPrint::kRangeDays;
  D e(pages);
  EXPECT_FALSE(e.IsAddressBook());
}

}  // namespace
