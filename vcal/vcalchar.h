/* Character classes of vCalendar text (ASCII only, never locale-dependent). */
#ifndef VCALCHAR_H
#define VCALCHAR_H

static inline bool vcIsDigit(char c) { return c >= '0' && c <= '9'; }
static inline bool vcIsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
static inline bool vcIsAlnum(char c) { return vcIsDigit(c) || vcIsLetter(c); }
static inline bool vcIsBlank(char c) { return c == ' ' || c == '\t'; }
static inline bool vcIsLineEnd(char c) { return c == '\r' || c == '\n' || c == '\0'; }
static inline char vcUpper(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c; }

#endif
