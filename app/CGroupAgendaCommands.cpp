/* The group-agenda commands. */
#include "VRX_AutoContext.h"
#include "VRX_Database.h"
#include "VRX_DatabaseRightsSource.h"
#include "VRX_InviteeFilter.h"

#include "CGroupAgendaCommands.h"

#include "CAlert.h"
#include "CCommandHooks.h"
#include "CMenu.h"
#include "VRX_Except.h"

namespace {

const unsigned short kBlankTitle = 1131;

CGroupAgendaUi *sUi = nullptr;
CGroupAgendaData *sData = nullptr;

CGroupAgendaData &Data()
{
  static CGroupAgendaData sDefault;
  return sData ? *sData : sDefault;
}

VRX_Database *Database() { return VRX_Database::sDB; }

/* A viewing context for one command, when there is a database. */
class CommandContext {
public:
  CommandContext(const OVIAPI_xItemId *item, VRD_WORK_MODE workMode, VRD_VIEW_TYPE viewType) : mContext(nullptr)
  {
    VRX_Database *db = Database();
    if (!db) return;
    mContext = item ? new VRX_AutoContext(*db, *item, workMode, viewType)
                    : new VRX_AutoContext(*db, workMode, viewType);
  }
  ~CommandContext() { delete mContext; }
  CommandContext(const CommandContext &) = delete;
  CommandContext &operator=(const CommandContext &) = delete;

private:
  VRX_AutoContext *mContext;
};

OVIAPI_xItemId SignedInUser()
{
  VRX_Database *db = Database();
  return db ? db->GetCurrentItemId() : OVIAPI_xItemId{0, 0};
}

int Handler(MENU_COMMAND command, Widget, Widget shell)
{
  if (command == GROUPAGENDA)
    CGroupAgendaCommands::OpenGroupAgenda(shell);
  else
    CGroupAgendaCommands::ChooseDesignatorAndOpen(shell);
  return 0;
}

/* A window that did not come: a lost connection, already told, made its
** frame fail; anything else is taken for want of memory. */
void NoWindow()
{
  if (!VRX_Except::FatalErrorReported()) throw 1000;
}

/* The common road of both commands: choose, filter, open. */
void Open(Widget shell, int mode, const OVIAPI_xItemId &user, VRD_WORK_MODE workMode)
{
  VRX_XItemMap members;
  int isGroup = 0;
  if (!sUi->ChooseMembers(shell, mode, user, members, isGroup)) return;
  CommandContext context(&user, workMode, VRD_VIEW_MULTIPLE_AGENDAS);
  VRX_XItemMap refused;
  Data().FilterRefused(members, refused, user, workMode);
  if (refused.GetSize() > 0)
    sUi->ShowRefused(shell, refused, CGroupAgendaCommands::kRefusedTitle, CGroupAgendaCommands::kRefusedText);
  if (members.GetSize() == 0) return;
  if (mode == CGroupAgendaUi::kGroupAgendaMode || isGroup) {
    if (sUi->OpenGroupWindow(members, user, workMode) == nullptr) NoWindow();
    return;
  }
  // Single members chosen as designate: the designator's own agenda.
  CCommandHooks &hooks = CMenu::GetHooks();
  const VRD_VIEW_TYPE view = CMenu::GetServerProfileDefaultViewType();
  if (!hooks.CanMakeWindow(view)) return;
  CWindowRequest request = {view, user, VRD_WORK_AS_DESIGNATE, 0, 1, {0, 0, 0, 0}, -1, -1, nullptr};
  if (hooks.NewWindow(request) == nullptr) NoWindow();
}

}  // namespace

CGroupAgendaUi::~CGroupAgendaUi() {}
CGroupAgendaData::~CGroupAgendaData() {}

void CGroupAgendaData::GetDesignators(VRX_XItemMap &designators)
{
  VRX_Database *db = Database();
  if (!db) return;
  VRX_DatabaseRightsSource source(*db);
  GetDesignateUsersForItem(db->GetCurrentItemId(), *db, designators, eSelectAll, eSelectEventRights, source);
}

void CGroupAgendaData::FilterRefused(VRX_XItemMap &members, VRX_XItemMap &refused, const OVIAPI_xItemId &inviter,
                                     VRD_WORK_MODE)
{
  if (VRX_Database *db = Database()) VRX_UnableToInviteDialog::FilterDisallowedInvitees(*db, members, refused, inviter);
}

void CGroupAgendaCommands::Install(CGroupAgendaUi *ui, CGroupAgendaData *data)
{
  sUi = ui;
  sData = data;
  for (MENU_COMMAND c : {GROUPAGENDA, GROUPAGENDADESIGNATE}) CMenu::SetCommandHandler(c, ui ? Handler : nullptr);
}

void CGroupAgendaCommands::OpenGroupAgenda(Widget shell)
{
  if (!sUi) return;
  Open(shell, CGroupAgendaUi::kGroupAgendaMode, SignedInUser(), VRD_WORK_AS_SELF);
}

void CGroupAgendaCommands::ChooseDesignatorAndOpen(Widget shell)
{
  if (!sUi) return;
  VRX_XItemMap designators;
  {
    CommandContext context(nullptr, VRD_WORK_AS_SELF, VRD_VIEW_NONE);
    Data().GetDesignators(designators);
  }
  OVIAPI_xItemId chosen{0, 0};
  OVIAPI_Item record;
  if (designators.GetSize() == 0) {
    CAlert::DisplayError(shell, kNoDesignators, kBlankTitle, 0);
    return;
  }
  if (designators.GetSize() == 1)
    designators.GetFirst(chosen, record);
  else if (!sUi->ChooseDesignator(shell, designators, chosen))
    return;
  OpenGroupAgendaAsDesignate(shell, chosen);
}

void CGroupAgendaCommands::OpenGroupAgendaAsDesignate(Widget shell, const OVIAPI_xItemId &user)
{
  if (!sUi) return;
  Open(shell, CGroupAgendaUi::kDesignateMode, user, VRD_WORK_AS_DESIGNATE);
}
