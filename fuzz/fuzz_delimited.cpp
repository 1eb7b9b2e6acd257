/* Delimited text files (spreadsheets, mail-merge exports): the record reader
** counts, reads forwards, backwards and by number, and splits each record
** into fields. A record read by number must be the one read in sequence.
** Option byte: bit 0 tab instead of comma, bit 1 the text repeated past
** one of the reader's blocks, bits 2-7 where to jump back to. The reader
** holds blocks of 1 KB, not 64 KB: the same block boundaries with a
** sixty-fourth of the text, so many more inputs a second. Passing over
** the empty lines before the first value leaves the records after them as
** they were. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "VRX_InputRecordFStream.h"
#include "fuzzfile.h"

namespace {
const size_t kBlock = 1024;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 65536) return 0;
    const char delimiter = (data[0] & 1) ? '\t' : ',';
    std::string text((const char *)data + 1, size - 1);
    if ((data[0] & 2) && !text.empty())
        while (text.size() < kBlock + 100) text += text;
    const std::string path = FuzzPath("records.txt");
    FuzzWriteFile(path, (const uint8_t *)text.data(), text.size());

    VRX_InputRecordFStream reader(VRX_String(path.c_str()), delimiter, kBlock);
    if (!reader.IsOpen()) abort();
    const U32 count = reader.CountRecords();

    std::vector<std::string> seen;
    VRX_String record;
    for (int ok = reader.ReadFirstRecord(record); ok && seen.size() < 1000; ok = reader.ReadNextRecord(record)) {
        seen.emplace_back(record.GetText() ? record.GetText() : "");
        char **fields = nullptr;
        const U16 n = reader.ParseRecord(record, fields);
        if (n > VRX_InputRecordFStream::kMaxFields) abort();
        for (U16 i = 0; i < n; i++)
            if (fields[i]) (void)strlen(fields[i]);
        VRX_InputRecordFStream::FreeFields(fields);
    }
    /* every record counted is read, whatever its length (a record longer
    ** than a block is read with a larger one), in UTF-16 text as in other */
    if (seen.size() < 1000 && seen.size() != count) {
        fprintf(stderr, "count %u read %zu\n", (unsigned)count, seen.size());
        abort();
    }

    /* the lines before the first that holds a value passed over: the
    ** records after them, as read without passing them over */
    if (seen.size() < 1000) {
        size_t skip = 0;
        for (; skip < seen.size(); skip++) {
            VRX_String line(seen[skip].c_str());
            char **fields = nullptr;
            const U16 n = reader.ParseRecord(line, fields);
            const bool empty = VRX_InputRecordFStream::IsEmptyRecord(fields, n);
            VRX_InputRecordFStream::FreeFields(fields);
            if (!empty) break;
        }
        VRX_InputRecordFStream passed(VRX_String(path.c_str()), delimiter, kBlock);
        passed.PassLeadingEmptyLines();
        size_t at = skip;
        for (int ok = passed.ReadFirstRecord(record); ok; ok = passed.ReadNextRecord(record), at++)
            if (at >= seen.size() || seen[at] != (record.GetText() ? record.GetText() : "")) abort();
        if (at != seen.size() || passed.CountRecords() != seen.size() - skip) abort();
    }

    /* backwards from the end, then a jump to a record chosen by the input */
    for (int i = 0; i < 8 && reader.ReadPrevRecord(record); i++) {
        const U32 at = reader.GetCurrentRecord();
        if (at >= 1 && at <= seen.size() && seen[at - 1] != (record.GetText() ? record.GetText() : "")) abort();
    }
    if (!seen.empty()) {
        const int number = 1 + (int)((data[0] >> 2) % seen.size());
        if (!reader.ReadRecord(number, record)) abort();
        if (seen[number - 1] != (record.GetText() ? record.GetText() : "")) abort();
    }
    return 0;
}
