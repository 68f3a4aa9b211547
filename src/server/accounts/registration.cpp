#include "server/accounts/registration.h"

#include "base/log.h"
#include "base/text.h"
#include "server/accounts/email_address.h"
#include "server/accounts/name_folding.h"
#include "server/backend/routes.h"

namespace fizzwick::server {
namespace {

using namespace services;

constexpr int64_t kRecoveryCodeSeconds = 60 * 60;
constexpr int64_t kSecondsBetweenMails = 60;
/// Live at once for one account: a new one voids only the oldest beyond these.
constexpr int64_t kMostLiveRecoveryCodes = 5;

void ExpectPassword(std::string_view password) {
    ExpectText("password", password, 6, 100);
}

void ExpectUnregistered(const Player& player) {
    if (player.store.QueryOne("SELECT 1 FROM players WHERE id = ? AND email IS NOT NULL", {player.id})) {
        throw Refusal(ErrorCode::NotAllowed, "This account is already registered.");
    }
}

void ExpectFreeToRegister(const Player& player, const AddUsernamePassword& request) {
    ExpectUnregistered(player);
    if (player.store.QueryOne("SELECT 1 FROM players WHERE email = ?", {request.Email})) {
        throw Refusal(ErrorCode::AlreadyTaken, "That e-mail address is already in use.");
    }
    // The game makes the user name the display name next, and has no way to tell the player if that fails.
    if (player.store.QueryOne("SELECT 1 FROM players WHERE (username_key = ?1 OR display_key = ?1) AND id != ?2",
                              {FoldName(Trim(request.Username)), player.id})) {
        throw Refusal(ErrorCode::AlreadyTaken, "That user name is already taken.");
    }
}

/// What costs nothing comes first. Each try that gets as far as the e-mail address counts against the address, as it
/// tells whether that is taken; only then is the password hashed, which is checked again before it is kept.
AddUsernamePasswordResult Register(World& world, const Caller& caller, const AddUsernamePassword& request) {
    const std::string username(Trim(request.Username));
    ExpectText("user name", username, 3, 25);
    ExpectVisibleName("user name", username);
    ExpectEmailAddress(request.Email);
    ExpectPassword(request.Password);
    const std::string playerId = AsPlayer(world, caller, [&](Player& player) {
        ExpectUnregistered(player);
        return player.id;
    });
    if (!world.registrations.Spend(caller.address)) {
        throw Refusal(ErrorCode::TooManyRequests, "Too many registrations were tried from here. Try again later.");
    }
    AsPlayer(world, caller, [&](Player& player) { ExpectFreeToRegister(player, request); });
    const std::string hash = world.passwords.Hash(request.Password, {caller.address, playerId});
    AsPlayer(world, caller, [&](Player& player) {
        ExpectFreeToRegister(player, request);
        player.store.Run("UPDATE players SET username = ?, username_key = ?, email = ?, password_hash = ? WHERE id = ?",
                         {username, FoldName(username), request.Email, hash, player.id});
    });
    return {username};
}

LoginResult Login(World& world, const Caller& caller, const LoginWithEmailAddress& request) {
    const std::string account = Sha256Hex(ToLower(request.Email));
    world.loginThrottle.Begin(caller.address, account);
    const auto find = [&] {
        return world.store.QueryOne("SELECT id, password_hash FROM players WHERE email = ?", {request.Email});
    };
    const Refusal wrong(ErrorCode::WrongCredentials, "The e-mail address or the password is wrong.");
    const std::optional<Row> found = world.store.Transact(find);
    const Turnstile::Visitor visitor{caller.address, account};
    if (!found) world.passwords.MatchNone(request.Password, visitor);
    if (!found || !world.passwords.Matches(request.Password, found->Text(1), visitor)) {
        world.loginThrottle.Fail(caller.address, account);
        throw wrong;
    }
    world.loginThrottle.Succeed(caller.address, account);
    return world.store.Transact([&] {
        if (find()->Text(1) != found->Text(1)) throw wrong;  // Reset while it was being checked.
        return OpenSession(world, found->Text(0));
    });
}

/// Delivering what lies in the outbox is left to the operator's mail system.
void PostRecoveryMail(const World& world, const Row& account, const std::string& code) {
    std::string mail = ReplaceAll(world.content.recoveryMail, "{LINK}", world.options.publicUrl + "/recover#" + code);
    mail = fmt::format("To: {}\n{}", account.Text(2), ReplaceAll(mail, "{NAME}", account.Text(1)));
    ReplaceFile(world.options.dataFolder / "outbox" / fmt::format("recovery-{}.eml", account.Text(0)), mail,
                FileAccess::OwnerOnly);
}

void RecoverAccount(World& world, const std::string& email) try {
    world.store.Transact([&] {
        const std::optional<Row> account =
            world.store.QueryOne("SELECT id, username, email FROM players WHERE email = ?", {email});
        if (!account) return;
        const std::optional<Row> justSent =
            world.store.QueryOne("SELECT 1 FROM recovery_codes WHERE player = ? AND issued > ?",
                                 {account->Text(0), world.Now() - kSecondsBetweenMails});
        if (justSent) return;
        const std::string code = RandomToken();
        world.store.Run("INSERT INTO recovery_codes VALUES (?, ?, ?)",
                        {Sha256Hex(code), account->Text(0), world.Now()});
        world.store.Run(
            "DELETE FROM recovery_codes WHERE player = ?1 AND (issued <= ?2 OR hash NOT IN "
            "(SELECT hash FROM recovery_codes WHERE player = ?1 ORDER BY issued DESC LIMIT ?3))",
            {account->Text(0), world.Now() - kRecoveryCodeSeconds, kMostLiveRecoveryCodes});
        PostRecoveryMail(world, *account, code);
    });
} catch (const std::exception& error) {
    LogError("[Server] No recovery mail could be made: {}", error.what());
}

/// The answer is the same whether there is an account or not, and so is its time: the account is looked for and its
/// mail written after the answer. Each request counts as a miss, or the throttle would tell.
EmptyResult SendRecoveryMail(World& world, const Caller& caller, const SendAccountRecoveryEmail& request) {
    ExpectTitle(world, request.TitleId);
    world.loginThrottle.Begin(caller.address);
    world.loginThrottle.Fail(caller.address);
    if (!world.later.Post([&world, email = request.Email] { RecoverAccount(world, email); })) {
        throw Refusal(ErrorCode::TooManyRequests, "The server is busy. Try again in a moment.");
    }
    return {};
}

std::string PlayerToRecover(World& world, std::string_view code) {
    const std::optional<Row> row =
        world.store.QueryOne("SELECT player FROM recovery_codes WHERE hash = ? AND issued > ?",
                             {Sha256Hex(code), world.Now() - kRecoveryCodeSeconds});
    if (!row) throw Refusal(ErrorCode::NotFound, "This link has expired or was already used.");
    return row->Text(0);
}

/// Whoever knew the old password may have signed in and linked a device, so all of those go with it.
EmptyResult SetNewPassword(World& world, const Caller& caller, const ResetPassword& request) {
    ExpectPassword(request.Password);
    const std::string playerId = world.store.Transact([&] { return PlayerToRecover(world, request.Code); });
    const std::string hash = world.passwords.Hash(request.Password, {caller.address, playerId});
    world.store.Transact([&] {
        const std::string id = PlayerToRecover(world, request.Code);
        world.store.Run("UPDATE players SET password_hash = ? WHERE id = ?", {hash, id});
        world.store.Run("DELETE FROM recovery_codes WHERE player = ?", {id});
        world.store.Run("DELETE FROM sessions WHERE player = ?", {id});
        world.store.Run("DELETE FROM identities WHERE player = ?", {id});
    });
    return {};
}

}  // namespace

void AddRegistrationRoutes(Routes& routes) {
    routes.AddUnguarded<AddUsernamePassword>(Register);
    routes.AddUnguarded<LoginWithEmailAddress>(Login);
    routes.AddUnguarded<SendAccountRecoveryEmail>(SendRecoveryMail);
    routes.AddUnguarded<ResetPassword>(SetNewPassword);
}

}  // namespace fizzwick::server
