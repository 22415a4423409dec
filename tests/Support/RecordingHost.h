#pragma once

#include "Runtime/Machine.h"

namespace Korvane::Testing {

/// The machine's services as the game sees them, noting each call that a host could act on, in the order they come,
/// as the service's name, the operation's and its arguments: "Video.AddTexDir Textures". Queries and drawing pass
/// unnoted, and so do the console's lines. Setting names are noted in lower case, since the store ignores case.
class RecordingHost {
public:
    /// `DoFrame` runs that many frames and then returns false.
    RecordingHost(Runtime::Machine& machine, int frames);
    ~RecordingHost();

    HostServices GetServices();

    std::vector<std::string> Calls;

private:
    struct Services;
    std::unique_ptr<Services> Recorders;
    Runtime::Machine& Machine;
};

} // namespace Korvane::Testing
