// A line whose long edges fade over a pixel, so that it stays smooth and unbroken at any slant.
VARYING vec4 vColor;
VARYING float vAcross;  // 0 along one edge, 1 along the other.

#ifdef VERTEX

void main() {
    vColor = aTint * uTint;
    vAcross = aUv.y;
    gl_Position = uWorldToClip * vec4(WorldPosition(), 1.0);
}

#else

void main() {
    float fromEdge = 0.5 - abs(vAcross - 0.5);
    oColor = vec4(vColor.rgb, vColor.a * clamp(fromEdge / fwidth(vAcross), 0.0, 1.0));
}

#endif
