uniform sampler2D baseMap;
in vec2 mapPoint;
in vec4 tint;
out vec4 result;

void main() {
    result = texture(baseMap, mapPoint) * tint;
}
