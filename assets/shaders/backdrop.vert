// One triangle over the whole picture, behind everything.

uniform vec4 glowPlace;  // centre from the top left, radius
out vec2 fromGlow;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    fromGlow = (vec2(corner.x, 1.0 - corner.y) - glowPlace.xy) / glowPlace.zw;
    gl_Position = vec4((corner * 2.0 - 1.0) * vec2(1.0, flip), 1.0, 1.0);
}
