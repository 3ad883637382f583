#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/render/Curve.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Engine {

/// Emits short-lived quads: a burst when it is played, and then a steady stream until it is stopped.
/// docs/data-files.md explains each member.
class ParticleEffect : public Drawable {
public:
    static void Describe(TypeTable<ParticleEffect>& type);

    /// Starts this effect and those below it. Particles of an earlier play live on.
    void Play();

    /// Ends the streams of this effect and of those below it. Their particles live out their time.
    void Stop();

    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Submit(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Particle {
        Vector3 Position;  // In world space; for an attached effect, in the effect's own.
        Vector3 Velocity;
        float Size;
        float Lifetime;
        float Age;  // Below 0 while it waits for its turn in a burst.
    };

    void Start();
    void Emit(float delay);
    float Draw(Vector2 range);

    std::shared_ptr<Material> _material;
    Color _color;
    int _burst = 0;
    float _burstInterval = 0;
    float _rate = 0;
    Vector2 _lifetime{1};
    Vector2 _size{1};
    Vector2 _shape{1};
    Curve _sizeOverLife;
    Curve _alphaOverLife;
    float _radius = 0;
    Vector2 _outwardSpeed{};
    Vector2 _upwardSpeed{};
    float _gravity = 0;
    bool _flat = false;
    bool _attached = false;
    bool _playOnEnable = false;

    std::vector<Particle> _particles;
    bool _streaming = false;
    float _owed = 0;  // The part of a particle that the stream has not emitted yet.
    // Its own, so that retouching an effect does not change how a seeded game plays out.
    std::minstd_rand _generator;
};

}  // namespace Engine
