#version 330 core

uniform vec2 ViewSize;

layout(location = 0) in vec2 Pixel;
layout(location = 1) in vec2 VertexUv;
layout(location = 2) in vec4 VertexColor;

out vec2 Uv;
out vec4 Color;

void main() {
    Uv = VertexUv;
    Color = VertexColor;
    gl_Position = vec4((Pixel / ViewSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
}
