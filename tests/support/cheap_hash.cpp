/* Cheap password hashes for the test programs.
**
** Every test program is linked with this definition of libsodium's
** crypto_pwhash_str: with HV_TEST_CHEAP_HASH set (CTest sets it for every
** test) it hashes with the smallest work and memory the library accepts,
** else with what the caller asked for. The hash is the library's own text
** form, so crypto_pwhash_str_verify reads the parameters from it and checks
** as cheaply. The programs themselves (hvcal, calserver) are not linked
** with it and keep their parameters.
**
** Its crypto_pwhash_str_verify counts the checks (hvtest_PasswordChecks,
** support/password_checks.h) and checks as the library does. */
#include <dlfcn.h>
#include <sodium.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>

namespace {
// Found at run time, so that programs without libsodium link too.
typedef int (*StrAlg)(char *, const char *, unsigned long long, unsigned long long, size_t, int);
typedef int (*Verify)(const char *, const char *, unsigned long long);
std::atomic<int> checks{0};
}

extern "C" int crypto_pwhash_str(char out[crypto_pwhash_STRBYTES], const char *const passwd,
                                 unsigned long long passwdlen, unsigned long long opslimit, size_t memlimit)
{
    static StrAlg strAlg = (StrAlg)dlsym(RTLD_DEFAULT, "crypto_pwhash_str_alg");
    if (strAlg == nullptr) return -1;
    if (getenv("HV_TEST_CHEAP_HASH") != nullptr) {
        opslimit = crypto_pwhash_OPSLIMIT_MIN;
        memlimit = crypto_pwhash_MEMLIMIT_MIN;
    }
    return strAlg(out, passwd, passwdlen, opslimit, memlimit, crypto_pwhash_ALG_DEFAULT);
}

extern "C" int crypto_pwhash_str_verify(const char *str, const char *const passwd, unsigned long long passwdlen)
{
    checks++;
    static Verify id = (Verify)dlsym(RTLD_DEFAULT, "crypto_pwhash_argon2id_str_verify");
    static Verify i = (Verify)dlsym(RTLD_DEFAULT, "crypto_pwhash_argon2i_str_verify");
    if (strncmp(str, "$argon2id$", 10) == 0 && id != nullptr) return id(str, passwd, passwdlen);
    if (strncmp(str, "$argon2i$", 9) == 0 && i != nullptr) return i(str, passwd, passwdlen);
    errno = EINVAL;
    return -1;
}

extern "C" int hvtest_PasswordChecks() { return checks; }
