// Precedes every material's shader, in both stages. Colours are as seen on the screen, not linear.
precision highp float;

uniform mat4 uWorldToClip;
uniform mat4 uPlacement;  // From the mesh's space to the world.
uniform vec3 uEye;
uniform vec2 uPixel;  // The size of a pixel, as a fraction of the picture.
uniform float uTime;  // Seconds; starts over every hour.
uniform vec4 uTint;   // The material's colour.

// The place's climate; see engine/render/Atmosphere.h.
uniform vec3 uLightDirection, uLight, uSkyLight, uGroundLight;
uniform vec3 uSunDirection, uSun, uZenith, uMidSky, uHorizon;
uniform vec3 uHaze;
uniform float uHazeDensity;

// The reflected meshes, mirrored in the water and seen through the camera.
uniform highp sampler2D uReflection;

// Radians a second of one turn an hour. Slow motions use whole multiples, and so do not jump when the time starts over.
const float Hourly = 6.2831853 / 3600.0;

vec3 Hazed(vec3 color, float range) {
    return mix(uHaze, color, exp(-range * uHazeDensity));
}

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;

vec3 WorldPosition() {
    return (uPlacement * vec4(aPosition, 1.0)).xyz;
}

vec3 WorldNormal() {
    return normalize(mat3(uPlacement) * aNormal);
}

// How a point with a flex of 1 is pushed aside.
vec3 Wind(vec3 position, float speed) {
    float phase = speed * uTime + dot(position, vec3(0.23, 0.11, 0.17));
    return vec3(sin(phase), 0.6 * sin(1.7 * phase + 1.0), 0.5 * cos(0.8 * phase));
}

#else
#define VARYING in

out vec4 oColor;

#endif
