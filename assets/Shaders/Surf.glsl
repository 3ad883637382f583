// Shallows that fade out with the mesh's alpha, with lines of foam that roll in towards where it is greatest.
VARYING vec4 vColor;
VARYING float vSwell;

#ifdef VERTEX

void main() {
    vec3 position = WorldPosition();
    vColor = aTint * uTint;
    vSwell = sin(0.9 * uTime + 0.45 * position.x + 0.3 * position.z);
    gl_Position = uWorldToClip * vec4(position, 1.0);
}

#else

void main() {
    float shore = vColor.a + 0.04 * vSwell;
    float roller = smoothstep(0.7, 0.9, abs(2.0 * fract(2.5 * shore - 0.16 * uTime) - 1.0));
    float foam = max(smoothstep(0.78, 0.82, shore), 0.7 * roller * smoothstep(0.35, 0.8, shore));
    oColor = vec4(mix(vColor.rgb, vec3(1.0), foam), max(0.85 * vColor.a, 0.92 * foam));
}

#endif
