/* A vCard context over the fake address-book services: the fixture of the
** tests that read and write cards of book 55/7; an entry's card, and the
** entries a text's cards become. */
#ifndef HV_TESTS_VCARD_BOOK_CARDS_FIXTURE_H
#define HV_TESTS_VCARD_BOOK_CARDS_FIXTURE_H

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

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
    std::string cardOf(const OVIAPI_AddressBookEntry &e)
    {
        char *text = nullptr;
        U32 length = 0;
        EXPECT_EQ(0u, GetVCardStreamFromABRecID(book.session(), ctx, &e, &text, &length));
        std::string out = text ? text : "";
        free(text);
        return out;
    }
    std::vector<OVIAPI_AddressBookEntry> entriesOf(const std::string &text)
    {
        std::vector<OVIAPI_AddressBookEntry> out;
        HLIST list = nullptr;
        U16 skipped = 0;
        U32 quota = 50;
        EXPECT_EQ(0u, GetNewABRecIDsFromVCardStream(book.session(), ctx, text.data(), &abId, (U32)text.size(),
                                                    &list, &skipped, &quota));
        OVIAPI_xFHId id;
        for (ERRCODE rc = MV_ListGetFirst(list, &id, nullptr); list && rc == 0; rc = MV_ListGetNext(list, &id, nullptr))
            out.push_back(book.entries.at(id.HolderNumber));
        if (list) MV_ListDestroy(&list);
        return out;
    }
};

#endif
