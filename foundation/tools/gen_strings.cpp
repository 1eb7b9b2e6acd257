// Turns the string table data file (id, tab, text; "\n", "\t" and "\\"
// escaped) into the C++ arrays defaultStringIDS and defaultStringValues.
// Refuses malformed lines, ids out of 1..65535, duplicate ids and texts of
// more than 246 characters, so a bad data file stops the build.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

const size_t kMaxText = 246;

bool Unescape(const std::string &in, std::string &out) {
  out.clear();
  for (size_t i = 0; i < in.size(); i++) {
    char c = in[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i == in.size()) return false;
    switch (in[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      default: return false;
    }
  }
  return true;
}

std::string Literal(const std::string &text) {
  std::string r = "\"";
  char buf[8];
  for (unsigned char c : text) {
    if (c == '"' || c == '\\' || c == '?' || c < 0x20 || c >= 0x7f) {
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      r += buf;
    } else {
      r += static_cast<char>(c);
    }
  }
  return r + "\"";
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::cerr << "usage: gen_strings <strings.tsv> <output.cpp>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot open\n";
    return 1;
  }
  std::vector<std::pair<unsigned long, std::string>> entries;
  std::set<unsigned long> seen;
  std::string line;
  unsigned long lineNo = 0;
  while (std::getline(in, line)) {
    lineNo++;
    if (line.empty()) continue;
    size_t tab = line.find('\t');
    std::string idText = line.substr(0, tab);
    char *end = nullptr;
    unsigned long id = std::strtoul(idText.c_str(), &end, 10);
    std::string text;
    if (tab == std::string::npos || idText.empty() || *end != 0 || id == 0 || id > 65535 ||
        !Unescape(line.substr(tab + 1), text)) {
      std::cerr << argv[1] << ":" << lineNo << ": malformed line\n";
      return 1;
    }
    if (!seen.insert(id).second) {
      std::cerr << argv[1] << ":" << lineNo << ": id " << id << " given twice\n";
      return 1;
    }
    if (text.size() > kMaxText) {
      std::cerr << argv[1] << ":" << lineNo << ": text of id " << id << " is longer than "
                << kMaxText << " characters\n";
      return 1;
    }
    entries.emplace_back(id, text);
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << "// Generated from strings.tsv; do not edit.\n"
         "#include \"VRX_StringTable.h\"\n\n"
         "const U32 defaultStringCount = " << entries.size() << ";\n\n"
         "const U32 defaultStringIDS[] = {\n";
  for (auto &e : entries) out << "  " << e.first << ",\n";
  out << "};\n\nconst char *const defaultStringValues[] = {\n";
  for (auto &e : entries) out << "  " << Literal(e.second) << ",\n";
  out << "};\n";
  out.close();
  if (!out) {
    std::cerr << argv[2] << ": cannot write\n";
    return 1;
  }
  return 0;
}
