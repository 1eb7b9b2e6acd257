/* A local store created in a private directory with a session connected to
** it the way the session layer connects one: data file, index file as its
** free-cell index, result sets, working on the local store. */
#ifndef STORE_FIXTURE_H
#define STORE_FIXTURE_H

#include "local_test_support.h"
#include "local_session.h"

#include <string.h>

#include "baseaccess.h"
#include "lstvalid.h"
#include "lstset.h"

class StoreTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    dataPath = dir.file("OfflineData");
    indexPath = dir.file("OfflineIndex");
    ASSERT_EQ(LST_Create(dataPath.c_str(), indexPath.c_str()), 0u);
    Connect();
  }
  void TearDown() override { Disconnect(); }

  void Connect()
  {
    OpenLocalSession(s, dataPath, indexPath);
  }
  void Disconnect()
  {
    CloseLocalSession(s);
  }

  /* Every entry (key bytes and data) of the index with this code. */
  std::vector<std::vector<U8>> Entries(U16 code)
  {
    std::vector<std::vector<U8>> out;
    U16 number = 0;
    EXPECT_EQ(IndexGet(s.nxfh, code, &number), 0u);
    U16 k = 0, d = 0;
    EXPECT_EQ(VRX_NdxInfoGet(s.nxfh, number, &k, nullptr, nullptr, &d, nullptr, nullptr), 0u);
    EXPECT_EQ(VRX_NdxOpen(s.nxfh, number), 0u);
    U8 key[70], data[60];
    U32 atEnd = 0;
    EXPECT_EQ(VRX_NdxFindFirstKey(s.nxfh, key, 70, data, 60, &atEnd), 0u);
    while (!atEnd) {
      std::vector<U8> e(key, key + k);
      e.insert(e.end(), data, data + d);
      out.push_back(e);
      EXPECT_EQ(VRX_NdxNextKey(s.nxfh, key, 70, data, 60, &atEnd), 0u);
    }
    return out;
  }

  /* The data parts of the entries of one index: the cell references. */
  std::vector<CellHeader> Refs(U16 code)
  {
    std::vector<CellHeader> refs;
    for (const auto &e : Entries(code)) {
      CellHeader r;
      memcpy(&r, e.data() + e.size() - 32, 32);
      refs.push_back(r);
    }
    return refs;
  }

  TempDir dir;
  std::string dataPath, indexPath;
  BaseAccess s{};
};

#endif
