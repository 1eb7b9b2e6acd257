#include "VRX_InputRecordFStream.h"

#include <string.h>
#include <strings.h>

#include <string>

#include "morvane/charset.h"

namespace {

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

/* Where a record's scan stands: a double quote opens a field only as the
** field's first character, and inside such a field a quote followed by
** another stands for one; any other quote is a character of its field. */
struct QuoteState {
  enum { kFieldStart, kPlain, kQuoted, kQuoteInQuoted } at = kFieldStart;

  /* True when c is a line break outside a quoted field: the record ends
  ** there, and the next one starts. */
  bool EndsRecord(char c, char delimiter)
  {
    if (at == kQuoted) {
      if (c == '"') at = kQuoteInQuoted;
      return false;
    }
    if (at == kQuoteInQuoted && c == '"') {
      at = kQuoted;
      return false;
    }
    if (IsBreak(c)) {
      at = kFieldStart;
      return true;
    }
    if (c == delimiter)
      at = kFieldStart;
    else if (at == kFieldStart && c == '"')
      at = kQuoted;
    else
      at = kPlain;
    return false;
  }
};

/* The field's text with every pair of double quotes made one. */
char *Unquoted(const char *from, size_t n)
{
  char *out = new char[n + 1];
  size_t k = 0;
  for (size_t i = 0; i < n; i++) {
    out[k++] = from[i];
    if (from[i] == '"' && i + 1 < n && from[i + 1] == '"') i++;
  }
  out[k] = '\0';
  return out;
}

/* Whether the bytes above 127 of a piece of the text form UTF-8: multi
** gains the pieces that hold sequences, valid loses those that do not. */
void JudgeUtf8(const char *text, size_t n, bool &valid, bool &multi)
{
  bool high = false;
  for (size_t i = 0; i < n && !high; i++) high = static_cast<unsigned char>(text[i]) > 127;
  if (!high) return;
  if (MV_IsUtf8Text(text, static_cast<U32>(n)))
    multi = true;
  else
    valid = false;
}

/* A stream in memory of the text, read from its start; null when memory
** fails. */
FILE *StreamOf(const std::string &text)
{
  FILE *memory = fmemopen(nullptr, text.size() + 1, "w+");
  if (memory != nullptr && (fwrite(text.data(), 1, text.size(), memory) != text.size() || fseek(memory, 0, SEEK_SET) != 0)) {
    fclose(memory);
    memory = nullptr;
  }
  return memory;
}

char *Copy(const char *from, size_t n)
{
  char *out = new char[n + 1];
  memcpy(out, from, n);
  out[n] = '\0';
  return out;
}

}  // namespace

VRX_InputRecordFStream::VRX_InputRecordFStream() { Init(); }

VRX_InputRecordFStream::VRX_InputRecordFStream(const VRX_String &file, char delimiter) : mDelimiter(delimiter)
{
  Init();
  OpenFile(file);
}

VRX_InputRecordFStream::VRX_InputRecordFStream(const VRX_String &file, char delimiter, U32 blockSize)
    : mDelimiter(delimiter), mBufferSize(blockSize < 2 ? 2 : blockSize)
{
  Init();
  OpenFile(file);
}

VRX_InputRecordFStream::~VRX_InputRecordFStream()
{
  if (mFile) fclose(mFile);
}

void VRX_InputRecordFStream::Init()
{
  mLineStarts.clear();
  mLineStarts.reserve(kLineStep);
  // one guard byte after the block keeps every line NUL-terminated
  mBuffer.assign(mBufferSize + 1, '\0');
  mCurrent = mFirstInBuffer = mLastInBuffer = 0;
  mLinesInBuffer = 0;
  mBlocks.clear();
}

void VRX_InputRecordFStream::OpenFile(const VRX_String &file)
{
  if (mFile) fclose(mFile);
  mFileName = file;
  // the text without its byte-order mark, UTF-16 made UTF-8
  MVBOOL marked = MV_FALSE;
  mFile = MV_OpenTextFile(file.GetText(), &marked);
  mUtf8 = marked ? 1 : 0;
  mDroppedNuls = 0;
  ScanText();
  mTextStart = 0;
  mNamedDelimiter = 0;
  TakeDelimiterLine();
  mBlocks.clear();
  mCountFinal = 0;
  mRecordCount = 0;
  mCurrent = mFirstInBuffer = mLastInBuffer = 0;
}

void VRX_InputRecordFStream::ScanText()
{
  if (mFile == nullptr) return;
  // one pass over the text: its NUL bytes, and whether every byte above 127
  // is part of a UTF-8 sequence, the file as a whole
  std::vector<char> chunk(kCountChunk);
  std::string piece;
  bool valid = true, multi = false;
  U32 nuls = 0;
  for (size_t n; (n = fread(chunk.data(), 1, chunk.size(), mFile)) > 0;) {
    for (size_t i = 0; i < n; i++) nuls += chunk[i] == '\0';
    piece.append(chunk.data(), n);
    // a sequence the chunk's end may have cut waits for the next chunk
    size_t keep = piece.size();
    for (size_t back = 1; back <= 3 && back <= piece.size(); back++) {
      const unsigned char c = static_cast<unsigned char>(piece[piece.size() - back]);
      if (c < 0x80) break;
      if (c >= 0xC0) {
        keep = piece.size() - back;
        break;
      }
    }
    JudgeUtf8(piece.data(), keep, valid, multi);
    piece.erase(0, keep);
  }
  JudgeUtf8(piece.data(), piece.size(), valid, multi);
  if (!mUtf8) mUtf8 = valid && multi ? 1 : 0;
  fseek(mFile, 0, SEEK_SET);
  if (nuls == 0) return;
  // NUL bytes are no text: the rest of the file is read without them
  std::string text;
  for (size_t n; (n = fread(chunk.data(), 1, chunk.size(), mFile)) > 0;)
    for (size_t i = 0; i < n; i++)
      if (chunk[i] != '\0') text += chunk[i];
  FILE *cleaned = StreamOf(text);
  fclose(mFile);
  mFile = cleaned;
  mDroppedNuls = nuls;
}

void VRX_InputRecordFStream::TakeDelimiterLine()
{
  if (mFile == nullptr) return;
  char head[9] = {};
  const size_t n = fread(head, 1, 8, mFile);
  fseek(mFile, 0, SEEK_SET);
  if (n < 5 || strncasecmp(head, "sep=", 4) != 0 || IsBreak(head[4])) return;
  char delimiter = head[4];
  size_t at = 5;
  if (delimiter == '\\' && head[5] == 't') {
    delimiter = '\t';
    at = 6;
  }
  if (at < n && !IsBreak(head[at])) return;
  if (at < n && head[at] == '\r') at++;
  if (at < n && head[at] == '\n') at++;
  mDelimiter = delimiter;
  mTextStart = static_cast<long>(at);
  mNamedDelimiter = 1;
}

void VRX_InputRecordFStream::PassLeadingEmptyLines()
{
  if (mFile == nullptr) return;
  std::vector<char> chunk(kCountChunk);
  long start = mTextStart;
  for (bool found = false; !found;) {
    if (fseek(mFile, start, SEEK_SET) != 0) return;
    const size_t n = fread(chunk.data(), 1, chunk.size(), mFile);
    if (n == 0) break;   // nothing but empty lines: no records
    size_t at = 0;
    bool cut = false;
    while (at < n) {
      QuoteState state;
      size_t end = at;
      while (end < n && !state.EndsRecord(chunk[end], mDelimiter)) end++;
      if (end == n && n == chunk.size()) {
        cut = true;   // the chunk's end cut the line: read again from its start
        break;
      }
      VRX_String line(std::string(chunk.data() + at, end - at).c_str());
      char **fields = nullptr;
      const U16 count = ParseRecord(line, fields);
      found = !IsEmptyRecord(fields, count);
      FreeFields(fields);
      if (found) break;
      while (end < n && IsBreak(chunk[end])) end++;
      at = end;
    }
    start += static_cast<long>(at);
    // a line longer than the chunk is read with a larger one
    if (cut && at == 0) chunk.resize(chunk.size() * 2);
  }
  mTextStart = start;
  fseek(mFile, 0, SEEK_SET);
  mBlocks.clear();
  mCountFinal = 0;
  mRecordCount = 0;
  mCurrent = mFirstInBuffer = mLastInBuffer = 0;
}

U32 VRX_InputRecordFStream::CountRecords()
{
  if (mCountFinal) return mRecordCount;
  if (mFile == nullptr) return 0;
  const long at = ftell(mFile);
  U32 count = 0;
  // the text holds no NUL byte: ScanText left them out
  QuoteState state;
  bool afterEnd = false, any = false;
  if (fseek(mFile, mTextStart, SEEK_SET) == 0) {
    std::vector<char> chunk(kCountChunk);
    for (size_t n; (n = fread(chunk.data(), 1, chunk.size(), mFile)) > 0;) {
      any = true;
      for (size_t i = 0; i < n; i++) {
        if (state.EndsRecord(chunk[i], mDelimiter)) {
          if (!afterEnd) count++;
          afterEnd = true;
        } else {
          afterEnd = false;
        }
      }
    }
    if (!afterEnd && any) count++;
  }
  if (at >= 0) fseek(mFile, at, SEEK_SET);
  mCountFinal = 1;
  mRecordCount = count;
  return count;
}

int VRX_InputRecordFStream::ReadFirstRecord(VRX_String &record) { return ReadRecord(1, record); }

int VRX_InputRecordFStream::ReadNextRecord(VRX_String &record)
{
  return ReadRecord(static_cast<int>(mCurrent + 1), record);
}

int VRX_InputRecordFStream::ReadPrevRecord(VRX_String &record)
{
  return ReadRecord(static_cast<int>(mCurrent) - 1, record);
}

int VRX_InputRecordFStream::ReadRecord(int number, VRX_String &record)
{
  if (number < 1) return 0;
  const U32 n = static_cast<U32>(number);
  const bool held = mFirstInBuffer != 0 && n >= mFirstInBuffer && n <= mLastInBuffer;
  if (!held) {
    if (!FillBuffer(number)) return 0;
    if (mFirstInBuffer == 0 || n < mFirstInBuffer || n > mLastInBuffer) return 0;
  }
  const U32 line = n - mFirstInBuffer;
  if (line >= mLineStarts.size()) return 0;
  record = mLineStarts[line];
  mCurrent = n;
  return 1;
}

void VRX_InputRecordFStream::EndOfFile()
{
  if (mCountFinal) return;
  mCountFinal = 1;
  mRecordCount = mBlocks.empty() ? 0 : mBlocks.back().last;
}

/* Reads the block at offset; 0 when nothing but line breaks is left. A
** block whose first record is longer than the block size is read larger,
** twice as large each time, until the record fits or the file ends: a
** record is never too long to be read. end is the offset of the break
** after the last complete line. */
int VRX_InputRecordFStream::LoadBlock(long offset, int skipBreaks, U32 &lines, long &end)
{
  lines = 0;
  mFirstInBuffer = mLastInBuffer = 0;
  mLineStarts.clear();
  for (size_t size = mBufferSize;; size *= 2) {
    if (mFile == nullptr || fseek(mFile, offset, SEEK_SET) != 0) return 0;
    // one guard byte after the block keeps every line NUL-terminated
    mBuffer.assign(size + 1, '\0');
    const size_t n = fread(mBuffer.data(), 1, size, mFile);
    if (n == 0) return 0;
    U32 from = 0;
    if (skipBreaks)
      while (from < n && IsBreak(mBuffer[from])) from++;
    if (from >= n) return 0;
    lines = CalcBufferLineStarts(from);
    if (lines > 0) break;
    if (n < size) return 0;
  }
  end = offset + mLastBreak;
  return 1;
}

int VRX_InputRecordFStream::FillBuffer(int number)
{
  if (mFile == nullptr) return 0;
  const U32 n = number < 1 ? 1 : static_cast<U32>(number);
  U32 lines = 0;
  long end = 0;
  if (mBlocks.empty()) {
    if (!LoadBlock(mTextStart, 0, lines, end)) {
      EndOfFile();
      return 0;
    }
    mBlocks.push_back({1, lines, mTextStart, end, mStoppedAtNul});
    if (!mCountFinal) mRecordCount = lines;
    mFirstInBuffer = 1;
    mLastInBuffer = lines;
  } else if (n <= mBlocks.back().last) {
    size_t i = 0;
    while (mBlocks[i].last < n) i++;
    const Block &b = mBlocks[i];
    if (!LoadBlock(b.start, i != 0, lines, end)) return 0;
    mFirstInBuffer = b.first;
    mLastInBuffer = b.last;
    return 1;
  }
  while (mBlocks.back().last < n) {
    const Block prev = mBlocks.back();
    if (prev.final || !LoadBlock(prev.end + 1, 1, lines, end)) {
      EndOfFile();
      mFirstInBuffer = mLastInBuffer = 0;
      return 0;
    }
    mBlocks.push_back({prev.last + 1, prev.last + lines, prev.end + 1, end, mStoppedAtNul});
    if (!mCountFinal) mRecordCount = prev.last + lines;
    mFirstInBuffer = prev.last + 1;
    mLastInBuffer = prev.last + lines;
  }
  return 1;
}

U32 VRX_InputRecordFStream::CalcBufferLineStarts(U32 from)
{
  mLineStarts.clear();
  mStoppedAtNul = 0;
  mLastBreak = 0;
  char *buffer = mBuffer.data();
  char *const end = buffer + mBuffer.size() - 1;   // the guard byte
  char *pos = buffer + from;
  U32 lines = 0;
  while (pos < end && *pos != '\0') {
    if (mLineStarts.size() == mLineStarts.capacity()) mLineStarts.reserve(mLineStarts.capacity() + kLineStep);
    char *start = pos;
    AdvanceToEOL(pos, end);
    if (pos >= end) break;   // cut off by the end of the block: read again with the next
    mLineStarts.push_back(start);
    lines++;
    mLastBreak = static_cast<long>(pos - buffer);
    if (*pos == '\0') {
      // the padding after a short read: the data ends
      mStoppedAtNul = 1;
      break;
    }
    *pos++ = '\0';
    while (pos < end && IsBreak(*pos)) pos++;
  }
  mLinesInBuffer = lines;
  return lines;
}

void VRX_InputRecordFStream::AdvanceToEOL(char *&pos, char *end)
{
  QuoteState state;
  for (; pos < end; pos++) {
    if (*pos == '\0' || state.EndsRecord(*pos, mDelimiter)) return;
  }
}

U16 VRX_InputRecordFStream::ParseRecord(VRX_String &record, char **&fields)
{
  fields = nullptr;
  if (record.GetSize() == 0) return 0;
  // a quoted field's CR LF and LF are kept as the file has them, so that the
  // book's own come back as they went out; a lone CR becomes CR LF
  std::string text;
  for (const char *p = record.GetText(); *p; p++) {
    text += *p;
    if (*p == '\r' && p[1] != '\n') text += '\n';
  }
  record = text.c_str();
  fields = new char *[kMaxFields]();
  const char *r = text.c_str();
  size_t n = text.size();
  U16 count = 0;
  bool quoted = r[0] == '"';
  size_t start = quoted ? 1 : 0;
  size_t i = start;
  bool closed = false;   // the record ended with a quoted field's closing quote
  while (i < n && count < kMaxFields) {
    const char c = r[i];
    if (quoted) {
      if (c == '"' && i + 1 < n && r[i + 1] == '"') {
        i += 2;   // a doubled quote stands for one, whatever follows it
        continue;
      }
      if (c == '"' && (i + 1 == n || r[i + 1] == mDelimiter)) {
        fields[count++] = Unquoted(r + start, i - start);
        i++;
        if (i == n) {
          closed = true;
          break;
        }
        i++;
      } else {
        i++;
        continue;
      }
    } else if (c == mDelimiter) {
      if (i > start) fields[count] = Copy(r + start, i - start);
      count++;
      i++;
    } else if (IsBreak(c)) {
      n = i;   // a record not split by this reader: it ends at its first line break
      break;
    } else {
      i++;
      continue;
    }
    // the next field begins at i
    quoted = i < n && r[i] == '"';
    start = quoted ? i + 1 : i;
    i = start;
  }
  if (!closed && count < kMaxFields) {
    const size_t from = start < n ? start : n;
    fields[count++] = Copy(r + from, n - from);
  }
  // text in the client's character set: the file's UTF-8 (marked, or all its
  // bytes above 127 in valid sequences) converted, its U+0080 to U+009F the
  // bytes our own export wrote so; Windows-1252 otherwise
  for (U16 i = 0; i < count; i++) {
    if (fields[i] == nullptr) continue;
    const std::string latin1 =
        MV_Latin1Of(fields[i], strlen(fields[i]), mUtf8 ? MV_FORM_UTF8_BYTES : MV_FORM_CP1252);
    delete[] fields[i];
    fields[i] = Copy(latin1.data(), latin1.size());
  }
  return count;
}

bool VRX_InputRecordFStream::IsEmptyRecord(char *const *fields, U16 count)
{
  for (U16 i = 0; fields != nullptr && i < count; i++)
    if (fields[i] != nullptr && fields[i][strspn(fields[i], " \t")] != '\0') return false;
  return true;
}

void VRX_InputRecordFStream::FreeFields(char **&fields)
{
  if (fields == nullptr) return;
  for (int i = 0; i < kMaxFields; i++) delete[] fields[i];
  delete[] fields;
  fields = nullptr;
}
