/*
 * Exercises the mounted file system on real folders: how names are resolved, how saves replace
 * files, and what happens when the system refuses. The fixture mounts a saves folder and a data
 * folder under one temporary root, and its Save and Load go through the same CreateFile calls as
 * the tests. Faults that would spoil the test process, such as size limits or giving up root, are
 * brought about in death-test children, which report by exit status.
 */
#include "Runtime/Files/MountedFiles.h"
#include "Support/InterruptedOpens.h"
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
        // A save counts only once Close succeeds; the result of WriteString is not looked at, so
        // Close has to report a failed write.
        return file && file->Close();
    }

    std::optional<std::string> Load(std::string_view name) {
        const auto file = Files.CreateFile(name, FileMode::Read);
        return file ? file->ReadString() : std::nullopt;
    }

    Testing::TempFolder Root;
    // Declared after Root, whose path it is built from.
    MountedFiles Files{Root.Path / "saves", std::vector{Root.Path / "data"}, 1};
};

TEST_F(FilesTest, FieldsComeBackAsWrittenAndNothingIsReadPastTheEnd) {
    const auto out = Files.CreateFile("Deep\\Fields.DAT", FileMode::Write);
    out->WriteInt(-2);
    out->WriteFloat(0.1);
    out->WriteBoolean(true);
    // Read back below as a string. Taken for a length, this would ask for 1073741824 characters
    // that are not there, so the read must give nothing, and the int is not handed back afterwards
    // either.
    out->WriteInt(1 << 30);
    ASSERT_TRUE(out->Close());

    // Another case and another slash than it was written with, yet the same file.
    const auto in = Files.CreateFile("deep/fields.dat", FileMode::Read);
    EXPECT_EQ(in->ReadInt(), -2);
    EXPECT_EQ(in->ReadFloat(), 0.1);
    EXPECT_EQ(in->ReadBoolean(), true);
    EXPECT_EQ(in->ReadString(), std::nullopt);
    EXPECT_EQ(in->ReadInt(), std::nullopt);
}

TEST_F(FilesTest, NoNameLeadsOutOfTheMountedFolders) {
    Root.Write("secret", "");
    // Makes data/a a real folder, so that a\..\..\secret would truly lead to the secret if it were
    // followed.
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
    // The handle dies at the end of this statement without Close, so its text must never reach the
    // file.
    Files.CreateFile("Save", FileMode::Write)->WriteString("never closed");

    // Past the size limit a write fails as on a full disk, or the signal kills the process halfway through it.
    const auto saveTooMuch = [this](void (*onSignal)(int)) {
        std::signal(SIGXFSZ, onSignal);
        // 1000 bytes against the 5000 written. The limit holds for the child process alone, so the
        // parent can still save afterwards.
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        // _Exit runs no destructors or exit handlers, so the child leaves the parent's folder
        // alone.
        std::_Exit(Save("Save", std::string(5000, 'x')) ? 0 : 1);
    };
    EXPECT_EXIT(saveTooMuch(SIG_IGN), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(saveTooMuch([](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(Load("Save"), "old");
    EXPECT_TRUE(Save("Save", "new"));
    // No draft may show up in the listing, neither the abandoned one nor those of the two
    // children.
    EXPECT_THAT(Files.All.List(""), testing::ElementsAre("Save"));
}

/// Root reads any file, so a file that its owner may not read is tried by a process that gives up root.
void GiveUpRoot(const std::filesystem::path& folder) {
    constexpr uid_t Nobody = 65534;
    if (geteuid() != 0)
        return;
    // The folders change hands too, or the process could not rename and save in them later.
    for (const auto& path : {folder, folder / "saves", folder / "saves" / "Progress.DAT"})
        if (chown(path.c_str(), Nobody, Nobody) != 0)
            std::_Exit(64);
    // The group goes first, because after setuid the process may no longer change it. Status 64
    // cannot be mistaken for fault bits, which add up to 31 at most.
    if (setgid(Nobody) != 0 || setuid(Nobody) != 0)
        std::_Exit(64);
}

std::optional<ino_t> Identify(const std::filesystem::path& path) {
    struct stat status {};
    // lstat needs no descriptor and does not open the file, so it works under each of the faults.
    // A changed inode number shows that the file was replaced.
    return lstat(path.c_str(), &status) == 0 ? std::optional(status.st_ino) : std::nullopt;
}

TEST_F(FilesTest, ASavedFileThatCannotBeReadIsNeitherTakenForAMissingOneNorSavedOver) {
    const auto path = Root.Path / "saves" / "Progress.DAT";
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    struct Fault {
        const char* Name;
        std::function<void()> Make;
        bool Oversized = false;
    };
    const Fault faults[] = {
        {"a folder",
         [&] {
             std::filesystem::remove(path);
             // With something inside, the folder can be neither removed by a plain remove nor
             // replaced by renaming a file onto it.
             std::filesystem::create_directories(path / "inside");
         }},
        {"a pipe",
         [&] {
             std::filesystem::remove(path);
             // Opening a pipe for reading normally waits for a writer, so a careless open would
             // hang here.
             mkfifo(path.c_str(), 0600);
         }},
        {"its owner may not read it",
         [&] {
             std::filesystem::permissions(path, std::filesystem::perms::owner_write);
             GiveUpRoot(Root.Path);
         }},
        {"no descriptor is left",
         [&] {
             // Only the soft limit drops to 0; the hard one is kept so that the limit can be
             // raised again below.
             const rlimit none{0, descriptors.rlim_max};
             setrlimit(RLIMIT_NOFILE, &none);
         }},
        {"too large", [&] { std::filesystem::resize_file(path, NativeFileSystem::LargestFile + 1); }, true},
    };
    // In a process of its own, which may give up root or its descriptors. Each bit of the status is a fault.
    const auto readAndSaveOver = [&](const Fault& fault) {
        fault.Make();
        const auto before = Identify(path);
        // Bit 1 means the read did not throw, 2 the wrong kind of error, 4 that the listing's Read
        // gave contents, 8 that the file was saved over, 16 that its name stayed blocked after it
        // was moved aside. A status of 9 is thus 1 and 8 together.
        int faults = 0;
        try {
            Files.CreateFile("progress.dat", FileMode::Read);
            faults |= 1;
        } catch (const UnreadableFile& unreadable) {
            const bool oversized = dynamic_cast<const OversizedFile*>(&unreadable) != nullptr;
            faults |= oversized == fault.Oversized ? 0 : 2;
        }
        faults |= Files.All.Read("Progress.DAT") ? 4 : 0;
        // Files can be opened again from here on, yet the save must still be refused, so the
        // failed read has to be remembered.
        setrlimit(RLIMIT_NOFILE, &descriptors);
        faults |= Save("Progress.DAT", "new") || Identify(path) != before ? 8 : 0;
        faults |= Files.Rename("Progress.DAT", "Progress.DAT.old") && Save("Progress.DAT", "new") ? 0 : 16;
        std::_Exit(faults);
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.Name);
        Save("Progress.DAT", "kept");
        EXPECT_EXIT(readAndSaveOver(fault), testing::ExitedWithCode(0), "");
        // The child's changes on disk outlast it, so each fault starts from an empty saves folder.
        std::filesystem::remove_all(Root.Path / "saves");
    }
    EXPECT_EQ(Files.CreateFile("Missing.DAT", FileMode::Read), nullptr);
}

TEST_F(FilesTest, AnOpenThatASignalInterruptsIsTriedAgain) {
    Root.Write("data/Track.xml", "track");
    ASSERT_TRUE(Save("Progress.DAT", "kept"));
    Testing::InterruptOpens(3);
    EXPECT_EQ(Files.All.Read("Track.xml"), "track");
    Testing::InterruptOpens(3);
    EXPECT_EQ(Load("progress.dat"), "kept");
    // A read given up on would have blocked this save, as in the test above.
    EXPECT_TRUE(Save("Progress.DAT", "new")) << "not taken for a file that cannot be read";
}

TEST_F(FilesTest, TheDraftOfASaveIsAlwaysANewFile) {
    Root.Write("elsewhere", "untouched");
    ASSERT_TRUE(Save("Save", "old"));
    std::filesystem::create_directories(Root.Path / "saves");
    // Must be the name that saving uses for its draft, or the obstacles stand in nobody's way and
    // the test proves nothing.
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
        // Writing through either kind of link would have changed this file.
        EXPECT_EQ(Root.Read("elsewhere"), "untouched");
    }
    EXPECT_THAT(Files.All.List(""), testing::ElementsAre("Save"));
}

TEST_F(FilesTest, RenamingNeverReplacesAFile) {
    Save("One", "1");
    Save("Two", "2");
    // Names match without regard to case, so "two" is already taken by "Two".
    EXPECT_FALSE(Files.Rename("One", "two"));
    EXPECT_TRUE(Files.Rename("one", "Three"));
    EXPECT_EQ(Load("Two"), "2");
    EXPECT_EQ(Load("Three"), "1");
}

TEST_F(FilesTest, APackageServesItsFilesAndABrokenOneNone) {
    const std::string package = Root.Path / "main.obb";
    zip_t* archive = zip_open(package.c_str(), ZIP_CREATE, nullptr);
    // The final 0 tells libzip not to free the literal, which has to stay valid until zip_close
    // writes it out.
    zip_file_add(archive, "Audio/Horn_1.wav", zip_source_buffer(archive, "toot", 4, 0), 0);
    zip_close(archive);
    Root.Write("broken.obb", "PK");
    // Mounted ahead of the good package, so it must neither throw nor hide what comes after it.
    Files.AddFS(Files.CreateZipFS((Root.Path / "broken.obb").string()));
    Files.AddFS(Files.CreateZipFS(package));

    EXPECT_EQ(Files.All.Read(Files.GetRandomFile("audio\\horn_*.WAV").value()), "toot");
    EXPECT_EQ(Files.GetRandomFile("audio\\Bell_*.wav"), std::nullopt);
}

} // namespace
} // namespace Korvane::Runtime
