#include "Runtime/Files/MountedFiles.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <zip.h>

#include <csignal>

namespace Korvane::Runtime {
namespace {

class FilesTest : public testing::Test {
protected:
    bool Save(std::string_view name, std::string_view text) {
        const auto file = Files.CreateFile(name, FileMode::Write);
        if (file)
            file->WriteString(text);
        return file && file->Close();
    }

    std::optional<std::string> Load(std::string_view name) {
        const auto file = Files.CreateFile(name, FileMode::Read);
        return file ? file->ReadString() : std::nullopt;
    }

    Testing::TempFolder Root;
    MountedFiles Files{Root.Path / "saves", std::vector{Root.Path / "data"}, 1};
};

TEST_F(FilesTest, FieldsComeBackAsWrittenAndNothingIsReadPastTheEnd) {
    const auto out = Files.CreateFile("Deep\\Fields.DAT", FileMode::Write);
    out->WriteInt(-2);
    out->WriteFloat(0.1);
    out->WriteBoolean(true);
    out->WriteInt(1 << 30);
    ASSERT_TRUE(out->Close());

    const auto in = Files.CreateFile("deep/fields.dat", FileMode::Read);
    EXPECT_EQ(in->ReadInt(), -2);
    EXPECT_EQ(in->ReadFloat(), 0.1);
    EXPECT_EQ(in->ReadBoolean(), true);
    EXPECT_EQ(in->ReadString(), std::nullopt);
    EXPECT_EQ(in->ReadInt(), std::nullopt);
}

TEST_F(FilesTest, NoNameLeadsOutOfTheMountedFolders) {
    Root.Write("secret", "");
    Root.Write("data/a/b", "");
    const std::string names[] = {"../secret", "a\\..\\..\\secret", Root.Path / "secret", "C:secret", ""};
    for (const std::string& name : names) {
        EXPECT_FALSE(Files.Exists(name)) << name;
        EXPECT_FALSE(Files.CreateFile(name, FileMode::Read)) << name;
        EXPECT_FALSE(Save(name, "overwritten")) << name;
    }
    EXPECT_THAT(Files.All.List(".."), testing::IsEmpty());
    EXPECT_EQ(Root.Read("secret"), "");
}

TEST_F(FilesTest, AWriteThatIsAbandonedFailsOrIsKilledLeavesTheOldFile) {
    ASSERT_TRUE(Save("Save", "old"));
    Files.CreateFile("Save", FileMode::Write)->WriteString("never closed");

    // Past the size limit a write fails as on a full disk, or the signal kills the process halfway through it.
    const auto saveTooMuch = [this](void (*onSignal)(int)) {
        std::signal(SIGXFSZ, onSignal);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::_Exit(Save("Save", std::string(5000, 'x')) ? 0 : 1);
    };
    EXPECT_EXIT(saveTooMuch(SIG_IGN), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(saveTooMuch([](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(Load("Save"), "old");
    EXPECT_TRUE(Save("Save", "new"));
    EXPECT_THAT(Files.All.List(""), testing::ElementsAre("Save"));
}

TEST_F(FilesTest, RenamingNeverReplacesAFile) {
    Save("One", "1");
    Save("Two", "2");
    EXPECT_FALSE(Files.Rename("One", "two"));
    EXPECT_TRUE(Files.Rename("one", "Three"));
    EXPECT_EQ(Load("Two"), "2");
    EXPECT_EQ(Load("Three"), "1");
}

TEST_F(FilesTest, APackageServesItsFilesAndABrokenOneNone) {
    const std::string package = Root.Path / "main.obb";
    zip_t* archive = zip_open(package.c_str(), ZIP_CREATE, nullptr);
    zip_file_add(archive, "Audio/Horn_1.wav", zip_source_buffer(archive, "toot", 4, 0), 0);
    zip_close(archive);
    Root.Write("broken.obb", "PK");
    Files.AddFS(Files.CreateZipFS((Root.Path / "broken.obb").string()));
    Files.AddFS(Files.CreateZipFS(package));

    EXPECT_EQ(Files.All.Read(Files.GetRandomFile("audio\\horn_*.WAV").value()), "toot");
    EXPECT_EQ(Files.GetRandomFile("audio\\Bell_*.wav"), std::nullopt);
}

} // namespace
} // namespace Korvane::Runtime
