/* The numbers of an off-line list's keys present in the profile file. */
#include "VRX_OfflineListKeys.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "VRX_ProfileBase.h"

namespace {

bool ReadFile(const char *path, std::string &text)
{
  FILE *f = path ? fopen(path, "rb") : nullptr;
  if (!f) return false;
  char chunk[4096];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
  const bool ok = !ferror(f);
  fclose(f);
  return ok;
}

}  // namespace

std::vector<U32> VRX_OfflineListNumbers(const VRX_ProfileBase &profile, const char *prefix, U32 count)
{
  std::vector<U32> numbers;
  std::string text;
  if (!ReadFile(profile.GetPath(), text)) {
    const U32 last = std::min<U32>(count, kMaxOfflineListKeys);
    for (U32 n = 1; n <= last; n++) numbers.push_back(n);
    return numbers;
  }
  // Every place the prefix is followed by a number without a leading zero,
  // as the writers put it: a superset of the keys any section holds.
  const size_t len = strlen(prefix);
  for (size_t at = len ? text.find(prefix) : std::string::npos; at != std::string::npos;
       at = text.find(prefix, at + 1)) {
    size_t i = at + len;
    if (i >= text.size() || text[i] < '1' || text[i] > '9') continue;
    unsigned long long n = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && n <= count) n = n * 10 + (unsigned)(text[i++] - '0');
    if (n <= count) numbers.push_back(static_cast<U32>(n));
  }
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}
