/* XmtFindFile: search for a file along a %-path. */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Xmt.h"

namespace {

const char kDefaultConfigDir[] = "/usr/lib/X11";
std::string sConfigDir = kDefaultConfigDir;

std::vector<std::string> Split(const char *text) {
  std::vector<std::string> parts;
  std::string cur;
  for (const char *p = text; *p; p++) {
    if (*p == ':') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += *p;
    }
  }
  parts.push_back(cur);
  return parts;
}

bool IsReadableFile(const std::string &name) {
  struct stat st;
  return !name.empty() && stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         access(name.c_str(), R_OK) == 0;
}

struct Names {
  std::string name, cls, type, obj, suffix, root, home, lang, language, territory, codeset;
};

// LANG as language[_territory][.codeset][@modifier]
void SplitLang(Names &n) {
  const char *lang = std::getenv("LANG");
  n.lang = lang ? lang : "";
  std::string rest = n.lang;
  size_t at = rest.find('@');
  if (at != std::string::npos) rest.erase(at);
  size_t dot = rest.find('.');
  if (dot != std::string::npos) {
    n.codeset = rest.substr(dot + 1);
    rest.erase(dot);
  }
  size_t us = rest.find('_');
  if (us != std::string::npos) {
    n.territory = rest.substr(us + 1);
    rest.erase(us);
  }
  n.language = rest;
}

std::string Substitute(const std::string &pattern, const Names &n) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); i++) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      out += pattern[i];
      continue;
    }
    switch (pattern[++i]) {
      case 'N': out += n.obj; break;
      case 'T': out += n.type; break;
      case 'S': out += n.suffix; break;
      case 'R': out += n.root; break;
      case 'H': out += n.home; break;
      case 'A': out += n.cls; break;
      case 'a': out += n.name; break;
      case 'L': out += n.lang; break;
      case 'l': out += n.language; break;
      case 't': out += n.territory; break;
      case 'c': out += n.codeset; break;
      case 'C': break;
      case '%': out += '%'; break;
      default: out += '%'; out += pattern[i]; break;
    }
  }
  return out;
}

}  // namespace

extern "C" void XmtSetConfigDir(const char *dir) { sConfigDir = dir ? dir : kDefaultConfigDir; }

extern "C" String XmtFindFileNamed(const char *appName, const char *appClass, const char *type,
                                   const char *objname, const char *suffixes, const char *rootdir,
                                   const char *path, int) {
  if (!path || !*path) return nullptr;
  Names n;
  n.name = appName ? appName : "";
  n.cls = appClass ? appClass : "";
  n.type = type ? type : "";
  n.obj = objname ? objname : "";
  n.root = rootdir ? rootdir : sConfigDir;
  n.home = XmtGetHomeDir();
  SplitLang(n);
  std::vector<std::string> suffixList = Split(suffixes ? suffixes : "");
  for (const std::string &element : Split(path)) {
    if (element.empty()) continue;
    for (const std::string &suffix : suffixList) {
      n.suffix = suffix;
      std::string name = Substitute(element, n);
      if (IsReadableFile(name)) {
        char *result = static_cast<char *>(std::malloc(name.size() + 1));
        if (!result) return nullptr;
        std::memcpy(result, name.c_str(), name.size() + 1);
        return result;
      }
      if (element.find("%S") == std::string::npos) break;   // suffixes change nothing
    }
  }
  return nullptr;
}

extern "C" String XmtFindFile(Widget w, const char *type, const char *objname, const char *suffixes,
                              const char *rootdir, const char *path, int where) {
  const char *name = "hvcal";
  const char *cls = "HarvelinCalendar";
  if (w) {
    String n = nullptr, c = nullptr;
    XtGetApplicationNameAndClass(XtDisplay(w), &n, &c);
    if (n) name = n;
    if (c) cls = c;
  }
  return XmtFindFileNamed(name, cls, type, objname, suffixes, rootdir, path, where);
}
