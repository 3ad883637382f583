// A disc or a ring that fills its quad.
uniform float softness;  // 0 is a crisp edge; 1 fades all the way.
uniform float hole;      // The inner radius of a ring, as a fraction of the outer.

VARYING vec4 vColor;
VARYING vec2 vOffset;

#ifdef VERTEX

void main() {
    vColor = aTint * uTint;
    vOffset = 2.0 * aUv - 1.0;
    gl_Position = uWorldToClip * vec4(WorldPosition(), 1.0);
}

#else

void main() {
    float radius = length(vOffset);
    float thickness = hole > 0.0 ? 0.5 * (1.0 - hole) : 1.0;
    float inside = thickness - abs(radius - (1.0 - thickness));
    float edge = max(softness * thickness, fwidth(radius));
    oColor = vec4(vColor.rgb, vColor.a * smoothstep(0.0, edge, inside));
}

#endif
