#pragma once

#include <any>
#include <functional>
#include <map>

#include "server/accounts/sessions.h"
#include "server/backend/player.h"

namespace fizzwick::server {

/// Where a request comes from. Who is calling follows from the ticket alone, never from the request.
struct Caller {
    std::string_view ticket;
    /// Empty in the game's own process.
    std::string_view address;
};

/// Runs `work(Player&)` for the caller as one transaction. Refuses a ticket that is unknown or has expired.
template <class Work>
auto AsPlayer(World& world, const Caller& caller, Work work) {
    return world.store.Transact([&] {
        Player player(world, Authenticate(world, caller.ticket));
        return work(player);
    });
}

/// Reads what a client sent, and refuses it with the reason when it is malformed.
template <class Read>
auto ReadFromClient(Read read) {
    try {
        return read();
    } catch (const FormatError& error) {
        throw Refusal(ErrorCode::InvalidParams, "{}", error.what());
    }
}

/// One call of a cloud function.
struct CloudCall {
    Player& player;
    const Json& parameter;
    std::vector<services::LogStatement>& logs;
    /// What the function's preparation gave, if it has one.
    const std::any& prepared;

    template <class T>
    T Argument(std::string_view name) const {
        return ReadFromClient([&] { return FromJson<T>(Member(name), JsonNames::Exact, name); });
    }

    /// For a member whose value is a text that holds JSON.
    template <class T>
    T EncodedArgument(std::string_view name) const {
        return ReadFromClient([&] { return ReadJson<T>(Argument<std::string>(name), JsonNames::Exact, name); });
    }

    const Json& Member(std::string_view name) const {
        const Json* member = parameter.Find(name);
        if (!member) throw Refusal(ErrorCode::InvalidParams, "The function's parameter lacks \"{}\".", name);
        return *member;
    }

    void Log(std::string message) { logs.push_back({"Info", std::move(message)}); }
};

/// Everything that a client can ask of the backend. Each topic adds its handlers.
struct Routes {
    using Handler = std::function<std::string(World&, const Caller&, std::string_view body)>;
    using CloudFunction = std::function<Json(CloudCall&)>;
    /// Slow work that a cloud function needs before its transaction, such as playing a match again. It runs outside
    /// any transaction, for the player who holds the ticket, and what it gives is the function's CloudCall::prepared.
    using Preparation = std::function<std::any(World&, const std::string& playerId, const Json& parameter)>;

    /// A request of a signed-in player. The handler is one transaction.
    template <class Request>
    void Add(typename Request::Result (*handler)(Player&, const Request&)) {
        AddUnguarded<Request>([handler](World& world, const Caller& caller, const Request& request) {
            return AsPlayer(world, caller, [&](Player& player) { return handler(player, request); });
        });
    }

    /// A request that needs no ticket, or has slow work to do outside its transaction. The handler checks the caller
    /// and opens the transaction itself.
    template <class Request>
    void AddUnguarded(std::function<typename Request::Result(World&, const Caller&, const Request&)> handler) {
        handlers[Request::kName] = [handler = std::move(handler)](World& world, const Caller& caller,
                                                                  std::string_view body) {
            const auto read = [&] { return ReadJson<Request>(body, JsonNames::Exact, Request::kName); };
            return WriteJson(handler(world, caller, ReadFromClient(read)));
        };
    }

    /// A cloud function, which is one transaction. It takes the CloudCall or only its Player, and returns nothing or
    /// anything that JSON can hold.
    template <class Function>
    void AddFunction(std::string_view name, Function function) {
        functions[name] = [function = std::move(function)](CloudCall& call) {
            const auto run = [&] {
                if constexpr (std::invocable<Function, CloudCall&>) {
                    return function(call);
                } else {
                    return function(call.player);
                }
            };
            if constexpr (std::is_void_v<decltype(run())>) {
                run();
                return Json();
            } else {
                return ToJson(run());
            }
        };
    }

    template <class Function>
    void AddDeveloperFunction(std::string_view name, Function function) {
        AddFunction(name, function);
        functions[name] = [guarded = functions[name]](CloudCall& call) {
            if (!call.player.IsDeveloper()) throw Refusal(ErrorCode::Forbidden, "Only a developer may do that.");
            return guarded(call);
        };
    }

    std::map<std::string_view, Handler> handlers;
    std::map<std::string_view, CloudFunction> functions;
    std::map<std::string_view, Preparation> preparations;
};

}  // namespace fizzwick::server
