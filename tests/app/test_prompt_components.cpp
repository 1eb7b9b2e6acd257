/* The file selection field's modes, the three-state toggle's cycle and the
** one-line prompt, driven under Xvfb on a private server. */
#include "test_application_env.h"
#include "test_private_shell.h"

#include <X11/keysym.h>
#include <Xm/RowColumn.h>
#include <Xm/Text.h>
#include <Xm/ToggleB.h>

#include "C3stageToggleButton.h"
#include "CAskForText.h"
#include "CFileSelectionField.h"
#include "CTextField.h"

namespace prompt_components_tests {
namespace {

class ComponentTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_FALSE(mServer.Name().empty()) << "no X server";
    mSession.reset(new PrivateShell(mServer.Name()));
    ASSERT_NE(mSession->display(), nullptr);
    mTop = XtVaCreatePopupShell("components", topLevelShellWidgetClass, mSession->shell(), nullptr);
    mBox = XtVaCreateManagedWidget("box", xmRowColumnWidgetClass, mTop, nullptr);
    mFile.create(mBox);
    mToggle.create(mBox);
    mFile.manage();
    mToggle.manage();
    mToggle.AddListener(&mHeard);
    XtPopup(mTop, XtGrabNone);
    ASSERT_TRUE(wintest::RunUntil([&] { return Viewable(XtWindow(mTop)); }));
  }
  void TearDown() override
  {
    if (mTop) XtDestroyWidget(mTop);
    wintest::Flush();
    mSession.reset();
  }
  bool Viewable(Window w)
  {
    XWindowAttributes at;
    return XGetWindowAttributes(mSession->display(), w, &at) && at.map_state == IsViewable;
  }
  void Click(Widget w)
  {
    XSync(mSession->display(), False);
    Window child;
    int x = 0, y = 0;
    XTranslateCoordinates(mSession->display(), XtWindow(w), DefaultRootWindow(mSession->display()), 5, 5, &x, &y,
                          &child);
    XTestFakeMotionEvent(mSession->display(), -1, x, y, CurrentTime);
    XTestFakeButtonEvent(mSession->display(), 1, True, CurrentTime);
    XTestFakeButtonEvent(mSession->display(), 1, False, CurrentTime);
    XSync(mSession->display(), False);
    wintest::Flush();
  }
  Pixel SelectColour()
  {
    Pixel p = 0;
    XtVaGetValues(mToggle.baseWidget(), XmNselectColor, &p, nullptr);
    return p;
  }
  Pixel Named(const char *name)
  {
    XColor exact, screen;
    XAllocNamedColor(mSession->display(), DefaultColormap(mSession->display(), 0), name, &screen, &exact);
    return screen.pixel;
  }

  PrivateXvfb mServer;
  std::unique_ptr<PrivateShell> mSession;
  Widget mTop = nullptr;
  Widget mBox = nullptr;
  CFileSelectionField mFile{"path"};
  C3stageToggleButton mToggle{"reply"};
  BroadcastRecorder mHeard;
};

struct PathCase {
  const char *name;
  FSD_MODE mode;
  const char *text;
  int flag;
  const char *expected;
};

const PathCase kPaths[] = {
  {"bare name with the flag", FSD_ANY, "out.ps", 1, "./out.ps"},
  {"bare name without", FSD_ANY, "out.ps", 0, "out.ps"},
  {"name with a directory", FSD_SELECT_FILE, "/usr/bin/mail", 1, "/usr/bin/mail"},
  {"blanks around", FSD_ANY, "  /tmp/x.ps  ", 0, "/tmp/x.ps"},
  {"blanks around a bare name", FSD_ANY, "  x.ps ", 1, "./x.ps"},
  {"directory gains its slash", FSD_SELECT_DIRECTORY, "/var/offline", 0, "/var/offline/"},
  {"directory with its slash", FSD_SELECT_DIRECTORY, "/var/offline/", 1, "/var/offline/"},
  {"empty directory", FSD_SELECT_DIRECTORY, "", 0, "./"},
};

TEST_F(ComponentTest, FileFieldModes)
{
  for (const PathCase &c : kPaths) {
    SCOPED_TRACE(c.name);
    mFile.SetFileSelectMode(c.mode);
    XmTextSetString(mFile.GetTextWidget(), const_cast<char *>(c.text));
    VRX_String path;
    mFile.GetFileSelection(path, c.flag);
    EXPECT_STREQ(path.GetText(), c.expected);
  }
  mFile.SetFileSelection(VRX_String("  /tmp/a  "));
  char *text = XmTextGetString(mFile.GetTextWidget());
  EXPECT_STREQ(text, "/tmp/a");
  XtFree(text);
}

struct BrowseRecord {
  static FSD_MODE mode;
  static std::string start;
  static int answer;
};
FSD_MODE BrowseRecord::mode = FSD_ANY;
std::string BrowseRecord::start;
int BrowseRecord::answer = 0;

int FakeBrowser(Widget, FSD_MODE mode, VRX_String &path)
{
  BrowseRecord::mode = mode;
  BrowseRecord::start = path.GetText();
  if (BrowseRecord::answer) path = "/chosen/file";
  return BrowseRecord::answer;
}

TEST_F(ComponentTest, BrowseStartsAtTheFieldAndKeepsItOnCancel)
{
  CFileSelectionField::SetBrowser(FakeBrowser);
  mFile.SetFileSelectMode(FSD_SAVE_AS);
  mFile.SetFileSelection(VRX_String("print.ps"));
  BrowseRecord::answer = 0;
  Click(mFile.GetBrowseButton());
  EXPECT_EQ(BrowseRecord::mode, FSD_SAVE_AS);
  EXPECT_EQ(BrowseRecord::start, "./print.ps");
  VRX_String path;
  mFile.GetFileSelection(path, 0);
  EXPECT_STREQ(path.GetText(), "print.ps");
  BrowseRecord::answer = 1;
  Click(mFile.GetBrowseButton());
  mFile.GetFileSelection(path, 0);
  EXPECT_STREQ(path.GetText(), "/chosen/file");
  CFileSelectionField::SetBrowser(nullptr);
}

TEST_F(ComponentTest, ToggleCycle)
{
  Widget w = mToggle.baseWidget();
  mToggle.SetState(-1);
  EXPECT_TRUE(XmToggleButtonGetState(w));
  EXPECT_EQ(SelectColour(), Named("Black"));
  EXPECT_TRUE(mHeard.mMessages.empty());
  PrivateShell::Screenshot(mTop, "three_state_toggle");
  Click(w);
  EXPECT_EQ(mToggle.GetState(), 1);
  EXPECT_TRUE(XmToggleButtonGetState(w));
  EXPECT_EQ(SelectColour(), Named("Grey65"));
  EXPECT_EQ(mHeard.mMessages, std::vector<mID>{C3stageToggleButton::kMsgClicked});
  Click(w);
  EXPECT_EQ(mToggle.GetState(), 0);
  EXPECT_FALSE(XmToggleButtonGetState(w));
  mToggle.SetState(-2);
  EXPECT_EQ(SelectColour(), Named("Black"));
  Click(w);
  EXPECT_EQ(mToggle.GetState(), 0);
  EXPECT_EQ(mToggle.GetCheckValue(), 0u);
  // As a check box: the state it shows, set without a message.
  mToggle.SetCheckValue(1);
  EXPECT_EQ(mToggle.GetState(), 1);
  EXPECT_TRUE(XmToggleButtonGetState(w));
  EXPECT_EQ(mToggle.GetCheckValue(), 1u);
  mToggle.SetState(-1);
  EXPECT_EQ(mToggle.GetCheckValue(), 1u);
  mToggle.SetCheckValue(0);
  EXPECT_FALSE(XmToggleButtonGetState(w));
  EXPECT_EQ(mToggle.GetCheckValue(), 0u);
  // Three clicks, no message for the values set.
  EXPECT_EQ(mHeard.mMessages, std::vector<mID>(3, C3stageToggleButton::kMsgClicked));
}

TEST_F(ComponentTest, ARadioTogglesFillShowsItChosen)
{
  // no tick shows a radio button set: black shows it, grey undecided
  Widget w = mToggle.baseWidget();
  mToggle.AsRadioBox();
  mToggle.SetState(1);
  EXPECT_EQ(SelectColour(), Named("Black"));
  mToggle.SetState(-1);
  EXPECT_EQ(SelectColour(), Named("Grey65"));
  Click(w);
  EXPECT_EQ(mToggle.GetState(), 1);
  EXPECT_EQ(SelectColour(), Named("Black"));
  mToggle.AsCheckBox();
  mToggle.SetState(1);
  EXPECT_EQ(SelectColour(), Named("Grey65"));
}

/* Runs the prompt; steps run inside its modal loop. */
int RunPrompt(Widget parent, VRX_String &result, const char *initial, std::function<void(CAskForText *)> steps)
{
  wintest::After(0, [steps] {
    CAskForText *prompt = CAskForText::GetShown();
    if (prompt == nullptr) return;
    steps(prompt);
  });
  VRX_String label = "Layout Name:", title = "New...", start = initial;
  return CAskForText::Display(parent, label, title, result, start);
}

TEST_F(ComponentTest, PromptTrimsLeadingBlanksAndEndsWithOK)
{
  VRX_String result = "unchanged";
  bool okAfterBlanks = true;
  int answer = RunPrompt(mSession->shell(), result, "", [&](CAskForText *prompt) {
    EXPECT_TRUE(XtIsSensitive(prompt->GetOKButton()));
    XSetInputFocus(mSession->display(), XtWindow(XtParent(prompt->baseWidget())), RevertToParent, CurrentTime);
    prompt->GetTextField()->SetFocusSelf();
    mSession->Type("  ");
    okAfterBlanks = XtIsSensitive(prompt->GetOKButton());
    mSession->Type("ab");
    PrivateShell::Screenshot(XtParent(prompt->baseWidget()), "ask_for_text");
    Click(prompt->GetOKButton());
  });
  EXPECT_FALSE(okAfterBlanks);
  EXPECT_EQ(answer, 1);
  EXPECT_STREQ(result.GetText(), "ab");
}

TEST_F(ComponentTest, PromptCancelLeavesTheResultAndRefusesThe33rdCharacter)
{
  VRX_String result = "unchanged";
  std::string shown;
  int answer = RunPrompt(mSession->shell(), result, "Untitled", [&](CAskForText *prompt) {
    prompt->GetTextField()->SetString(std::string(32, 'x').c_str());
    XSetInputFocus(mSession->display(), XtWindow(XtParent(prompt->baseWidget())), RevertToParent, CurrentTime);
    prompt->GetTextField()->SetFocusSelf();
    XmTextClearSelection(prompt->GetTextField()->GetTextWidget(), CurrentTime);
    XmTextSetInsertionPosition(prompt->GetTextField()->GetTextWidget(), 32);
    mSession->Type("y");
    VRX_String text;
    prompt->GetTextField()->GetString(text);
    shown = text.GetText();
    Click(prompt->GetCancelButton());
  });
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(shown, std::string(32, 'x'));
  EXPECT_STREQ(result.GetText(), "unchanged");
}

}  // namespace
}  // namespace prompt_components_tests
