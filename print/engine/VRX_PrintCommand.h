/* VRX_PrintCommand: hands a PostScript file to the configured print command.
**
** The command line "<command> '<path>'\n" (the path quoted for the shell)
** is written into a script made exclusively with mkstemp and mode 0700, and
** run by /bin/sh in a child process whose standard output and error are
** pipes. The parent reads both pipes while the child runs (so a command
** that writes more than a pipe holds is neither blocked nor cut short),
** then waits for that child with waitpid. The command failed when it wrote
** to its standard error, exited with a non-zero status or was killed; the
** message says which. The script is removed at the end.
**
** Codes: 502 a pipe, 503 fork, 507 reading a pipe, 108 the script could not
** be made or written; 0 otherwise, also when the command itself failed (the
** message tells that).
*/
#ifndef VRX_PRINTCOMMAND_H
#define VRX_PRINTCOMMAND_H

#include <string>

#include "VRX_String.h"

struct VRX_PrintCommandResult {
  std::string commandLine;   // as written into the script, line feed included
  std::string output;        // the command's standard output
  std::string errors;        // its standard error
  int exitStatus = 0;        // waitpid's status of the child
  bool failed = false;
  VRX_String message;        // 4190 or 4191, filled
};

class VRX_PrintCommand {
public:
  enum {
    kScriptError = 108, kPipeError = 502, kForkError = 503, kDupError = 504, kCloseError = 505,
    kExecError = 506, kReadError = 507
  };
  /* Quotes a text for the shell: '...' with every ' written as '\''. */
  static std::string Quote(const char *text);
  /* Runs command with path as its argument; fills result. */
  static int Run(const char *command, const char *path, VRX_PrintCommandResult &result);
  /* The message of a finished run (strings 4190, 4191, 4206, 4207). */
  static void BuildMessage(VRX_PrintCommandResult &result);
};

#endif
