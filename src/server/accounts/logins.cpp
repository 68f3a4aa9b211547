/*
 * Signs players in by a secret that their device presents, makes an account for an unknown one if
 * the request allows it, and links or unlinks such secrets. AddLoginRoutes registers a login, a
 * link and an unlink handler for each kind of identity. Login and link turn the secret into a hash
 * first, and OwnerOf and Assign read and write the row that ties this hash to a player. The
 * session's row holds an identity hash too, which Link sets and Unlink reads.
 */
#include "server/accounts/logins.h"

#include "server/backend/routes.h"

namespace fizzwick::server {
namespace {

using namespace services;

// These names are stored.
constexpr std::string_view kCustom = "custom";
constexpr std::string_view kAndroid = "android";
constexpr std::string_view kApple = "apple";

// Counts the identities of all kinds together.
constexpr int kMaxIdentitiesPerPlayer = 32;

/// Whoever knows an identity can sign in with it, so only its hash goes any further.
struct Identity {
    // The kind is part of what is hashed, so "custom:abc" and "android:abc" are two identities,
    // and renaming a kind would leave its stored ones unfound. The hash reads the member `kind`,
    // which must therefore stay declared before it.
    Identity(std::string_view ofKind, std::string_view secret)
        : kind(ofKind), hash(Sha256Hex(fmt::format("{}:{}", kind, secret))) {
        ExpectText("identity", secret, 1, 4096);
    }

    std::string_view kind;
    std::string hash;
};

std::optional<std::string> OwnerOf(Store& store, const Identity& identity) {
    const std::optional<Row> row = store.QueryOne("SELECT player FROM identities WHERE hash = ?", {identity.hash});
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

void Assign(Store& store, const Identity& identity, const std::string& playerId) {
    store.Run("INSERT OR REPLACE INTO identities VALUES (?, ?, ?)", {identity.hash, identity.kind, playerId});
}

std::string CreatePlayer(World& world) {
    for (;;) {
        // Padded with zeros to 16 digits: 255 gives "00000000000000FF". An id that is taken
        // inserts no row, and the loop draws another.
        std::string id = fmt::format("{:016X}", world.random());
        if (world.store.Run("INSERT OR IGNORE INTO players (id, created) VALUES (?, ?)", {id, world.Now()})) return id;
    }
}

LoginResult Login(World& world, const Caller& caller, const Identity& identity, const auto& request) {
    ExpectTitle(world, request.TitleId);
    // Only the address can be held to a wait here, as no account is known yet.
    world.loginThrottle.Begin(caller.address);
    return world.store.Transact([&] {
        if (const auto owner = OwnerOf(world.store, identity)) return OpenSession(world, *owner, identity.hash);
        if (!request.CreateAccount) {
            // The throttle counts in memory, not in the store, so the failure stands even though
            // the throw ends the transaction.
            world.loginThrottle.Fail(caller.address);
            throw Refusal(ErrorCode::AccountNotFound, "There is no account for this device.");
        }
        // Reached only when an account is about to be made, so signing in to an existing one costs
        // the address nothing of its share.
        if (!world.newAccounts.Spend(caller.address)) {
            throw Refusal(ErrorCode::TooManyRequests, "Too many accounts were made from here. Try again later.");
        }
        LoginResult created = OpenSession(world, CreatePlayer(world), identity.hash);
        Assign(world.store, identity, created.PlayFabId);
        created.NewlyCreated = true;
        return created;
    });
}

void Link(Player& player, const Caller& caller, const Identity& identity, bool force) {
    // An identity with no owner, or already the player's own, needs no force. With force, Assign
    // takes it from the other account.
    const std::optional<std::string> owner = OwnerOf(player.store, identity);
    if (owner && owner != player.id && !force) {
        throw Refusal(ErrorCode::AlreadyTaken, "This device is linked to another account.");
    }
    Assign(player.store, identity, player.id);
    // Counted with the new row in place: 32 pass, the 33rd throws.
    if (player.store.Query("SELECT 1 FROM identities WHERE player = ?", {player.id}).size() > kMaxIdentitiesPerPlayer) {
        throw Refusal(ErrorCode::NotAllowed, "Too many devices are linked to this account. Log out on one of them.");
    }
    // Unlink finds the device by the session's identity, so without this it would miss the one
    // just linked.
    player.store.Run("UPDATE sessions SET identity = ? WHERE hash = ?", {identity.hash, Sha256Hex(caller.ticket)});
}

/// The account's other devices stay linked. An Apple identity is the person's, so any of their sessions may drop it.
void Unlink(Player& player, const Caller& caller, std::string_view kind) {
    // For Apple the bound condition is true and every Apple identity of the player goes. For the
    // other kinds only the one that this session holds goes, and nothing if that is of another
    // kind.
    player.store.Run(
        "DELETE FROM identities WHERE player = ? AND kind = ? "
        "AND (? OR hash = (SELECT identity FROM sessions WHERE hash = ?))",
        {player.id, kind, kind == kApple, Sha256Hex(caller.ticket)});
}

/// The three requests of one kind of identity, which differ only in what they call it.
template <class UnlinkRequest, class LoginRequest, class LinkRequest>
void AddIdentityKind(Routes& routes, std::string_view kind, std::string LoginRequest::* loginSecret,
                     std::string LinkRequest::* linkSecret) {
    // The handlers outlive this call, so they capture the kind and the member pointers by value.
    routes.AddUnguarded<LoginRequest>([=](World& world, const Caller& caller, const LoginRequest& request) {
        return Login(world, caller, Identity(kind, request.*loginSecret), request);
    });
    routes.AddUnguarded<LinkRequest>([=](World& world, const Caller& caller, const LinkRequest& request) {
        const Identity identity(kind, request.*linkSecret);
        AsPlayer(world, caller, [&](Player& player) { Link(player, caller, identity, request.ForceLink); });
        return EmptyResult{};
    });
    routes.AddUnguarded<UnlinkRequest>([=](World& world, const Caller& caller, const UnlinkRequest&) {
        AsPlayer(world, caller, [&](Player& player) { Unlink(player, caller, kind); });
        return EmptyResult{};
    });
}

AccessTokenResult IssueAccessToken(Player& player, const GetAccessToken&) {
    return {player.world.accessTokens.Issue(player.id)};
}

}  // namespace

void AddLoginRoutes(Routes& routes) {
    // The unlink request is named because no argument tells its type; the other two are deduced
    // from the member pointers.
    AddIdentityKind<UnlinkCustomID>(routes, kCustom, &LoginWithCustomID::CustomId, &LinkCustomID::CustomId);
    AddIdentityKind<UnlinkAndroidDeviceID>(routes, kAndroid, &LoginWithAndroidDeviceID::AndroidDeviceId,
                                           &LinkAndroidDeviceID::AndroidDeviceId);
    AddIdentityKind<UnlinkApple>(routes, kApple, &LoginWithApple::IdentityToken, &LinkApple::IdentityToken);
    routes.Add(IssueAccessToken);
}

}  // namespace fizzwick::server
