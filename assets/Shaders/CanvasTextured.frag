#version 330 core

uniform sampler2D Picture;

in vec2 Uv;
in vec4 Color;
out vec4 Result;

void main() {
    Result = Color * texture(Picture, Uv);
}
