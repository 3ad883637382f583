#version 300 es
precision highp float;

// Softens the stair steps along the edges in the world's picture. It finds where brightness changes sharply, and there
// blends along the edge rather than across it. A software driver runs every line of this for every pixel, so it reads
// the four next pixels as they are and filters only the two reads along the edge.
uniform highp sampler2D picture;
uniform vec2 pixel;  // The size of a pixel, as a fraction of the picture.

out vec4 color;

float Brightness(vec3 rgb) {
    return dot(rgb, vec3(0.299, 0.587, 0.114));
}

void main() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(picture, 0) - 1;
    vec3 middle = texelFetch(picture, here, 0).rgb;
    float up = Brightness(texelFetch(picture, min(here + ivec2(0, 1), last), 0).rgb);
    float down = Brightness(texelFetch(picture, max(here - ivec2(0, 1), 0), 0).rgb);
    float right = Brightness(texelFetch(picture, min(here + ivec2(1, 0), last), 0).rgb);
    float left = Brightness(texelFetch(picture, max(here - ivec2(1, 0), 0), 0).rgb);
    float centre = Brightness(middle);

    float darkest = min(centre, min(min(up, down), min(left, right)));
    float brightest = max(centre, max(max(up, down), max(left, right)));
    float contrast = brightest - darkest;

    // Brightness changes along the gradient, so the edge runs across it.
    vec2 along = vec2(down - up, right - left);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.25 * contrast + 0.002), -4.0, 4.0) * pixel;
    vec2 place = gl_FragCoord.xy * pixel;
    vec3 blended = 0.5 * (textureLod(picture, place - 0.25 * along, 0.0).rgb +
                          textureLod(picture, place + 0.25 * along, 0.0).rgb);

    float edge = smoothstep(0.04, 0.1, contrast - 0.1 * brightest);
    color = vec4(mix(middle, blended, edge), 1.0);
}
