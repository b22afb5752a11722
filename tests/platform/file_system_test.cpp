/*
 * Checks how FileSystem and the free functions beside it read, replace, create and list files,
 * mostly by acting on real entries in a fresh TempDir. Steps that might block, or that have to
 * give up root, run through exitStatusWithin: the lambda's int comes back as an exit status, and
 * the parent then inspects the folder. The tests of concurrent saves fork by themselves and use
 * pipes, signals and the wait status to order the two sides. Folder listings are compared as whole
 * strings, so a stray temporary file fails a test just as a missing file does.
 */
#include "platform/file_system.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstring>
#include <functional>
#include <random>

#include "base/failure.hpp"
#include "support/child_process.hpp"
#include "support/file_size_limit.hpp"
#include "support/temp_dir.hpp"

namespace closewrite {
namespace {

namespace fs = std::filesystem;
using testing::exitStatusWithin;
using testing::FileSizeLimit;
using testing::hostTag;
using testing::modeOf;
using testing::TempDir;

// Long against the work of one small read or save, so that in practice a step has to be blocked to
// run into it.
constexpr auto kPromptly = std::chrono::seconds(5);

// What a step did, as a child's exit status: 0 raised Failure of the kind, 1 ran through, 2 raised
// something else (such as std::bad_alloc), 3 raised Failure of another kind.
int failureOf(FailureKind kind, const std::function<void()>& step) {
    try {
        step();
        // Having its own value for "no failure" lets a test demand either outcome: most expect 0,
        // while the save into another user's file expects 1.
        return 1;
    } catch (const Failure& f) {
        return f.kind() == kind ? 0 : 3;
    } catch (...) {
        return 2;
    }
}

// bind() makes the entry in the folder, and that entry outlives the descriptor, so the socket file
// is still at path after the close.
void makeSocket(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copying at most one byte less than the array holds keeps the last zero of the cleared struct
    // as the terminator. The path has to fit in sun_path, as a longer one would be cut.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(fd);
    // ASSERT_EQ leaves only this function, which must return void for it; the calling test goes
    // on.
    ASSERT_EQ(bound, 0) << path;
}

// Files that are not regular, under the name x.net.
struct SpecialFile {
    const char* name;
    // Gets the full path of the entry to make, and may put a helper beside it, as the link to a
    // pipe does with "fifo".
    std::function<void(const fs::path&)> make;
};
// Each kind goes wrong in its own way when treated as a plain file: opening a pipe for reading
// waits for a writer, /dev/zero has no end, /dev/null would pass for an empty file, and a socket
// cannot be opened by path.
const SpecialFile kSpecialFiles[] = {
    {"pipe nobody writes", [](const fs::path& p) { ::mkfifo(p.c_str(), 0666); }},
    {"link to a pipe",
     [](const fs::path& p) {
         ::mkfifo((p.parent_path() / "fifo").c_str(), 0666);
         // The target is relative, so it is resolved from the folder of the link and not from the
         // working directory.
         fs::create_symlink("fifo", p);
     }},
    {"endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    {"empty device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
    {"socket", makeSocket},
    {"folder", [](const fs::path& p) { fs::create_directory(p); }},
};

// The kind and target of a directory entry, to tell that it was left alone.
std::string entryOf(const fs::path& path) {
    // symlink_status looks at the link itself, so a link that was replaced by a regular file shows
    // as a change. With the error code, a missing entry gives a type of its own rather than an
    // exception.
    std::error_code ec;
    const auto status = fs::symlink_status(path, ec);
    std::string text = std::to_string(static_cast<int>(status.type()));
    // The target is added as the stored text, so a link rewritten from a relative to an absolute
    // target differs too, even if it leads to the same file.
    if (fs::is_symlink(status)) text += " -> " + fs::read_symlink(path, ec).string();
    return text;
}

TEST(FileSystem, OnlyRegularFilesAreReadAndNothingWaitsForOne) {
    for (const SpecialFile& special : kSpecialFiles) {
        TempDir dir;
        special.make(dir.path() / "x.net");
        const FileSystem files(dir.path());
        // Only 0 passes, a Failure of kind other: running out of memory on the endless device
        // would give 2, and reporting the entry as missing would give 3. The name is asked for in
        // capitals, so the entry must be found by its other spelling first.
        EXPECT_EQ(
            exitStatusWithin(
                kPromptly,
                [&] { return failureOf(FailureKind::other, [&] { files.readFile("X.NET"); }); }),
            0)
            << special.name;
    }
}

TEST(FileSystem, APipeWithAWriterThatSendsNothingIsRefusedAtOnce) {
    TempDir dir;
    const fs::path fifo = dir.path() / "agent.ini";
    ::mkfifo(fifo.c_str(), 0666);
    // On Linux, opening a pipe with O_RDWR does not wait for the other end. With this descriptor
    // held, a reader's open returns at once too, and the danger moves to the read, which would
    // wait for bytes that do not come.
    const int writer = ::open(fifo.c_str(), O_RDWR);
    EXPECT_EQ(exitStatusWithin(kPromptly,
                               [&] {
                                   try {
                                       readRegularFile(fifo);
                                   } catch (const Failure& f) {
                                       // The whole message is compared, path included, so a
                                       // failure for another reason gives 3 and not 0.
                                       return std::string(f.what()) ==
                                                      fifo.string() + ": is not a regular file"
                                                  ? 0
                                                  : 3;
                                   }
                                   return 1;
                               }),
              0);
    ::close(writer);
}

TEST(FileSystem, AFileOverTheLimitIsRefusedAsDamaged) {
    TempDir dir;
    const FileSystem files(dir.path());
    // The limit is inclusive: a file of exactly kLargestReadableFile bytes is read in full, and
    // one byte more is refused.
    dir.write("full.net", std::string(kLargestReadableFile, ','));
    EXPECT_EQ(files.readFile("full.net").size(), kLargestReadableFile);
    dir.write("over.net", std::string(kLargestReadableFile + 1, ','));
    // A sparse file of 3 GB takes no room on the disk, but would have to be read into memory.
    dir.write("huge.net", "");
    // 3 << 30 is 3221225472, more than a 32-bit int holds, so the shift is done in uintmax_t.
    fs::resize_file(dir.path() / "huge.net", std::uintmax_t{3} << 30);
    for (const char* name : {"over.net", "huge.net"}) {
        EXPECT_EQ(exitStatusWithin(
                      kPromptly,
                      [&] { return failureOf(FailureKind::other, [&] { files.readFile(name); }); }),
                  0)
            << name;
    }
}

TEST(FileSystem, OnlyRegularFilesAreReplaced) {
    for (const SpecialFile& special : kSpecialFiles) {
        TempDir dir;
        special.make(dir.path() / "x.net");
        // The listing shows names that came or went, such as a temporary file, and entryOf shows
        // whether x.net kept its type and link target. Either one alone would miss the other kind
        // of change.
        const std::string before = dir.listing() + entryOf(dir.path() / "x.net");
        const FileSystem files(dir.path());
        // The write runs in a child because opening a pipe for writing waits for a reader, just as
        // reading waits for a writer.
        EXPECT_EQ(exitStatusWithin(kPromptly,
                                   [&] {
                                       return failureOf(FailureKind::other,
                                                        [&] { files.writeFile("x.net", "new"); });
                                   }),
                  0)
            << special.name;
        EXPECT_EQ(dir.listing() + entryOf(dir.path() / "x.net"), before) << special.name;
    }
}

TEST(FileSystem, ASymbolicLinkIsFollowedAndKept) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& dir)> link;  // makes x.net lead to shared/real.net
        bool targetExists;
    };
    // The chain goes from x.net over shared/hop.net to shared/real.net, and the target of the
    // second link counts from shared, not from the top folder. In the dangling case, the save has
    // to create the file where the link points.
    const Case cases[] = {
        {"relative", [](const fs::path& d) { fs::create_symlink("shared/real.net", d / "x.net"); },
         true},
        {"absolute",
         [](const fs::path& d) { fs::create_symlink(d / "shared" / "real.net", d / "x.net"); },
         true},
        {"chain",
         [](const fs::path& d) {
             fs::create_symlink("real.net", d / "shared" / "hop.net");
             fs::create_symlink("shared/hop.net", d / "x.net");
         },
         true},
        {"dangling", [](const fs::path& d) { fs::create_symlink("shared/real.net", d / "x.net"); },
         false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        fs::create_directory(dir.path() / "shared");
        if (c.targetExists) dir.write("shared/real.net", "old");
        c.link(dir.path());
        // Both states are taken after the links are made and before the save, so hop.net is
        // already part of the listing in the chain case.
        const std::string linkBefore = entryOf(dir.path() / "x.net");
        const std::string sharedBefore = TempDir::listingOf(dir.path() / "shared");

        FileSystem(dir.path()).writeFile("X.NET", "new");
        EXPECT_EQ(entryOf(dir.path() / "x.net"), linkBefore) << c.name;
        EXPECT_EQ(dir.read("shared/real.net"), "new") << c.name;
        // A save that renamed its new file over x.net would also leave these two names; the
        // entryOf check above is what tells that x.net is still a link.
        EXPECT_EQ(dir.listing(), "shared\nx.net\n") << c.name;
        // With a target in place, the names in shared stay the same. In the dangling case, the
        // folder was empty before, so exactly "real.net\n" is expected.
        EXPECT_EQ(TempDir::listingOf(dir.path() / "shared"),
                  c.targetExists ? sharedBefore : sharedBefore + "real.net\n")
            << c.name;
    }
}

TEST(FileSystem, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask) {
    struct Case {
        mode_t existing;  // 0: no file yet
        mode_t umask;
        mode_t expected;
    };
    // An existing mode wins over the umask: 0604 under 077 stays 0604. A new file gets 0666
    // without the umask's bits: 0666 & ~022 is 0644, 0666 & ~077 is 0600, and a umask of 0 leaves
    // 0666.
    for (const Case& c : {Case{0640, 022, 0640}, Case{0604, 077, 0604}, Case{0755, 022, 0755},
                          Case{0, 022, 0644}, Case{0, 077, 0600}, Case{0, 0, 0666}}) {
        TempDir dir;
        if (c.existing != 0) {
            dir.write("x.net", "old");
            ::chmod((dir.path() / "x.net").c_str(), c.existing);
        }
        // The umask belongs to the whole process, so it is changed just around the save and put
        // back before the checks. The old file was given its mode by chmod, which the umask does
        // not touch.
        const mode_t saved = ::umask(c.umask);
        FileSystem(dir.path()).writeFile("x.net", "new");
        ::umask(saved);
        EXPECT_EQ(modeOf(dir.path() / "x.net"), c.expected)
            << std::oct << c.existing << " " << c.umask;
        EXPECT_EQ(dir.read("x.net"), "new");
    }
}

// As an ordinary user: the file's mode forbids the write, though the folder would allow the
// rename.
TEST(FileSystem, AWriteProtectedFileIsRefusedAndLeftAsItWas) {
    TempDir dir;
    dir.write("ro.net", "old");
    ::chmod((dir.path() / "ro.net").c_str(), 0444);
    // Root is not bound by mode bits, so under root the write has to be tried as another user.
    // Folder and file are given to that user first; otherwise the ownership, and not the mode
    // 0444, could be what stops the write.
    if (::geteuid() == 0) {
        ::chown(dir.path().c_str(), testing::kNobody, testing::kNobody);
        ::chown((dir.path() / "ro.net").c_str(), testing::kNobody, testing::kNobody);
    }
    const FileSystem files(dir.path());
    EXPECT_EQ(exitStatusWithin(kPromptly,
                               [&] {
                                   // 9 lies outside the results of failureOf, so a failed change
                                   // of user cannot pass for an outcome of the save. The change
                                   // happens in the child, and the test process keeps its own
                                   // rights.
                                   if (!testing::becomeOrdinaryUser()) return 9;
                                   return failureOf(FailureKind::other,
                                                    [&] { files.writeFile("RO.NET", "new"); });
                               }),
              0);
    EXPECT_EQ(dir.read("ro.net"), "old");
    EXPECT_EQ(modeOf(dir.path() / "ro.net"), 0444u);
    EXPECT_EQ(dir.listing(), "ro.net\n");
}

// As an ordinary user, in a folder that may be searched but not read: the name as asked for, in
// capitals and in small letters is found without reading the folder; only another mix of cases
// needs the listing.
TEST(FileSystem, TheUsualSpellingsAreFoundWithoutReadingTheFolder) {
    struct Case {
        const char* stored;
        const char* asked;
        bool found;
    };
    // "AGENT.INI" asked for as "Agent.Ini" is found by its form in capitals. "Ptitle.Dst" asked
    // for as "PTITLE.DST" is not: neither PTITLE.DST nor ptitle.dst is the stored name, and the
    // listing that would show it cannot be read.
    const Case cases[] = {
        {"AGENT.INI", "agent.ini", true},   {"agent.ini", "AGENT.INI", true},
        {"PTITLE.DST", "ptitle.dst", true}, {"Ptitle.Dst", "PTITLE.DST", false},
        {"AGENT.INI", "Agent.Ini", true},
    };
    // The unnamed TempDir serves only to learn which parent folder is used. If other users cannot
    // search that parent, each look-up would fail for a reason that has nothing to do with
    // spelling.
    if (!testing::othersCanReach(TempDir().path().parent_path().c_str())) {
        GTEST_SKIP() << "the temporary folder lies where other users cannot search";
    }
    for (const Case& c : cases) {
        TempDir dir;
        dir.write(c.stored, "0,1,\"PAT\"\r\n");
        ::chmod((dir.path() / c.stored).c_str(), 0644);
        ::chmod(dir.path().c_str(), 0311);
        // Mode 0311 leaves the owner write and search and everyone else search alone, so an
        // ordinary user can open a known name but cannot list the folder. The mode goes back to
        // 0700 after the check, so that the folder can be listed and emptied again.
        const FileSystem files(dir.path());
        EXPECT_EQ(
            exitStatusWithin(kPromptly,
                             [&] {
                                 // The status names the step that went wrong: 9 the change of
                                 // user, 1 the look-up, 2 the content. The file is read only where
                                 // it should be found, as reading raises Failure otherwise.
                                 if (!testing::becomeOrdinaryUser()) return 9;
                                 if (files.fileExists(c.asked) != c.found) return 1;
                                 if (c.found && files.readFile(c.asked) != "0,1,\"PAT\"\r\n") {
                                     return 2;
                                 }
                                 return 0;
                             }),
            0)
            << c.stored << " asked as " << c.asked;
        ::chmod(dir.path().c_str(), 0700);
    }
}

// The listing with every temporary of x.net's saves as "TMP".
std::string withTemporariesMarked(const std::string& listing) {
    std::string marked;
    std::size_t at = 0;
    while (at < listing.size()) {
        // Each name, the last one too, must end in a newline. Without it, find would give npos,
        // end + 1 would wrap to 0 and the loop would start over.
        const std::size_t end = listing.find('\n', at);
        const std::string name = listing.substr(at, end - at);
        // ".x.net." has 7 characters and ".tmp" has 4, so a length over 11 asks for at least one
        // character between them: ".x.net.1.tmp" with 12 counts, ".x.net..tmp" with 11 does not.
        const bool temporary = name.rfind(".x.net.", 0) == 0 && name.size() > 11 &&
                               name.substr(name.size() - 4) == ".tmp";
        marked += (temporary ? "TMP" : name) + "\n";
        at = end + 1;
    }
    return marked;
}

// A killed save leaves its temporary file; the next save removes it, as its process is gone.
TEST(FileSystem, KilledSavesLeaveAtMostOneTemporaryFile) {
    TempDir dir;
    const FileSystem files(dir.path());
    const std::string bytes(std::size_t{64} * 1024, 'x');
    // The fixed seed repeats the same delays in each run, but where a save stands when the signal
    // arrives still depends on the machine.
    std::mt19937 random(12);
    // A whole file first, so that the target is there however early the writers are killed (on
    // a slow machine none of them may finish a save).
    files.writeFile("x.net", bytes);
    // The counter hides the function of the same name, so the call that sends the signal needs its
    // leading "::".
    for (int kill = 0; kill < 60; ++kill) {
        // The child saves in an endless loop, so the signal is its expected end. The delay of 0 to
        // 3000 microseconds spreads the kills over different stages of a save.
        const pid_t pid = ::fork();
        if (pid == 0) {
            while (true) files.writeFile("x.net", bytes);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // The child has been waited for by now. Until then, its process number would still exist,
        // and a check whether the writer is alive could take it for a running one.
        const std::string left = withTemporariesMarked(dir.listing());
        // The one temporary file need not be from this round: a child killed before its first save
        // got going leaves the one that was there before.
        EXPECT_TRUE(left == "x.net\n" || left == "TMP\nx.net\n") << dir.listing();
    }
    files.writeFile("x.net", "whole");
    EXPECT_EQ(dir.listing(), "x.net\n");
    EXPECT_EQ(dir.read("x.net"), "whole");
}

// What a save removes of the temporaries beside its target: those of this host whose process is
// gone and any older than an hour; a living writer's, of this host or another, stays. A link
// there is removed, never followed.
TEST(FileSystem, ASaveRemovesOnlyTemporariesWithoutALivingWriter) {
    TempDir dir;
    dir.write("victim", "mine");
    const std::string host = hostTag();
    const std::string ended = std::to_string(testing::endedProcess());
    // The parent of the test process stands for another writer that is still running; its number
    // differs from that of the process doing the save.
    const std::string living = std::to_string(::getppid());
    struct Case {
        std::string name;
        std::chrono::hours age;
        bool kept;
    };
    // The names read as target, host, process number, a random part and ".tmp". The number counts
    // only for this host, so office-2 with the ended number stays while it is new. 99999999999 is
    // beyond a 32-bit process number and counts as gone. Without a host, age alone decides:
    // ".x.net.1.tmp" stays at 0 hours, ".x.net.5.tmp" goes at 2. A ".tmp2" ending or the target
    // y.net keeps even old files.
    const Case cases[] = {
        {".x.net." + host + "." + ended + ".aB3dE9.tmp", std::chrono::hours(0), false},
        {".x.net." + host + "." + living + ".aB3dE9.tmp", std::chrono::hours(0), true},
        {".x.net." + host + ".99999999999.aB3dE9.tmp", std::chrono::hours(0), false},
        {".x.net.office-2." + ended + ".aB3dE9.tmp", std::chrono::hours(0), true},
        {".x.net.office-2." + ended + ".aB3dE9.tmp2", std::chrono::hours(2), true},
        {".x.net.office-3.17.aB3dE9.tmp", std::chrono::hours(2), false},
        {".x.net.1.tmp", std::chrono::hours(0), true},
        {".x.net.5.tmp", std::chrono::hours(2), false},
        {".y.net.office-3.17.aB3dE9.tmp", std::chrono::hours(2), true},
    };
    std::string kept = "victim\n";
    for (const Case& c : cases) {
        dir.write(c.name, "left");
        const auto when = std::chrono::system_clock::now() - c.age;
        // The first time is that of last access, the second that of last change; both are set back
        // by the age of the case.
        const timespec times[2] = {{std::chrono::system_clock::to_time_t(when), 0},
                                   {std::chrono::system_clock::to_time_t(when), 0}};
        ::utimensat(AT_FDCWD, (dir.path() / c.name).c_str(), times, 0);
    }
    // The name is that of a dead writer's file, so the save must remove it. If it opened or
    // emptied the file behind the name instead, "victim" would lose its content.
    fs::create_symlink("victim", dir.path() / (".x.net." + host + "." + ended + ".zzzzzz.tmp"));
    FileSystem(dir.path()).writeFile("x.net", "new");
    EXPECT_EQ(dir.read("victim"), "mine");
    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(dir.path() / c.name), c.kept) << c.name;
    }
    // fs::exists would follow the link and answer for "victim", so the link itself is asked about.
    EXPECT_FALSE(fs::is_symlink(dir.path() / (".x.net." + host + "." + ended + ".zzzzzz.tmp")));
    EXPECT_EQ(dir.read("x.net"), "new");
}

// A save at work has its temporary file: a second save of the target meanwhile leaves it alone,
// and each renames its own.
TEST(FileSystem, ASecondSaveNeverTakesTheTemporaryFileOfOneAtWork) {
    TempDir dir;
    // Two pipes keep the processes in step: the child reports on toParent once its temporary file
    // is open, then waits on toChild until the parent has finished its own save.
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t pid = ::fork();
    // The child has to leave by _exit on each path. Returning would run the rest of the test, and
    // the destructor of dir, a second time in this process.
    if (pid == 0) {
        try {
            FileSystem(dir.path()).writeFile("x.net", "");  // the file to replace
            // The callback gets the descriptor of the new file and runs before the rename, so
            // holding it up here holds the save between the two steps.
            replaceFile(dir.path() / "x.net", [&](int fd) {
                char go = 0;
                ::write(toParent[1], "w", 1);  // writing now
                ::read(toChild[0], &go, 1);
                return writeAll(fd, "first");
            });
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    char seen = 0;
    // Blocks until the child is inside its callback; looking at the folder earlier might find no
    // temporary file yet.
    ASSERT_EQ(::read(toParent[0], &seen, 1), 1);
    EXPECT_EQ(withTemporariesMarked(dir.listing()), "TMP\nx.net\n");
    FileSystem(dir.path()).writeFile("x.net", "second");
    EXPECT_EQ(dir.read("x.net"), "second");
    // The second save has removed its own temporary file by renaming it, so the one still listed
    // is the child's.
    EXPECT_EQ(withTemporariesMarked(dir.listing()), "TMP\nx.net\n");
    ::write(toChild[1], "g", 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(status, 0);
    // The child renames last, so its content replaces "second". That also shows that its temporary
    // file was still in place under its name.
    EXPECT_EQ(dir.read("x.net"), "first");
    EXPECT_EQ(dir.listing(), "x.net\n");
    for (const int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) ::close(fd);
}

// A co-worker's link in a shared folder is never followed, for reading or writing, and the file
// it leads to stays as it was; the user's own links, and root's, are.
TEST(FileSystem, OnlyTheUsersOwnLinksAndRootsAreFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a link of another user";
    TempDir dir;
    dir.write("bashrc", "theirs");
    fs::create_symlink("bashrc", dir.path() / "deal.net");
    fs::create_symlink("bashrc", dir.path() / "own.net");
    // lchown changes the owner of the link itself; chown would follow it and give away "bashrc"
    // instead.
    ASSERT_EQ(::lchown((dir.path() / "deal.net").c_str(), 23405, 23405), 0);
    const FileSystem files(dir.path());
    try {
        files.writeFile("deal.net", "planted");
        // ADD_FAILURE does not leave the test, so the checks that the file is unchanged still run.
        // The try block is used in place of EXPECT_THROW because the message is examined too.
        ADD_FAILURE() << "written through another user's link";
    } catch (const Failure& failure) {
        EXPECT_NE(std::string(failure.what())
                      .find("deal.net: is a symbolic link of another user (uid 23405)"),
                  std::string::npos)
            << failure.what();
    }
    EXPECT_THROW(files.readFile("deal.net"), Failure);
    EXPECT_THROW(createWholeFile(followTrustedLinks(dir.path() / "deal.net"), "x"), Failure);
    // This check has to come before the save through own.net, which leads to the same file and
    // changes it on purpose.
    EXPECT_EQ(dir.read("bashrc"), "theirs");
    EXPECT_EQ(files.readFile("own.net"), "theirs");  // root's own
    files.writeFile("own.net", "through root's link");
    EXPECT_EQ(dir.read("bashrc"), "through root's link");
}

TEST(FileSystem, TheMountOfADeviceNamesItsType) {
    // The optional fields such as "shared:1" may be absent, as in the last two rows, so the type
    // has no fixed column: it is the first word after the lone "-". The third field is the device
    // as major:minor, and "\040" is how the table writes a space within a path.
    const std::string mountinfo =
        "22 1 254:1 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
        "98 22 0:52 / /srv/office rw,nosuid,nodev,relatime shared:60 - fuse.sshfs "
        "agent@127.0.0.1:/srv rw,user_id=0\n"
        "99 22 0:53 / /mnt/share\\040two rw,relatime - fuse.smbnetfs smbnetfs rw\n"
        "100 22 0:54 / /scratch rw - tmpfs tmpfs rw\n";
    EXPECT_EQ(mountTypeIn(mountinfo, 254, 1), "ext4");
    EXPECT_EQ(mountTypeIn(mountinfo, 0, 52), "fuse.sshfs");
    EXPECT_EQ(mountTypeIn(mountinfo, 0, 53), "fuse.smbnetfs");
    EXPECT_EQ(mountTypeIn(mountinfo, 0, 54), "tmpfs");
    // A device that no row names gives an empty type and no failure.
    EXPECT_EQ(mountTypeIn(mountinfo, 0, 55), "");
    EXPECT_EQ(mountTypeIn("", 0, 52), "");
    // The last row does carry 0:52 but ends before any "-", so a match of the device alone must
    // not yield a type or read past the row.
    EXPECT_EQ(mountTypeIn("garbage\n1 2\n1 2 0:52\n", 0, 52), "");
    // The machine's own folders are written to, whatever its mount table tells (a chroot's may
    // name none of them).
    TempDir dir;
    EXPECT_NE(fileSystemTypeOf(dir.path()), "fuse.smbnetfs");
    EXPECT_NO_THROW(refuseUnsharedWrites(dir.path()));
}

// A file read while it is cut short is read again until it is whole, for up to kSettleTime; one
// that stays short is then given as it is.
TEST(FileSystem, AShortFileIsReadAgainUntilWhole) {
    TempDir dir;
    dir.write("x.net", "half");
    // The caller decides what counts as whole, here 8 bytes or more: "half" has 4 and "cut" has 3,
    // so both are read again, while "the whole" has 9 and is accepted.
    const auto whole = [](const std::string& bytes) { return bytes.size() >= 8; };
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::usleep(300 * 1000);
        replaceFile(dir.path() / "x.net", "the whole");
        ::_exit(0);
    }
    // The child puts the full file in place after about 300 ms, so this relies on kSettleTime
    // being longer than that.
    EXPECT_EQ(readSettledFile(dir.path() / "x.net", whole), "the whole");
    ::waitpid(pid, nullptr, 0);
    // A steady clock is needed for the span, as setting the system time would shift the other one.
    // Starting before the write can only lengthen the measured time by a little.
    const auto started = std::chrono::steady_clock::now();
    dir.write("y.net", "cut");
    EXPECT_EQ(readSettledFile(dir.path() / "y.net", whole), "cut");
    EXPECT_GE(std::chrono::steady_clock::now() - started, kSettleTime);
    EXPECT_EQ(readSettledFile(dir.path() / "x.net", whole), "the whole");
}

// A file missing while its lock is there is looked for again: a file server may show no file for
// a moment while another machine puts a new one in its place.
TEST(FileSystem, AFileMissingBesideItsLockIsLookedForAgain) {
    TempDir dir;
    // Accepts any content, so an absent file is the one reason left to look again.
    const auto whole = [](const std::string&) { return true; };
    dir.write(".x.net.lock", "held");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::usleep(300 * 1000);
        replaceFile(dir.path() / "x.net", "arrived");
        ::_exit(0);
    }
    EXPECT_EQ(readSettledFile(dir.path() / "x.net", whole), "arrived");
    ::waitpid(pid, nullptr, 0);
    // y.net has no lock beside it, and its absence is reported as fileNotFound.
    EXPECT_EQ(
        failureOf(FailureKind::fileNotFound, [&] { readSettledFile(dir.path() / "y.net", whole); }),
        0);
}

// Many saves of one file at once, some of them killed: every save that returned had its whole
// content in the file when it returned, the file never reads short, and what killed saves left
// goes with the next save.
TEST(FileSystem, SavesAtOnceEachPutTheirOwnWholeContent) {
    TempDir dir;
    const FileSystem files(dir.path());
    files.writeFile("x.net", std::string(4000, '0'));
    constexpr int kWriters = 6;
    constexpr int kSaves = 40;
    std::vector<pid_t> writers;
    for (int w = 1; w <= kWriters; ++w) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Writer 1 fills its content with '1' and writer 6 with '6', so a file put together
            // from two saves would show two different characters.
            const std::string mine(4000, static_cast<char>('0' + w));
            for (int i = 0; i < kSaves; ++i) {
                try {
                    files.writeFile("x.net", mine);
                } catch (...) {
                    ::_exit(2);
                }
            }
            ::_exit(0);
        }
        writers.push_back(pid);
    }
    ::kill(writers.back(), SIGKILL);
    bool whole = true;
    for (int look = 0; look < 200; ++look) {
        const std::string seen = dir.read("x.net");
        // The size is tested first, so front() is not called on an empty string. Any character
        // other than the first one means mixed content.
        whole = whole && seen.size() == 4000 &&
                seen.find_first_not_of(seen.front()) == std::string::npos;
    }
    EXPECT_TRUE(whole);
    for (std::size_t i = 0; i < writers.size(); ++i) {
        int status = 0;
        ::waitpid(writers[i], &status, 0);
        // The last writer was sent SIGKILL, so its status is not judged: with six writers, index 5
        // gives 6 < 6. It is still waited for, so that its process is gone before the final save.
        if (i + 1 < writers.size()) {
            EXPECT_EQ(status, 0) << i;
        }
    }
    files.writeFile("x.net", "last");
    EXPECT_EQ(dir.listing(), "x.net\n");
}

// Of two creators of one name at once, exactly one makes it, with its own content.
TEST(FileSystem, OfTwoCreatorsAtOnceOnlyOneSucceeds) {
    TempDir dir;
    for (int round = 0; round < 100; ++round) {
        // A new name per round gives 100 separate races, none of which can be decided by a file
        // from an earlier round.
        const std::string name = "n" + std::to_string(round) + ".net";
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::_exit(createWholeFile(dir.path() / name, "child") ? 0 : 1);
        }
        const bool parentMade = createWholeFile(dir.path() / name, "parent");
        int status = 0;
        ::waitpid(pid, &status, 0);
        // The exit code has a meaning only if the child ended by itself, so WIFEXITED is asked
        // first.
        const bool childMade = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // Two equal values would mean that both made the file or that neither did. The content
        // check then ties the file to the process that reported success.
        EXPECT_NE(parentMade, childMade) << round;
        EXPECT_EQ(dir.read(name), parentMade ? "parent" : "child") << round;
    }
    EXPECT_EQ(dir.listing().find(".tmp"), std::string::npos);
}

// A file of another user, shared through the folder's group: the save writes into it, so it
// keeps its owner and group, and the copy of its old content kept meanwhile goes.
TEST(FileSystem, AFileOfAnotherUserKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
    TempDir dir;
    if (!testing::othersCanReach(dir.path().parent_path().c_str())) {
        GTEST_SKIP() << "the temporary folder lies where other users cannot search";
    }
    constexpr uid_t kOwner = 23401;
    constexpr uid_t kOther = 23402;
    constexpr gid_t kOffice = 23400;
    ::chown(dir.path().c_str(), 0, kOffice);
    ::chmod(dir.path().c_str(), 02775);
    // The folder's mode 02775 lets the group write and, through its set-group-ID bit, hands the
    // folder's group to new entries.
    dir.write("x.net", "by the owner");
    ::chown((dir.path() / "x.net").c_str(), kOwner, kOffice);
    ::chmod((dir.path() / "x.net").c_str(), 0660);
    const FileSystem files(dir.path());
    EXPECT_EQ(exitStatusWithin(kPromptly,
                               [&] {
                                   const gid_t groups[] = {kOffice};
                                   // The order matters: groups first, then the group ID, and the
                                   // user ID last, since after giving up root the process may no
                                   // longer change its groups.
                                   if (::setgroups(1, groups) != 0 || ::setgid(kOther) != 0 ||
                                       ::setuid(kOther) != 0) {
                                       return 9;
                                   }
                                   // kOther is not the owner and gets in through kOffice and the
                                   // group bits of 0660. The expected status is 1, which means
                                   // that the save ran through.
                                   return failureOf(FailureKind::other, [&] {
                                       files.writeFile("x.net", "by the other");
                                   });
                               }),
              1);
    struct stat info {};
    ::stat((dir.path() / "x.net").c_str(), &info);
    // An ordinary user cannot give a file away, so a new file renamed into place would belong to
    // kOther. The unchanged owner shows that the old file itself was written to.
    EXPECT_EQ(info.st_uid, kOwner);
    EXPECT_EQ(info.st_gid, kOffice);
    // st_mode holds the file type as well; the mask leaves the permission and set-ID bits.
    EXPECT_EQ(info.st_mode & 07777, 0660u);
    EXPECT_EQ(dir.read("x.net"), "by the other");
    EXPECT_EQ(dir.listing(), "x.net\n");
}

TEST(FileSystem, CreatingNeverReplacesAnEntry) {
    TempDir dir;
    dir.write("Rescue.net", "earlier");
    // The link leads nowhere, yet its name is taken: creating must neither replace it nor make a
    // file at its target.
    fs::create_symlink("nowhere", dir.path() / "link.net");
    const FileSystem files(dir.path());
    EXPECT_FALSE(files.createFile("rescue.NET", "new"));
    EXPECT_FALSE(files.createFile("link.net", "new"));
    // A created file follows the umask like a first save: 0666 & ~027 is 0640.
    const mode_t saved = ::umask(027);
    EXPECT_TRUE(files.createFile("rescue-2.net", "new"));
    ::umask(saved);
    EXPECT_EQ(dir.read("Rescue.net"), "earlier");
    EXPECT_EQ(dir.read("rescue-2.net"), "new");
    EXPECT_EQ(modeOf(dir.path() / "rescue-2.net"), 0640u);
    EXPECT_EQ(dir.listing(), "Rescue.net\nlink.net\nrescue-2.net\n");
    // Here a regular file stands where the folder should be. That is raised as Failure, while
    // false is kept for a name already taken.
    EXPECT_THROW(FileSystem(dir.path() / "Rescue.net").createFile("x.net", "new"), Failure);
}

TEST(FileSystem, NamesMatchWithoutRegardToCase) {
    TempDir dir;
    dir.write("AGENT.INI", "0,1,\"x\"\r\n");
    FileSystem files(dir.path());
    EXPECT_TRUE(files.fileExists("agent.ini"));
    EXPECT_TRUE(files.fileExists("Agent.Ini"));
    EXPECT_FALSE(files.fileExists("agent.in"));
    // Joining an empty name to the folder's path gives the folder itself, which does exist, so the
    // empty name needs an answer of its own.
    EXPECT_FALSE(files.fileExists(""));
    EXPECT_EQ(files.readFile("agent.INI"), "0,1,\"x\"\r\n");
}

TEST(FileSystem, DirectoriesCountAsEntriesButCannotBeRead) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "Sub.net");
    FileSystem files(dir.path());
    // A folder takes up its name, so it counts as existing; reading it is then refused as other
    // and not as fileNotFound.
    EXPECT_TRUE(files.fileExists("SUB.NET"));
    try {
        files.readFile("sub.net");
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.kind(), FailureKind::other);
    }
}

TEST(FileSystem, WritingReplacesTheEntryOfAnyCase) {
    TempDir dir;
    dir.write("agent.ini", "old");
    FileSystem files(dir.path());
    files.writeFile("AGENT.INI", "new");
    // The stored spelling stays and no second entry appears; the name asked for is used only if no
    // entry matches, as the next test shows.
    EXPECT_EQ(dir.listing(), "agent.ini\n");
    EXPECT_EQ(dir.read("agent.ini"), "new");
}

TEST(FileSystem, WritingCreatesUnderTheGivenName) {
    TempDir dir;
    FileSystem(dir.path()).writeFile("PTITLE.DST", "3,2.5\r\n");
    EXPECT_EQ(dir.listing(), "PTITLE.DST\n");
    EXPECT_EQ(dir.read("PTITLE.DST"), "3,2.5\r\n");
}

TEST(FileSystem, MissingFileIsFileNotFound) {
    TempDir dir;
    try {
        FileSystem(dir.path()).readFile("none.net");
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.kind(), FailureKind::fileNotFound);
    }
}

// A write cut short (here by a file-size limit, as a full disk would) leaves the old file whole.
TEST(FileSystem, FailedWriteKeepsTheOldFile) {
    TempDir dir;
    dir.write("AGENT.INI", "old");
    bool failed = false;
    {
        // The limit covers the save alone: the block ends before the checks. The outcome is kept
        // in a flag, so that nothing is reported by the test while the limit of 16 bytes holds.
        FileSizeLimit limit(16);
        try {
            FileSystem(dir.path()).writeFile("agent.ini", std::string(1000, 'x'));
        } catch (const Failure& f) {
            failed = f.kind() == FailureKind::other;
        }
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(dir.read("AGENT.INI"), "old");
    // The 1000 bytes did not fit, and the partly written file must be gone as well.
    EXPECT_EQ(dir.listing(), "AGENT.INI\n");
}

TEST(FileSystem, WritingIntoAMissingDirectoryFails) {
    TempDir dir;
    FileSystem files(dir.path() / "gone");
    EXPECT_THROW(files.writeFile("AGENT.INI", "x"), Failure);
}

TEST(FileSystem, ListingGivesPathNamesAndFreeSpace) {
    TempDir dir;
    dir.write("SMITH.NET", "");
    dir.write("jones.net", "");
    dir.write("notes.txt", "");
    // "net" has no dot, so "*.net" must leave it out, although the star may stand for nothing.
    dir.write("net", "");
    const DirectoryListing listing = FileSystem(dir.path()).list("*.net");
    // The listing gives the resolved path, so the expected one is resolved too; the temporary
    // folder may itself be reached through a link.
    EXPECT_EQ(listing.path, std::filesystem::canonical(dir.path()).string());
    // The names keep their stored case, and capitals sort before small letters, so SMITH.NET comes
    // first.
    EXPECT_EQ(listing.names, (std::vector<std::string>{"SMITH.NET", "jones.net"}));
    EXPECT_GT(listing.freeBytes, 0u);
}

TEST(FileSystem, EmptyListingIsFileNotFound) {
    TempDir dir;
    dir.write("notes.txt", "");
    try {
        // A pattern without any match is raised as fileNotFound and does not give a listing
        // without names.
        FileSystem(dir.path()).list("*.net");
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.kind(), FailureKind::fileNotFound);
    }
}

TEST(FileSystem, Wildcards) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // The star may stand for nothing (".net") or run over dots ("a.n.net"), and the question mark
    // takes exactly one character, so "ab.net" fails "?.net". The pattern must cover the whole
    // name, which rules out "a.network", and its dot stands for itself, which rules out "anet".
    for (const Case& c : {Case{"a.net", "*.net", true}, Case{"A.NET", "*.net", true},
                          Case{".net", "*.net", true}, Case{"a.network", "*.net", false},
                          Case{"ab.net", "?.net", false}, Case{"a.net", "?.net", true},
                          Case{"a.n.net", "*.net", true}, Case{"anet", "*.net", false}}) {
        EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
    }
}

}  // namespace
}  // namespace closewrite
