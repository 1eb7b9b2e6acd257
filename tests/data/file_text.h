/* The whole text of a file, empty when it cannot be read. */
#ifndef HV_TESTS_DATA_FILE_TEXT_H
#define HV_TESTS_DATA_FILE_TEXT_H

#include <fstream>
#include <iterator>
#include <string>

inline std::string ReadAll(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

#endif
