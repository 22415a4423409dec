#pragma once

#include "Host/AudioService.h"
#include "Host/ConsoleService.h"
#include "Host/FileService.h"
#include "Host/InputService.h"
#include "Host/LayoutService.h"
#include "Host/NetworkService.h"
#include "Host/SaveMemoryService.h"
#include "Host/SceneService.h"
#include "Host/SettingsService.h"
#include "Host/SteamService.h"
#include "Host/SystemService.h"
#include "Host/TextService.h"
#include "Host/VideoService.h"
#include "Host/WorldService.h"

namespace Korvane {

/// Everything that the game can ask of its host. The services outlive the game.
struct HostServices {
    SystemService& System;
    ConsoleService& Console;
    SettingsService& Settings;
    FileService& Files;
    InputService& Input;
    LayoutService& Layouts;
    TextService& Texts;
    VideoService& Video;
    AudioService& Audio;
    SceneService& Scenes;
    WorldService& World;
    NetworkService& Network;
    SteamService& Steam;
    /// Null on a machine without a save memory.
    SaveMemoryService* NAND;
};

} // namespace Korvane
