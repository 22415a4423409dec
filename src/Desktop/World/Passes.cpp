/*
 * Sets the OpenGL state in which the world is drawn. Begin gives both shaders what all passes
 * share and stores the eye and the haze, which Use reads, so it must come first. Use then sets
 * whatever differs between passes, and End leaves the state without culling or depth test.
 */
#include "Desktop/World/Passes.h"

#include "Runtime/VideoState.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Korvane::Desktop {
namespace {

constexpr float NearestDepth = 4;
constexpr float FarthestDepth = 20000;
constexpr float ClearAir = 1e9F;
constexpr float NoLimit = 1e9F;
/// Shadows are moved this far towards the eye, so that bumps in the ground do not cut into them.
constexpr float ShadowLift = 9;

glm::vec3 ToGl(Vector vector) {
    return {vector.X, vector.Y, vector.Z};
}

glm::vec3 ToGl(Color color) {
    return {color.R, color.G, color.B};
}

/// Of points that are given relative to the eye.
glm::mat4 ProjectionOf(const Lens& lens) {
    const glm::mat3 axes(ToGl(lens.Matrix.Right), ToGl(lens.Matrix.Up), ToGl(lens.Matrix.Direction));
    // The half sizes are for a distance of 1: a HalfWidth of 0.5 reaches 2 at the nearest depth.
    const float right = lens.HalfWidth * NearestDepth;
    const float top = lens.HalfHeight * NearestDepth;
    return glm::frustum(-right, right, -top, top, NearestDepth, FarthestDepth) * glm::mat4(glm::transpose(axes));
}

void Switch(GLenum feature, bool enabled) {
    (enabled ? glEnable : glDisable)(feature);
}

} // namespace

Passes::Passes(const FileSystem& files)
    : Plain(files, "World.vert", "WorldPlain.frag"), Grained(files, "World.vert", "WorldGrained.frag") {}

void Passes::Begin(const Lens& lens, const Air* air, const Runtime::VideoState& video) {
    Eye = lens.GetEye();
    HazeDistance = air ? air->HazeDistance : ClearAir;
    for (const Gl::Shader* shader : {&Plain, &Grained}) {
        shader->Use();
        shader->Set("Projection", ProjectionOf(lens));
        shader->Set("HazeColor", ToGl(air ? air->Haze : Color()));
        shader->Set("ColorOverlay", ToGl(video.GetShaderVar("ColorOverlay", Invisible)));
        shader->Set("InvGreyValue", video.GetShaderVar("InvGreyValue", 1.0F));
        shader->Set("GreyScale", ToGl(video.GetShaderVar("GreyScale", VectorZero)));
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Lets a pixel through only until it is marked, so overlapping shadows darken it once.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void Passes::Use(Pass pass) const {
    const bool sky = pass == Pass::Sky;
    const bool shadows = pass == Pass::Shadows;
    const bool blended = sky || shadows || pass == Pass::Blended;
    Switch(GL_BLEND, blended);
    Switch(GL_CULL_FACE, !blended || shadows);
    Switch(GL_STENCIL_TEST, shadows);
    // Blended passes are still tested against depth but leave it unchanged.
    glDepthMask(!blended);
    // Puts the sky at the farthest depth, where GL_LEQUAL still lets it pass over a buffer cleared
    // to 1.
    glDepthRange(sky ? 1 : 0, 1);

    const Gl::Shader& shader = pass == Pass::Ground ? Grained : Plain;
    shader.Use();
    shader.Set("Eye", ToGl(sky ? VectorZero : Eye));
    shader.Set("HazeDistance", sky ? ClearAir : HazeDistance);
    shader.Set("SinkRange", pass == Pass::Scenery ? SceneryRange : NoLimit);
    shader.Set("FadeRange", shadows ? SceneryShadowRange : NoLimit);
    shader.Set("Lift", shadows ? ShadowLift : 0);
}

void Passes::End() const {
    // Switches blending and the stencil test off and depth writes back on, without which a later
    // clear would not reach the depth buffer.
    Use(Pass::Solid);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

} // namespace Korvane::Desktop
