uniform vec4 color;
uniform vec4 glow;
in vec2 fromGlow;
out vec4 result;

void main() {
    float near = Saturate(1.0 - dot(fromGlow, fromGlow));
    result = mix(color, glow, near * near);
    // Less than one step of noise hides the bands of so slow a gradient.
    result.rgb += (fract(dot(gl_FragCoord.xy, vec2(0.75487, 0.56984))) - 0.5) / 255.0 * result.a;
    result.rgb *= outputScale;
}
