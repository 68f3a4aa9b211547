// One step of the bloom, down or up in size.

uniform sampler2D picture;
uniform vec2 reach;
uniform float threshold;
uniform float gain;
in vec2 uv;
out vec4 result;

vec3 Bright(float x, float y) {
    vec3 color = texture(picture, uv + vec2(x, y) * reach).rgb;
    float peak = max(color.r, max(color.g, color.b));
    return color * max(peak - threshold, 0.0) / max(peak, 1e-4);
}

void main() {
    result = vec4((Bright(-1.0, -1.0) + Bright(1.0, -1.0) + Bright(-1.0, 1.0) + Bright(1.0, 1.0)) * 0.25 * gain, 0.0);
}
