/* The built-in string table and the lookup state behind VRX_String::Load.
**
** defaultStringIDS and defaultStringValues are parallel arrays generated at
** build time from strings.tsv; ids are unique and not sorted. The hash index
** over them is a loadable-string hash table whose entries hold the table
** position, the id and 0.
*/
#ifndef VRX_STRINGTABLE_H
#define VRX_STRINGTABLE_H

#include "morvane/defs.h"
#include "morvane/errdef.h"

extern const U32 defaultStringCount;
extern const U32 defaultStringIDS[];
extern const char *const defaultStringValues[];

/* Builds the hash index over the built-in table (done once; later calls do
** nothing). An id found twice is reported on stderr and skipped. */
void VRX_StringTableBuildIndex();

/* Switches Load to an external strings file in the loadable string table
** format; returns the open code (0 on success). Closes any file in use. */
ERRCODE VRX_StringTableOpenExternal(const char *path);

/* Closes the external strings file when one is open; returns the close code. */
ERRCODE VRX_StringTableCloseExternal();

/* True while Load reads from an external strings file. */
MVBOOL VRX_StringTableUsesExternal();

#endif
