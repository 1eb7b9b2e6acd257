#include "VRX_SelectNodeDialog.h"

#include <cstdio>
#include <cstring>

#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_TicTac.h"

VRX_SelectNodeDialog::VRX_SelectNodeDialog(VRX_Database &database) : mDatabase(database) {}

VRX_SelectNodeDialog::~VRX_SelectNodeDialog() {}

unsigned long VRX_SelectNodeDialog::DoCountNodeAliases(unsigned short node)
{
  return mDatabase.CountNodeAliases(node);
}

void VRX_SelectNodeDialog::SetInput(HLIST nodes)
{
  VRX_TListBox<unsigned long> *list = GetNodeTable();
  VRX_TicTac busy;
  busy.Start();
  char alias[34];
  U16 node = 0;
  memset(alias, 0, sizeof alias);
  ERRCODE rc = MV_ListGetFirst(nodes, alias, &node);
  long label = 10;
  while (rc == MV_OK) {
    alias[33] = '\0';
    char number[16];
    snprintf(number, sizeof number, "%d", static_cast<int>(node));
    bool own = strncmp(alias, number, 32) == 0;
    if (!own || DoCountNodeAliases(node) == 0) list->Add(VRX_String(alias), static_cast<unsigned long>(node));
    busy.Next();
    memset(alias, 0, sizeof alias);
    rc = MV_ListGetNext(nodes, alias, &node);
    label = 20;
  }
  busy.Stop();
  if (rc != MV_LIST_EEND) VRX_Except::ThrowServiceError("VRX_SelectNodeDialog", label, rc);
}
