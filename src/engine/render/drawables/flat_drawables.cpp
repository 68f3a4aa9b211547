/*
 * Turns sprites, texts and ground shadows into textured quads for one camera's shot. Each Draw
 * derives the quad's size from its node, returns early if there would be nothing to see, fetches a
 * picture from the WorldAtlas, and then begins a batch before adding quads to it. Sprites and
 * texts share the choice of axes and pass, while shadows lie flat on the ground. Sizes on screen
 * come from the shot, so one component can get a different picture for each camera.
 */
#include "engine/render/drawables/flat_drawables.h"

#include "engine/render/frame/shot_builder.h"
#include "engine/render/screen_scale.h"
#include "engine/scene/scene.h"

namespace fizzwick {

void WorldCard::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("color", color);
    fields.Optional("faceCamera", faceCamera);
    fields.Optional("onTop", onTop);
    fields.Optional("order", order);
}

WorldCard::Axes WorldCard::AxesFor(const ShotBuilder& shot) const {
    const Mat4& world = GetNode().WorldMatrix();
    // The first two columns are the node's X and Y axes, with its scale in their lengths.
    const Axes own{world[0], world[1]};
    if (!faceCamera) return own;
    const Quat camera = shot.Current().lens.rotation;
    // Only the direction comes from the camera. A node scaled to twice its width still shows a
    // card twice as wide.
    return {camera * kRight * glm::length(own.right), camera * kUp * glm::length(own.up)};
}

void WorldCard::BeginQuads(ShotBuilder& shot, const Texture& texture) const {
    shot.BeginQuads(onTop ? QuadPass::OnTop : QuadPass::Labels, texture, GetNode().Position(), order);
}

void SpriteRenderer::Describe(Fields& fields) {
    WorldCard::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("stamp", stamp);
    fields.Optional("size", size);
    fields.Optional("additive", additive);
}

void SpriteRenderer::Draw(ShotBuilder& shot) {
    const Vec3 center = GetNode().Position();
    const auto [right, up] = AxesFor(shot);
    // The longer side in world units. It is at least the distance from the centre to a corner, so
    // it also serves as the radius for the visibility test.
    const float extent = size * std::max(glm::length(right), glm::length(up));
    if (!(sprite || stamp) || color.a <= 0 || !shot.Sees(center, extent)) return;

    WorldAtlas& atlas = AppState<WorldAtlas>();
    const WorldAtlas::Entry entry =
        sprite ? atlas.Find(sprite, extent * shot.PixelsPerUnit(center)) : atlas.Find(*stamp);
    const Vec2 pixels = entry.box.Size();
    // The longer side becomes `size` and the other keeps the proportion: 200 x 100 pixels at size
    // 1 give halves of 0.5 and 0.25. The 1 avoids dividing by zero for an empty box.
    const Vec2 half = pixels * size / (2 * std::max({pixels.x, pixels.y, 1.0f}));
    BeginQuads(shot, entry.texture);
    shot.AddQuad(center, right * half.x, up * half.y, entry.uv, QuadColor(color, additive));
}

void WorldText::Describe(Fields& fields) {
    WorldCard::Describe(fields);
    fields.Optional("text", text);
    fields.Optional("term", term);
    fields.Optional("face", face);
    fields.Optional("size", size);
    fields.Optional("minSize", minSize);
    fields.Optional("maxWidth", maxWidth);
    fields.Optional("wrap", wrap);
    fields.Optional("rich", rich);
    fields.Optional("outline", outline);
}

// In world units at `center`.
float WorldText::LeastSize(const ShotBuilder& shot, Vec3 center) const {
    if (minSize <= 0) return 0;
    const float pixels = minSize * ScreenScaleFor(Vec2(shot.Current().size));
    // If the minimum comes to 30 pixels and a unit covers 60 here, the type must be 0.5 units. The
    // lower bound keeps the result finite where a unit covers next to nothing.
    return pixels / std::max(shot.PixelsPerUnit(center), 1e-4f);
}

void WorldText::Draw(ShotBuilder& shot) {
    constexpr float kShapedSize = 32;
    constexpr float kOutlineWidth = 0.075f;
    constexpr int kOutlineCopies = 8;

    const std::string shown = text.empty() && term ? term.Text() : text;
    const Vec3 center = GetNode().Position();
    const Axes axes = AxesFor(shot);
    const float drawn = std::max(size, LeastSize(shot, center));
    const Vec3 right = axes.right * drawn;
    const Vec3 up = axes.up * drawn;
    // The text is not laid out yet, so its reach is estimated as one type size for each byte. A
    // `size` of 0 hides it even if `minSize` is set.
    if (shown.empty() || size <= 0 || color.a <= 0 ||
        !shot.Sees(center, glm::length(right) * static_cast<float>(shown.size())))
        return;

    // Layout happens at a fixed type size, so the limit is converted to it: 3 units at size 0.3
    // become 320. It uses `size` and not `drawn`, so text enlarged by `minSize` keeps its line
    // breaks.
    const float width = maxWidth > 0 ? maxWidth / size * kShapedSize : kUnbounded;
    const TextFormat format{
        .style = {face, kShapedSize}, .bounds = {width, kUnbounded}, .wrap = wrap, .rich = rich, .alignment = 0.5f};
    const WorldAtlas::Entry entry =
        AppState<WorldAtlas>().Find(shown, format, glm::length(up) * shot.PixelsPerUnit(center));
    // The box is in type sizes, and `right` and `up` are one type size long, so their product is
    // in world units.
    const Vec2 half = entry.box.Size() / 2.0f;

    BeginQuads(shot, entry.texture);
    // The copies pile up, so each must fade faster than the text.
    const Vec4 dark = QuadColor(outline.WithAlpha(outline.a * color.a * color.a * color.a));
    for (int copy = 0; copy < kOutlineCopies && outline.a > 0; ++copy) {
        const float angle = glm::radians(360.0f * static_cast<float>(copy) / kOutlineCopies);
        const Vec3 offset = (right * std::cos(angle) + up * std::sin(angle)) * kOutlineWidth;
        shot.AddQuad(center + offset, right * half.x, up * half.y, entry.uv, dark);
    }
    // Added last, so that the letters lie over their outline.
    shot.AddQuad(center, right * half.x, up * half.y, entry.uv, QuadColor(color));
}

void ContactShadow::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("size", size);
    fields.Optional("square", square);
    fields.Optional("strength", strength);
    fields.Optional("ground", ground);
}

void ContactShadow::Draw(ShotBuilder& shot) {
    constexpr float kBlur = 1.3f;
    constexpr float kLift = 0.012f;
    constexpr float kFadeHeight = 4;

    const Mat4& world = GetNode().WorldMatrix();
    const Vec2 half = size * kBlur / 2.0f * Vec2(glm::length(Vec3(world[0])), glm::length(Vec3(world[2])));
    // Follows the node sideways but not in height. The small lift keeps the patch from flickering
    // against a floor at the same height.
    Vec3 center(world[3].x, ground + kLift, world[3].z);
    if (!shot.Sees(center, half.x + half.y)) return;

    const bool alone = shot.Current().pipeline.shadowMapSize <= 0;
    if (alone) center += shot.Current().lighting.keyDirection * Vec3(0.45f, 0, 0.45f) * half.x;
    // Next to a real shadow map the patch is weakened to 60%. At strength 0.4, alone, and with the
    // node 1 unit above the ground, the opacity is 0.4 x 0.75 = 0.3; from 4 units on it is 0.
    const float opacity = strength * (alone ? 1 : 0.6f) * Clamp01(1 - std::abs(world[3].y - ground) / kFadeHeight);
    const WorldAtlas::Entry& entry = AppState<WorldAtlas>().Find(square ? Stamp::SquareShadow : Stamp::RoundShadow);
    shot.BeginQuads(QuadPass::Ground, entry.texture, center);
    shot.AddQuad(center, kRight * half.x, kForward * half.y, entry.uv, QuadColor(Color::Rgb(0x0A0C2A, opacity)));
}

}  // namespace fizzwick
