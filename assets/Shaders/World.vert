#version 330 core

// The vertices come lit. Haze and the photo moment's grey are done here, which leaves next to nothing for each pixel.

uniform vec3 Eye;
uniform mat4 Projection; // Of points relative to the eye.
uniform vec3 HazeColor;
uniform float HazeDistance;
uniform float SinkRange; // Things have sunk into the ground at this distance,
uniform float FadeRange; // or have faded away at this one.
uniform float Lift;      // Towards the eye.

uniform vec3 ColorOverlay;
uniform float InvGreyValue;
uniform vec3 GreyScale;

layout(location = 0) in vec3 Position;
layout(location = 1) in vec4 Tint; // Premultiplied.
layout(location = 2) in vec2 VertexUv;

out vec4 Color;
out vec2 Uv;

const float TallestScenery = 170.0;

void main() {
    vec3 offset = Position - Eye;
    float distance = length(offset);
    offset.y -= TallestScenery * smoothstep(0.75, 1.0, distance / SinkRange);
    offset *= 1.0 - min(Lift / distance, 0.25);
    gl_Position = Projection * vec4(offset, 1.0);

    float haze = 0.9 * distance * distance / (distance * distance + HazeDistance * HazeDistance);
    vec3 color = mix(Tint.rgb, HazeColor * Tint.a, haze);
    color = color * InvGreyValue + dot(color, GreyScale) + ColorOverlay * Tint.a;
    Color = vec4(color, Tint.a) * (1.0 - smoothstep(0.6, 1.0, distance / FadeRange));
    Uv = VertexUv;
}
