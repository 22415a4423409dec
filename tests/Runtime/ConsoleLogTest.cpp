/*
 * Checks what the console writes to its plain and RTF logs, and which texts are accepted as web
 * addresses.
 */
#include "Runtime/ConsoleLog.h"

#include "Runtime/WebAddress.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace Korvane::Runtime {
namespace {

TEST(ConsoleLog, BothLogsAreWholeAfterEveryLine) {
    const Testing::TempFolder folder;
    const NativeFileSystem saves(folder.Path);
    ConsoleLog console(saves, false);
    console.TXTConsole("Console.txt");
    console.RTFConsole("Console.rtf");
    console.Print("2^x");
    console.Print("a ^1{red}");
    // Read while the console is still open. The colour code ^1 is dropped here and becomes \cf2 in
    // the RTF, whereas ^x is no code and stays.
    EXPECT_EQ(folder.Read("Console.txt"), "2^x\na {red}\n");
    EXPECT_THAT(folder.Read("Console.rtf"), testing::EndsWith("\\cf0 2^x\\par\n\\cf0 a \\cf2 \\{red\\}\\par\n}"));
}

TEST(WebAddress, OnlyWebPagesReachTheBrowser) {
    // The colon after the slash must not be taken for the end of a scheme.
    EXPECT_EQ(ToWebAddress("www.example.com/a:b"), "https://www.example.com/a:b");
    EXPECT_EQ(ToWebAddress("HTTP://example.com"), "HTTP://example.com");
    for (const char* address : {"", "file:///etc/passwd", "javascript:x()", "/bin/sh", "--help", "a b"})
        EXPECT_EQ(ToWebAddress(address), std::nullopt) << address;
}

} // namespace
} // namespace Korvane::Runtime
