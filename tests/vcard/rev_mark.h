/* A card's REV line holds the time it was written: the tests compare cards
** with a fixed mark in its place. */
#ifndef HV_TESTS_VCARD_REV_MARK_H
#define HV_TESTS_VCARD_REV_MARK_H

#include <regex>
#include <string>

/* The REV line's time replaced by a fixed mark. */
inline std::string fixRev(const std::string &text)
{
    return std::regex_replace(text, std::regex("REV:\\d{8}T\\d{6}Z\r\n"), "REV:<now>\r\n");
}

#endif
