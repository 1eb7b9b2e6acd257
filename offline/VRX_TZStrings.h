/* tzStrings: the built-in off-line time-zone file, one text line an entry:
** 90 zones in index order, each a section with "index", "name", "country"
** (and "other1".."other3" for more regions) and its rule pairs. The local
** configuration writes it as "OfflineTimeZones" for a store made without a
** server. */
#ifndef VRX_TZSTRINGS_H
#define VRX_TZSTRINGS_H

extern const char *const tzStrings[];
extern const unsigned kTZStringCount;

#endif
