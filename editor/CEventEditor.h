/* CEventEditor: the event editor of this platform. Its attachments are
** CAttachment objects; texts pass between server and platform unchanged. */
#ifndef CEVENTEDITOR_H
#define CEVENTEDITOR_H

#include "VRX_Event_Editor.h"

class CEventEditor : public VRX_Event_Editor {
public:
  CEventEditor() {}
  ~CEventEditor() override {}

  /* A new CAttachment, or null when it cannot be made. */
  VRX_Attachment *GetNewAttachment() override;
  void StrServerToStrPlatform(VRX_String &) override {}
  void StrPlatformToStrServer(VRX_String &) override {}
};

#endif
