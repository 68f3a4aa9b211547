/*
 * Keeps the transfers under way in `pending_` and hands out their answers when `Deliver` polls
 * them. Both forms of `Send` queue the same kind of entry: one answers through a callback, the
 * other fills a slot shared with the `WebCall`.
 */
#include "engine/host/web.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/host/host.h"
#include "engine/scene/app.h"

namespace fizzwick {

const WebResponse& WebCall::Response() const {
    if (!IsDone()) throw Error("The web request is not done yet");
    return **response_;
}

Web::Web(App& app) : host_(app.GetHost()) {}

Web::~Web() = default;

Web& Web::Current() {
    return App::Current().Get<Web>();
}

void Web::Send(const WebRequest& request, Callback<const WebResponse&> onAnswer) {
    // A report is worth finishing even when nobody is left to hear how it went.
    pending_.push_back({host_.StartTransfer(request), [] { return true; }, std::move(onAnswer)});
}

WebCall Web::Send(const WebRequest& request) {
    WebCall call;
    // A weak reference, so that the queue does not keep the call alive itself. Once the last copy
    // is gone, `Deliver` drops the entry and with it the transfer.
    const std::weak_ptr slot = call.response_;
    pending_.push_back({host_.StartTransfer(request), [slot] { return !slot.expired(); },
                        [slot](const WebResponse& response) { *slot.lock() = response; }});
    return call;
}

void Web::Deliver() {
    // The list is emptied first because an answer may send a new request, which would otherwise
    // change the list during the loop.
    for (Pending& pending : std::exchange(pending_, {})) {
        if (!pending.isWanted()) continue;
        const std::optional<WebResponse> response = pending.transfer->Poll();
        if (!response) {
            pending_.push_back(std::move(pending));
            continue;
        }
        try {
            // One failing handler must not cost the remaining requests their answers.
            pending.answer(*response);
        } catch (const std::exception& error) {
            LogError("[Web] While handling an answer: {}", error.what());
        }
    }
}

}  // namespace fizzwick
