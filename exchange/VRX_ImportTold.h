/* The sentences with which the imports tell what they could not keep as the
** file gave it. */
#ifndef VRX_IMPORTTOLD_H
#define VRX_IMPORTTOLD_H

#include <string>

#include "ovitypes.h"

/* "1 card" or "2 cards". */
std::string VRX_Counted(U32 n, const char *one, const char *more);

/* The line that tells how many characters of how many entries the client's
** character set lacks: "5 characters in 2 cards are not in the address
** book's character set (ISO 8859-1) and became "?"". holder names what
** holds the text ("the address book", "the agenda"). */
std::string VRX_LostCharacters(U32 lost, U32 entries, const char *one, const char *more, const char *holder);

#endif
