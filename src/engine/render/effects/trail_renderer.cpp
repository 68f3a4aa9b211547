/*
 * Records where a node has been and draws it as a ribbon turned to the camera. Advance ages the
 * recorded points, drops the expired from the back and adds new ones at the front, so the deque
 * stays sorted by age. Draw joins neighbouring points with quads, from the newest to the oldest.
 */
#include "engine/render/effects/trail_renderer.h"

#include "engine/render/drawables/world_atlas.h"
#include "engine/render/frame/shot_builder.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace fizzwick {

void TrailRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("seconds", seconds);
    fields.Optional("width", width);
    fields.Optional("color", color);
    fields.Optional("endColor", endColor);
    fields.Optional("additive", additive);
}

void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    AppState<Roster<TrailRenderer>>().Add(*this);
    // Otherwise a ribbon could stretch from where the node was switched off.
    Clear();
}

void TrailRenderer::Advance(float elapsed) {
    constexpr float kShortestPiece = 0.02f;
    for (Point& point : points_) point.age += elapsed;
    while (!points_.empty() && points_.back().age >= seconds) points_.pop_back();

    const Vec3 position = GetNode().Position();
    // Closely spaced points are left out, so a slow node adds few.
    if (points_.empty() || glm::distance(points_.front().position, position) > kShortestPiece)
        points_.push_front({position});
}

void TrailRenderer::Draw(ShotBuilder& shot) {
    if (points_.size() < 2) return;
    const WorldAtlas::Entry& band = AppState<WorldAtlas>().Find(Stamp::Band);
    const Vec3 looking = shot.Current().lens.rotation * kForward;
    const auto edges = [&](std::size_t i) {
        // The direction runs between both neighbours, which smooths corners; at either end the
        // point itself stands in for the missing one.
        const Vec3 along = points_[std::min(i + 1, points_.size() - 1)].position - points_[i > 0 ? i - 1 : 0].position;
        const float age = points_[i].age / std::max(seconds, 1e-3f);
        // At half its age, a ribbon 0.2 wide reaches 0.05 to each side.
        const Vec3 side = Normalized(glm::cross(along, looking)) * width / 2.0f * (1 - age);
        const Vec4 tint = QuadColor(Lerp(color, endColor, age), additive);
        const float middle = band.uv.Center().x;
        return std::pair(QuadVertex{points_[i].position + side, {middle, band.uv.min.y}, tint},
                         QuadVertex{points_[i].position - side, {middle, band.uv.max.y}, tint});
    };

    shot.BeginQuads(QuadPass::Effects, band.texture, points_.front().position);
    auto newer = edges(0);
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const auto older = edges(i);
        shot.AddQuad({newer.first, older.first, newer.second, older.second});
        newer = older;
    }
}

}  // namespace fizzwick
