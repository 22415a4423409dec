#version 330 core

in vec4 Color;
out vec4 Pixel;

void main() {
    Pixel = Color;
}
