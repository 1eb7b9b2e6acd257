/* The password hash checks (crypto_pwhash_str_verify) made in this test
** program so far (support/cheap_hash.cpp counts them). */
#ifndef HV_TESTS_SUPPORT_PASSWORD_CHECKS_H
#define HV_TESTS_SUPPORT_PASSWORD_CHECKS_H

extern "C" int hvtest_PasswordChecks();

#endif
