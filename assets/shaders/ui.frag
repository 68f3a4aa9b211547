uniform sampler2D picture;

in vec2 uv;
in vec4 color;

out vec4 fragment;

void main() {
    fragment = texture(picture, uv) * color;
}
