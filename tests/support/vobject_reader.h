/* python3-vobject, the Debian package, reads a vCard or vCalendar file that
** we wrote: one line for each property, "COMPONENT.NAME|value", structured
** values joined by ';', line breaks as "\\n", in ISO 8859-1. */
#ifndef HV_TESTS_VOBJECT_READER_H
#define HV_TESTS_VOBJECT_READER_H

#include <stdio.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

namespace vobjecttest {

const char kScript[] = R"PY(# Reads a vCard or vCalendar file with python3-vobject and prints one line
# for each property: "COMPONENT.NAME|value", structured values joined by ';',
# line breaks as "\n", in ISO 8859-1. Exit 3 when vobject is missing.
import sys

try:
    import vobject
except ImportError:
    sys.exit(3)


def text(value):
    if isinstance(value, vobject.vcard.Address):
        value = [value.box, value.extended, value.street, value.city, value.region, value.code, value.country]
    elif isinstance(value, vobject.vcard.Name):
        value = [value.family, value.given, value.additional, value.prefix, value.suffix]
    if isinstance(value, (list, tuple)):
        value = ';'.join(text(v) for v in value)
    return str(value).replace('\r\n', '\n').replace('\n', '\\n')


def dump(comp, out):
    for child in comp.getChildren():
        if isinstance(child, vobject.base.Component):
            dump(child, out)
        else:
            out.append('%s.%s|%s' % (comp.name, child.name, text(child.value)))


data = open(sys.argv[2], 'rb').read().decode('latin-1')
out = []
for comp in vobject.readComponents(data, transform=sys.argv[1] == 'vcard', allowQP=True):
    dump(comp, out)
sys.stdout.buffer.write(('\n'.join(out) + '\n').encode('latin-1', 'replace'))
)PY";

enum Result { kRead, kMissing, kRefused };

/* kind "vcard" (vobject's card types) or "vcal" (the lines as they are). */
inline Result Read(const std::string &kind, const std::string &file, std::vector<std::string> &lines,
                   std::string &output)
{
  const std::string script = file + ".vobject.py";
  std::ofstream(script) << kScript;
  FILE *p = popen(("/usr/bin/python3 " + script + " " + kind + " " + file + " 2>&1").c_str(), "r");
  if (p == nullptr) return kMissing;
  output.clear();
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) output.append(buf, n);
  const int status = pclose(p);
  std::remove(script.c_str());
  if (status != 0)
    return WIFEXITED(status) && (WEXITSTATUS(status) == 3 || WEXITSTATUS(status) == 127) ? kMissing : kRefused;
  lines.clear();
  size_t at = 0;
  for (size_t end; (end = output.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(output.substr(at, end - at));
  return kRead;
}

}  // namespace vobjecttest

#define SKIP_WITHOUT_VOBJECT(result) \
  if ((result) == vobjecttest::kMissing) GTEST_SKIP() << "python3-vobject is not installed (make deps installs it)"

#endif
