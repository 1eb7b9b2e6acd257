// Shared helpers of the foundation tests: a hook that records the alerts,
// and a temporary directory that is removed again.
#ifndef FOUNDATION_TEST_SUPPORT_H
#define FOUNDATION_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "VRX_AppHooks.h"
#include "VRX_ProfileBase.h"
#include "VRX_String.h"

struct RecordedAlert {
  std::string kind;        // "error" or "question"
  VRX_AppHooks::Parent parent;
  std::string text;
  U16 titleId;
  U16 extraButtonId;
};

class RecordingHooks : public VRX_AppHooks {
public:
  RecordingHooks() { VRX_SetAppHooks(this); }
  ~RecordingHooks() override { VRX_SetAppHooks(nullptr); }

  int DisplayError(Parent parent, const VRX_String &message, U16 titleId,
                   U16 extraButtonId) override {
    alerts.push_back({"error", parent, message.GetText(), titleId, extraButtonId});
    if (alertThrows) throw alertThrows;
    return errorResult;
  }
  int AskQuestion(Parent parent, const VRX_String &question, U16 titleId) override {
    alerts.push_back({"question", parent, question.GetText(), titleId, 0});
    return answer;
  }
  void RemoveTimers() override { timersRemoved++; }
  void SessionLost() override {
    // told after the alert, which the user has answered by then
    sessionsLost++;
    alertsBeforeLoss = alerts.size();
  }
  void Quit(int code) override { quitCodes.push_back(code); }
  MVBOOL UseExternalStringsFile() override { return MV_FALSE; }
  VRX_ProfileBase *GetUserProfile() override { return profile; }
  U32 GetMinSurnameLength() override { return minSurname; }

  std::vector<RecordedAlert> alerts;
  std::vector<int> quitCodes;
  int timersRemoved = 0;
  int sessionsLost = 0;            // SessionLost calls
  size_t alertsBeforeLoss = 0;     // alerts shown before the last of them
  int errorResult = 1;
  int alertThrows = 0;             // thrown out of an error alert, when not 0
  int answer = 0;                  // Yes
  VRX_ProfileBase *profile = nullptr;
  U32 minSurname = 3;
};

// A mkdtemp directory, removed with its contents.
class TempDir {
public:
  TempDir() {
    char tmpl[] = "/tmp/hvfoundXXXXXX";
    const char *d = mkdtemp(tmpl);
    if (d) path = d;
  }
  ~TempDir() {
    if (!path.empty()) {
      std::string cmd = "chmod -R u+rwx '" + path + "' 2>/dev/null; rm -rf '" + path + "'";
      if (std::system(cmd.c_str()) != 0) {}
    }
  }
  std::string File(const std::string &name) const { return path + "/" + name; }

  std::string path;
};

inline std::string ReadFile(const std::string &name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteFile(const std::string &name, const std::string &bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

#endif
