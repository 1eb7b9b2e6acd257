/* Application-default tables made from widget/resource pairs. */
#include "ComponentDefaults.h"

UIAppDefault *NewComponentDefaults(const char *className, const ComponentResource *pairs, size_t count)
{
  UIAppDefault *table = new UIAppDefault[count + 1];
  for (size_t i = 0; i < count; i++) table[i] = {className, pairs[i].widget, nullptr, pairs[i].resource, nullptr};
  table[count] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  return table;
}
