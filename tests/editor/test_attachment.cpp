/* The attachment object: the typing bytes written out by hand, the size
** checks and their questions, an empty file, a long name, and the upload
** and its failures, over a fake of the data layer's calls. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "CAttachment.h"
#include "VRX_AppHooks.h"
#include "VRX_EditorCalls.h"
#include "VRX_EditorUi.h"
#include "VRX_Except.h"

namespace attachment_tests {

namespace {

/* The user picks a file and answers; alerts and questions are recorded. */
struct User : VRX_EditorUi {
  std::string path;
  int yes = 0;
  std::vector<std::string> errors, questions;
  int SelectFile(int, const VRX_String &, const VRX_String *, VRX_String &out) override
  {
    out = path.c_str();
    return 1;
  }
  int AskYesNo(const VRX_String &q) override
  {
    questions.push_back(q.GetText());
    return yes;
  }
  void ShowError(const VRX_String &m) override { errors.push_back(m.GetText()); }
};

/* The data layer's side of a transfer. */
struct Server : VRX_EditorCalls {
  U32 limit = 0xFFFFFFFFu;
  OVIAPI_File sent;
  std::string sentPath;
  unsigned long failCode = 0;
  int uploads = 0, refreshOff = 0, refreshOn = 0;
  U32 GetMaxAttachmentSize() override { return limit; }
  void EvInstAttachReplace(const OVIAPI_xInstanceId &, const OVIAPI_File &f, const char *p,
                           VRX_TRANSMIT_PROGRESS cb) override
  {
    uploads++;
    if (failCode) VRX_Except::ThrowServiceError("VRX_Database", 1, failCode);
    sent = f;
    sentPath = p;
    if (cb) {
      cb(nullptr, 1, 100, 0);
      cb(nullptr, 3, 100, 50);
      cb(nullptr, 2, 100, 100);
    }
  }
  void LorR_EvInstAttachSizeGet(const OVIAPI_xInstanceId &, U32 &size) override { size = 1234; }
  void EnableGlobalRefresh(int on) override { (on ? refreshOn : refreshOff)++; }
  void EnablePopupReminders(int) override {}
};

struct Alerts : VRX_AppHooks {
  int errors = 0;
  int DisplayError(Parent, const VRX_String &, U16, U16) override { return ++errors, 1; }
  int AskQuestion(Parent, const VRX_String &, U16) override { return 1; }
  void RemoveTimers() override {}
  void Quit(int) override {}
  MVBOOL UseExternalStringsFile() override { return MV_FALSE; }
  VRX_ProfileBase *GetUserProfile() override { return nullptr; }
  U32 GetMinSurnameLength() override { return 0; }
};

struct Fixture {
  User user;
  Server server;
  Alerts alerts;
  std::string dir;
  Fixture()
  {
    char tmpl[] = "/tmp/hvattXXXXXX";
    dir = mkdtemp(tmpl);
    VRX_SetEditorUi(&user);
    VRX_SetEditorCalls(&server);
    VRX_SetAppHooks(&alerts);
  }
  ~Fixture()
  {
    VRX_SetEditorUi(nullptr);
    VRX_SetEditorCalls(nullptr);
    VRX_SetAppHooks(nullptr);
    std::string cmd = "rm -rf " + dir;
    if (system(cmd.c_str()) != 0) {
    }
  }
  std::string File(const std::string &name, size_t size)
  {
    std::string path = dir + "/" + name;
    std::ofstream(path) << std::string(size, 'a');
    return path;
  }
};

}  // namespace

TEST(EditorAttachment, TheTypingBytesHaveTheirFixedLayout)
{
  VRX_AttachType mine = {3, 0, 0, 0};
  unsigned char out[10];
  memset(out, 0xff, sizeof out);
  mine.WriteToCharArray(out);
  const unsigned char expected[10] = {0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(memcmp(out, expected, 10), 0);

  const unsigned char in[10] = {0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x04};
  VRX_AttachType read;
  read.ReadFromCharArray(in);
  EXPECT_EQ(read.mPlatform, 1);
  EXPECT_EQ(read.mValue1, 2u);
  EXPECT_EQ(read.mValue2, 3u);
  EXPECT_EQ(read.mFlag, 4);

  VRX_AttachType wide = {2, 0x01020304u, 0xA0B0C0D0u, 9};
  unsigned char bytes[10];
  wide.WriteToCharArray(bytes);
  const unsigned char big[10] = {0x02, 0x01, 0x02, 0x03, 0x04, 0xA0, 0xB0, 0xC0, 0xD0, 0x09};
  EXPECT_EQ(memcmp(bytes, big, 10), 0) << "most significant byte first";
}

TEST(EditorAttachment, ChoosingAFileChecksItsSizeAgainstTheLimits)
{
  struct Case {
    const char *name;
    size_t size;
    U32 limit;
    int yes;
    int result;
    size_t questions, errors;
    U32 sizeAfter;
  } cases[] = {
      {"an empty file", 0, 0xFFFFFFFFu, 0, 0, 0, 1, 0},
      {"at the transfer area", 28000, 0xFFFFFFFFu, 0, 1, 0, 0, 28000},
      {"one byte more, No", 28001, 0xFFFFFFFFu, 0, 0, 1, 0, 28001},
      {"one byte more, Yes", 28001, 0xFFFFFFFFu, 1, 1, 1, 0, 28001},
      {"at the server's limit", 102400, 102400, 1, 1, 1, 0, 102400},
      {"over the server's limit", 102401, 102400, 1, 0, 0, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.user.path = f.File("report.txt", c.size);
    f.user.yes = c.yes;
    f.server.limit = c.limit;
    CAttachment att;
    EXPECT_EQ(att.SelectFileGet(1), c.result);
    EXPECT_EQ(f.user.questions.size(), c.questions);
    EXPECT_EQ(f.user.errors.size(), c.errors);
    EXPECT_EQ(att.GetSize(), c.sizeAfter);
    VRX_String name;
    att.GetShortFileName(name);
    EXPECT_STREQ(name.GetText(), "report.txt") << "the choice is kept before the checks";
    EXPECT_EQ(att.IsPending(), 0) << "the owner sets it";
  }
  Fixture f;
  f.user.path = f.File("big.bin", 28001);
  CAttachment att;
  att.SelectFileGet(1);
  EXPECT_EQ(f.user.questions[0],
            "The attachment's size is 27kB.  Do you want to continue this process anyway?");
  f.user.path = f.File("empty.txt", 0);
  f.user.errors.clear();
  att.SelectFileGet(1);
  ASSERT_EQ(f.user.errors.size(), 1u);
  EXPECT_EQ(f.user.errors[0], "The file that you have selected is 0 bytes in length.  No attachment will be performed.");
  f.server.limit = 102400;
  f.user.path = f.File("huge.bin", 102401);
  f.user.errors.clear();
  att.SelectFileGet(1);
  ASSERT_EQ(f.user.errors.size(), 1u);
  EXPECT_EQ(f.user.errors[0], "The attachment is larger than your server allows.  The maximum size allowed is 100kB.");
}

TEST(EditorAttachment, ALongNameIsCutWhenChosenAndAgainWhenSent)
{
  Fixture f;
  std::string name(200, 'n');
  f.user.path = f.File(name, 10);
  CAttachment att;
  ASSERT_EQ(att.SelectFileGet(1), 1);
  VRX_String shortName;
  att.GetShortFileName(shortName);
  EXPECT_EQ(shortName.GetSize(), 128u);
  EXPECT_EQ(att.GetFileRecord().ExtraInfo[0], 3) << "this platform's code";
  EXPECT_EQ(att.GetFileRecord().Flags, 1u);
  att.SetPending(1);
  OVIAPI_xInstanceId owner = {{5, 12}, 1};
  att.AttachIdxSet(&owner, 1);
  att.Attach();
  EXPECT_EQ(f.server.uploads, 1);
  EXPECT_EQ(strlen(f.server.sent.FileName), 127u);
  EXPECT_EQ(f.server.sentPath, f.user.path);
  EXPECT_EQ(att.IsPending(), 1);
  EXPECT_EQ(att.GetSize(), 1234u);
  EXPECT_EQ(f.server.refreshOff, 1);
  EXPECT_EQ(f.server.refreshOn, 1);
}

TEST(EditorAttachment, AFailedUploadIsReportedAndLeavesNothingPending)
{
  struct Case {
    const char *name;
    unsigned long code;
    size_t messages;   // attachment messages (the others go to the alert)
    int alerts;
  } cases[] = {{"the file cannot be opened", 79376, 1, 0}, {"another server failure", 0x13001, 0, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.user.path = f.File("a.txt", 10);
    f.server.failCode = c.code;
    CAttachment att;
    att.SelectFileGet(1);
    att.SetPending(1);
    OVIAPI_xInstanceId owner = {{5, 12}, 1};
    att.AttachIdxSet(&owner, 1);
    att.Attach();
    EXPECT_EQ(att.IsPending(), 0);
    EXPECT_EQ(f.user.errors.size(), c.messages);
    if (c.messages) {
      EXPECT_EQ(f.user.errors[0], "Access to the specified file is denied.  Please specify a different file name.");
    }
    EXPECT_EQ(f.alerts.errors, c.alerts);
    EXPECT_EQ(f.server.refreshOn, 1) << "resumed on the way out";
  }
}

TEST(EditorAttachment, ForgettingTheFileKeepsTheOwner)
{
  Fixture f;
  f.user.path = f.File("keep.txt", 10);
  CAttachment att;
  att.SelectFileGet(1);
  OVIAPI_xInstanceId owner = {{5, 12}, 1};
  att.AttachIdxSet(&owner, 1);
  att.SetPending(0);
  VRX_String name, path;
  att.GetShortFileName(name);
  att.GetFilePathName(path);
  EXPECT_STREQ(name.GetText(), "");
  EXPECT_EQ(path.GetText(), f.user.path);
  EXPECT_EQ(att.GetSize(), 0u);
  EXPECT_FALSE(att.IsActive());
  EXPECT_EQ(att.GetOwnerKind(), 1);
  EXPECT_EQ(att.GetAttachType().mPlatform, 0);
}

TEST(EditorAttachment, OpeningWithAnotherProgramIsNotSupportedHere)
{
  Fixture f;
  f.user.path = f.File("open.txt", 10);
  CAttachment att;
  att.SelectFileGet(1);
  att.SetPending(1);
  EXPECT_EQ(att.StartAssociatedApp(), 0);
  ASSERT_EQ(f.user.errors.size(), 1u);
  EXPECT_EQ(f.user.errors[0], "An unexpected error has occurred while processing the attachment: \xD2" "0\xD3");
  CAttachment none;
  EXPECT_EQ(none.StartAssociatedApp(), 1) << "nothing to open";
}

}  // namespace attachment_tests
