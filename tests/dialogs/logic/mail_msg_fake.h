/* The mail-message logic over a fake window: the distribution table in
** memory, the edit box a string, the alerts and lists shown recorded. */
#ifndef HV_TESTS_DIALOGS_MAIL_MSG_FAKE_H
#define HV_TESTS_DIALOGS_MAIL_MSG_FAKE_H

#include <cstring>
#include <string>
#include <vector>

#include "VRX_MailMsgDlog.h"
#include "fake_models.h"

namespace mailtest {

class FakeMail : public VRX_MailMsgDlog {
public:
  explicit FakeMail(VRX_Database &db) : VRX_MailMsgDlog(db) {}
  VRX_TListBox<OVIAPI_xItemId> *GetDistributionTable() override { return &table; }
  VRX_String GetNewlineString() override { return VRX_String("\n"); }
  void SetOwnerName(const VRX_String &name) override { owner = name.GetText(); }
  void SetCreatorName(const VRX_String &name) override { creator = name.GetText(); }
  void HideCreatorArea() override { creatorHidden = true; }
  void SetEditBoxText() override { editBox = GetMessage().GetText(); }
  void DisplayUserList(VRX_XItemSet &items, const char *, const char *) override { listed += (int)items.GetSize(); }
  void FillMessageString() override { mMessage = editBox.c_str(); }
  void DisplaySuccessMail() override { successes++; }
  void ShowAlert(const char *text) override { alerts.push_back(text); }
  int DisplaySearchDialog(VRX_XItemMap &chosen) override
  {
    searches++;
    OVIAPI_Item none;
    memset(&none, 0, sizeof none);
    for (const OVIAPI_xItemId &id : searchResult) chosen.AddLast(id, none);
    return searchOK;
  }
  VRX_NameCtrl *GetNameCtrl() override { return nameCtrl; }
  std::vector<std::string> Rows()
  {
    std::vector<std::string> out;
    VRX_String t;
    for (unsigned short r = 0; r < table.CountItems(); r++) {
      table.GetString(r, t);
      out.push_back(t.GetText());
    }
    return out;
  }

  FakeList<OVIAPI_xItemId> table;
  std::string owner, creator, editBox;
  bool creatorHidden = false;
  int listed = 0, successes = 0, searches = 0;
  int searchOK = 1;
  std::vector<OVIAPI_xItemId> searchResult;
  VRX_NameCtrl *nameCtrl = nullptr;
  std::vector<std::string> alerts;
};

}  // namespace mailtest

#endif
