/* FSD_MODE: what the file selection dialog and the file field accept:
** any path, an existing readable file, a directory, or a file to write. */
#ifndef FSD_MODE_H
#define FSD_MODE_H

enum FSD_MODE { FSD_ANY = 0, FSD_SELECT_FILE = 1, FSD_SELECT_DIRECTORY = 2, FSD_SAVE_AS = 3 };

#endif
