/* Attachments of tasks and instances through the database on a scripted
** server session: the file leaves with its size and comes back into a
** file of the caller's; a refusal is recorded with the call site. */
#include "apipeer.h"

#include <fcntl.h>

#include <fstream>
#include <sstream>
#include <string>

#include "CMotifProfile.h"
#include "VRX_Database.h"
#include "VRX_Except.h"

namespace {

/* The database on a session of the caller's. */
class PeerDatabase : public VRX_Database {
public:
  explicit PeerDatabase(VRX_Profile *p) : VRX_Database("Version 4.5.2", "Harvelin Calendar tests", p) {}
  ~PeerDatabase() override { mSession = nullptr; }   // the session is the peer's
  void Use(BaseAccess *ba)
  {
    mSession = ba;
    mOnline = 1;
  }
  int ChooseOneAlias(VRX_String &, HLIST, U16 &) override { return 0; }
  void HandleError(EError) override {}
  void WarnUser(U16) override {}
  void WarnUser(VRX_String &) override {}
  int AskUser(U16) override { return 0; }
  int DisplayChangePasswordDialog(int) override { return 0; }
  int GetForwardSearchProfileDefault() override { return 0; }
  int GetBackwardSearchProfileDefault() override { return 0; }
  VRX_String ReturnDataFileName(int) override { return ""; }
  VRX_String ReturnIndexFileName(int) override { return ""; }
  VRX_String GetTempDirectory() override { return "/tmp/"; }
  void FileDelete(const VRX_String &) override {}
  int FileReadOnly(const VRX_String &) override { return 0; }
};

std::string Slurp(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(DataDatabaseAttachOnline, FilesSentAndReceived)
{
  TempDir dir;
  const std::string profilePath = dir.File("profile");
  std::ofstream(profilePath) << "[MVSCHED]\nerrlog=FALSE\n";
  CMotifProfile profile(profilePath.c_str());
  PeerDatabase db(&profile);
  PeerSession s;
  db.Use(s.ba);

  const std::string file = dir.File("att");
  std::ofstream(file, std::ios::binary) << "ABCDEFGHIJ";
  OVIAPI_File desc;
  memset(&desc, 0, sizeof desc);
  desc.FileType = 3;
  strcpy(desc.FileName, "att");
  const OVIAPI_xTaskId task = {77, 12};
  const OVIAPI_xInstanceId inst = {{0x1234, 12}, 2};

  s.peer.Reply(Hex("00000000 00000021"));
  U32 streamId = 0;
  db.TaskAttachReplace(0, &task, &desc, file.c_str(), &streamId, nullptr);
  EXPECT_EQ(0x21u, streamId);
  EXPECT_EQ(404u, s.Last().code);
  EXPECT_EQ(Hex("00000000 0000004D 000C") + Packed(287, &desc) + Be32(10) + Raw("ABCDEFGHIJ"), s.Last().data);

  s.peer.Reply(Hex("00000000 00000022"));
  db.EvInstAttachReplace(0, &inst, &desc, file.c_str(), &streamId, nullptr);
  EXPECT_EQ(0x22u, streamId);
  EXPECT_EQ(284u, s.Last().code);
  EXPECT_EQ(Hex("00000000 00001234 000C 0002") + Packed(287, &desc) + Be32(10) + Raw("ABCDEFGHIJ"), s.Last().data);

  s.peer.Reply(Be32(0) + Packed(287, &desc) + Be32(10) + Raw("0123456789"));
  OVIAPI_File got;
  memset(&got, 0, sizeof got);
  U32 size = 0;
  int systemError = 0;
  const std::string copy = dir.File("copy");
  db.TaskAttachGet(0, &task, &got, &size, copy.c_str(), O_CREAT | O_WRONLY | O_TRUNC, &systemError, nullptr);
  EXPECT_EQ(10u, size);
  EXPECT_STREQ("att", got.FileName);
  EXPECT_EQ("0123456789", Slurp(copy));
  EXPECT_EQ(403u, s.Last().code);

  s.peer.ReplyResult(78345);
  VRX_Except::sLastServiceModule = "";
  long thrown = 0;
  try {
    db.TaskAttachGet(0, &task, &got, &size, copy.c_str(), O_CREAT | O_WRONLY | O_TRUNC, &systemError, nullptr);
  } catch (int t) {
    thrown = t;
  }
  EXPECT_EQ(1003, thrown);
  EXPECT_STREQ("VRX_Database", VRX_Except::sLastServiceModule);
  EXPECT_EQ(803, VRX_Except::sLastServiceLabel);
  EXPECT_EQ(78345u, VRX_Except::sLastServiceError);
}
