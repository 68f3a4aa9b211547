uniform sampler2D picture;
uniform sampler2D bloomMap;
uniform vec3 gain;
uniform float bloom, contrast, saturation, vignette;
in vec2 uv;
out vec4 result;

void main() {
    vec3 color = (texture(picture, uv).rgb + texture(bloomMap, uv).rgb * bloom) * gain;
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, saturation);
    color = clamp(color, 0.0, 1.0);
    // An S-curve, which leaves black and white where they are.
    color = mix(color, color * color * (3.0 - 2.0 * color), (contrast - 1.0) * 2.0);

    vec2 fromCenter = uv - 0.5;
    color *= 1.0 - vignette * smoothstep(0.1, 0.5, dot(fromCenter, fromCenter));
    result = vec4(color + (fract(dot(gl_FragCoord.xy, vec2(0.75487, 0.56984))) - 0.5) / 255.0, 1.0);
}
