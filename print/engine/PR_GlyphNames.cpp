/* The ISOLatin1Encoding vector of the PostScript language: the glyph name of
** every code, null where the vector leaves the code undefined. */
#include "PR_GlyphNames.h"

const char *const GlypthName[256] = {
  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,   // 0-7
  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,   // 8-15
  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,   // 16-23
  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,   // 24-31
  "space", "exclam", "quotedbl", "numbersign", "dollar", "percent", "ampersand", "quoteright",   // 32-39
  "parenleft", "parenright", "asterisk", "plus", "comma", "minus", "period", "slash",   // 40-47
  "zero", "one", "two", "three", "four", "five", "six", "seven",   // 48-55
  "eight", "nine", "colon", "semicolon", "less", "equal", "greater", "question",   // 56-63
  "at", "A", "B", "C", "D", "E", "F", "G",   // 64-71
  "H", "I", "J", "K", "L", "M", "N", "O",   // 72-79
  "P", "Q", "R", "S", "T", "U", "V", "W",   // 80-87
  "X", "Y", "Z", "bracketleft", "backslash", "bracketright", "asciicircum", "underscore",   // 88-95
  "quoteleft", "a", "b", "c", "d", "e", "f", "g",   // 96-103
  "h", "i", "j", "k", "l", "m", "n", "o",   // 104-111
  "p", "q", "r", "s", "t", "u", "v", "w",   // 112-119
  "x", "y", "z", "braceleft", "bar", "braceright", "asciitilde", nullptr,   // 120-127
  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,   // 128-135
  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,   // 136-143
  "dotlessi", "grave", "acute", "circumflex", "tilde", "macron", "breve", "dotaccent",   // 144-151
  "dieresis", nullptr, "ring", "cedilla", nullptr, "hungarumlaut", "ogonek", "caron",   // 152-159
  "space", "exclamdown", "cent", "sterling", "currency", "yen", "brokenbar", "section",   // 160-167
  "dieresis", "copyright", "ordfeminine", "guillemotleft", "logicalnot", "hyphen", "registered", "macron",   // 168-175
  "degree", "plusminus", "twosuperior", "threesuperior", "acute", "mu", "paragraph", "periodcentered",   // 176-183
  "cedilla", "onesuperior", "ordmasculine", "guillemotright", "onequarter", "onehalf", "threequarters", "questiondown",   // 184-191
  "Agrave", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring", "AE", "Ccedilla",   // 192-199
  "Egrave", "Eacute", "Ecircumflex", "Edieresis", "Igrave", "Iacute", "Icircumflex", "Idieresis",   // 200-207
  "Eth", "Ntilde", "Ograve", "Oacute", "Ocircumflex", "Otilde", "Odieresis", "multiply",   // 208-215
  "Oslash", "Ugrave", "Uacute", "Ucircumflex", "Udieresis", "Yacute", "Thorn", "germandbls",   // 216-223
  "agrave", "aacute", "acircumflex", "atilde", "adieresis", "aring", "ae", "ccedilla",   // 224-231
  "egrave", "eacute", "ecircumflex", "edieresis", "igrave", "iacute", "icircumflex", "idieresis",   // 232-239
  "eth", "ntilde", "ograve", "oacute", "ocircumflex", "otilde", "odieresis", "divide",   // 240-247
  "oslash", "ugrave", "uacute", "ucircumflex", "udieresis", "yacute", "thorn", "ydieresis",   // 248-255
};
