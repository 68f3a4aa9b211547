layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

out vec2 mapPoint;
out vec4 tint;

void main() {
    mapPoint = uv;
    tint = color * vec4(vec3(outputScale), 1.0) * (1.0 - FogAt(position));
    gl_Position = ToClip(position);
}
