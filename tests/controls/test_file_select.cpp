/* The file selection dialog: paths made of a selection and the box's
** directory, the checks of each mode with their alerts, and the Motif box
** under Xvfb driven with XTest. */
#include <gtest/gtest.h>

#include <X11/extensions/XTest.h>
#include <Xm/FileSB.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/Xm.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "CAlert.h"
#include "CFileSelectDlog.h"
#include "CUtils.h"
#include "VRX_StringMotif.h"
#include "controls_input.h"
#include "lists_env.h"

namespace file_select_tests {

using namespace listtest;

namespace {

struct FullPathCase {
  const char *name;
  const char *selection, *directory, *defaultName;
  const char *path;
};

const FullPathCase kFullPathCases[] = {
    {"bare_name_dir_with_slash", "notes.txt", "/home/ann/", "", "/home/ann/notes.txt"},
    {"bare_name_dir_without_slash", "notes.txt", "/home/ann", "", "/home/ann/notes.txt"},
    {"dot_slash_kept", "./notes.txt", "/home/ann/", "", "/home/ann/./notes.txt"},
    {"dot_dot_kept", "../bob/notes.txt", "/home/ann/", "", "/home/ann/../bob/notes.txt"},
    {"subdirectory_in_the_box_directory", "mail/notes.txt", "/home/ann/", "", "/home/ann/mail/notes.txt"},
    {"absolute_unchanged", "/tmp/x.vcs", "/home/ann/", "", "/tmp/x.vcs"},
    {"home_unchanged", "~/x.vcs", "/home/ann/", "", "~/x.vcs"},
    {"empty_gives_default_name", "", "/home/ann/", "export.vcf", "/home/ann/export.vcf"},
    {"no_directory", "a.txt", "", "", "a.txt"},
};

TEST(FileSelectPath, MadeInTheBoxDirectory)
{
  for (const FullPathCase &c : kFullPathCases) {
    SCOPED_TRACE(c.name);
    VRX_String path = CFileSelectDlog::FullPath(c.selection, c.directory, c.defaultName);
    EXPECT_STREQ(c.path, path.GetText());
  }
}

struct Recorded : FSD_Prompts {
  std::vector<std::string> errors, warnings, questions;
  bool answer = false;
  void Error(Widget, const VRX_String &m) override { errors.push_back(m.GetText()); }
  void Warning(Widget, const VRX_String &m) override { warnings.push_back(m.GetText()); }
  bool Ask(Widget, const VRX_String &m) override
  {
    questions.push_back(m.GetText());
    return answer;
  }
};

struct Dir {
  std::string path;
  Dir()
  {
    char tmpl[] = "/tmp/hvfsdXXXXXX";
    path = mkdtemp(tmpl);
    std::ofstream(path + "/a.txt") << "x";
    std::filesystem::create_directory(path + "/sub");
  }
  ~Dir() { std::filesystem::remove_all(path); }
};

struct VerifyCase {
  const char *name;
  FSD_MODE mode;
  const char *rel;  // below the directory
  bool answer;
  bool ok;
  const char *error, *warning, *question;  // %s: the path
};

const VerifyCase kVerifyCases[] = {
    {"any_missing_accepted", FSD_ANY, "nothing/here", false, true, nullptr, nullptr, nullptr},
    {"file_exists", FSD_SELECT_FILE, "a.txt", false, true, nullptr, nullptr, nullptr},
    {"file_missing", FSD_SELECT_FILE, "b.txt", false, false, "File \"%s\" does not exist.", nullptr, nullptr},
    {"file_is_a_directory", FSD_SELECT_FILE, "sub", false, false, "Specified path is bad. Enter a valid path.",
     nullptr, nullptr},
    {"directory_exists", FSD_SELECT_DIRECTORY, "sub", false, true, nullptr, nullptr, nullptr},
    {"directory_missing", FSD_SELECT_DIRECTORY, "none", false, false, "Directory \"%s\" does not exist.", nullptr,
     nullptr},
    {"directory_is_a_file", FSD_SELECT_DIRECTORY, "a.txt", false, false, "Directory \"%s\" does not exist.",
     nullptr, nullptr},
    {"save_new_file", FSD_SAVE_AS, "new.txt", false, true, nullptr, nullptr, nullptr},
    {"save_in_missing_directory", FSD_SAVE_AS, "none/new.txt", false, false, "Can't create file \"%s\"", nullptr,
     nullptr},
    {"save_replace_yes", FSD_SAVE_AS, "a.txt", true, true, nullptr, nullptr,
     "File \"%s\" already exists!\nDo you want to replace it?"},
    {"save_replace_no", FSD_SAVE_AS, "a.txt", false, false, nullptr, nullptr,
     "File \"%s\" already exists!\nDo you want to replace it?"},
    {"save_without_a_name", FSD_SAVE_AS, "sub/", true, false, nullptr, "Can't create file \"%s\"", nullptr},
};

std::string Fill(const char *format, const std::string &path)
{
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, path.c_str());
  return buffer;
}

TEST(FileSelectPath, ChecksOfEachMode)
{
  Dir dir;
  for (const VerifyCase &c : kVerifyCases) {
    SCOPED_TRACE(c.name);
    Recorded prompts;
    prompts.answer = c.answer;
    CFileSelectDlog::SetPrompts(&prompts);
    std::string path = dir.path + "/" + c.rel;
    EXPECT_EQ(c.ok, CFileSelectDlog::VerifyPath(AppShell(), c.mode, VRX_String(path.c_str())));
    CFileSelectDlog::SetPrompts(nullptr);
    auto expect = [&](const char *format, const std::vector<std::string> &got) {
      if (format) {
        ASSERT_EQ(1u, got.size());
        EXPECT_EQ(Fill(format, path), got[0]);
      } else {
        EXPECT_TRUE(got.empty());
      }
    };
    expect(c.error, prompts.errors);
    expect(c.warning, prompts.warnings);
    expect(c.question, prompts.questions);
  }
}

/* What the driver does once the box is shown: the selection text to put,
** then a click on OK. */
struct Drive {
  CFileSelectDlog *dialog = nullptr;
  std::string text;
  bool setText = false;
  bool okWhileEmpty = true;
  bool okWithText = false;
  int polls = 0;
  bool clicked = false;
  std::string shot;
} gDrive;

Widget Child(unsigned char which) { return XmFileSelectionBoxGetChild(gDrive.dialog->FileBox(), which); }

void SetSelection(const char *text)
{
  Widget t = Child(XmDIALOG_TEXT);
  if (XmIsTextField(t))
    XmTextFieldSetString(t, const_cast<char *>(text));
  else
    XmTextSetString(t, const_cast<char *>(text));
}

void WhenShown(XtPointer, XtIntervalId *)
{
  if (!Viewable(gDrive.dialog->mShell)) {
    if (++gDrive.polls < 1000)
      XtAppAddTimeOut(App(), 10, WhenShown, nullptr);
    else
      gDrive.dialog->SetResult(kDialogCancel);
    return;
  }
  if (gDrive.clicked) return;
  Widget ok = Child(XmDIALOG_OK_BUTTON);
  if (gDrive.setText) {
    SetSelection("");
    gDrive.okWhileEmpty = XtIsSensitive(ok);
    SetSelection(gDrive.text.c_str());
    gDrive.okWithText = XtIsSensitive(ok);
  }
  gDrive.shot = Screenshot(gDrive.dialog->mShell, "file_select");
  gDrive.clicked = true;
  ClickSoon(ok);
}

void Created(CFileSelectDlog *dialog)
{
  gDrive.dialog = dialog;
  XtAppAddTimeOut(App(), 10, WhenShown, nullptr);
}

struct DialogCase {
  const char *name;
  FSD_MODE mode;
  const char *start;     // below the directory
  bool setText;
  const char *text;
  bool ok;
  const char *result;    // below the directory
};

TEST(FileSelectDialog, ChosenWithTheOkButton)
{
  if (!VRX_GetApplicationShell()) VRX_SetApplicationShell(AppShell());
  Dir dir;
  const DialogCase cases[] = {
      {"start_file_taken", FSD_SELECT_FILE, "a.txt", false, "", true, "a.txt"},
      {"subdirectory_name_in_the_box_directory", FSD_ANY, "a.txt", true, "sub/b.txt", true, "sub/b.txt"},
      {"new_file_saved", FSD_SAVE_AS, "a.txt", true, "new.vcs", true, "new.vcs"},
  };
  for (const DialogCase &c : cases) {
    SCOPED_TRACE(c.name);
    gDrive = Drive();
    gDrive.setText = c.setText;
    gDrive.text = c.text;
    CFileSelectDlog::sCreated = Created;
    VRX_String start((dir.path + "/" + c.start).c_str()), out("untouched");
    bool ok = CFileSelectDlog::Display(AppShell(), c.mode, out, &start);
    CFileSelectDlog::sCreated = nullptr;
    EXPECT_TRUE(gDrive.clicked);
    EXPECT_EQ(c.ok, ok);
    EXPECT_EQ(dir.path + "/" + c.result, out.GetText());
    if (c.setText) {
      EXPECT_EQ(c.mode == FSD_ANY, gDrive.okWhileEmpty);
      EXPECT_TRUE(gDrive.okWithText);
    }
  }
}

/* Save over an existing file: OK, No to the question (the box stays), OK
** again, Yes (the path comes back). Each step waits for what it acts on. */
struct Replace {
  CFileSelectDlog *dialog = nullptr;
  int stage = 0;  // 0 OK, 1 No, 2 OK again, 3 Yes, 4 done
  int polls = 0;
  int questions = 0;
  bool openAfterNo = false;
} gReplace;

void ReplaceStep(XtPointer, XtIntervalId *)
{
  Replace &r = gReplace;
  if (++r.polls > 2000) {
    r.dialog->SetResult(kDialogCancel);
    return;
  }
  bool boxShown = Viewable(r.dialog->mShell) && !CAlert::GetShownAlert();
  Widget ok = XmFileSelectionBoxGetChild(r.dialog->FileBox(), XmDIALOG_OK_BUTTON);
  switch (r.stage) {
  case 0:
  case 2:
    if (boxShown) {
      if (r.stage == 2) r.openAfterNo = true;
      ClickSoon(ok);
      r.stage++;
    }
    break;
  case 1:
  case 3:
    if (Widget b = ShownAlertButton(r.stage == 1 ? "No" : "Yes")) {
      r.questions++;
      ClickSoon(b);
      r.stage++;
    }
    break;
  default:
    return;
  }
  XtAppAddTimeOut(App(), 10, ReplaceStep, nullptr);
}

void ReplaceCreated(CFileSelectDlog *dialog)
{
  gReplace.dialog = dialog;
  XtAppAddTimeOut(App(), 10, ReplaceStep, nullptr);
}

TEST(FileSelectDialog, ReplaceQuestionNoKeepsTheBoxYesReturns)
{
  if (!VRX_GetApplicationShell()) VRX_SetApplicationShell(AppShell());
  Dir dir;
  gReplace = Replace();
  CFileSelectDlog::sCreated = ReplaceCreated;
  VRX_String start((dir.path + "/a.txt").c_str()), out;
  bool ok = CFileSelectDlog::Display(AppShell(), FSD_SAVE_AS, out, &start);
  CFileSelectDlog::sCreated = nullptr;
  EXPECT_TRUE(ok);
  EXPECT_EQ(4, gReplace.stage);
  EXPECT_EQ(2, gReplace.questions);
  EXPECT_TRUE(gReplace.openAfterNo);
  EXPECT_EQ(dir.path + "/a.txt", out.GetText());
}

}  // namespace

}  // namespace file_select_tests
