/* A session opened on a local store's data and index files the way the
** session layer opens one: index file as the free-cell index, result sets,
** working on the local store. */
#ifndef LOCAL_SESSION_H
#define LOCAL_SESSION_H

#include <gtest/gtest.h>

#include <string.h>
#include <string>

#include "baseaccess.h"
#include "lstset.h"

/* A fatal failure here ends the caller's step (wrap in
** ASSERT_NO_FATAL_FAILURE where more follows). */
inline void OpenLocalSession(BaseAccess &s, const std::string &dataPath, const std::string &indexPath)
{
  memset(&s, 0, sizeof s);
  s.baPtr = &s;
  strcpy(s.Service, BASEACCESS_LOCAL_SERVICE);
  ASSERT_EQ(LsFileOpen(dataPath.c_str(), &s.lsfh, KeyCmpProc), 0u);
  ASSERT_EQ(VRX_NdxFileOpen(&s.nxfh, 0, indexPath.c_str(), 20, 150), 0u);
  LsFreeCellHandlingInit(s.lsfh, s.nxfh);
  ASSERT_EQ(SetListCreate(&s.SetList), 0u);
  s.UseLst = 1;
  s.open = 1;
}

inline void CloseLocalSession(BaseAccess &s)
{
  if (s.SetList) SetListDestroy(&s.SetList);
  if (s.nxfh) VRX_NdxFileClose(&s.nxfh, 0);
  if (s.lsfh) LsFileClose(&s.lsfh);
}

#endif
