/*
 * Simulates particles on the frame clock and submits each visible one as a quad. Starting queues a
 * burst and opens the stream; each update ages and moves the particles, removes the expired and
 * then emits what the stream owes. Attached effects keep particles in local space until they are
 * drawn, while others fix them in world space on emission.
 */
#include "engine/effects/ParticleEffect.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

void ParticleEffect::Describe(TypeTable<ParticleEffect>& type) {
    type.Base<Drawable>();
    type.Field("material", &ParticleEffect::_material).Required();
    type.Field("color", &ParticleEffect::_color);
    type.Field("burst", &ParticleEffect::_burst).Range(0, 500);
    type.Field("burstInterval", &ParticleEffect::_burstInterval).Range(0, 10);
    type.Field("rate", &ParticleEffect::_rate).Range(0, 500);
    type.Field("lifetime", &ParticleEffect::_lifetime).Range(0.01, 60);
    type.Field("size", &ParticleEffect::_size);
    type.Field("shape", &ParticleEffect::_shape);
    type.Field("sizeOverLife", &ParticleEffect::_sizeOverLife);
    type.Field("alphaOverLife", &ParticleEffect::_alphaOverLife);
    type.Field("radius", &ParticleEffect::_radius);
    type.Field("outwardSpeed", &ParticleEffect::_outwardSpeed);
    type.Field("upwardSpeed", &ParticleEffect::_upwardSpeed);
    type.Field("gravity", &ParticleEffect::_gravity);
    type.Field("flat", &ParticleEffect::_flat);
    type.Field("attached", &ParticleEffect::_attached);
    type.Field("playOnEnable", &ParticleEffect::_playOnEnable);
}

void ParticleEffect::Play() {
    for (const Ref<ParticleEffect>& effect : GetSceneObject().GetComponentsInChildren<ParticleEffect>()) {
        // Effects that are not running are skipped here, whereas Stop reaches them too.
        if (effect->IsRunning()) effect->Start();
    }
}

void ParticleEffect::Stop() {
    for (const Ref<ParticleEffect>& effect : GetSceneObject().GetComponentsInChildren<ParticleEffect>()) {
        effect->_streaming = false;
    }
}

void ParticleEffect::Start() {
    // The delays become negative ages: a burst of 3 at interval 0.1 starts at ages 0, -0.1 and
    // -0.2. Particles already alive are kept.
    for (int i = 0; i < _burst; ++i) Emit(static_cast<float>(i) * _burstInterval);
    _streaming = _rate > 0;
    _owed = 0;
}

void ParticleEffect::OnEnable() {
    // Start, not Play, since each effect below has its own flag and its own OnEnable.
    if (_playOnEnable) Start();
}

void ParticleEffect::OnUpdate() {
    const float step = Time::DeltaTime();
    for (Particle& particle : _particles) {
        particle.Age += step;
        // A particle still waiting for its turn grows older but neither moves nor falls.
        if (particle.Age <= 0) continue;
        particle.Velocity.y -= _gravity * step;
        particle.Position += particle.Velocity * step;
    }
    // Removal at the full lifetime keeps the life fraction in Submit below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

    if (!_streaming) return;
    // The fraction carries over between frames: at rate 90 and 60 frames a second, 1.5 is owed,
    // one particle is emitted and 0.5 stays, so the next frame emits two.
    _owed += _rate * step;
    while (_owed >= 1) {
        Emit(0);
        _owed -= 1;
    }
}

void ParticleEffect::OnDisable() {
    _streaming = false;
    _particles.clear();
}

void ParticleEffect::Emit(float delay) {
    // A random turn about the up axis gives a horizontal direction, used for both the starting
    // offset and the outward speed.
    const Vector3 outward = Math::AngleAxis(Draw({0, 360}), Math::Up) * Math::Forward;
    const Vector3 origin = _attached ? Vector3{} : GetTransform().Position();
    // Both speeds are drawn in statements of their own, because the operands of a sum have no
    // fixed order and the generator's numbers could otherwise swap places.
    const float outwardSpeed = Draw(_outwardSpeed);
    const float upwardSpeed = Draw(_upwardSpeed);
    _particles.push_back({origin + outward * _radius, outward * outwardSpeed + Math::Up * upwardSpeed, Draw(_size),
                          Draw(_lifetime), -delay});
}

float ParticleEffect::Draw(Vector2 range) {
    // Equal ends give a constant; a range of 2 to 4 at the midpoint gives 3.
    return std::lerp(range.x, range.y, static_cast<float>(_generator()) / static_cast<float>(std::minstd_rand::max()));
}

void ParticleEffect::Submit(DrawList& list) {
    // Quads are seen from both sides.
    list.Expect(*_material, true);
    if (_particles.empty()) return;
    const Matrix4 toWorld = _attached ? GetTransform().LocalToWorld() : Matrix4{1};

    for (const Particle& particle : _particles) {
        if (particle.Age < 0) continue;
        const float life = particle.Age / particle.Lifetime;
        const Vector3 center = toWorld * Vector4(particle.Position, 1);
        const Vector2 size = _shape * particle.Size * _sizeOverLife.Evaluate(life);
        Color color = _color;
        color.A *= _alphaOverLife.Evaluate(life);

        if (_flat) {
            // The matrix columns are the X and Z axes, so an attached flat quad turns and scales
            // with its object, while an unattached one lies along the world's axes. For a facing
            // quad only the center is transformed.
            list.AddQuad(*_material, center, Vector3(toWorld[0]) * (size.x / 2), Vector3(toWorld[2]) * (size.y / 2),
                         color);
        } else {
            list.AddFacingQuad(*_material, center, size, 0, color);
        }
    }
}

}  // namespace Engine
