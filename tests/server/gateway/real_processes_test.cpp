#include <csignal>
#include <list>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/server_process.h"

namespace fizzwick {
namespace {

TEST(RealProcesses, SignInMeetTalkAndPlayAMatchThroughTheRelay) {
    const TempFolder data;
    ServerProcess server(data.Path());
    const std::vector<std::string> names{"ann", "bob", "cy"};
    std::list<ChildProcess> peers;
    for (const std::string& name : names) {
        peers.emplace_back("fizzwick-online-peer", std::vector<std::string>{server.Url(), name, "3"});
    }

    std::set<std::string> results;
    for (auto name = names.begin(); ChildProcess & peer : peers) {
        ASSERT_EQ(peer.Wait(), 0) << peer.Output() << server.Process().Output();
        std::string heard;
        for (const std::string& other : names) {
            if (other != *name)
                heard += fmt::format("{0} has {0}'s robot\n{0} waves 50000 bytes\n{0} writes hello\n", other);
        }
        const std::string output = peer.Output();
        ASSERT_THAT(output, testing::StartsWith(heard));
        results.insert(output.substr(heard.size()));
        ++name;
    }
    EXPECT_THAT(results, testing::ElementsAre(testing::MatchesRegex("~ (ann|bob|cy)'s rules: [0-9a-f]+\n")));

    server.Process().SendSignal(SIGTERM);
    EXPECT_EQ(server.Process().Wait(), 0);
}

}  // namespace
}  // namespace fizzwick
