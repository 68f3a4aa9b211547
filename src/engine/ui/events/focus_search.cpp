#include "engine/ui/events/focus_search.h"

#include <algorithm>
#include <optional>

#include "engine/ui/controls/scroll_view.h"

namespace fizzwick {
namespace {

/// How much worse a step aside is than a step ahead.
constexpr float kAsideCost = 3;
/// Among controls that are level, the one most nearly in line wins.
constexpr float kOffCenterCost = 0.05f;

bool IsCovered(const ShownWidget& control, std::span<const ShownWidget> above) {
    // What is scrolled out of sight is judged where it would come into view, its own list aside.
    const Vec2 center = control.rect.Center();
    const Vec2 point = glm::min(glm::max(center, control.clip.min), control.clip.max - 1.0f);
    return std::ranges::any_of(above, [&](const ShownWidget& other) {
        if (!other.solid || (point != center && other.clip == control.clip && other.rect != other.clip)) return false;
        return other.Contains(point) && !other.widget->GetNode().IsInside(control.widget->GetNode());
    });
}

Ref<ScrollView> ListAround(const Selectable& control) {
    return control.GetNode().Parent()->FindInParents<ScrollView>();
}

/// Whether it is out of sight only because of lists that scroll along with the focus at `from`.
bool CanBeScrolledTo(const Selectable& control, const Rect& rect, const Selectable& from) {
    for (Ref<ScrollView> list = ListAround(control); list; list = ListAround(*list)) {
        if (from.GetNode().IsInside(list->GetNode())) return true;
        if (list->GetWidget().ScreenRect().Intersection(rect).IsEmpty()) return false;
    }
    return false;
}

struct Step {
    float cost;
    bool inLine;
};

/// None unless `to` lies that way.
std::optional<Step> StepBetween(const Rect& from, const Rect& to, Vec2 way) {
    const int along = way.x != 0 ? 0 : 1;
    const int across = 1 - along;
    const Vec2 gap = glm::abs(to.Center() - from.Center()) - (from.Size() + to.Size()) / 2.0f;
    const float overlapAllowed = std::min(from.Size()[along], to.Size()[along]) / 2;
    if (glm::dot(to.Center() - from.Center(), way) <= 0 || gap[along] < -overlapAllowed) return std::nullopt;

    const float offCenter = std::abs(to.Center()[across] - from.Center()[across]);
    return Step{std::max(gap[along], 0.0f) + kAsideCost * std::max(gap[across], 0.0f) + kOffCenterCost * offCenter,
                gap[across] < 0};
}

}  // namespace

FocusSearch::FocusSearch() {
    const std::span<const ShownWidget> all = Ui::Current().Shown();
    for (size_t i = 0; i < all.size(); ++i) {
        Selectable* control = all[i].widget->GetNode().RawGet<Selectable>();
        if (!control || IsCovered(all[i], all.subspan(i + 1))) continue;
        inReach_.push_back({control, all[i].rect, !all[i].VisibleRect().IsEmpty()});
    }
}

bool FocusSearch::IsInReach(const Selectable& control) const {
    return std::ranges::count(inReach_, &control, &Candidate::control) > 0;
}

Ref<Selectable> FocusSearch::Start(const Ref<Node>& preferred) const {
    Ref<Selectable> wish = preferred ? preferred->Get<Selectable>() : nullptr;
    if (wish && IsInReach(*wish) && wish->TakesFocus()) return wish;
    for (const Candidate& candidate : inReach_) {
        if (candidate.visible && candidate.control->TakesFocus()) return candidate.control;
    }
    return {};
}

Ref<Selectable> FocusSearch::Nearest(Selectable& from, MoveDirection direction) const {
    const Rect origin = from.GetWidget().ScreenRect();
    const Ref<ScrollView> list = ListAround(from);
    Selectable* best = nullptr;
    std::pair<bool, float> bestRank;
    for (const auto& [control, rect, visible] : inReach_) {
        const std::optional<Step> step = StepBetween(origin, rect, MoveEvent{.direction = direction}.Vector());
        if (!step || !control->TakesFocus() || !(visible || CanBeScrolledTo(*control, rect, from))) continue;
        // A list is walked to its end before the focus leaves it, however near a button beside it may be.
        const bool nextInList = list && step->inLine && control->GetNode().IsInside(list->GetNode());
        const std::pair rank(!nextInList, step->cost);
        if (best && rank >= bestRank) continue;
        best = control;
        bestRank = rank;
    }
    return best;
}

}  // namespace fizzwick
