#include "match/views/bomb_view.h"

#include <cmath>
#include <numbers>

#include "engine/animation.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "framework/pools/object_pool.h"
#include "framework/session/match_game.h"
#include "framework/sound/sfx_manager.h"
#include "match/session/entity_view.h"

namespace fizzwick {
namespace {

using Simulation::Direction;

constexpr std::array kArms = {Direction::Left, Direction::Right, Direction::Up, Direction::Down};

// Over the last seconds of its fuse, a bomb goes from the first of each pair to the second.
constexpr float kUrgentSeconds = 3;
constexpr Vec2 kBlinksPerSecond{1.5f, 8};
constexpr Vec2 kSize{0.95f, 1.22f};
constexpr Vec2 kGlow{0.12f, 1};

}  // namespace

void BombView::Describe(Fields& fields) {
    fields.Needs<EntityView>();
    fields.Required("model", model_);
    fields.Required("body", body_);
}

void BombView::OnCreate() {
    view_ = Get<EntityView>();
    animator_ = Get<Animator>();
}

void BombView::Update() {
    const Simulation::Bomb* bomb = RunningGame() ? CurrentFrame().GetBomb(view_->BombRef()) : nullptr;
    if (!bomb) return;
    model_->SetActive(!bomb->Fields.Exploding);
    bomb->Fields.Exploding ? ShowBlast(*bomb) : ShowFuse(*bomb);
}

void BombView::ShowFuse(const Simulation::Bomb& bomb) {
    if (animator_ && !bomb.Fields.Kickable) animator_->SetBool("Running", bomb.Fields.Moving);

    const float secondsLeft = static_cast<float>(bomb.Fields.TTL) / static_cast<float>(CurrentFrame().SimulationRate());
    const float burnt = Clamp01(1 - secondsLeft / kUrgentSeconds);
    const auto byNow = [urgency = burnt * burnt](Vec2 range) { return Lerp(range.x, range.y, urgency); };
    phase_ += byNow(kBlinksPerSecond) * Time::Delta();
    const float beat = 0.5f - 0.5f * std::cos(phase_ * 2 * std::numbers::pi_v<float>);
    body_->GetNode().SetLocalScale(Vec3(byNow(kSize) + 0.09f * beat));
    body_->glow = byNow(kGlow) * beat * beat;
}

void BombView::ShowBlast(const Simulation::Bomb& bomb) {
    const int power = bomb.Fields.Power;
    // A bomb that slides may be between two cells, but its flame is not.
    const Vec3 centre = ToWorld(CurrentFrame().Bounds().ToWorld(CurrentFrame().PointOf(bomb)));
    if (!std::exchange(explosionStarted_, true)) {
        // At the bomb, not at the arena's centre: far from the centre, the sound manager would drop it unheard.
        SFXManager::Instance()->PlayBombSound(power, centre);
        SpawnExplosion(power, centre);
    }
    for (size_t arm = 0; arm < kArms.size(); ++arm) {
        const int reach = bomb.MaxDirectionReach(kArms[arm]);
        if (reach <= std::exchange(shownReach_[arm], reach)) continue;
        SpawnExplosion(power, centre + ToWorld(ToVector(Offset(kArms[arm]) * reach)));
    }
}

void BombView::SpawnExplosion(int power, Vec3 position) {
    const Ref<Node> piece = ObjectPool::Instance()->GetInactiveObject("explosionBaked");
    piece->SetPosition(position);
    piece->SetActive(true);
    SFXManager::Instance()->PlayExplosionSound(power, position);
}

}  // namespace fizzwick
