// Plain colours, untouched by light and haze.
VARYING vec4 vColor;

#ifdef VERTEX

void main() {
    vColor = aTint * uTint;
    gl_Position = uWorldToClip * vec4(WorldPosition(), 1.0);
}

#else

void main() {
    oColor = vColor;
}

#endif
