#include "Runtime/Files/MountedFiles.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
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

/// Root reads any file, so a file that its owner may not read is tried by a child process that gives up root.
void ExpectUnreadableToItsOwner(const std::filesystem::path& folder, const std::function<bool()>& tellsItApart) {
    const auto tryAsOwner = [&] {
        constexpr uid_t Nobody = 65534;
        if (geteuid() == 0) {
            for (const auto& path : {folder, folder / "saves", folder / "saves" / "Progress.DAT"})
                if (chown(path.c_str(), Nobody, Nobody) != 0)
                    std::_Exit(2);
            if (setgid(Nobody) != 0 || setuid(Nobody) != 0)
                std::_Exit(2);
        }
        std::_Exit(tellsItApart() ? 0 : 1);
    };
    EXPECT_EXIT(tryAsOwner(), testing::ExitedWithCode(0), "");
}

TEST_F(FilesTest, ASavedFileThatCannotBeReadIsNotTakenForAMissingOne) {
    const auto path = Root.Path / "saves" / "Progress.DAT";
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"a folder",
         [&] {
             std::filesystem::remove(path);
             std::filesystem::create_directories(path / "inside");
         }},
        {"a pipe",
         [&] {
             std::filesystem::remove(path);
             mkfifo(path.c_str(), 0600);
         }},
        {"too large", [&] { std::filesystem::resize_file(path, NativeFileSystem::LargestFile + 1); }},
    };
    const auto throwsUnreadable = [this] {
        try {
            Files.CreateFile("progress.dat", FileMode::Read);
        } catch (const UnreadableFile&) {
            return true;
        }
        return false;
    };
    for (const auto& [name, makeFault] : faults) {
        SCOPED_TRACE(name);
        Save("Progress.DAT", "kept");
        makeFault();
        EXPECT_TRUE(throwsUnreadable());
        EXPECT_EQ(Files.All.Read("Progress.DAT"), std::nullopt);
        std::filesystem::remove_all(path);
    }

    Save("Progress.DAT", "kept");
    std::filesystem::permissions(path, std::filesystem::perms::owner_write);
    ExpectUnreadableToItsOwner(Root.Path, throwsUnreadable);
    EXPECT_EQ(Files.CreateFile("Missing.DAT", FileMode::Read), nullptr);
}

TEST_F(FilesTest, TheDraftOfASaveIsAlwaysANewFile) {
    Root.Write("elsewhere", "untouched");
    ASSERT_TRUE(Save("Save", "old"));
    std::filesystem::create_directories(Root.Path / "saves");
    const auto draft = Root.Path / "saves" / "Save.new";
    const std::pair<const char*, std::function<void()>> obstacles[] = {
        {"a link", [&] { std::filesystem::create_symlink(Root.Path / "elsewhere", draft); }},
        {"another name", [&] { std::filesystem::create_hard_link(Root.Path / "elsewhere", draft); }},
    };
    for (const auto& [name, placeObstacle] : obstacles) {
        SCOPED_TRACE(name);
        placeObstacle();
        EXPECT_TRUE(Save("Save", name));
        EXPECT_EQ(Load("Save"), name);
        EXPECT_EQ(Root.Read("elsewhere"), "untouched");
    }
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
