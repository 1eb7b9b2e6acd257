#include "VRX_ImportTold.h"

std::string VRX_Counted(U32 n, const char *one, const char *more)
{
  return std::to_string(n) + " " + (n == 1 ? one : more);
}

std::string VRX_LostCharacters(U32 lost, U32 entries, const char *one, const char *more, const char *holder)
{
  return VRX_Counted(lost, "character", "characters") + " in " + VRX_Counted(entries, one, more) +
         (lost == 1 ? " is" : " are") + " not in " + holder + "'s character set (ISO 8859-1) and became \"?\"";
}
