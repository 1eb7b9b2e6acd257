/* VRX_InputRecordFStream: reads a comma-, tab- or semicolon-delimited text
** file one record (line) at a time, by record number, holding one 64 KB
** block of the file (or a block of the size given) at a time and
** remembering where each block read so far begins.
**
** A run of CR and LF outside a quoted field ends a record; inside one they
** belong to the record. A field is quoted when a double quote is its first
** character; any other double quote is a character of its field. A record longer than the block is read whole, in a
** larger block. ParseRecord splits a record into at most 100 fields (fields
** after the 100th are dropped); inside a quoted field two quotes in a row
** stand for one, a delimiter after them included.
**
** The file is UTF-8 or not as a whole: marked by a byte-order mark, or
** every byte above 127 in it part of a valid sequence. NUL bytes are no
** text: they are left out, and counted.
**
** A first line "sep=X" (a spreadsheet's way of naming its delimiter; X one
** character, or "\t" for the tab) is no record: X becomes the delimiter and
** the records start after that line.
**
** PassLeadingEmptyLines makes the lines before the first that holds a value
** (empty lines, lines of blanks, of delimiters and empty fields, as
** spreadsheets and hand-edited files leave them before their header) no
** records either. */
#ifndef VRX_INPUTRECORDFSTREAM_H
#define VRX_INPUTRECORDFSTREAM_H

#include <stdio.h>

#include <vector>

#include "VRX_String.h"

class VRX_InputRecordFStream {
public:
  enum { kBufferSize = 65536, kMaxFields = 100, kLineStep = 512, kCountChunk = 51200 };

  VRX_InputRecordFStream();
  VRX_InputRecordFStream(const VRX_String &file, char delimiter);
  /* As above, holding blocks of blockSize bytes (at least 2) in place of
  ** 64 KB: a smaller block reaches the block boundaries with less text. */
  VRX_InputRecordFStream(const VRX_String &file, char delimiter, U32 blockSize);
  ~VRX_InputRecordFStream();
  VRX_InputRecordFStream(const VRX_InputRecordFStream &) = delete;
  VRX_InputRecordFStream &operator=(const VRX_InputRecordFStream &) = delete;

  void Init();
  void OpenFile(const VRX_String &file);
  bool IsOpen() const { return mFile != nullptr; }
  char GetDelimiter() const { return mDelimiter; }
  /* 1 when the file's first line named its delimiter. */
  int NamesDelimiter() const { return mNamedDelimiter; }
  /* The records start at the first line that holds a value; call it before
  ** the first read. */
  void PassLeadingEmptyLines();
  /* The NUL bytes the file held, left out of its text. */
  U32 GetDroppedNuls() const { return mDroppedNuls; }

  /* The records of the file, scanned once and then kept. */
  U32 CountRecords();
  /* 1 with the record's text, 0 when there is no such record. */
  int ReadFirstRecord(VRX_String &record);
  int ReadNextRecord(VRX_String &record);
  int ReadPrevRecord(VRX_String &record);
  int ReadRecord(int number, VRX_String &record);
  U32 GetCurrentRecord() const { return mCurrent; }
  int IsCountFinal() const { return mCountFinal; }
  /* The records known so far; the total once the count is final. */
  U32 GetRecordCount() const { return mRecordCount; }

  /* Splits the record into a new array of kMaxFields texts (an empty
  ** unquoted field stays null) and gives the number of fields; an empty
  ** record gives 0 and a null array. A quoted field keeps its CR LF and LF
  ** as they are; a lone CR becomes CR LF.
  ** The caller frees the array with FreeFields. */
  U16 ParseRecord(VRX_String &record, char **&fields);
  static void FreeFields(char **&fields);
  /* Whether every one of the count fields is absent, empty or nothing but
  ** blanks (spaces and tabs): a row that holds no value. */
  static bool IsEmptyRecord(char *const *fields, U16 count);

private:
  struct Block {
    U32 first;
    U32 last;
    long start;   // file offset of the block's first byte
    long end;     // file offset of the line break after its last complete line
    int final;    // its data ended at a NUL byte: nothing follows
  };

  int FillBuffer(int number);
  int LoadBlock(long offset, int skipBreaks, U32 &lines, long &end);
  U32 CalcBufferLineStarts(U32 from);
  void AdvanceToEOL(char *&pos, char *end);
  void EndOfFile();
  void TakeDelimiterLine();
  void ScanText();

  VRX_String mFileName;
  FILE *mFile = nullptr;
  char mDelimiter = ',';
  long mTextStart = 0;      // file offset of the first record: after a "sep=" line
  int mNamedDelimiter = 0;  // the first line was a "sep=" line
  std::vector<Block> mBlocks;
  int mCountFinal = 0;
  U32 mCurrent = 0;
  U32 mFirstInBuffer = 0;
  U32 mLastInBuffer = 0;
  U32 mRecordCount = 0;
  U32 mLinesInBuffer = 0;
  long mLastBreak = 0;      // buffer offset of the break after the last complete line
  int mStoppedAtNul = 0;    // the last line scanned ended at a NUL byte
  int mUtf8 = 0;            // the file's text is UTF-8: marked, or by its bytes
  U32 mDroppedNuls = 0;     // NUL bytes left out of the text
  U32 mBufferSize = kBufferSize;
  std::vector<char> mBuffer;
  std::vector<char *> mLineStarts;
};

#endif
