/* Internals shared by the profile-file modules (profil, profnum, profwrite).
** A file is held as one string and walked in "lines": chunks that end after a
** line feed or after 214 characters, whichever comes first. */
#ifndef PROFIL_P_H
#define PROFIL_P_H

#include <stddef.h>

#include <string>

#include "morvane/profil.h"

namespace prof {

const size_t kLineMax = 214;    /* characters per line chunk */

/* The next line chunk from pos: [start, start + len); false at the end. */
bool nextLine(const std::string &text, size_t &pos, size_t &start, size_t &len);

/* Reads the whole file (MV_PROF_E_OPEN when it cannot be opened). */
ERRCODE load(const char *file, std::string &text);

/* Finds the header of section; *body is the offset after its line,
** *header (when given) the offset of the header line. */
ERRCODE findSection(const std::string &text, const char *section, size_t *body, size_t *header);

/* Finds key in the section body starting at body: the key's line starts at
** *line, its value text right after "=" at *value. */
ERRCODE findKey(const std::string &text, size_t body, const char *key, size_t *line, size_t *value);

/* Decodes the value whose text starts at offset value (brace lists may run
** over the following lines); *end (when given) is the offset after its last
** line. */
ERRCODE decodeValue(const std::string &text, size_t value, std::string &out, size_t *end = nullptr);

/* Decodes one line's value text alone (no continuation lines). */
ERRCODE decodeLineValue(const std::string &line, std::string &out, bool *open_brace);

/* file, section, key -> decoded value. */
ERRCODE readValue(const char *file, const char *section, const char *key, std::string &out);

/* The same over a file's text held in memory (section and key not null). */
ERRCODE readValueIn(const std::string &text, const char *section, const char *key, std::string &out);

/* The writers' changes to a file's text held in memory, as the file
** routines make them before the file is replaced: a value written (added
** to its section when mayInsert), a section added at the end, a section
** removed with its entries. */
ERRCODE writeValueIn(std::string &text, const char *section, const char *key, const char *value, bool mayInsert);
ERRCODE addSectionIn(std::string &text, const char *section);
ERRCODE deleteSectionIn(std::string &text, const char *section);

/* Copies src into buf of size bytes, cut to size - 1 characters. */
void copyOut(char *buf, U32 size, const char *src);

ERRCODE toUnsigned32(const char *text, U32 *out);
ERRCODE toSigned32(const char *text, S32 *out);

} // namespace prof

#endif
