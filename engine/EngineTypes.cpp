/*
 * Adds the engine's classes to the assembly named Engine, grouped by area. The classes are
 * template arguments, so each must be declared by an include above; some, such as Mesh and Sprite,
 * have no header of their own name in that list. AddressableGroups is among them, the type that
 * the lookup by key or label loads its folders as.
 */
#include "engine/EngineTypes.h"

#include "engine/assets/AddressableGroups.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneAids.h"
#include "engine/rig/Animator.h"
#include "engine/rig/ChainConstraint.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/ToggleGroup.h"
#include "runtime/Assembly.h"

namespace Engine {

void RegisterEngineTypes() {
    // Held by reference, so that the calls below all extend the same assembly.
    Assembly& engine = Assembly::Named("Engine");
    engine.Add<Transform, Camera, AddressableGroups>();
    engine.Add<Mesh, Material, MeshRenderer, LineRenderer, Atmosphere, SceneAids>();
    engine.Add<Rig, ChainConstraint, Animator, AnimationClip, ParticleEffect>();
    engine.Add<RectTransform, Canvas, CanvasGroup, Graphic, Image, Sprite, TextLabel, GridLayout, ListLayout>();
    engine.Add<Button, Slider, Toggle, ToggleGroup, Dropdown>();
    engine.Add<AudioClip, AudioListener, AudioSource, MixerGroup>();
}

}  // namespace Engine
