#pragma once

// What a player can tell from the screen, beyond `ListVisibleWidgets`.

#include <optional>
#include <set>
#include <string>

#include "engine/ui/ui_system.h"

namespace fizzwick {

/// These two also hold for the label on such a control.
bool IsDisabled(const VisibleWidget& widget);
bool HasFocus(App& app, const VisibleWidget& widget);

/// A place where the pointer lands on the widget, if there is one; and if not, why not.
std::optional<Vec2> ReachablePoint(App& app, const VisibleWidget& widget);
std::string WhyUnreachable(App& app, const VisibleWidget& widget);

bool IsEditingText(App& app);

/// The layers are the children of a node named "UI"; one is shown while its "Container" is active.
std::set<std::string> AllLayers(App& app);
std::set<std::string> ShownLayers(App& app);

/// The shown layers, and a line for each visible widget.
std::string DescribeScreen(App& app);

}  // namespace fizzwick
