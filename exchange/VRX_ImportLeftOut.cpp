#include "VRX_ImportLeftOut.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <map>

#include "VRX_ImportTold.h"
#include "vcalmsg.h"

namespace {

const size_t kShownLines = 10;

/* The lines of an entry's block: its BEGIN line to its END line, as the
** reader counts lines (each CR, LF or CR LF ends one); a block the file's
** end cuts off runs to the end, one without its END line to the line before
** the BEGIN of the next entry or calendar, or the END:VCALENDAR, that ends it. */
struct Block {
  U32 first, last;
  const char *kind;
};

std::vector<Block> EntryBlocks(const std::string &text)
{
  std::vector<Block> blocks;
  U32 line = 0;
  int depth = 0;   // blocks open inside the entry, the entry's own among them
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find_first_of("\r\n", at);
    if (end == std::string::npos) end = text.size();
    std::string key;
    for (size_t i = at; i < end; i++)
      if (text[i] != ' ' && text[i] != '\t') key += static_cast<char>(toupper(static_cast<unsigned char>(text[i])));
    line++;
    at = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
    const bool begin = key.rfind("BEGIN:", 0) == 0, close = key.rfind("END:", 0) == 0;
    const bool entry = key == "BEGIN:VEVENT" || key == "BEGIN:VTODO";
    if (depth > 0 && (entry || key == "BEGIN:VCALENDAR" || key == "END:VCALENDAR")) {
      blocks.back().last = line - 1;   // the open entry lost its END line
      depth = 0;
    }
    if (depth == 0) {
      if (entry) {
        blocks.push_back({line, 0xFFFFFFFFu, key == "BEGIN:VEVENT" ? "VEVENT" : "VTODO"});
        depth = 1;
      }
    } else if (begin) {
      depth++;
    } else if (close && --depth == 0) {
      blocks.back().last = line;
    }
  }
  return blocks;
}

/* The block a line number falls in, -1 for none. The blocks follow one
** another in the text without overlapping: the last one that begins at or
** before the line is the only one that can hold it. */
int BlockOf(const std::vector<Block> &blocks, U32 line)
{
  const auto after = std::upper_bound(blocks.begin(), blocks.end(), line,
                                      [](U32 l, const Block &b) { return l < b.first; });
  if (after == blocks.begin() || line > (after - 1)->last) return -1;
  return static_cast<int>(after - 1 - blocks.begin());
}

/* The line number and the text after it of a reader's line "Error, line
** 14: text"; false without a number. */
bool ParseLine(const std::string &line, U32 &number, std::string &text)
{
  const size_t at = line.find("line ");
  if (at == std::string::npos) return false;
  char *end = nullptr;
  const unsigned long n = strtoul(line.c_str() + at + 5, &end, 10);
  if (end == line.c_str() + at + 5 || *end != ':') return false;
  number = static_cast<U32>(n);
  text = end + 1;
  while (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return true;
}

/* The lines of a text, without their LF. */
std::vector<std::string> LinesOf(const std::string &text)
{
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    if (end > at) lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

}  // namespace

void VRX_ImportLeftOut::Add(const std::string &line, const std::string &reason)
{
  mItems.push_back({{line}, reason, 1});
}

void VRX_ImportLeftOut::AddMore(const std::string &line)
{
  if (mItems.empty())
    Note(line);
  else
    mItems.back().lines.push_back(line);
}

void VRX_ImportLeftOut::Note(const std::string &line) { mItems.push_back({{line}, "", 0}); }

void VRX_ImportLeftOut::AddReaderLines(const std::string &text, const std::string &errors,
                                       const std::string &warnings, U32 refused)
{
  const std::vector<Block> blocks = EntryBlocks(text);
  // the titles of the entries refused, by their BEGIN lines (the last one
  // given for a line)
  std::map<U32, std::string> titles;
  for (const std::string &line : LinesOf(warnings)) {
    const size_t at = line.find(vCal_RefusedTitleText);
    U32 number = 0;
    std::string rest;
    if (at == std::string::npos || !ParseLine(line, number, rest)) continue;
    std::string title = line.substr(at + strlen(vCal_RefusedTitleText));
    while (!title.empty() && title[0] == ' ') title.erase(0, 1);
    titles[number] = title;
  }
  auto nameOf = [&](const Block &b) {
    const auto titled = titles.find(b.first);
    std::string name = titled != titles.end() ? titled->second : std::string();
    if (name.empty()) name = std::string("the ") + b.kind;
    if (b.last == 0xFFFFFFFFu || b.last == b.first) return name + " (line " + std::to_string(b.first) + ")";
    return name + " (lines " + std::to_string(b.first) + "-" + std::to_string(b.last) + ")";
  };
  U32 named = 0;
  int last = -1;
  for (const std::string &line : LinesOf(errors)) {
    U32 number = 0;
    std::string why;
    const int block = ParseLine(line, number, why) ? BlockOf(blocks, number) : -1;
    const std::string at = " " + std::to_string(number) + ": " + why;
    if (block >= 0 && block == last) {
      mItems.back().lines.back() += ". Line" + at;   // another fault of the same entry
      continue;
    }
    last = block;
    if (block < 0) {
      Note(line);
    } else {
      Add(nameOf(blocks[static_cast<size_t>(block)]) + ": line" + at, why);
      named++;
    }
  }
  std::string cutOff = vCal_CutOffText;
  if (!cutOff.empty() && cutOff.back() == ':') cutOff.pop_back();
  for (const std::string &line : LinesOf(warnings)) {
    if (line.find(vCal_RefusedTitleText) != std::string::npos) continue;
    if (line.find(vCal_CutOffText) != std::string::npos) {
      Add(line, cutOff);
      named++;
    } else {
      Note(line);
    }
  }
  if (refused > named) {
    const U32 rest = refused - named;
    mItems.push_back({{VRX_Counted(rest, "more entry", "more entries") + " that the reader could not take"},
                      "the reader could not take it", rest});
  }
}

U32 VRX_ImportLeftOut::Count() const
{
  U32 n = 0;
  for (const Item &i : mItems) n += i.entries;
  return n;
}

std::string VRX_ImportLeftOut::Lines() const
{
  std::string text;
  size_t shown = 0;
  bool cut = false;
  // the entries of the lines not shown, by reason in the order they come
  std::vector<std::pair<std::string, U32>> rest;
  for (const Item &item : mItems) {
    const bool named = shown < kShownLines;
    for (const std::string &line : item.lines) {
      if (shown < kShownLines) {
        text += line + "\n";
        shown++;
      } else {
        cut = true;
      }
    }
    if (named || item.entries == 0) continue;
    size_t r = 0;
    while (r < rest.size() && rest[r].first != item.reason) r++;
    if (r == rest.size()) rest.push_back({item.reason, 0});
    rest[r].second += item.entries;
  }
  if (!cut) return text;
  U32 more = 0;
  for (const auto &r : rest) more += r.second;
  if (more == 0) return text + "...\n";
  text += "... and " + VRX_Counted(more, "more entry", "more entries") + ":";
  for (size_t r = 0; r < rest.size(); r++)
    text += std::string(r == 0 ? " " : ", ") + std::to_string(rest[r].second) + " for \"" + rest[r].first + "\"";
  return text + "\n";
}
