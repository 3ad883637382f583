// Circles the mesh about its own upright axis, and beats whatever has flex up and down.
VARYING vec4 vColor;

#ifdef VERTEX

void main() {
    float turn = 63.0 * Hourly * uTime;
    vec3 local = aPosition;
    float beat = 0.3 + 0.7 * smoothstep(-0.4, 0.4, sin(0.6 * uTime + 0.2 * local.x));
    local.y += aUv.x * beat * sin(6.0 * uTime + local.y);
    local.xz = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * local.xz;
    vColor = aTint * uTint;
    gl_Position = uWorldToClip * uPlacement * vec4(local, 1.0);
}

#else

void main() {
    oColor = vColor;
}

#endif
