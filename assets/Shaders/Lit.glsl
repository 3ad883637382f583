// Shaded for each vertex: exact on facets, and cheap enough for software GL.
uniform float gloss;  // How bright the highlight is.
uniform float glow;   // 1 shows the plain colour, whatever the light.

VARYING vec4 vColor;

#ifdef VERTEX

void main() {
    vec3 position = WorldPosition();
    position += aUv.x * Wind(position, 1.3);
    vec3 normal = WorldNormal();
    vec3 toEye = normalize(uEye - position);

    vec3 light = mix(uGroundLight, uSkyLight, 0.5 + 0.5 * normal.y);
    light += uLight * clamp(0.15 + 0.85 * dot(normal, uLightDirection), 0.0, 1.0);
    float highlight = pow(max(dot(normal, normalize(toEye + uLightDirection)), 0.0), 24.0);

    vec4 paint = aTint * uTint;
    vec3 color = paint.rgb * mix(light, vec3(1.0), glow) + uSun * gloss * highlight;
    vColor = vec4(Hazed(color, distance(uEye, position)), paint.a);
    gl_Position = uWorldToClip * vec4(position, 1.0);
}

#else

void main() {
    oColor = vColor;
}

#endif
