/* A vCard context over the fake address-book services: the fixture of the
** tests that read and write cards of book 55/7. */
#ifndef HV_TESTS_VCARD_BOOK_CARDS_FIXTURE_H
#define HV_TESTS_VCARD_BOOK_CARDS_FIXTURE_H

#include <gtest/gtest.h>

#include "fakebook.h"
#include "vcabook.h"

class BookCardsFixture : public ::testing::Test {
protected:
    VCARD_CONTEXT *ctx = nullptr;
    FakeBook book;
    OVIAPI_xAddressBookId abId = {55, 7};

    void SetUp() override
    {
        ASSERT_EQ(0u, VCARD_createContext(&ctx));
        book.install();
    }
    void TearDown() override
    {
        FakeBook::uninstall();
        VCARD_destroyContext(&ctx);
    }
};

#endif
