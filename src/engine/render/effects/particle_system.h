#pragma once

#include <vector>

#include "engine/render/drawables/drawable.h"
#include "engine/render/drawables/world_atlas.h"
#include "engine/render/material.h"
#include "engine/render/mesh/mesh.h"
#include "engine/scene/event.h"
#include "engine/scene/random.h"

namespace fizzwick {

/// Where particles start and which way they fly. Cones and boxes point along the node's Y axis; rings lie across it.
enum class EmitterShape { Sphere, Dome, Cone, Ring, Box };

/// Throws out sparks, smoke, confetti or debris: pictures that face the camera, or small meshes. Each `Vec2` is the
/// least and the most that a particle may draw. docs/rendering.md has recipes.
class ParticleSystem : public Drawable {
public:
    // When.
    bool playOnEnable = true;
    bool looping = false;
    /// Begins as though it had been running for a while.
    bool prewarm = false;
    float delay = 0;
    float duration = 1;
    /// Particles at the start of each `duration`, and for each second of it.
    int burst = 0;
    float rate = 0;
    int maxParticles = 200;

    // Where.
    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    /// A cone's half angle.
    float angle = 25;
    Vec3 box{1};
    /// Particles move with the node instead of staying behind in the world.
    bool local = false;

    // How they move.
    Vec2 lifetime{0.6f};
    Vec2 speed{1};
    /// In degrees a second. With any, particles also start at random angles.
    Vec2 spin{0};
    float gravity = 0;
    float drag = 0;
    /// The share of their speed with which they rebound from the floor, at height 0. Without it they fall through.
    std::optional<float> bounce;

    // How they look. The lists are spread evenly over a particle's life.
    Vec2 size{0.2f};
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;
    /// Each particle takes one of these at random.
    std::vector<Color> colors;
    Stamp stamp = Stamp::Glow;
    Sprite sprite;
    float additive = 0;
    /// Draws each out along the way that it covers in this many seconds.
    float stretch = 0;
    /// Lays them on the ground instead of turning them to the camera.
    bool flat = false;
    Mesh mesh;
    Material material;

    /// Lights up its surroundings while particles live, if the range is above 0.
    float lightRange = 0;
    Color lightColor;

    /// It has stopped emitting, and its last particle is gone.
    Event<> onFinished;

    /// Starts from the beginning. Particles that live already go on.
    void Play();
    /// Emits no more.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Describe(Fields& fields) override;
    void Draw(ShotBuilder& shot) override;
    void Advance(float seconds);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;
        float angle;
        float spin;
        float size;
        Color color;
        /// From 0 to 1, and how fast.
        float age;
        float ageing;
    };

    /// A particle as it appears now, in the world.
    struct Look {
        Vec3 position;
        Vec3 velocity;
        float size;
        Color color;
    };

    void RunEmitter(float seconds);
    void Move(Particle& particle, float seconds) const;
    Particle MakeParticle();
    Vec3 RandomDirection(float leastUp);
    Look LookOf(const Particle& particle) const;
    void DrawMeshes(ShotBuilder& shot) const;
    void DrawQuads(ShotBuilder& shot) const;
    void DrawLight(ShotBuilder& shot) const;

    std::vector<Particle> particles_;
    Random random_;
    float time_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
    bool burstDue_ = false;
    bool warmUpDue_ = false;
};

}  // namespace fizzwick
