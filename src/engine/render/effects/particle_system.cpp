/*
 * Simulates and draws one node's particles. Play only sets flags and the clock; Advance then moves
 * the living particles, removes the expired and lets RunEmitter add new ones through Emit and
 * MakeParticle. Drawing leaves the particles unchanged: LookOf works out how each appears at its
 * age, and DrawMeshes or DrawQuads hands that to the shot. Local particles are stored in the
 * node's space and converted in LookOf, while others are converted at birth.
 */
#include "engine/render/effects/particle_system.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frame/shot_builder.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace fizzwick {
namespace {

/// The value at `share` of the way along `keys`.
template <class T>
T Along(const std::vector<T>& keys, float share, T withoutKeys) {
    if (keys.empty()) return withoutKeys;
    // With three keys, a share of 0.75 gives place 1.5, halfway between keys 1 and 2. At share 1
    // there is no next key, so the last is blended with itself.
    const float place = Clamp01(share) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

float ScaleOf(const Node& node) {
    // Takes the length of the X axis alone, so an uneven scale counts by its X part.
    return glm::length(Vec3(node.WorldMatrix()[0]));
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("looping", looping);
    fields.Optional("prewarm", prewarm);
    fields.Optional("delay", delay);
    fields.Optional("duration", duration);
    fields.Optional("burst", burst);
    fields.Optional("rate", rate);
    fields.Optional("maxParticles", maxParticles);
    fields.Optional("shape", shape);
    fields.Optional("radius", radius);
    fields.Optional("angle", angle);
    fields.Optional("box", box);
    fields.Optional("local", local);
    fields.Optional("lifetime", lifetime);
    fields.Optional("speed", speed);
    fields.Optional("spin", spin);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("bounce", bounce);
    fields.Optional("size", size);
    fields.Optional("sizeOverLife", sizeOverLife);
    fields.Optional("colorOverLife", colorOverLife);
    fields.Optional("colors", colors);
    fields.Optional("stamp", stamp);
    fields.Optional("sprite", sprite);
    fields.Optional("additive", additive);
    fields.Optional("stretch", stretch);
    fields.Optional("flat", flat);
    fields.Optional("mesh", mesh);
    fields.Optional("material", material);
    fields.Optional("lightRange", lightRange);
    fields.Optional("lightColor", lightColor);
    fields.Optional("onFinished", onFinished);
    fields.Action("Play", &ParticleSystem::Play);
    fields.Action("Stop", &ParticleSystem::Stop);
    fields.Action("Clear", &ParticleSystem::Clear);
    fields.Action("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::OnCreate() {
    random_.Seed(GetNode().InstanceId());
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    AppState<Roster<ParticleSystem>>().Add(*this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    // With nothing emitting or alive, Advance returns early, so switching off raises no
    // onFinished.
    Stop();
    Clear();
}

// Nothing is emitted before the end of the frame, so an effect may be switched on first and put in its place after.
void ParticleSystem::Play() {
    time_ = -delay;
    owed_ = 0;
    emitting_ = burstDue_ = true;
    warmUpDue_ = prewarm;
}

void ParticleSystem::Emit(int count) {
    for (; count > 0 && ParticleCount() < maxParticles; --count) particles_.push_back(MakeParticle());
}

void ParticleSystem::Advance(float seconds) {
    // A finished system stops here, so later calls do not raise onFinished again.
    if (!IsPlaying()) return;
    // The flag is cleared before the nested calls, which would otherwise warm up without end. The
    // steps together cover the longest lifetime: 0.6 s becomes 30 steps of 0.02 s.
    if (std::exchange(warmUpDue_, false)) {
        constexpr int kSteps = 30;
        for (int step = 0; step < kSteps; ++step) Advance(lifetime.y / kSteps);
    }
    // Expired particles go before the emitter runs, to make room below maxParticles; new ones
    // first move in the next call.
    for (Particle& particle : particles_) Move(particle, seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1; });
    if (emitting_) RunEmitter(seconds);
    if (!IsPlaying()) onFinished.Raise();
}

void ParticleSystem::RunEmitter(float seconds) {
    time_ += seconds;
    if (time_ < 0) return;

    const float share = AppState<RenderQuality>().Pipeline().particleShare;
    // Rounded up, so a burst of 1 still gives 1 at a share of 0.5, not 0.
    if (std::exchange(burstDue_, false)) Emit(static_cast<int>(std::ceil(static_cast<float>(burst) * share)));
    // The fraction is carried over: at 10 a second, a full share and steps of 0.04 s, 0.4 is owed
    // each time, so the third step emits one and keeps 0.2.
    owed_ += rate * share * seconds;
    Emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);

    if (time_ < duration) return;
    // The overshoot is kept, so loops do not drift: with a duration of 1, a time of 1.03 becomes
    // 0.03.
    time_ = std::fmod(time_, std::max(duration, 1e-3f));
    emitting_ = burstDue_ = looping;
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.age += particle.ageing * seconds;
    particle.angle += particle.spin * seconds;
    particle.velocity.y -= gravity * seconds;
    // Dividing slows a particle without turning it round, however long the step: a drag of 2 over
    // 0.5 s halves the velocity.
    particle.velocity /= 1 + drag * seconds;
    particle.position += particle.velocity * seconds;

    const float resting = particle.size / 4;
    // Only a falling particle rebounds, so one already on its way up is left alone. With a bounce
    // of 0.5, a fall at 4 becomes a rise at 2.
    if (bounce && particle.position.y < resting && particle.velocity.y < 0) {
        particle.position.y = resting;
        particle.velocity *= Vec3(0.7f, -*bounce, 0.7f);
        particle.spin *= 0.6f;
    }
}

/// Evenly spread over the directions that point up by at least `leastUp`.
Vec3 ParticleSystem::RandomDirection(float leastUp) {
    // On a sphere, bands of equal height have equal area, so an even choice of height gives evenly
    // spread directions.
    const float up = random_.Range(leastUp, 1.0f);
    const float around = glm::radians(random_.Range(0.0f, 360.0f));
    const float sideways = std::sqrt(std::max(1 - up * up, 0.0f));
    return {sideways * std::sin(around), up, sideways * std::cos(around)};
}

ParticleSystem::Particle ParticleSystem::MakeParticle() {
    const auto between = [this](Vec2 range) { return random_.Range(range.x, range.y); };
    Vec3 direction = RandomDirection(shape == EmitterShape::Cone   ? std::cos(glm::radians(angle))
                                     : shape == EmitterShape::Dome ? 0.0f
                                                                   : -1.0f);
    // The cube root spreads starts evenly through the volume, as half the radius encloses only an
    // eighth of it: 0.125 becomes 0.5.
    Vec3 position = direction * radius * std::cbrt(random_.Value());
    if (shape == EmitterShape::Cone) {
        const Vec2 base = random_.InsideUnitCircle() * radius;
        position = {base.x, 0, base.y};
    } else if (shape == EmitterShape::Ring) {
        direction = Normalized(direction * Vec3(1, 0, 1));
        position = direction * radius;
    } else if (shape == EmitterShape::Box) {
        direction = kUp;
        position = box * (Vec3{random_.Value(), random_.Value(), random_.Value()} - 0.5f);
    }

    // Ageing is the inverse of the lifetime: 0.5 s gives 2 a second, so age reaches 1 on time. The
    // floor avoids a division by zero.
    Particle particle{
        .position = position,
        .velocity = direction * between(speed),
        .spinAxis = RandomDirection(-1),
        .angle = spin == Vec2(0) ? 0 : glm::radians(between({0, 360})),
        .spin = glm::radians(between(spin)),
        .size = between(size),
        .color = colors.empty() ? Color()
                                : colors[static_cast<std::size_t>(random_.Range(0, static_cast<int>(colors.size())))],
        .age = 0,
        .ageing = 1 / std::max(between(lifetime), 1e-3f),
    };
    if (!local) {
        particle.position = GetNode().ToWorld(particle.position);
        particle.velocity = glm::mat3(GetNode().WorldMatrix()) * particle.velocity;
        particle.size *= ScaleOf(GetNode());
    }
    return particle;
}

ParticleSystem::Look ParticleSystem::LookOf(const Particle& particle) const {
    // Without a list of its own, a particle ends by fading, or, being solid, by shrinking.
    const float ending = Clamp01((1 - particle.age) * 4);
    // The ending is 1 up to age 0.75 and then falls to 0, being 0.4 at age 0.9. Each list replaces
    // only its own default, so a mesh with colours alone still shrinks.
    Look look{particle.position, particle.velocity,
              particle.size * Along(sizeOverLife, particle.age, mesh ? ending : 1.0f),
              particle.color * Along(colorOverLife, particle.age, Color().WithAlpha(mesh ? 1 : ending))};
    if (local) {
        look.position = GetNode().ToWorld(look.position);
        look.velocity = glm::mat3(GetNode().WorldMatrix()) * look.velocity;
        look.size *= ScaleOf(GetNode());
    }
    return look;
}

void ParticleSystem::Draw(ShotBuilder& shot) {
    if (particles_.empty()) return;
    mesh ? DrawMeshes(shot) : DrawQuads(shot);
    if (lightRange > 0) DrawLight(shot);
}

void ParticleSystem::DrawMeshes(ShotBuilder& shot) const {
    for (const Particle& particle : particles_) {
        const Look look = LookOf(particle);
        const Mat4 world = glm::scale(
            glm::rotate(glm::translate(Mat4(1), look.position), particle.angle, particle.spinAxis), Vec3(look.size));
        for (const MeshData::Piece& piece : mesh->pieces)
            shot.AddMesh(*piece.section, world, material.OrPlain(), {.color = look.color});
    }
}

void ParticleSystem::DrawQuads(ShotBuilder& shot) const {
    const Vec3 origin = GetNode().Position();
    const Quat camera = shot.Current().lens.rotation;
    const Vec3 planeRight = flat ? kRight : camera * kRight;
    const Vec3 planeUp = flat ? kForward : camera * kUp;
    WorldAtlas& atlas = AppState<WorldAtlas>();
    // One picture serves all the particles, so a sprite is asked for at the largest size, as seen
    // at the node's position.
    const WorldAtlas::Entry entry =
        sprite ? atlas.Find(sprite, size.y * shot.PixelsPerUnit(origin)) : atlas.Find(stamp);
    const Vec2 proportions = entry.box.Size() / std::max({entry.box.Size().x, entry.box.Size().y, 1.0f});

    shot.BeginQuads(flat ? QuadPass::Ground : QuadPass::Effects, entry.texture, origin);
    for (const Particle& particle : particles_) {
        const Look look = LookOf(particle);
        const Vec2 drift = Vec2(glm::dot(look.velocity, planeRight), glm::dot(look.velocity, planeUp)) * stretch;
        const float length = glm::length(drift);
        if (!shot.Sees(look.position, look.size + length)) continue;

        // A stretched particle points along its drift; only one that hardly drifts across the
        // plane shows its spin.
        const Vec2 along = length > 1e-4f ? drift / length : Vec2(std::cos(particle.angle), std::sin(particle.angle));
        const Vec2 half = proportions * Vec2(look.size + length, look.size) / 2.0f;
        shot.AddQuad(look.position, (planeRight * along.x + planeUp * along.y) * half.x,
                     (planeUp * along.x - planeRight * along.y) * half.y, entry.uv, QuadColor(look.color, additive));
    }
}

void ParticleSystem::DrawLight(ShotBuilder& shot) const {
    // Needs at least one particle, which Draw ensures. The light follows the youngest: at age 0.3
    // it has 0.7 of its strength, and a new particle restores it.
    const float youngest = std::ranges::min(particles_, {}, &Particle::age).age;
    shot.AddLight({GetNode().Position(), lightRange, LinearLight(lightColor) * (1 - youngest)});
}

}  // namespace fizzwick
