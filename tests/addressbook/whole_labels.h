/* What of a widget tree does not show whole: each managed label (buttons
** and toggles too) narrower or lower than its text in its own font list, or
** reaching out of its parent; each combination box whose text field is
** narrower than the text it shows. */
#ifndef HV_TESTS_ADDRESSBOOK_WHOLE_LABELS_H
#define HV_TESTS_ADDRESSBOOK_WHOLE_LABELS_H

#include <X11/Intrinsic.h>

#include <string>
#include <vector>

namespace abtest {

/* "<name> \"<text>\": <width> < <needed>" and the like, one for each fault
** under root (root itself included); empty when everything shows whole. */
std::vector<std::string> CutTexts(Widget root);

}  // namespace abtest

#endif
