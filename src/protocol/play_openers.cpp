#include "protocol/play_openers.h"

#include "protocol/messages.h"
#include "protocol/sit_and_go.h"

namespace {

// Each takes the user into a room, a seat or a game. Asking for a match or checking a room first takes
// nothing, and a table's join-done completes a join that has been let through. A tournament is entered by its
// registration page, which takes the fee and which the page call holds back (shell/web/page.cpp), so the
// PT_HM_TOUR_REQ_APPLY that reports it must follow.
constexpr PlayOpener kCatalogueOpeners[] = {
    {PT_REQ_ROOM_CREATE, Opening::Always},          {PT_REQ_ROOM_JOIN, Opening::Always},
    {PT_HM_REQ_SIT_RESERVE, Opening::FromOnlooker}, {PT_SAG_JOIN_ROOM, Opening::Always},
    {SitGoProtocol::PT_JOIN_ROOM, Opening::Always},
};

}  // namespace

bool BeginsPlay(const MessageSet* set, int id, bool seated) {
  const bool own = set && std::ranges::find(set->kinds, id) != set->kinds.end();
  const std::span<const PlayOpener> openers = own ? set->openers : kCatalogueOpeners;
  const auto opener = std::ranges::find(openers, id, &PlayOpener::id);
  if (opener == openers.end()) return false;
  return opener->when == Opening::Always || !seated;
}
