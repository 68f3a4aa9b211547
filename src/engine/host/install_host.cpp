#include "engine/host/host.h"
#include "engine/host/web.h"
#include "engine/scene/app.h"

namespace fizzwick {
namespace {

/// A dragged slider changes its preference in every frame, and each save waits for the disk.
constexpr auto kSaveInterval = std::chrono::seconds(1);

struct Autosave {
    void Update(Host& host) {
        const Duration now = host.GetClock().Elapsed();
        if (now < due) return;
        due = now + kSaveInterval;
        host.GetPreferences().Save();
        host.Credentials().Save();
    }

    Duration due{};
};

}  // namespace

Host& Host::Current() {
    return App::Current().GetHost();
}

Preferences& Preferences::Current() {
    return Host::Current().GetPreferences();
}

void InstallHost(App& app) {
    // Before any component runs, so that what is sent in one frame is answered in another.
    app.On(Phase::Network).Subscribe(&app, [&app] { app.Get<Web>().Deliver(); });
    app.On(Phase::Present).Subscribe(&app, [&app] { app.Get<Autosave>().Update(app.GetHost()); });
}

}  // namespace fizzwick
