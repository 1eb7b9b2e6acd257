/* Glyph names by ISO Latin-1 code, and the built-in font data of the
** PostScript device: the font dictionary and the AFM lines of nine fonts. */
#ifndef PR_GLYPHNAMES_H
#define PR_GLYPHNAMES_H

extern const char *const GlypthName[256];

/* The built-in "fonts.dic". */
extern const char *const fontDicStrings[];
extern const int fontDicCount;

/* One built-in AFM file: its PostScript font name and its lines up to
** "EndCharMetrics", without line ends. Generated at build time from the
** AFM files of the Debian package enscript (print/engine/afm_builtin.cmake). */
struct PR_BuiltinAfm {
  const char *fontName;
  const char *const *lines;
  int count;
};
extern const PR_BuiltinAfm kBuiltinAfm[];
extern const int kBuiltinAfmCount;

#endif
