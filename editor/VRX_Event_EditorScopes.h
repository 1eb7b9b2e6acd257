/* The failure scopes of the event editor and the checked list calls.
**
**   Check     a failed list call records module, label and code, throws 1003
**   Wrap      an operation's scope: a failure with a service code is shown
**             with the operation's label and thrown again as 1003 with that
**             label; any other thrown integer is dropped
**   WriteStep a scope of the ordered write: as Wrap for a service failure,
**             but a failure without a code is not dropped either: it passes
**             on unchanged, so that the write stops there
**   WriteItem one element of a write loop: the tolerated code skips the
**             element silently (true: go on); else as WriteStep
**
** A refusal of the server (not allowed) and a failure already told to the
** user pass every scope without an alert: the write's outermost scope tells
** a refusal once, in words (VRX_Event_Editor::DoProcessOnServer).
*/
#ifndef VRX_EVENT_EDITORSCOPES_H
#define VRX_EVENT_EDITORSCOPES_H

#include <utility>
#include <vector>

#include "VRX_Except.h"
#include "morvane/list.h"

namespace vrx_editor {

extern const char kModule[];

const unsigned long kNotAllowed = 0x13209;   // the server refused the change
const unsigned long kReported = 0x19A04;     // a failure already told to the user

/* Whether the scopes pass the code on without an alert of their own. */
inline bool PassedSilently(unsigned long code) { return code == kNotAllowed || code == kReported; }

inline void Check(long label, ERRCODE rc)
{
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, label, rc);
}

/* Check that lets "not found" pass; returns whether the element was there. */
inline bool CheckFound(long label, ERRCODE rc)
{
  if (rc == MV_LIST_ENOT_FOUND) return false;
  Check(label, rc);
  return true;
}

[[noreturn]] inline void Rethrow(long label, unsigned long code)
{
  if (!PassedSilently(code)) VRX_Except::UnexpectedServiceError(kModule, (int)label, code);
  VRX_Except::ThrowServiceError(kModule, label, code);
}

template <class F>
void Wrap(long label, F f)
{
  try {
    f();
  } catch (int thrown) {
    unsigned long code = VRX_Except::GetServiceError(thrown);
    if (code != 0) Rethrow(label, code);
  }
}

template <class F>
void WriteStep(long label, F f)
{
  try {
    f();
  } catch (int thrown) {
    unsigned long code = VRX_Except::GetServiceError(thrown);
    if (code != 0) Rethrow(label, code);
    throw;
  }
}

template <class F>
bool WriteItem(long label, unsigned long tolerated, F f)
{
  try {
    f();
    return true;
  } catch (int thrown) {
    unsigned long code = VRX_Except::GetServiceError(thrown);
    if (tolerated != 0 && code == tolerated) return true;
    if (code != 0) Rethrow(label, code);
    throw;
  }
}

/* The number of elements of a list (0 for none). */
inline U32 Count(long label, HLIST list)
{
  U32 n = 0;
  if (list) Check(label, MV_ListGetElemNum(list, &n));
  return n;
}

/* Every id (and data) of a list, in its order; T is the id type. */
template <class T>
std::vector<T> Ids(long label, HLIST list)
{
  std::vector<T> out;
  if (!list) return out;
  T id;
  ERRCODE rc = MV_ListGetFirst(list, &id, nullptr);
  while (rc == MV_OK) {
    out.push_back(id);
    rc = MV_ListGetNext(list, &id, nullptr);
  }
  if (rc != MV_LIST_EEND) Check(label, rc);
  return out;
}

template <class T, class D>
std::vector<std::pair<T, D>> Elements(long label, HLIST list)
{
  std::vector<std::pair<T, D>> out;
  if (!list) return out;
  T id;
  D data;
  ERRCODE rc = MV_ListGetFirst(list, &id, &data);
  while (rc == MV_OK) {
    out.push_back({id, data});
    rc = MV_ListGetNext(list, &id, &data);
  }
  if (rc != MV_LIST_EEND) Check(label, rc);
  return out;
}

}  // namespace vrx_editor

#endif
