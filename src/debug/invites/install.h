#pragma once

namespace fizzwick {

class App;

/// The debug invites, emoji buttons and name change, which a development build shows beside the menus.
void InstallDebugInvites(App& app);

}  // namespace fizzwick
