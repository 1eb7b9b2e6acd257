/* The imports of outside calendar and card text into an off-line store, as
** the import dialog and the paste and drop call them: the first byte
** chooses the path (bit 0 clear: a vCalendar file imported into the
** signed-in owner's agenda, every entry kept by the review; set: vCard text
** added to the owner's address book through hvcal's card exchange), the rest is the file or the text.
** Every question is answered Yes and every alert is passed over. The store
** is made anew once its files pass kStoreBytes, so it does not grow without
** end; making it (its caches above all) costs as much as hundreds of
** imports, so it is not made more often. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "VRX_CardExchange.h"
#include "VRX_Except.h"
#include "VRX_ImportPrompts.h"
#include "VRX_ImportVCalendar.h"
#include "VRX_VCardExchange.h"
#include "VRX_SharedData.h"
#include "offline_store.h"

namespace {

using namespace fuzzstore;

/* The import's own questions and alerts: Yes, and passed over. */
struct QuietPrompts : VRX_ImportPrompts {
  bool ChooseFile(const VRX_String &, VRX_String &) override { return false; }
  void Error(const VRX_String &) override {}
  void Warn(const VRX_String &) override {}
  bool Ask(const VRX_String &) override { return true; }
};

/* The dialog's review, keeping every entry it is shown. */
struct Import : VRX_ImportVCalendar {
  using VRX_ImportVCalendar::VRX_ImportVCalendar;
  int FilterEntries() override { return 1; }
};

const off_t kStoreBytes = 4 << 20;

QuietHooks gHooks;
QuietPrompts gPrompts;
std::unique_ptr<Store> gStore;

bool Grown(const Store &s)
{
  off_t total = 0;
  struct stat st;
  for (const std::string *f : {&s.data, &s.index})
    if (stat(f->c_str(), &st) == 0) total += st.st_size;
  return total > kStoreBytes;
}

void ImportCalendar(Store &s, const uint8_t *data, size_t size)
{
  const std::string path = FuzzPath("import.vcs");
  FuzzWriteFile(path, data, size);
  VRX_String file(path.c_str());
  if (!VRX_ImportVCalendar::CheckForPossibleVCalFile(file)) return;
  VRX_XItemMap agendas;
  agendas.Add(s.db->GetCurrentItemId(), s.db->GetCurrentItem());
  Import engine(*s.db, file, agendas, 1, 1, kTransferAllFrom, kTransferAllTo);
  engine.InputEntries();
}

void ImportCards(Store &s, const uint8_t *data, size_t size)
{
  // the text as a paste or a drop hands it over, its bytes and their count
  // (UTF-16 text holds zero bytes), to the card exchange hvcal installs
  const char *text = reinterpret_cast<const char *>(data);
  VRX_CardExchange &cards = VRX_CardExchange::Get();
  if (!cards.CheckForPossibleVCardInBuffer(text, (int)size, 1)) return;
  cards.Import(*s.db, s.book, text, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  if (size < 1) return 0;
  VRX_SetAppHooks(&gHooks);
  VRX_ImportPrompts::Set(&gPrompts);
  VRX_VCardExchange::Install();
  if (!gStore || Grown(*gStore)) {
    gStore.reset();
    gStore.reset(new Store());
  }
  Store &s = *gStore;
  try {
    if (data[0] & 1)
      ImportCards(s, data + 1, size - 1);
    else
      ImportCalendar(s, data + 1, size - 1);
  } catch (int) {
    // a service error of the data layer: what the dialog's handler reports
  }
  return 0;
}
