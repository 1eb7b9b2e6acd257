// Thrown integers, error-code classes and the texts of the error alerts.
#include <gtest/gtest.h>

#include <string>

#include "VRX_Error.h"
#include "VRX_Except.h"
#include "VRX_TextProfile.h"
#include "foundation_test_support.h"

namespace {

class ExceptTest : public ::testing::Test {
protected:
  void SetUp() override { VRX_Except::ResetFatalErrorReported(); }
  void TearDown() override { VRX_Except::ResetFatalErrorReported(); }
  RecordingHooks hooks;
};

TEST_F(ExceptTest, GetErrorMapsTheThrownIntegers) {
  VRX_Except::SetServiceError("CMotifProfile", 20, 0x15203);
  EXPECT_EQ(VRX_Except::GetError(1000), 0x19A01u);
  EXPECT_EQ(VRX_Except::GetError(0x19A01), 0x19A01u);
  EXPECT_EQ(VRX_Except::GetError(1001), 0x19A02u);
  EXPECT_EQ(VRX_Except::GetError(1002), 0x19A03u);
  EXPECT_EQ(VRX_Except::GetError(1003), 0x15203u);
  EXPECT_EQ(VRX_Except::GetError(7), 0x41000007u);
  EXPECT_EQ(VRX_Except::GetError(0x7F123456), 0x41123456u);
}

TEST_F(ExceptTest, ClassesOfThrownIntegers) {
  VRX_Except::SetServiceError("CMotifProfile", 20, 0x15203);
  EXPECT_TRUE(VRX_Except::IsMemoryException(1000));
  EXPECT_TRUE(VRX_Except::IsResourceException(1001));
  EXPECT_TRUE(VRX_Except::IsValidationException(1002));
  EXPECT_TRUE(VRX_Except::IsServiceException(1003));
  EXPECT_FALSE(VRX_Except::IsServiceException(1000));
  EXPECT_TRUE(VRX_Except::IsServiceException(42));   // any other integer
  EXPECT_STREQ(VRX_Except::GetServiceModule(1003).GetText(), "CMotifProfile");
  EXPECT_EQ(VRX_Except::GetServiceLabel(1003), 20);
  EXPECT_EQ(VRX_Except::GetServiceError(1003), 0x15203u);
  EXPECT_STREQ(VRX_Except::GetServiceModule(1000).GetText(), "");
  EXPECT_EQ(VRX_Except::GetServiceLabel(1000), 0);
  // A recorded code inside the range of the thrown integers is no service error.
  VRX_Except::SetServiceError("m", 1, 0x19A02);
  EXPECT_FALSE(VRX_Except::IsServiceException(1003));
  VRX_Except::SetServiceError("m", 1, 0x19A04);
  EXPECT_TRUE(VRX_Except::IsServiceException(1003));
}

TEST_F(ExceptTest, ThrowServiceErrorRecordsFirst) {
  try {
    VRX_Except::ThrowServiceError("VRX_List", 90, 0x15090);
    FAIL();
  } catch (int e) {
    EXPECT_EQ(e, 1003);
    EXPECT_STREQ(VRX_Except::sLastServiceModule, "VRX_List");
    EXPECT_EQ(VRX_Except::sLastServiceLabel, 90);
    EXPECT_EQ(VRX_Except::sLastServiceError, 0x15090u);
  }
}

TEST_F(ExceptTest, UnexpectedErrorAlert) {
  hooks.errorResult = 0;
  EXPECT_EQ(VRX_Except::UnexpectedError("VRX_StringMotif", 0x15101), 0);
  ASSERT_EQ(hooks.alerts.size(), 1u);
  EXPECT_EQ(hooks.alerts[0].text, "Module: <VRX_StringMotif>, Label: 86273");
  EXPECT_EQ(hooks.alerts[0].titleId, 1129);
  EXPECT_EQ(hooks.alerts[0].extraButtonId, 4142);
  EXPECT_EQ(hooks.alerts[0].parent, VRX_AppHooks::kCurrentShell);
}

struct ServiceCase {
  const char *name;
  unsigned long code;
  const char *text;
};

class ServiceErrorText : public ExceptTest, public ::testing::WithParamInterface<ServiceCase> {};

TEST_P(ServiceErrorText, ShowsTheMessageWithRetry) {
  const ServiceCase &c = GetParam();
  EXPECT_EQ(VRX_Except::UnexpectedServiceError("CMotifProfile", 20, c.code), 1);
  ASSERT_EQ(hooks.alerts.size(), 1u);
  EXPECT_EQ(hooks.alerts[0].text, c.text);
  EXPECT_EQ(hooks.alerts[0].titleId, 1178);
  EXPECT_EQ(hooks.alerts[0].extraButtonId, 4139);
  EXPECT_EQ(hooks.timersRemoved, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceErrorText,
    ::testing::Values(
        ServiceCase{"TimeOut", 0x11405,
                    "Connection to Harvelin Calendar server timed out. Try again later."},
        ServiceCase{"BusyBeforeRemote", 0x132A5,
                    "The connection to this remote person is busy. Try again."},
        ServiceCase{"TooManyUsers", 0x13225,
                    "There are too many people currently logged on. Try again later."},
        ServiceCase{"BeingModified", 0x132BF,
                    "Someone may be in the process of modifying this data. Try again."},
        ServiceCase{"Maintenance", 0x18111,
                    "Your operation could not be completed because the server is temporarily in "
                    "maintenance mode. Please try again later."},
        ServiceCase{"CharacterSet", 0x132FD,
                    "The HarvelinCalendar Server has not been configured to support your "
                    "platform's character set.  Please contact your system administrator."},
        ServiceCase{"RemoteBeforeKey", 0x132B4,
                    "The connection to this remote person is down. Try again later."},
        ServiceCase{"Key", 0x1321A, "This data may have been deleted."},
        ServiceCase{"Unclassified", 0x15203,
                    "Module: <CMotifProfile>, Label: 20, Service error #(0x15203)"}),
    [](const ::testing::TestParamInfo<ServiceCase> &i) { return std::string(i.param.name); });

TEST_F(ExceptTest, FatalCodesAlertOnceAndAlwaysThrow) {
  for (int round = 0; round < 2; round++) {
    try {
      VRX_Except::UnexpectedServiceError("VRX_Database", 580, 0x1130B);
      FAIL() << "no exception";
    } catch (int e) {
      EXPECT_EQ(e, 1003);
      EXPECT_STREQ(VRX_Except::sLastServiceModule, "VRX_ExceptMotif");
      EXPECT_EQ(VRX_Except::sLastServiceLabel, 0);
      EXPECT_EQ(VRX_Except::sLastServiceError, 0x1130Bu);
    }
  }
  EXPECT_EQ(hooks.timersRemoved, 1);
  ASSERT_EQ(hooks.alerts.size(), 1u);
  EXPECT_EQ(hooks.alerts[0].text,
            "The specified server is unreachable. Verify that the network is available and that "
            "the server application is running.");
  EXPECT_EQ(hooks.alerts[0].titleId, 1131);
  EXPECT_EQ(hooks.alerts[0].extraButtonId, 0);
  EXPECT_TRUE(VRX_Except::FatalErrorReported());
}

TEST_F(ExceptTest, OnlyTheCodesWhoseAlertEndsTheSessionEndItOnceAfterTheAlert) {
  struct Case {
    const char *name;
    unsigned long code;
    int lost;   // SessionLost calls after two failures with the code
  };
  const Case cases[] = {
      {"connection lost", 0x11404, 1},
      {"connection lost in transfer", 0x11603, 1},
      {"connection lost in the reply", 0x11903, 1},
      {"directory server out of reach", 0x132D5, 1},
      {"server unreachable at sign-in", 0x1130B, 0},
      {"fatal without an alert", 0x13201, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    VRX_Except::ResetFatalErrorReported();
    hooks.alerts.clear();
    hooks.sessionsLost = 0;
    for (int i = 0; i < 2; i++) EXPECT_THROW(VRX_Except::UnexpectedServiceError("m", 1, c.code), int);
    EXPECT_EQ(hooks.sessionsLost, c.lost);
    if (c.lost) {
      EXPECT_EQ(hooks.alertsBeforeLoss, 1u);
      ASSERT_EQ(hooks.alerts.size(), 1u);
    }
  }
}

TEST_F(ExceptTest, AFatalCodeThatLeavesTheSessionOnDoesNotSilenceALaterLoss) {
  struct Case {
    const char *name;
    unsigned long first;
    size_t firstAlerts;   // alerts the first code shows
  };
  const Case cases[] = {
      {"fatal without an alert", 0x13201, 0},
      {"server unreachable", 0x1130B, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    VRX_Except::ResetFatalErrorReported();
    hooks.alerts.clear();
    hooks.sessionsLost = 0;
    hooks.timersRemoved = 0;
    EXPECT_THROW(VRX_Except::UnexpectedServiceError("m", 1, c.first), int);
    EXPECT_THROW(VRX_Except::UnexpectedServiceError("m", 1, c.first), int);
    EXPECT_EQ(hooks.alerts.size(), c.firstAlerts) << "the same code again shows nothing";
    EXPECT_EQ(hooks.sessionsLost, 0);
    // then the server goes: told once, and the session ends once
    for (int i = 0; i < 2; i++) EXPECT_THROW(VRX_Except::UnexpectedServiceError("m", 1, 0x11404), int);
    ASSERT_EQ(hooks.alerts.size(), c.firstAlerts + 1);
    EXPECT_EQ(hooks.alerts.back().text, "The connection to the server has been lost. \nThis session will be terminated!");
    EXPECT_EQ(hooks.sessionsLost, 1);
    EXPECT_EQ(hooks.timersRemoved, 2);
    // and after it nothing fatal is told again
    EXPECT_THROW(VRX_Except::UnexpectedServiceError("m", 1, 0x1130B), int);
    EXPECT_THROW(VRX_Except::UnexpectedServiceError("m", 1, 0x132D5), int);
    EXPECT_EQ(hooks.alerts.size(), c.firstAlerts + 1);
    EXPECT_EQ(hooks.sessionsLost, 1);
  }
}

TEST_F(ExceptTest, ALossWhoseAlertALaterFailureLeftEndsTheSessionOnce) {
  struct Case {
    const char *name;
    unsigned long code;
    int lost;
  };
  const Case cases[] = {
      {"connection lost in the reply", 0x11906, 1},
      {"server unreachable at sign-in", 0x1130B, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    VRX_Except::ResetFatalErrorReported();
    hooks.alerts.clear();
    hooks.sessionsLost = 0;
    // a window redrawn under the alert failed too and let its code out
    hooks.alertThrows = 1003;
    EXPECT_THROW(VRX_Except::UnexpectedServiceError("m", 1, c.code), int);
    hooks.alertThrows = 0;
    EXPECT_EQ(hooks.sessionsLost, c.lost);
    EXPECT_THROW(VRX_Except::UnexpectedServiceError("m", 1, 0x11612), int);
    EXPECT_EQ(hooks.sessionsLost, 1) << "the loss ends the session once";
    EXPECT_EQ(hooks.alerts.size(), c.lost ? 1u : 2u);
  }
}

TEST_F(ExceptTest, FatalSessionCodeShowsNoConnectionAlert) {
  EXPECT_THROW(VRX_Except::UnexpectedServiceError("m", 1, 0x13201), int);
  EXPECT_EQ(hooks.timersRemoved, 1);
  EXPECT_TRUE(hooks.alerts.empty());
}

TEST_F(ExceptTest, FatalCodeWithoutConnectMessageFallsBackOnce) {
  // 0x11801 is fatal but has no connection message: the fallback reaches
  // the unexpected-service-error path again, which only records and throws.
  EXPECT_THROW(VRX_Except::UnexpectedServiceError("m", 1, 0x11801), int);
  EXPECT_TRUE(hooks.alerts.empty());
  EXPECT_EQ(VRX_Except::sLastServiceError, 0x11801u);
}

TEST_F(ExceptTest, UnexpectedExceptionShowsTheRecordedCall) {
  VRX_Except::SetServiceError("VRX_List", 90, 0x15090);
  VRX_Except::UnexpectedException("ignored", 5, 1003);
  ASSERT_EQ(hooks.alerts.size(), 1u);
  EXPECT_EQ(hooks.alerts[0].text, "Module: <VRX_List>, Label: 90, Service error #(0x15090)");
  hooks.alerts.clear();
  VRX_Except::UnexpectedException("ignored", 5, 1000);
  ASSERT_EQ(hooks.alerts.size(), 1u);
  EXPECT_EQ(hooks.alerts[0].text, "Module: <>, Label: 0, Service error #(0x19a01)");
}

struct ClassCase {
  const char *name;
  bool (*test)(unsigned long);
  std::vector<unsigned long> yes, no;
};

class ErrorClass : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ErrorClass, Holds) {
  for (unsigned long c : GetParam().yes) EXPECT_TRUE(GetParam().test(c)) << std::hex << c;
  for (unsigned long c : GetParam().no) EXPECT_FALSE(GetParam().test(c)) << std::hex << c;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorClass,
    ::testing::Values(
        ClassCase{"Remote", VRX_Error::IsRemoteServiceError,
                  {0x132A4, 0x132A9, 0x132B0, 0x132B4, 0x132B5, 0x132B9, 0x132BD, 0x132BE, 0x132C0},
                  {0x132A3, 0x132B1, 0x132BF, 0x132C1}},
        ClassCase{"Key", VRX_Error::IsKeyError,
                  {0x13205, 0x1321A, 0x1321B, 0x1321C, 0x1323C, 0x1324B, 0x1325D, 0x132B4},
                  {0x13206, 0x1321D}},
        ClassCase{"ServerDown", VRX_Error::IsServerDownError,
                  {0x11400, 0x114FF, 0x11601, 0x1190A}, {0x11500, 0x11700, 0x11A00}},
        ClassCase{"ProfileFile", VRX_Error::IsProfileFileError,
                  {0x15201, 0x15211, 0x15200, 0x1F2FF}, {0x15100, 0x15001}},
        ClassCase{"Connect", VRX_Error::IsConnectError, {1, 0x11303, 0x1324D},
                  {0, 0x11302, 0x13228, 0x1324A}},
        ClassCase{"NameCtrl", VRX_Error::IsNameCtrlError, {0x30001, 0x30008}, {0x30000, 0x30009}},
        ClassCase{"Fatal", VRX_Error::IsFatalError,
                  {0x11303, 0x11304, 0x1130B, 0x13201, 0x132D5, 0x132FD, 0x13622, 0x13650, 0x11400,
                   0x117FF, 0x11800, 0x11FFF},
                  {0x11302, 0x113FF, 0x12000, 0x13202}}),
    [](const ::testing::TestParamInfo<ClassCase> &i) { return std::string(i.param.name); });

struct AlertCase {
  const char *name;
  bool nameCtrl;
  unsigned long code;
  const char *text;
  U16 title;
};

class ConnectAlert : public ExceptTest, public ::testing::WithParamInterface<AlertCase> {};

TEST_P(ConnectAlert, Text) {
  const AlertCase &c = GetParam();
  TempDir dir;
  CMotifTextProfile profile(dir.File("profile").c_str());
  hooks.profile = &profile;
  hooks.minSurname = 4;
  if (c.nameCtrl) VRX_Error::DisplayNameCtrlError(c.code);
  else VRX_Error::DisplayConnectError(c.code);
  ASSERT_EQ(hooks.alerts.size(), 1u);
  std::string expected = c.text;
  size_t at = expected.find("<path>");
  if (at != std::string::npos) expected.replace(at, 6, dir.File("profile"));
  EXPECT_EQ(hooks.alerts[0].text, expected);
  EXPECT_EQ(hooks.alerts[0].titleId, c.title);
  hooks.profile = nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectAlert,
    ::testing::Values(
        AlertCase{"BadServerName", false, 0x11302,
                  "The server name supplied is incorrect. Verify that you have typed the correct "
                  "name.",
                  1131},
        AlertCase{"MultipleNodes", false, 0x1324A,
                  "There are multiple nodes on this server. Please specify a valid node Id. "
                  "e.g.'emerald, 391'.",
                  1131},
        AlertCase{"TooManyUsers", false, 0x1324D,
                  "There are too many people currently logged on. Try again later.", 1131},
        AlertCase{"Directory", false, 0x132D5,
                  "Unable to access the Directory Server.\nThis session will be terminated.", 1131},
        AlertCase{"LostConnection", false, 0x1140A,
                  "The connection to the server has been lost. \nThis session will be terminated!",
                  1131},
        AlertCase{"ProfileFile", false, 0x15209,
                  "The initialization file <path>, is missing or has been corrupted.", 1131},
        AlertCase{"OtherConnectCode", false, 0x13299,
                  "Module: <VRX_ErrorMotif>, Label: 10, Service error #(0x13299)", 1178},
        AlertCase{"NoUserName", true, 0x30004, "A user name must be specified.", 1131},
        AlertCase{"ShortSurname", true, 0x30008,
                  "You must specify a surname of at least 4 character(s).", 1131},
        AlertCase{"BadResource", true, 0x13671, "The specified resource name is not valid.", 1131},
        AlertCase{"OtherNameCode", true, 0x30006,
                  "Module: <VRX_ErrorMotif>, Label: 20, Service error #(0x30006)", 1178}),
    [](const ::testing::TestParamInfo<AlertCase> &i) { return std::string(i.param.name); });

}  // namespace
