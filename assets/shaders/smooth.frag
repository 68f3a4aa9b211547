// Softens the stair steps along edges in a picture drawn with one sample a pixel. Where the brightness changes
// across a pixel's corners, the way that it changes tells which way the edge runs, and two readings along the edge
// blend what lies on either side of it. A software renderer pays for every filtered reading, so there are only those.

uniform sampler2D picture;
// One pixel of the picture.
uniform vec2 texel;
in vec2 uv;
out vec4 result;

float Luma(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

float LumaAt(ivec2 pixel, ivec2 last) {
    return Luma(texelFetch(picture, clamp(pixel, ivec2(0), last), 0).rgb);
}

void main() {
    ivec2 at = ivec2(uv / texel);
    ivec2 last = textureSize(picture, 0) - 1;
    vec4 middle = texelFetch(picture, at, 0);
    float lumaNW = LumaAt(at + ivec2(-1, 1), last);
    float lumaNE = LumaAt(at + ivec2(1, 1), last);
    float lumaSW = LumaAt(at + ivec2(-1, -1), last);
    float lumaSE = LumaAt(at + ivec2(1, -1), last);
    float lumaM = Luma(middle.rgb);
    float lowest = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float highest = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
    // Flat colour and soft gradients, most of the picture, stay as they are.
    if (highest - lowest < max(0.05, highest * 0.125)) {
        result = middle;
        return;
    }

    vec2 along = vec2((lumaSW + lumaSE) - (lumaNW + lumaNE), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float damping = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -8.0, 8.0) * texel / 6.0;
    vec2 centre = (vec2(at) + 0.5) * texel;
    result = vec4(0.5 * (texture(picture, centre - along).rgb + texture(picture, centre + along).rgb), middle.a);
}
