// Facets between two colours, drifting slowly and sinking into the horizon's glow.
uniform vec4 lit, shaded;
uniform float drift;  // How far to either side the clouds wander.

VARYING vec3 vColor;

#ifdef VERTEX

void main() {
    vec3 position = WorldPosition();
    position += aUv.x * Wind(0.1 * position, 0.4);
    position.x += drift * sin(7.0 * Hourly * uTime);
    vec3 normal = WorldNormal();
    float light = 0.5 + 0.45 * dot(normal, uLightDirection) + 0.25 * normal.y;
    vColor = aTint.rgb * mix(shaded.rgb, lit.rgb, clamp(light, 0.0, 1.0));
    vColor = mix(uHorizon, vColor, clamp(0.3 + 7.0 * position.y / distance(uEye, position), 0.0, 1.0));
    gl_Position = uWorldToClip * vec4(position, 1.0);
}

#else

void main() {
    oColor = vec4(vColor, 1.0);
}

#endif
