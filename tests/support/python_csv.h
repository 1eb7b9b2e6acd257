/* The rows python3's csv module reads from a file: the script (given the
** file's path as its argument) writes each field, fields joined by 0x1f and
** rows ended by 0x1e; none when python3 fails. */
#ifndef HV_TESTS_SUPPORT_PYTHON_CSV_H
#define HV_TESTS_SUPPORT_PYTHON_CSV_H

#include <stdio.h>

#include <fstream>
#include <string>
#include <vector>

inline std::vector<std::vector<std::string>> PythonCsvRows(const std::string &file, const std::string &script)
{
  const std::string path = file + ".py";
  std::ofstream(path) << script;
  std::vector<std::vector<std::string>> rows;
  FILE *p = popen(("python3 " + path + " " + file).c_str(), "r");
  if (p == nullptr) return rows;
  std::string out;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  if (pclose(p) != 0) return rows;
  for (size_t at = 0, end; (end = out.find('\x1e', at)) != std::string::npos; at = end + 1) {
    std::vector<std::string> row;
    const std::string line = out.substr(at, end - at);
    size_t f = 0;
    for (size_t g; (g = line.find('\x1f', f)) != std::string::npos; f = g + 1) row.push_back(line.substr(f, g - f));
    row.push_back(line.substr(f));
    rows.push_back(row);
  }
  return rows;
}

#endif
