#include "CPluginArgs.h"

#include <stdlib.h>
#include <string.h>

static const char gTrueString[] = "true";

void NormalizeString(char *text)
{
  if (text == nullptr) return;
  for (; *text; text++)
    if (*text >= 'A' && *text <= 'Z') *text = static_cast<char>(*text + 32);
}

CArgumentNode::CArgumentNode(char *name, char *value) : mName(name), mValue(value) {}

CArgumentNode::~CArgumentNode()
{
  delete mSmaller;
  delete mGreater;
  free(mName);
  free(mValue);
}

CArgumentNode *CArgumentNode::FindArgumentByName(const char *name)
{
  CArgumentNode *node = this;
  while (node != nullptr) {
    int order = strcmp(name, node->mName);
    if (order == 0) return node;
    node = order < 0 ? node->mSmaller : node->mGreater;
  }
  return nullptr;
}

void CArgumentNode::AdoptChildArgument(CArgumentNode *node)
{
  CArgumentNode *at = this;
  for (;;) {
    int order = strcmp(node->mName, at->mName);
    if (order == 0) {
      delete node;
      return;
    }
    CArgumentNode *&next = order < 0 ? at->mSmaller : at->mGreater;
    if (next == nullptr) {
      next = node;
      return;
    }
    at = next;
  }
}

static CArgumentNode *NewNode(const char *name, const char *value)
{
  char *n = strdup(name != nullptr ? name : "");
  char *v = strdup(value != nullptr ? value : "");
  if (n == nullptr || v == nullptr) {
    free(n);
    free(v);
    return nullptr;
  }
  NormalizeString(n);
  CArgumentNode *node = new CArgumentNode(n, v);
  if (node == nullptr) {
    free(n);
    free(v);
  }
  return node;
}

CPluginArguments::CPluginArguments(short argc, const char *const *argn, const char *const *argv)
{
  for (short i = 0; i < argc && argn != nullptr && argv != nullptr; i++) {
    CArgumentNode *node = NewNode(argn[i], argv[i]);
    if (node == nullptr) continue;
    if (mRoot == nullptr)
      mRoot = node;
    else
      mRoot->AdoptChildArgument(node);
  }
  if (mRoot == nullptr) mRoot = NewNode("", "");
}

CPluginArguments::~CPluginArguments() { delete mRoot; }

CArgumentNode *CPluginArguments::Find(const char *name)
{
  if (mRoot == nullptr || name == nullptr) return nullptr;
  char work[256];
  strncpy(work, name, sizeof work - 1);
  work[sizeof work - 1] = 0;
  NormalizeString(work);
  return mRoot->FindArgumentByName(work);
}

const char *CPluginArguments::ArgumentValueAsString(const char *name)
{
  CArgumentNode *node = Find(name);
  return node != nullptr ? node->GetArgumentValue() : mEmpty;
}

long CPluginArguments::ArgumentValueAsInt(const char *name, long defaultValue)
{
  CArgumentNode *node = Find(name);
  return node != nullptr ? atol(node->GetArgumentValue()) : defaultValue;
}

unsigned char CPluginArguments::ArgumentValueAsBool(const char *name, unsigned char defaultValue)
{
  CArgumentNode *node = Find(name);
  if (node == nullptr) return defaultValue;
  return strcmp(node->GetArgumentValue(), gTrueString) == 0 ? 1 : 0;
}
