#pragma once

#include "Host/Color.h"
#include "Host/Interface.h"
#include "Host/ScreenGeometry.h"
#include "Host/Texture.h"
#include "Host/Vector.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Korvane {

struct WindowOptions {
    std::string Title;
    bool FullScreen = false;
    Size Resolution;
    bool Resizable = true;
};

struct VideoDeviceOptions {
    int Driver = 0;
    Size Resolution;
    bool VerticalSync = true;
};

using ShaderValue = std::variant<float, Vector, Color>;

class VideoService : public Interface {
public:
    virtual void CreateWindow(const WindowOptions& options) = 0;
    virtual void CreateVideo(const VideoDeviceOptions& options) = 0;
    /// The size of the output, in pixels.
    virtual Size GetResolution() const = 0;
    /// The display modes on offer, as texts such as "1920x1080".
    virtual std::vector<std::string> GetVideoModes() const = 0;

    virtual void AddShaderDir(std::string_view folder) = 0;
    /// Adds a folder in which texture names are looked up.
    virtual void AddTexDir(std::string_view folder) = 0;
    virtual TextureRef Texture(std::string_view name) = 0;
    virtual void SetShaderVar(std::string_view name, ShaderValue value) = 0;

    /// The callback runs whenever the world is drawn.
    virtual void SetGameRenderCallback(std::function<void()> callback) = 0;
    /// Only from inside the render callback.
    virtual void DrawLine(Vector start, Vector end, Color color) = 0;
};

} // namespace Korvane
