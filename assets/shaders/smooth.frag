// Softens the stair steps along edges in a picture drawn with one sample a pixel. Where the brightness changes
// across a pixel's corners, it reads along the edge that this reveals and blends what lies on either side.

uniform sampler2D picture;
// One pixel of the picture.
uniform vec2 texel;
in vec2 uv;
out vec4 result;

float Luma(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

vec3 At(vec2 offset) {
    return texture(picture, uv + offset * texel).rgb;
}

void main() {
    vec4 middle = texture(picture, uv);
    float lumaM = Luma(middle.rgb);
    float lumaNW = Luma(At(vec2(-1.0, -1.0)));
    float lumaNE = Luma(At(vec2(1.0, -1.0)));
    float lumaSW = Luma(At(vec2(-1.0, 1.0)));
    float lumaSE = Luma(At(vec2(1.0, 1.0)));
    float lowest = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float highest = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
    // Flat colour and soft gradients stay as they are, which spares most pixels the rest.
    if (highest - lowest < max(0.05, highest * 0.125)) {
        result = middle;
        return;
    }

    vec2 along = vec2((lumaSW + lumaSE) - (lumaNW + lumaNE), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float damping = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -8.0, 8.0);
    vec3 near = 0.5 * (At(along * (1.0 / 3.0 - 0.5)) + At(along * (2.0 / 3.0 - 0.5)));
    vec3 wide = 0.5 * near + 0.25 * (At(along * -0.5) + At(along * 0.5));
    // Reaching too far crosses another edge: then the nearer reading is kept.
    float lumaWide = Luma(wide);
    result = vec4(lumaWide < lowest || lumaWide > highest ? near : wide, middle.a);
}
