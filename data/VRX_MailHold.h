/* VRX_MailHold: mail written while an action is still to run. While a hold
** stands on a database, every message its session would post is kept
** instead; Release posts them in order once the action has succeeded, and a
** hold that ends unreleased drops them (the action they tell of failed). */
#ifndef VRX_MAILHOLD_H
#define VRX_MAILHOLD_H

#include <string>
#include <vector>

#include "morvane/list.h"

class VRX_Database;

class VRX_MailHold {
public:
  explicit VRX_MailHold(VRX_Database &db);
  ~VRX_MailHold();
  VRX_MailHold(const VRX_MailHold &) = delete;
  VRX_MailHold &operator=(const VRX_MailHold &) = delete;

  /* Keeps a copy of the recipients and the text; the list copy's failure. */
  ERRCODE Keep(HLIST recipients, const char *text);
  /* Posts what was kept, then stands no more. */
  void Release();
  size_t Size() const { return mKept.size(); }

private:
  struct Message {
    HLIST recipients;
    std::string text;
  };
  void Drop();

  VRX_Database &mDb;
  VRX_MailHold *mOuter;
  std::vector<Message> mKept;
  bool mStanding;
};

#endif
