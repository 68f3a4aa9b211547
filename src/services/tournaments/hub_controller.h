#pragma once

#include <optional>

#include "services/tournaments/hub_interfaces.h"

namespace fizzwick::services {

class SpindrelClient;

/// Keeps one tournament up to date by asking the service every second, works out where the user stands in it, and
/// takes a joined match to the start of its game.
class HubController final : public ITournamentHubController, private ITournamentMatchController {
public:
    explicit HubController(SpindrelClient& client) : client_(client) {}

    void Connect(Watched<ITournamentHubCallbackHandler> handler, TournamentPtr tournament);

    /// The match handler is forgotten but not told to leave: the hub closes when the game begins.
    void Disconnect();
    void Service();

    TournamentPtr Tournament() const override { return hub_.tournament; }
    TournamentHubStatus Status() const override { return hub_.status; }
    std::vector<PartyInvitePtr> PartyInvites() const override;
    void JoinTournamentMatch(TournamentMatchPtr match, Watched<ITournamentMatchCallbackHandler> handler) override;
    bool IsMatchHandlerInitialized() const override { return static_cast<bool>(joined_.handler); }
    void LeaveTournamentMatch() override;
    void SetUserReady() override;
    bool IsUserConnectedToMatch(int64_t userId) const override;
    bool IsUserReadyForMatch(int64_t userId) const override;

private:
    struct Hub {
        Watched<ITournamentHubCallbackHandler> handler;
        TournamentPtr tournament;
        TournamentHubStatus status = TournamentHubStatus::RegistrationClosed;
        TournamentHubMatchStatus matchStatus = TournamentHubMatchStatus::NotInitialized;
        bool loaded = false;
        bool initialized = false;
        bool asking = false;
        bool checkingIn = false;
        UtcTime nextQuestion{};

        /// The tournament as it was last reported, to tell whether it has changed.
        std::string reported;
        bool mayHaveChanged = false;
    };

    struct Joined {
        Watched<ITournamentMatchCallbackHandler> handler;
        TournamentMatchPtr match;
        std::string reported;
        bool roomChanged = false;
        std::optional<UtcTime> readySince;
        UtcTime nextStart{};
    };

    void ReportJoinedUser(int64_t) override { ReportStatusChange(); }
    void ReportDisconnectedUser(int64_t) override { ReportStatusChange(); }
    void ReportStatusChange() override { joined_.roomChanged = true; }

    void Ask();
    void Initialize();
    void ReportHubStatus();
    void ReportTournament();
    void ReportMatchStatus();
    void ReportMatch();
    void StartGameIfDue();
    std::string Fingerprint() const;
    TournamentHubStatus WorkOutStatus() const;
    TournamentHubStatus WorkOutRunningStatus() const;
    TournamentHubMatchStatus WorkOutMatchStatus();
    TournamentHubMatchStatus WorkOutStartStatus();

    SpindrelClient& client_;
    Lifetime connection_;
    Hub hub_;
    Joined joined_;
};

}  // namespace fizzwick::services
