// The climate's sky and sun, on a dome around the camera.
uniform float sunSize;  // The disc's radius, in radians.
uniform float sunGlow;  // How bright the air around it is.

VARYING vec3 vRay;

#ifdef VERTEX

void main() {
    vec3 position = WorldPosition();
    vRay = position - uEye;
    gl_Position = uWorldToClip * vec4(position, 1.0);
}

#else

void main() {
    vec3 ray = normalize(vRay);
    float low = clamp(ray.y / 0.17, 0.0, 1.0);
    vec3 color = mix(mix(uHorizon, uMidSky, low * (2.0 - low)), uZenith, smoothstep(0.07, 0.36, ray.y));

    // Measured on an upright plane, so that the sun stays round near the edge of the picture.
    float offset = distance(ray.xy / max(ray.z, 0.01), uSunDirection.xy / uSunDirection.z) / sunSize;
    color = mix(color, uSun, sunGlow / (1.0 + 0.16 * offset * offset));
    oColor = vec4(mix(color, 0.5 + 0.52 * uSun, clamp((1.0 - offset) * 16.0, 0.0, 1.0)), 1.0);
}

#endif
