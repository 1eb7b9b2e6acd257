/* The database against a scripted calendar server over the Unix-domain
** socket: connecting reads the version and the server's LIMITS, a node is
** opened, the user signs in, a refused call is recorded, and the session
** closes. */
#include "apipeer.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "CMotifProfile.h"
#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_LocalOrRemote.h"
#include "support/calserver_node.h"

namespace {
class OnlineDatabase : public VRX_Database {
public:
  explicit OnlineDatabase(VRX_Profile *p) : VRX_Database("Version 4.5.2", "IRIX 6.2 Motif Harvelin Calendar", p) {}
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

Bytes TextReply(const std::string &value) { return Be32(0) + Text(value.c_str()); }
}

TEST(DataDatabaseOnline, ConnectReadLimitsOpenNodeSignInAndFail)
{
  const std::string host = hvtest::LocalHostName();
  if (host.empty()) GTEST_SKIP() << "the local host name does not resolve";
  TempDir dir;
  const std::string file = dir.File("profile"), sock = dir.File("srv.sck");
  std::ofstream(file) << "[MVSCHED]\nerrlog = FALSE\nhost = " << host << "\ntmp_dir = " << dir.path
                      << "\nsocketfile = srv.sck\n";
  CMotifProfile profile(file.c_str());
  OnlineDatabase db(&profile);
  ScriptedPeer peer(sock);

  peer.Reply(Be32(0) + Be32(0));            // the transport's "so_linger"
  peer.Reply(TextReply("A.02.60"));         // the server's version
  peer.Reply(TextReply("A.02.60"));         // identification: version, then the call
  peer.ReplyResult(0);
  // Keys in the order they are read: remote-call settings, LIMITS, LCK.
  const std::vector<std::pair<const char *, std::string>> keys = {
      {"remotemaxretry", "3"}, {"remotewait", "0"},
      {"maxrecur", "0"}, {"maxmaildistr", "30"}, {"maxremleadtime", "21"}, {"maxsearchresult", "250"},
      {"resourceconflicts", "FALSE"}, {"mincharsearch", "2"}, {"autocontrol", "15"}, {"mail", "TRUE"},
      {"pubgroups", "TRUE"}, {"maxwinopen", "7"}, {"allowattachments", "TRUE"},
      {"maxattachmentsize", "4096"}, {"settimezone", "FALSE"}, {"maxpasswordage", "90"},
      {"groupviewmax", "100"}, {"page-forward", "0"}, {"page-backward", "0"},
      {"maxpersabentries", "500"}, {"maxpublicabentries", "100000"}, {"refreshdiv", "30"},
      {"agendaview", "2"}, {"lck_users", "1200"}, {"foreign", "X400"},
  };
  for (const auto &k : keys) peer.Reply(TextReply(k.second));
  peer.Reply(TextReply("A.02.60"));         // the version test

  VRX_String alias;
  db.HostConnect(host.c_str(), alias, 0);
  EXPECT_EQ(1u, db.GetState());
  EXPECT_EQ(1, db.IsOnline());
  EXPECT_STREQ("A.02.60", db.GetServerVersion().GetText());
  EXPECT_EQ(60u, db.mMaxRecur) << "0 stands for the default";
  EXPECT_EQ(250u, db.mMaxSearchResult);
  EXPECT_EQ(0u, db.mResourceConflicts);
  EXPECT_EQ(1u, db.mMailEnabled);
  EXPECT_EQ(4096u, db.mMaxAttachmentSize);
  EXPECT_EQ(1u, db.mPasswordAgeLimited);
  EXPECT_EQ(90u * 1440u, db.mMaxPasswordAge);
  EXPECT_EQ(500u, db.mMaxPersABEntries);
  EXPECT_EQ(40, db.mMinRefresh) << "1200 / 30";
  EXPECT_EQ(2, db.mAgendaView);
  EXPECT_STREQ("X400", db.mForeign.GetText());
  EXPECT_EQ(3, GetRemoteNumTries());
  EXPECT_EQ(0, GetRemoteSleepTime());

  std::vector<Exchange> r = peer.Requests();
  ASSERT_GE(r.size(), 5u + keys.size());
  EXPECT_EQ(326u, r[1].code);
  EXPECT_EQ(472u, r[3].code);
  const Bytes firstKey = Be32(0) + Text("/users/ovisen/misc/ovisen.ini") + Text("LIMITS") + Text("remotemaxretry") +
                         Text("5");
  EXPECT_EQ(330u, r[4].code);
  EXPECT_EQ(HexOf(firstKey), HexOf(r[4].data)) << "file, section, key and the default";
  const Bytes lockKey = Be32(0) + Text("/users/ovisen/misc/ovisen.ini") + Text("LCK") + Text("lck_users") + Text("1200");
  EXPECT_EQ(HexOf(lockKey), HexOf(r[4 + keys.size() - 2].data));

  // The node: asked whether the profile needs an open node, then opened.
  peer.Reply(TextReply(""));
  peer.Reply(Hex("00000000 000C"));
  VRX_String node("12");
  db.ConnectToNode(node);
  EXPECT_EQ(2u, db.GetState());
  EXPECT_EQ(12, db.GetNodeId());
  r = peer.Requests();
  EXPECT_EQ(256u, r.back().code);
  EXPECT_EQ(HexOf(Hex("00000001 000C")), HexOf(r.back().data));

  // Sign-in: the password goes scrambled; the user's item never keeps one.
  OVIAPI_Item ann;
  memset(&ann, 0, sizeof ann);
  ann.ItemKey = {300, 12};
  ann.Type = OVIAPI_ITEMTYPE_PERSON;
  strcpy(ann.X400_Name.SurName, "Lee");
  strcpy(ann.PassWord, "ab");
  peer.Reply(TextReply("A.02.60"));
  peer.Reply(Be32(0) + Be32(0x01020304));
  peer.ReplyResult(0);
  peer.Reply(Be32(0) + Packed(256, &ann));
  peer.ReplyResult(78411);                  // no holiday record for the user
  peer.ReplyResult(78411);                  // nor a default one
  db.Login(OVIAPI_xItemId{300, 12}, "ab");
  EXPECT_EQ(3u, db.GetState());
  EXPECT_STREQ("Lee", db.GetCurrentItem().X400_Name.SurName);
  EXPECT_STREQ("", db.GetCurrentItem().PassWord);
  EXPECT_EQ(0, db.GetCanEditHolidays());
  r = peer.Requests();
  std::vector<U32> codes;
  for (size_t i = r.size() - 6; i < r.size(); i++) codes.push_back(r[i].code);
  EXPECT_EQ((std::vector<U32>{326, 483, 258, 261}), std::vector<U32>(codes.begin(), codes.begin() + 4));
  EXPECT_EQ(HexOf(Hex("012C 000C") + Text("6045") + Be32(1)), HexOf(r[r.size() - 4].data));

  // Refused: recorded with the call site and the server's code.
  peer.ReplyResult(78341);
  VRX_Except::sLastServiceModule = "";
  long thrown = 0;
  try {
    db.IsPasswordRequired(OVIAPI_xItemId{301, 12});
  } catch (int t) {
    thrown = t;
  }
  EXPECT_EQ(1003, thrown);
  EXPECT_STREQ("VRX_Database", VRX_Except::sLastServiceModule);
  EXPECT_EQ(502, VRX_Except::sLastServiceLabel);
  EXPECT_EQ(78341u, VRX_Except::sLastServiceError);

  peer.ReplyResult(0);                      // base close
  db.HostDisconnect();
  EXPECT_EQ(0u, db.GetState());
  EXPECT_EQ(nullptr, db.GetSession());
  peer.Join();
  SetRemoteNumTries(5);
  SetRemoteSleepTime(2);
}
