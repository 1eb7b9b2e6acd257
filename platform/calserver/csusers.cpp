/* The server's users: login names and salted password hashes kept in the
** directory's passwd file. */
#include "csint.h"

#include <sodium.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

ERRCODE CsHashPassword(const char *password, std::string &hash)
{
    if (sodium_init() < 0) return CS_E_HASH;
    char out[crypto_pwhash_STRBYTES];
    unsigned long long ops = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    size_t mem = crypto_pwhash_MEMLIMIT_INTERACTIVE;
#ifndef NDEBUG
    /* The test runs ask for the cheapest parameters (the check reads them
    ** from the hash); release builds never look. */
    if (getenv("HV_TEST_CHEAP_HASH") != NULL) {
        ops = crypto_pwhash_OPSLIMIT_MIN;
        mem = crypto_pwhash_MEMLIMIT_MIN;
    }
#endif
    if (crypto_pwhash_str(out, password, strlen(password), ops, mem) != 0)
        return CS_E_HASH;
    hash = out;
    return 0;
}

bool CsCheckPassword(const CsUser &u, const char *password)
{
    if (password == NULL || u.hash.empty()) return false;
    if (sodium_init() < 0) return false;
    return crypto_pwhash_str_verify(u.hash.c_str(), password, strlen(password)) == 0;
}

ERRCODE CsWriteFile(const std::string &path, const std::string &text)
{
    std::string tmpl = path + ".XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) return CS_E_FILE;
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += (size_t)n;
    }
    bool ok = done == text.size() && fsync(fd) == 0;
    if (close(fd) != 0) ok = false;
    if (!ok || rename(name.data(), path.c_str()) != 0) {
        unlink(name.data());
        return CS_E_FILE;
    }
    return 0;
}

ERRCODE CsWriteUsers(const std::string &dir, const std::vector<CsUser> &users)
{
    std::ostringstream s;
    for (const CsUser &u : users) s << u.item << ' ' << u.name << ' ' << u.hash << '\n';
    return CsWriteFile(dir + "/" + CS_PASSWD, s.str());
}

ERRCODE CsReadUsers(const std::string &dir, std::vector<CsUser> &users)
{
    std::ifstream in(dir + "/" + CS_PASSWD);
    if (!in) return CS_E_FILE;
    users.clear();
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        unsigned item = 0;
        CsUser u;
        if (!(l >> item >> u.name >> u.hash) || item == 0 || item > 0xffffu) return CS_E_FILE;
        u.item = (U16)item;
        users.push_back(u);
    }
    return 0;
}

const CsUser *CsFindUser(const CalServer *srv, U16 item)
{
    for (const CsUser &u : srv->users)
        if (u.item == item) return &u;
    return nullptr;
}

U32 CsNow(void) { return (U32)((time(nullptr) - 662688000) / 60); }
