#version 330 core

uniform sampler2D Grain;

in vec4 Color;
in vec2 Uv;
out vec4 Pixel;

void main() {
    Pixel = vec4(Color.rgb * (2.0 * texture(Grain, Uv).r), 1.0);
}
