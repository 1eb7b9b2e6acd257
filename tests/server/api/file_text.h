/* A file's bytes as a string ("" for a file that cannot be read). */
#ifndef HV_TESTS_API_FILE_TEXT_H
#define HV_TESTS_API_FILE_TEXT_H

#include <fstream>
#include <iterator>
#include <string>

namespace apitest {

inline std::string FileText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace apitest

#endif
