layout(location = 0) in vec3 position;
layout(location = 5) in vec4 row0;
layout(location = 6) in vec4 row1;
layout(location = 7) in vec4 row2;

void main() {
    gl_Position = shadowProjection * vec4(vec4(position, 1.0) * mat3x4(row0, row1, row2), 1.0);
}
