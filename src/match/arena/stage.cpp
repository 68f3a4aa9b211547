/*
 * Fits the scenery and cameras of a map to the size of its grid. ArenaStage reads that size once
 * on creation and hands it to each anchor below it; a StagePart first moves like any anchor, then
 * rebuilds its box.
 */
#include "match/arena/stage.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "framework/session/match_game.h"

namespace fizzwick {
namespace {

/// What a camera shows beyond the cells: the rail on both sides.
constexpr float kRails = 1.2f;

}  // namespace

void StageAnchor::Describe(Fields& fields) {
    fields.Optional("side", side_);
    fields.Optional("outward", outward_);
}

void StageAnchor::Fit(Vec2 cells) {
    // At side 1, 13 cells and outward 0.5 give 7; side 0 stays centred. The result is added to the
    // present position, so a second call would move it again.
    const Vec2 edge = side_ * (cells / 2.0f + outward_);
    GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(edge.x, 0, edge.y));
}

void StagePart::Describe(Fields& fields) {
    StageAnchor::Describe(fields);
    fields.Needs<MeshRenderer>();
    fields.Required("size", size_);
    fields.Required("span", span_);
    fields.Optional("bevel", bevel_);
}

void StagePart::Fit(Vec2 cells) {
    StageAnchor::Fit(cells);
    const Vec3 size = size_ + Vec3(span_.x * cells.x, 0, span_.y * cells.y);
    Get<MeshRenderer>()->mesh = Mesh::Parse(fmt::format("Box size={},{},{} bevel={}", size.x, size.y, size.z, bevel_));
}

void ArenaStage::OnCreate() {
    // A map that is opened by itself is shown at the default size.
    const Simulation::RuntimeConfig defaults;
    const Simulation::RuntimeConfig& config = RunningGame() ? RunningGame()->RuntimeConfig() : defaults;
    const Vec2 cells(config.GridWidth, config.GridHeight);

    for (const Ref<StageAnchor>& anchor : GetNode().FindAllInChildren<StageAnchor>(Among::All)) anchor->Fit(cells);
    for (const Ref<VirtualCamera>& camera : GetNode().FindAllInChildren<VirtualCamera>(Among::All)) {
        // A zero fit marks a camera that frames nothing, and it stays so.
        if (camera->fit != Vec3(0)) camera->fit = {cells.x + kRails, 0.6f, cells.y + kRails};
    }
}

void TextureScroll::Describe(Fields& fields) {
    fields.Required("speed", speed_);
}

void TextureScroll::Update() {
    Vec2& offset = Get<MeshRenderer>()->OwnMaterial()->mapOffset;
    // Keeping only the fraction stops the offset from growing until small steps are lost; -0.1
    // becomes 0.9.
    offset = glm::fract(offset + speed_ * Time::Delta());
}

}  // namespace fizzwick
