/*
 * Builds the backend first, then hands the realtime side functions bound to objects inside the
 * backend's world, which is why `backend` has to stay declared ahead of `realtime`.
 */
#include "server/server.h"

namespace fizzwick::server {

Server::Server(ServerOptions options, const Clock& clock, services::Listener& listener)
    : backend(std::move(options), clock),
      realtime(listener, clock, std::bind_front(&AccessTokens::Redeem, &backend.GetWorld().accessTokens), {},
               std::bind_front(&CurrentMatches::Join, &backend.GetWorld().currentMatches),
               std::bind_front(&FriendGraph::AreFriends, &backend.GetWorld().friends),
               std::bind_front(&MatchRecords::ForRoom, &backend.GetWorld().matchRecords)) {}

}  // namespace fizzwick::server
