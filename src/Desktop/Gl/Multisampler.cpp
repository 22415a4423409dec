/*
 * Redirects drawing into an offscreen framebuffer with several samples a pixel, then resolves the
 * result and copies it to the window. The constructor settles the sample count once, and a count
 * of zero turns both calls into no-ops. `End` copies with the size that `Begin` stored, so the two
 * belong together, in that order and with the same view.
 */
#include "Desktop/Gl/Multisampler.h"

#include <string_view>

namespace Korvane::Desktop::Gl {
namespace {

/// Every GL 3.3 has as many.
constexpr int SampleCount = 4;

// The name comes from the current context, so one must exist before a `Multisampler` is made. The
// words are matched anywhere in it, so "llvmpipe (LLVM, 256 bits)" counts.
bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                               [&](const char* word) { return name.find(word) != std::string_view::npos; });
}

} // namespace

Multisampler::Target::Target(int samples, int width, int height)
    : Frame(Object::Generate(glGenFramebuffers, [](GLuint name) { glDeleteFramebuffers(1, &name); })) {
    glBindFramebuffer(GL_FRAMEBUFFER, Frame);
    const auto attach = [&](GLenum role, GLenum format) {
        Layers.push_back(Object::Generate(glGenRenderbuffers, [](GLuint name) { glDeleteRenderbuffers(1, &name); }));
        glBindRenderbuffer(GL_RENDERBUFFER, Layers.back());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, role, GL_RENDERBUFFER, Layers.back());
    };
    attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    // The plain target only receives a resolved colour picture, so it needs no depth or stencil.
    if (samples > 0)
        attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
}

Multisampler::Multisampler() : Samples(IsSoftwareRenderer() ? 0 : SampleCount) {}

void Multisampler::Begin(const Viewport& view) {
    if (Samples == 0)
        return;
    if (Width != view.Width || Height != view.Height) {
        Width = view.Width;
        Height = view.Height;
        // The old storage is freed before the new is allocated. `End` relies on the order that
        // follows: samples in front, plain picture at the back.
        Targets.clear();
        Targets.emplace_back(Samples, Width, Height);
        Targets.emplace_back(0, Width, Height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, Targets.front().Frame);
    // The target is just as large as the view, so the view's offset in the window applies only
    // when `End` copies.
    glViewport(0, 0, Width, Height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Multisampler::End(const Viewport& view) {
    if (Samples == 0)
        return;
    const auto copy = [&](GLuint from, GLuint to, int left, int bottom) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, Width, Height, left, bottom, left + Width, bottom + Height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    };
    // In two steps, since samples can be resolved only into their own format, which the window may not have.
    copy(Targets.front().Frame, Targets.back().Frame, 0, 0);
    copy(Targets.back().Frame, 0, view.Left, view.Top);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(view.Left, view.Top, Width, Height);
}

} // namespace Korvane::Desktop::Gl
