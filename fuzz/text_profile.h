/* FuzzTextProfile: a user's profile held in memory, read and written by
** the profile file routines' own text functions, without the file. Targets
** that read and write hundreds of values an input use it, so an input costs
** no file rewrite per value. Errors are thrown as CMotifProfile throws them. */
#ifndef HV_FUZZ_TEXT_PROFILE_H
#define HV_FUZZ_TEXT_PROFILE_H

#include <stdint.h>

#include <string>

#include "VRX_Except.h"
#include "VRX_List.h"
#include "VRX_Profile.h"
#include "fuzzfile.h"
#include "profil_p.h"

class FuzzTextProfile : public VRX_Profile {
public:
  FuzzTextProfile(const uint8_t *data, size_t size) : VRX_Profile("profile"), mText((const char *)data, size) {}

  const char *GetPath() const override { return "profile"; }
  void Create() override {}
  /* Through the file: the sections' listing reads files only. */
  void GetSectionList(VRX_List &list) override
  {
    const std::string path = FuzzPath("sections");
    FuzzWriteFile(path, (const uint8_t *)mText.data(), mText.size());
    HLIST sections = nullptr;
    const ERRCODE rc = MV_GetProfileSections(path.c_str(), &sections);
    if (rc != MV_OK) {
      if (sections) MV_ListDestroy(&sections);
      VRX_Except::ThrowServiceError("CMotifProfile", 40, rc);
    }
    list.DoSetList(sections);
  }
  void DeleteSection(const char *section) override
  {
    if (section && *section) prof::deleteSectionIn(mText, section);
  }
  const std::string &Text() const { return mText; }

protected:
  void DoGetStr(const char *key, char *buffer, unsigned long size, const char *def) override
  {
    if (!buffer || size == 0) return;
    std::string value;
    const ERRCODE rc = mSection && key ? prof::readValueIn(mText, mSection, key, value)
                                       : (ERRCODE)(mSection ? MV_PROF_E_NOKEY : MV_PROF_E_NOSECTNAME);
    const U32 n = size > 0xFFFFFFFFul ? 0xFFFFFFFFu : (U32)size;
    if (rc == MV_OK) return prof::copyOut(buffer, n, value.c_str());
    prof::copyOut(buffer, n, def ? def : "");
    if (rc != MV_PROF_E_NOSECTION && rc != MV_PROF_E_NOKEY) VRX_Except::ThrowServiceError("CMotifProfile", 20, rc);
  }
  void DoPutStr(const char *key, const char *value) override
  {
    ERRCODE rc = prof::writeValueIn(mText, mSection, key, value, true);
    if (rc == MV_PROF_E_NOSECTION) {
      rc = prof::addSectionIn(mText, mSection);
      if (rc == MV_OK) rc = prof::writeValueIn(mText, mSection, key, value, true);
    }
    if (rc != MV_OK) VRX_Except::ThrowServiceError("CMotifProfile", 30, rc);
  }

private:
  std::string mText;
};

#endif
