/* Another X client of the clipboard, for the tests: "get" prints the
** formats of the clipboard's item and its "STRING" bytes in hex, "put TEXT"
** copies TEXT as "STRING" the way any Motif program would, "putfile PATH"
** the bytes of the file (zero bytes and texts too long for an argument).
** After a copy the command ends, and a process of its own keeps holding the
** clipboard, as the program that copied would, until another client takes
** it, the X server ends or ten minutes passed. */
#include <X11/Intrinsic.h>
#include <X11/Shell.h>
#include <Xm/CutPaste.h>
#include <Xm/Xm.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>

namespace {

template <typename Call> int Retry(Call call)
{
  int status = ClipboardLocked;
  for (int i = 0; i < 100000 && status == ClipboardLocked; i++) status = call();
  return status;
}

int Get(Display *dpy, Window w)
{
  if (Retry([&] { return XmClipboardStartRetrieve(dpy, w, CurrentTime); }) != ClipboardSuccess) return 2;
  int count = 0;
  unsigned long longest = 0;
  XmClipboardInquireCount(dpy, w, &count, &longest);
  std::printf("formats");
  for (int i = 1; i <= count; i++) {
    std::string name(longest + 1, '\0');
    unsigned long got = 0;
    XmClipboardInquireFormat(dpy, w, i, &name[0], longest, &got);
    std::printf(" %s", name.substr(0, got).c_str());
  }
  std::printf("\n");
  unsigned long length = 0;
  int rc = 3;
  if (XmClipboardInquireLength(dpy, w, (char *)"STRING", &length) == ClipboardSuccess) {
    std::string data(length, '\0');
    unsigned long got = 0;
    long id = 0;
    if (XmClipboardRetrieve(dpy, w, (char *)"STRING", &data[0], length, &got, &id) == ClipboardSuccess) {
      std::printf("string ");
      for (unsigned long i = 0; i < got; i++) std::printf("%02x", (unsigned char)data[i]);
      std::printf("\n");
      rc = 0;
    }
  }
  XmClipboardEndRetrieve(dpy, w);
  return rc;
}

int Put(Display *dpy, Window w, const std::string &text)
{
  long item = 0;
  XmString label = XmStringCreateLocalized((char *)"TEXT");
  const int rc = Retry([&] { return XmClipboardStartCopy(dpy, w, label, CurrentTime, nullptr, nullptr, &item); });
  XmStringFree(label);
  if (rc != ClipboardSuccess) return 2;
  Retry([&] { return XmClipboardCopy(dpy, w, item, (char *)"STRING", const_cast<char *>(text.data()), (long)text.size(), 0, nullptr); });
  Retry([&] { return XmClipboardEndCopy(dpy, w, item); });
  XSync(dpy, False);
  return 0;
}

int PutFile(Display *dpy, Window w, const char *path)
{
  std::ifstream in(path, std::ios::binary);
  if (!in) return 3;
  std::stringstream bytes;
  bytes << in.rdbuf();
  return Put(dpy, w, bytes.str());
}

void Due(XtPointer due, XtIntervalId *) { *static_cast<bool *>(due) = true; }

/* The copy's owner lives on in a child of its own, its output let go (a
** test reading the command's output waits for it to close); the command
** ends at once. */
void HoldClipboard(XtAppContext context, Display *dpy, Window w)
{
  if (fork() != 0) _exit(0);
  const int null = open("/dev/null", O_RDWR);
  for (int fd = 0; fd < 3; fd++) dup2(null, fd);
  const Atom clipboard = XInternAtom(dpy, "CLIPBOARD", False);
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  bool due = false;
  XtAppAddTimeOut(context, 100, Due, &due);
  while (std::chrono::steady_clock::now() < end) {
    XtAppProcessEvent(context, XtIMAll);
    if (!due) continue;
    if (XGetSelectionOwner(dpy, clipboard) != w) break;
    due = false;
    XtAppAddTimeOut(context, 100, Due, &due);
  }
  _exit(0);
}

}  // namespace

int main(int argc, char **argv)
{
  if (argc < 2) return 1;
  int xargc = 1;
  char *xargv[] = {argv[0], nullptr};
  XtAppContext context;
  Widget shell = XtVaOpenApplication(&context, "ClipTool", nullptr, 0, &xargc, xargv, nullptr,
                                     applicationShellWidgetClass, XtNwidth, 10, XtNheight, 10,
                                     XtNmappedWhenManaged, False, nullptr);
  XtRealizeWidget(shell);
  Display *dpy = XtDisplay(shell);
  const int rc = std::strcmp(argv[1], "get") == 0 ? Get(dpy, XtWindow(shell))
                 : std::strcmp(argv[1], "put") == 0 && argc > 2 ? Put(dpy, XtWindow(shell), argv[2])
                 : std::strcmp(argv[1], "putfile") == 0 && argc > 2 ? PutFile(dpy, XtWindow(shell), argv[2])
                                                                    : 1;
  std::fflush(stdout);
  if (rc == 0 && std::strcmp(argv[1], "get") != 0) HoldClipboard(context, dpy, XtWindow(shell));
  _exit(rc);
}
