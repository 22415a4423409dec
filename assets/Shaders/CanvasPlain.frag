#version 330 core

in vec4 Color;
out vec4 Result;

void main() {
    Result = Color;
}
