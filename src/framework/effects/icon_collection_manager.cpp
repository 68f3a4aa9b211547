/*
 * Flies bursts of ready-made icons from one widget to another. OnCreate fills a queue of inactive
 * copies for each entry in iconAmounts_ and one queue of landing effects. CollectIcons hands a
 * request to the component, which takes an icon, and an effect if one is left, for each flight.
 * Landing puts both back, so the queues limit how many can fly at once.
 */
#include "framework/effects/icon_collection_manager.h"

#include "engine/animation.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/util/random_generator.h"

namespace fizzwick {
namespace {

constexpr int kMostIconsInABurst = 20;

// An empty result means that the queue has run out. AddIcons tests the icon queue beforehand,
// while Launch and Land accept a missing effect.
Ref<Node> TakeFirst(std::deque<Ref<Node>>& queue) {
    if (queue.empty()) return {};
    const Ref<Node> first = queue.front();
    queue.pop_front();
    return first;
}

}  // namespace

// Goes by way of screen coordinates, so the two widgets need not share a parent.
Vec3 CentreIn(Widget& frame, Widget& widget) {
    return {frame.FromScreen(widget.ScreenRect().Center()), 0};
}

void IconCollectionManager::IconInfo::Describe(Fields& fields) {
    fields.Required("IconKind", Kind);
    fields.Required("IconAmount", IconAmount);
    fields.Required("IconTemplate", IconTemplate);
}

void IconCollectionManager::Describe(Fields& fields) {
    fields.Optional("iconAmounts", iconAmounts_);
    fields.Required("iconCollectionComponent", iconCollectionComponent_);
    fields.Required("targetFx", targetFx_);
    fields.Required("targetFxPoolSize", targetFxPoolSize_);
    fields.Optional("mainMenuSPTarget", mainMenuSPTarget);
    fields.Optional("mainMenuXPTarget", mainMenuXPTarget);
    fields.Optional("mainMenuRPTarget", mainMenuRPTarget);
}

void IconCollectionManager::OnCreate() {
    // Registers this manager as the instance before the queues are built.
    SceneSingleton::OnCreate();
    for (IconInfo& info : iconAmounts_) info.IconQueue = MakeCopies(info.IconTemplate, info.IconAmount);
    targetFxQueue = MakeCopies(targetFx_, targetFxPoolSize_);
}

// The copies are switched off under this manager's node, to be reused from flight to flight. A
// count of 0 gives an empty queue.
std::deque<Ref<Node>> IconCollectionManager::MakeCopies(const Ref<Node>& original, int count) {
    std::deque<Ref<Node>> copies;
    for (int i = 0; i < count; ++i) copies.emplace_back(Instantiate(original, GetNode()))->SetActive(false);
    return copies;
}

void IconCollectionManager::CollectIcons(Widget& origin, Widget& target, IconKind iconKind, int amount) {
    iconCollectionComponent_->AddIcons(origin, target, iconKind, amount);
}

// The pointer leads into iconAmounts_, and each flight holds a reference to the same entry until
// it lands. The vector must therefore not grow or shrink while icons are flying.
IconCollectionManager::IconInfo* IconCollectionManager::GetIconInfo(IconKind kind) {
    const auto found = std::ranges::find(iconAmounts_, kind, &IconInfo::Kind);
    return found == iconAmounts_.end() ? nullptr : &*found;
}

void IconCollectionComponent::Describe(Fields& fields) {
    fields.Optional("minAnimDuration", minAnimDuration_);
    fields.Optional("maxAnimDuration", maxAnimDuration_);
    fields.Optional("easeType", easeType_);
    fields.Optional("activeSpread", activeSpread_);
    fields.Optional("spread", spread_);
}

void IconCollectionComponent::AddIcons(Widget& origin, Widget& target, IconCollectionManager::IconKind kind,
                                       int amount) {
    IconCollectionManager::IconInfo* info = IconCollectionManager::Instance()->GetIconInfo(kind);
    if (!info) return;
    const Vec3 from = CentreIn(*Get<Widget>(), origin);
    const Vec3 to = CentreIn(*Get<Widget>(), target);
    // Each launch shortens the queue, so it is tested every time round. With 30 asked for and 8
    // left, the cap allows 20 but the burst stops at 8.
    for (int i = 0; i < std::min(amount, kMostIconsInABurst) && !info->IconQueue.empty(); ++i) Launch(*info, from, to);
}

void IconCollectionComponent::Launch(IconCollectionManager::IconInfo& info, Vec3 from, Vec3 to) {
    RandomGenerator& random = *RandomGenerator::Instance();
    const Ref<Node> icon = TakeFirst(info.IconQueue);
    const Ref<Node> effect = TakeFirst(IconCollectionManager::Instance()->targetFxQueue);
    if (effect) effect->SetLocalPosition(to);
    // `from` is this call's own copy, so each icon gets its own offset, up to spread_ either way
    // on x and y. With a spread of 0 they all start at one point.
    if (activeSpread_) from += Vec3(random.NextFloat(-spread_, spread_), random.NextFloat(-spread_, spread_), 0);
    icon->SetLocalPosition(from);
    icon->SetActive(true);
    // Each icon draws its own duration, by default between 0.5 and 1 second, so a burst does not
    // arrive all at once.
    TweenLocalPosition(*icon, to, random.NextFloat(minAnimDuration_, maxAnimDuration_))
        .WithEase(easeType_)
        .OnComplete({this, [this, &info, icon, effect] { Land(info, icon, effect); }});
}

void IconCollectionComponent::Land(IconCollectionManager::IconInfo& info, const Ref<Node>& icon,
                                   const Ref<Node>& effect) {
    icon->SetActive(false);
    // Goes to the back while TakeFirst takes from the front, so the copy that has rested longest
    // flies next.
    info.IconQueue.push_back(icon);
    ++Icons;
    if (!effect) return;
    // An effect plays when it is switched on, and this one may still be playing.
    effect->SetActive(false);
    effect->SetActive(true);
    // It is back in the queue while still playing. Being last in line gives it the most time to
    // finish before it is taken again.
    IconCollectionManager::Instance()->targetFxQueue.push_back(effect);
}

}  // namespace fizzwick
