/*
 * Gives a test its own X server, moves its input with xdotool and reads its pixels from the
 * server's memory file. Server must start before Display is set, since the server picks the
 * display number and prints it.
 */
#include "Support/VirtualDisplay.h"

#include "Host/Text.h"

#include <csignal>
#include <fstream>
#include <utility>

namespace Korvane::Testing {
namespace {

constexpr int Width = 1366;
constexpr int Height = 768;

} // namespace

// The shell prints its process id, and exec keeps that id for timeout, which passes Stop's signal
// on to the command. Output is initialised before Id, which is read from it.
BackgroundProcess::BackgroundProcess(const std::string& command)
    : Output(popen(("echo $$; exec timeout --foreground 200 " + command).c_str(), "r")), Id(std::stoi(ReadLine())) {}

std::string BackgroundProcess::ReadLine() {
    std::array<char, 256> line{};
    return Output && std::fgets(line.data(), line.size(), Output) ? std::string(Trim(line.data())) : "";
}

int BackgroundProcess::Wait() {
    // Clearing Output makes a second Wait return -1 and keeps Stop from signalling an id that has
    // ended.
    return Output ? pclose(std::exchange(Output, nullptr)) : -1;
}

int BackgroundProcess::Stop() {
    if (Output)
        kill(Id, SIGTERM);
    return Wait();
}

VirtualDisplay::VirtualDisplay()
    : Server("Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 " + ToText(Width) + 'x' + ToText(Height) +
             "x24 -fbdir " + Memory.Path.string() + " 2>/dev/null"),
      Display("DISPLAY", ':' + std::to_string(std::stoi(Server.ReadLine()))) {}

void VirtualDisplay::Do(const std::string& arguments) const {
    if (std::system(("timeout 100 xdotool " + arguments + " >/dev/null").c_str()) != 0)
        throw std::runtime_error("xdotool " + arguments + " failed");
}

int VirtualDisplay::GetPixel(int x, int y) const {
    // The file is the screen's memory: a header, and then four bytes a pixel.
    int pixel = 0;
    std::ifstream screen(Memory.Path / "Xvfb_screen0", std::ios::binary);
    // Counting from the end avoids needing the header's size: the last pixel, (1365, 767), lies at
    // -4.
    screen.seekg(4 * ((y - Height) * Width + x), std::ios::end).read(reinterpret_cast<char*>(&pixel), 4);
    return pixel & 0xffffff;
}

} // namespace Korvane::Testing
