/*
 * Keeps shader folders, shader variables, textures and debug lines until a frontend reads them.
 * The game writes through the `VideoService` methods. `CollectLines` then has the game draw its
 * lines anew each frame, and `GetLines` hands them over.
 */
#pragma once

#include "Host/Text.h"
#include "Host/VideoService.h"

#include <map>
#include <vector>

namespace Korvane::Runtime {

class Frontend;

struct DebugLine {
    Vector Start;
    Vector End;
    Color Tint;
};

/// What the game has asked of the picture, kept for whoever draws it.
class VideoState final : public VideoService {
public:
    explicit VideoState(Frontend* const& frontend) : Front(frontend) {}

    void CreateWindow(const WindowOptions& options) override;
    void CreateVideo(const VideoDeviceOptions& options) override;
    Size GetResolution() const override { return Resolution; }
    /// Only that of the output, which this host never switches.
    std::vector<std::string> GetVideoModes() const override;

    void AddShaderDir(std::string_view folder) override { ShaderDirs.emplace_back(folder); }
    void AddTexDir(std::string_view folder) override { TextureDirs.emplace_back(folder); }
    TextureRef Texture(std::string_view name) override;
    void SetShaderVar(std::string_view name, ShaderValue value) override { ShaderVars[std::string(name)] = value; }

    // An empty callback is allowed: `CollectLines` then leaves no lines.
    void SetGameRenderCallback(std::function<void()> callback) override { RenderCallback = std::move(callback); }
    void DrawLine(Vector start, Vector end, Color color) override { Lines.push_back({start, end, color}); }

    /// Runs the render callback, once a frame.
    void CollectLines();
    const std::vector<DebugLine>& GetLines() const { return Lines; }

    // The fallback also stands in for a variable that was set with another type than `Value`;
    // nothing is converted.
    template <class Value>
    Value GetShaderVar(std::string_view name, Value fallback) const {
        const auto variable = ShaderVars.find(name);
        const Value* value = variable == ShaderVars.end() ? nullptr : std::get_if<Value>(&variable->second);
        return value ? *value : fallback;
    }

    std::vector<std::string> ShaderDirs;
    std::vector<std::string> TextureDirs;

private:
    // A reference to the pointer, so a frontend that is set or changed later is seen here. It must
    // be set before a window or video is created.
    Frontend* const& Front;
    Size Resolution;
    // Weak, so a texture lives as long as somebody else holds it. Names that differ just in case
    // share one texture.
    std::map<std::string, std::weak_ptr<const TextureFile>, LessIgnoringCase> Textures;
    std::map<std::string, ShaderValue, std::less<>> ShaderVars;
    std::function<void()> RenderCallback;
    // Those of the last `CollectLines`, which clears them before it calls the game.
    std::vector<DebugLine> Lines;
};

} // namespace Korvane::Runtime
