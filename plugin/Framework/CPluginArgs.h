/* The attributes of the embedding tag: a binary tree of lower-cased names,
** looked up without regard to case; values keep their case. */
#ifndef CPLUGINARGS_H
#define CPLUGINARGS_H

#include "CHarvelinMemObject.h"

/* Lower-cases 'A' to 'Z' in place; every other byte stays. */
void NormalizeString(char *text);

class CArgumentNode : public CHarvelinMemObject {
public:
  /* Takes both texts (C allocator). */
  CArgumentNode(char *name, char *value);
  virtual ~CArgumentNode();

  /* The node of that (lower-cased) name, or none. */
  CArgumentNode *FindArgumentByName(const char *name);
  const char *GetArgumentName() const { return mName; }
  const char *GetArgumentValue() const { return mValue; }
  /* Files node below this one; a node whose name is already there is
  ** deleted, so the first occurrence wins. */
  void AdoptChildArgument(CArgumentNode *node);

private:
  char *mName;
  char *mValue;
  CArgumentNode *mSmaller = nullptr;
  CArgumentNode *mGreater = nullptr;
};

class CPluginArguments : public CHarvelinMemObject {
public:
  CPluginArguments(short argc, const char *const *argn, const char *const *argv);
  virtual ~CPluginArguments();

  /* The value, or the empty string for an absent argument. */
  const char *ArgumentValueAsString(const char *name);
  /* atol of the value, or the default. */
  long ArgumentValueAsInt(const char *name, long defaultValue);
  /* 1 for exactly "true", 0 for any other value, the default when absent. */
  unsigned char ArgumentValueAsBool(const char *name, unsigned char defaultValue);

private:
  CArgumentNode *Find(const char *name);

  CArgumentNode *mRoot = nullptr;
  char mEmpty[1] = {0};
};

#endif
