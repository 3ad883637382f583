// A flat sea whose waves are all in the shading, so that whatever floats on it can rely on its level.
// It covers most of the picture, so it makes do with one texture read and no trigonometry.
uniform vec4 nearColor, farColor;
uniform vec4 crestColor;
uniform vec4 mirrorTint;  // Keeps the reflection from turning the water grey.
uniform float mirror;    // How much it reflects at a grazing angle.
uniform float caustics;  // How bright the net of light on the sand below is.
uniform float sunPath;   // How bright the streak under the sun is.

VARYING vec3 vPosition;

#ifdef VERTEX

void main() {
    vPosition = WorldPosition();
    gl_Position = uWorldToClip * vec4(vPosition, 1.0);
}

#else

// Four waves at once, much like a cosine with a period of 1.
vec4 Waves(vec4 phase) {
    vec4 ramp = abs(2.0 * fract(phase) - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

vec2 Hash(vec2 cell) {
    vec3 bits = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
    bits += dot(bits, bits.yzx + 33.33);
    return fract((bits.xx + bits.yz) * bits.zy);
}

float Above(float threshold, float value, float blur) {
    return clamp((value - threshold) / blur + 0.5, 0.0, 1.0);
}

// Stars that flash up and die away, one to a cell.
float Glitter(vec2 place, float share) {
    vec2 dice = Hash(floor(place));
    vec2 offset = abs(fract(place) - 0.3 - 0.4 * dice) * vec2(3.4, 4.2);
    float life = 1.0 - abs(6.0 * fract(0.22 * uTime + 17.0 * dice.y) - 1.0);
    float star = offset.x + offset.y + 7.0 * offset.x * offset.y;
    return step(fract(31.0 * dice.x), share) * clamp(2.6 * (life - star), 0.0, 1.0);
}

void main() {
    vec3 ray = vPosition - uEye;
    float inverseRange = inversesqrt(dot(ray, ray));
    ray *= inverseRange;
    float steepness = -ray.y;
    float blur = 1.1 * uPixel.y / (inverseRange * steepness);  // How much water a pixel covers, along the view.

    vec2 p = vPosition.xz;
    vec4 swell = Waves(p.x * vec4(0.061, -0.083, 0.17, -0.011) + p.y * vec4(0.093, 0.057, 0.031, 0.043) +
                       uTime * vec4(0.09, 0.07, -0.05, 0.06));
    p += vec2(0.45, 0.3) * swell.yx + vec2(0.5, 0.22) * swell.wz;
    vec4 chop = Waves(p.x * vec4(0.16, -0.23, 0.47, -0.58) + p.y * vec4(0.41, 0.56, 0.93, 1.21) +
                      uTime * vec4(0.21, 0.26, 0.33, -0.29));
    chop *= clamp(1.2 - blur * vec4(1.2, 1.7, 2.8, 3.6), 0.0, 1.0);
    swell *= clamp(1.2 - 0.25 * blur, 0.0, 1.0);
    float tilt = dot(chop, vec4(0.34, 0.29, 0.15, 0.11)) + dot(swell, vec4(0.17, 0.12, 0.0, 0.1));
    float roll = dot(chop, vec4(0.3, -0.35, 0.2, -0.2)) + 0.4 * swell.x;

    float nearness = smoothstep(0.02, 0.5, steepness);
    float edge = 0.02 + 0.9 * blur;
    vec3 color = mix(farColor.rgb, nearColor.rgb, nearness);
    color *= 0.95 + 0.07 * tilt + 0.05 * Above(-0.3, tilt, edge);
    color = mix(color, crestColor.rgb, 0.15 * Above(0.2, tilt, edge) + 0.34 * Above(0.64, tilt, edge));

    vec2 net = 1.0 - abs(chop.xz + chop.yw * vec2(0.8, -0.8) + swell.zx * 0.4);
    net = max(net, 0.0);
    net *= net;
    color += caustics * nearness * dot(net * net, vec2(0.7, 0.5));

    vec2 wobble = vec2(roll, tilt) * (vec2(0.008, 0.004) + steepness * vec2(0.08, 0.07));
    vec3 mirrored = textureLod(uReflection, gl_FragCoord.xy * uPixel + wobble, 0.0).rgb * mirrorTint.rgb;
    float grazing = clamp(1.0 - 2.0 * steepness + 0.18 * tilt, 0.0, 1.0);
    color = mix(color, mirrored, mirror * (0.15 + 0.85 * grazing * grazing));

    float aside = (ray.x / ray.z - uSunDirection.x / uSunDirection.z) / (0.04 + 0.22 * steepness);
    float underSun = 1.0 / (1.0 + aside * aside);
    float streak = underSun * (1.0 - 1.7 * steepness);
    color = mix(color, uSun, sunPath * (0.3 * streak + 0.7 * Above(1.0, tilt + 1.05 * streak, edge) * underSun));

    float share = (0.1 + 0.9 * underSun) * (1.0 - 1.05 * nearness);
    color = mix(color, 0.5 + 0.5 * uSun, Glitter(ray.xy / ray.z * vec2(40.0, 52.0) + 64.0, share));

    oColor = vec4(mix(color, uHaze, 0.55 * uHazeDensity / (uHazeDensity + inverseRange)), 1.0);
}

#endif
