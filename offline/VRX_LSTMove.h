/* Replacing the store's files by new ones as one whole. Each new file is
** copied beside its target ("<target>.new", synced); then a commit mark
** ("<last target>.commit") is written and synced, the copies are renamed
** over their targets and the mark is removed. A process stopped before the
** mark leaves the old files; stopped after it, the next recovery finishes
** the renames: the store is the old one or the new one, never a mix. */
#ifndef VRX_LSTMOVE_H
#define VRX_LSTMOVE_H

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace VRX_LSTMove {
typedef std::vector<std::pair<std::string, std::string>> Moves;   // source, target

/* 0 when every target holds its source; else errno of the first failure,
** with the targets left as they were (and the copies removed). The sources
** stay. */
int ReplaceWhole(const Moves &moves);
/* The same, calling probe after each stage: 1..n each copy made, n + 1
** the mark written, n + 2.. each rename done. */
int ReplaceWhole(const Moves &moves, const std::function<void(int stage)> &probe);
/* The same, removing the files of removed with the old store. */
int ReplaceWhole(const Moves &moves, const std::vector<std::string> &removed,
                 const std::function<void(int stage)> &probe = nullptr);
/* The same, each source renamed beside its target instead of copied when
** both are on one file system (synced first): a source so placed does not
** stay, also when the replacement fails. Sources elsewhere are copied. */
int MoveWhole(const Moves &moves, const std::vector<std::string> &removed,
              const std::function<void(int stage)> &probe = nullptr);
/* Finishes or undoes a replacement that a stopped process left: with the
** mark every remaining copy is renamed over its target and the files it
** lists are removed, without it every copy is removed. */
void Recover(const std::vector<std::string> &targets);
/* The commit mark of the targets. */
std::string MarkName(const std::vector<std::string> &targets);
}  // namespace VRX_LSTMove

#endif
