/* Texts of the entries made from decoded events and to-dos: titles, the
** holiday prefix, and the description text that keeps what the server
** records have no field for. */
#ifndef VCALINTEXT_H
#define VCALINTEXT_H

#include "vcaldef.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VCAL_EVENT_TITLE_SIZE 64u     /* OVIAPI_Event.EventTitle holds 64 characters */
#define VCAL_TASK_TITLE_SIZE  128u
#define VCAL_LOCATION_SIZE    32u
#define VCAL_MAX_COMMENT      32763u  /* a cut description text keeps this many and gets "..." */
#define VCAL_COMMENT_SIZE     (VCAL_MAX_COMMENT + 3u)   /* longer description texts are cut */

#define VCAL_UNTITLED_EVENT "Untitled Imported Event"
#define VCAL_UNTITLED_TASK  "Untitled Imported Task"

/* The source's characters without CR and LF into dest (size bytes): whole
** when at most size - 1 of them, else its first size - 5 characters (CR and
** LF among them counted, not copied) and "...". A null source gives "". A
** field of VCAL_EVENT_TITLE_SIZE characters takes size
** VCAL_EVENT_TITLE_SIZE + 1. */
void GetVcalTitle(char *dest, const char *src, U32 size);

/* "(Holiday) " before the title (a 65-byte field): the whole title of up to
** 53 characters, else its first 49 and "...". */
void vCal_PutHolidayInTitle(char *title);

/* The description text of an event / to-do (malloc'ed, or null when it
** would be empty): the description (when there is a summary or it is too
** long to be the title), then one paragraph each for the attendees, the
** location, the resources, the attachment and the relation, then extra.
** 95768 out of memory, 95767 null arguments. */
ERRCODE GetAllEventComment(const vcal_param *pParam, const char *extra, char **pText);
ERRCODE GetAllTodoComment(const vcal_param *pParam, const char *extra, char **pText);

/* The length of the description text the import makes of a decoded event
** or to-do (kind VCAL_TYPE_EVENT or VCAL_TYPE_TODO) before it is cut: a
** text of more than VCAL_COMMENT_SIZE characters is cut. An event's
** location that its instances hold whole is not in it. */
U32 vCal_ImportedCommentLength(const vcal_param *pParam, U16 kind);

/* TRUE when the description text holds the record's DESCRIPTION: there is
** a SUMMARY, or the description is too long to be the title. */
MVBOOL vCal_CommentHoldsDescription(const vcal_param *pParam);

/* The characters of the SUMMARY when the title field cannot hold them
** (the title is then cut), else 0. */
U32 vCal_ImportedTitleCut(const vcal_param *pParam, U16 kind);

#ifdef __cplusplus
}
#endif

#endif
