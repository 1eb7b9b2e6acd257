/* The columns of a delimited file's header line (as spreadsheets and mail
** programs write it: "First Name","Last Name","Company","E-mail Address";
** a web-mail service's "E-mail 1 - Value", "Phone 1 - Value"; spreadsheets'
** German and French names) mapped to the address-book fields they name. */
#ifndef VRX_ABHEADERMAP_H
#define VRX_ABHEADERMAP_H

#include "morvane/defs.h"

/* The field id a header text names, 0 for none: a field's label or a name
** other programs give it, exactly (in any case, blanks around it aside),
** else loosely (blanks and punctuation aside; "Title", which a mail program
** gives the person's title, names the job title only so). */
U32 ABFieldOfHeader(const char *header);

/* When at least two of the count texts name fields, fieldIds[i] (capacity
** entries) becomes the field of text i (0 for none; each field once: the
** first column naming it exactly, else the first naming it loosely) and the
** number of columns named is returned;
** otherwise fieldIds is left as it is and 0 returned. */
U16 MapABHeader(char *const *texts, U16 count, U32 *fieldIds, U16 capacity);

#endif
