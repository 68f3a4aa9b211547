/*
 * Sends web requests through the host and steps the app until their answers arrive. One test puts
 * a function in place of the network and looks at when handlers run and for whom. The other talks
 * to a real HTTP server on the local machine and tells answers with an error status from requests
 * that got no answer.
 */
#include "engine/host/web.h"

#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "base/error.h"
#include "base/log.h"
#include "engine/host/headless_host.h"
#include "engine/scene/app.h"

namespace fizzwick {
namespace {

class WebTest : public testing::Test {
protected:
    WebTest() { InstallHost(app); }

    // Steps the app by no time at all until the call is done, with a short sleep so that other
    // threads can work. There is no time limit, so a call that stays open would hang the test.
    WebResponse Fetch(const WebRequest& request) {
        const WebCall call = Web::Current().Send(request);
        while (!call.IsDone()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            app.Step(0);
        }
        return call.Response();
    }

    // The app refers to the host, so the host is declared first and outlives it.
    HeadlessHost host;
    App app{host};
    Lifetime owner;
};

TEST_F(WebTest, AnswersOnceInALaterFrameAndOnlyTheLiving) {
    host.web = [](const WebRequest& request) { return WebResponse{200, request.url}; };
    std::vector<std::string> answers;
    const auto note = [&](const WebResponse& response) { answers.push_back(response.body); };
    Lifetime leaving;
    const LogCapture log;

    Web::Current().Send({"dropped"}, {&leaving, note});
    // An error thrown by one handler is logged and must not keep the next one from its answer.
    Web::Current().Send({"throws"}, {&owner, [] { throw Error("a faulty handler"); }});
    Web::Current().Send({"first"}, {&owner, [&](const WebResponse& response) {
                                        note(response);
                                        // Sent from within a handler, this must wait for a later
                                        // step, so "second" is not there after the first one.
                                        Web::Current().Send({"second"}, {&owner, note});
                                    }});
    leaving.End();
    EXPECT_THAT(answers, testing::IsEmpty());
    app.Step(0);
    EXPECT_THAT(answers, testing::ElementsAre("first"));
    app.Step(0);
    // One more step shows that no answer is given twice.
    app.Step(0);
    EXPECT_THAT(answers, testing::ElementsAre("first", "second"));
    EXPECT_TRUE(log.Contains("a faulty handler"));
}

TEST_F(WebTest, SpeaksHttpAndTellsFailuresApart) {
    httplib::Server server;
    server.Post("/score", [](const httplib::Request& request, httplib::Response& response) {
        response.body = request.get_header_value("X-Key") + request.get_param_value("v") + request.body;
    });
    // The length is given because of the zero byte in the middle, which must come through in the
    // body.
    server.Get("/picture", [](auto&, httplib::Response& response) { response.body = std::string("P\0G", 3); });
    server.Get("/moved", [](auto&, httplib::Response& response) { response.set_redirect("/picture"); });
    const std::string origin = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    std::jthread serving([&] { server.listen_after_bind(); });
    // Without a function in its place, requests go out over the network.
    host.web = nullptr;

    const auto post = WebRequest::Method::Post;
    // The server strings together header, parameter and body, and %31 is the digit 1: "k", "1" and
    // "{}".
    EXPECT_EQ(Fetch({origin + "/score?v=%31", post, {{"X-Key", "k"}}, "{}"}).body, "k1{}");
    EXPECT_EQ(Fetch({origin + "/moved"}).body, std::string("P\0G", 3));
    // The same address as before, but a request with headers of its own is not redirected and gets
    // the 302 itself.
    EXPECT_EQ(Fetch({.url = origin + "/moved", .headers = {{"X-Key", "k"}}}).ErrorText(), "HTTP 302");
    EXPECT_TRUE(Fetch({origin + "/missing"}).IsHttpError());
    EXPECT_TRUE(Fetch({origin + "/score", post, {{"X-Key", "k\r\nX-Other: 1"}}}).IsNetworkError());
    EXPECT_TRUE(Fetch({"file:///etc/passwd"}).IsNetworkError());
    EXPECT_TRUE(Fetch({"http://127.0.0.1:99999999999/"}).IsNetworkError());

    // Listening ends only when the server is stopped, so this has to come before the join.
    server.stop();
    serving.join();
    const WebResponse refused = Fetch({origin + "/picture"});
    EXPECT_TRUE(refused.IsNetworkError());
    EXPECT_NE(refused.ErrorText(), "");
}

}  // namespace
}  // namespace fizzwick
