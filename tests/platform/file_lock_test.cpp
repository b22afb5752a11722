/*
 * Checks the lock files that keep two programs from saving one file at once, using real folders,
 * forked processes and file times set by hand. The first tests take the pieces alone: the text of
 * a lock line, the judgement whether its holder is gone, and where the lock lies. Later ones run
 * whole lives of a lock: taken, refused, taken over, lost, touched and released. A forked child
 * reports through its exit status or a pipe, since a failed expectation in it would not reach the
 * parent's results. Folder listings at the end show that nothing was left behind.
 */
#include "platform/file_lock.hpp"

#include "base/failure.hpp"
#include "platform/file_system.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "support/child_process.hpp"
#include "support/temp_dir.hpp"

namespace closewrite {
namespace {

namespace fs = std::filesystem;
using std::chrono::minutes;
using std::chrono::seconds;
using testing::endedProcess;
using testing::TempDir;

// 2026-12-25 14:02:00 UTC
constexpr std::int64_t kChristmasAtTwo = 1798207320;

// The token stays empty, so lockLine writes four fields and no fifth. The fixed name and time let
// tests compare whole lines.
LockHolder holderOn(const std::string& host, long pid) {
    return LockHolder{"Pat Agent", host, pid, kChristmasAtTwo, ""};
}

// Sets access and modification time in whole seconds, so a path may come out up to a second older
// than asked. A negative span puts the time in the future. A symbolic link is aged itself, not its
// target; the link case of the takeover test needs that.
void touchAgo(const fs::path& path, std::chrono::seconds ago) {
    const auto when = std::chrono::system_clock::now() - ago;
    const auto since = std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch());
    const timespec times[2] = {{since.count(), 0}, {since.count(), 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

TEST(FileLock, TheLineNamesTheAgentTheHostTheProcessAndTheTime) {
    LockHolder holder = holderOn("office-2", 4242);
    EXPECT_EQ(lockLine(holder), "\"Pat Agent\",office-2,4242,2026-12-25T14:02:00Z\r\n");
    holder.token = "k3y";
    EXPECT_EQ(lockLine(holder), "\"Pat Agent\",office-2,4242,2026-12-25T14:02:00Z,k3y\r\n");
    // Both forms must survive the round trip: without a token the field reads back empty, with one
    // it reads back as "k3y".
    for (const LockHolder& written : {holderOn("office-2", 4242), holder}) {
        const auto read = readLockLine(lockLine(written));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->name, "Pat Agent");
        EXPECT_EQ(read->host, "office-2");
        EXPECT_EQ(read->pid, 4242);
        EXPECT_EQ(read->since, kChristmasAtTwo);
        EXPECT_EQ(read->token, written.token);
    }
    // Characters that would break the line's own syntax are dropped: quotes from the name, and the
    // comma, quotes and line end from the host, so h,"x" becomes hx. Time 0 is written as the
    // start of 1970.
    EXPECT_EQ(lockLine({"Pat \"P\" Agent", "h,\"x\"\r\n", 1, 0, ""}),
              "\"Pat P Agent\",hx,1,1970-01-01T00:00:00Z\r\n");
    // Whatever the set-up accepts as a name, the line stays short and reads back.
    const std::string longName(5000, 'N');
    const std::string line = lockLine({longName, "h", 1, 0, "t"});
    EXPECT_LE(line.size(), kLongestLockFile);
    ASSERT_TRUE(readLockLine(line));
    EXPECT_EQ(readLockLine(line)->name, longName.substr(0, kLongestLockName));
    // Each text breaks one or more rules: too few fields, a name without quotes, an empty host, a
    // pid with a letter after it, a time that is no time. The last two lack the full line end, so
    // a line cut off while being written does not pass for a whole one.
    for (const char* damaged :
         {"", "\"Pat\"\r\n", "Pat,h,1,2026-12-25T14:02:00Z\r\n", "\"Pat\",,1,x\r\n",
          "\"Pat\",h,12x,2026-12-25T14:02:00Z\r\n", "\"Pat\",h,12,yesterday\r\n", "\x01\x02\x03",
          "\"Pat\",h,12,2026-12-25T14:02:00Z", "\"Pat\",h,12,2026-12-25T14:02:00Z\r"}) {
        EXPECT_FALSE(readLockLine(damaged)) << damaged;
    }
}

// The current time is passed in rather than read from the clock, so the edge at five minutes is
// exact: 299 seconds is held, 300 is gone.
TEST(FileLock, AHolderIsGoneWhenItsProcessEndedOrElsewhereAfterFiveMinutesUntouched) {
    const auto now = std::chrono::system_clock::now();
    struct Case {
        const char* what;
        LockHolder holder;
        std::chrono::seconds untouched;  // before now; negative: after
        bool gone;
    };
    // On the same host only the process counts: a live one holds its lock even after an hour, an
    // ended one loses it at once. 4294967296 is 2 to the 32nd, which cut to 32 bits would be 0.
    // For another host the age decides, in both directions: a minute ahead passes as clocks that
    // differ, a day ahead does not keep a lock forever.
    const Case cases[] = {
        {"this process", holderOn("here", ::getpid()), minutes(60), false},
        {"an ended process", holderOn("here", endedProcess()), seconds(0), true},
        {"pid 0", holderOn("here", 0), seconds(0), true},
        {"a pid cut to 0 were it 32 bits", holderOn("here", 4294967296L), seconds(0), true},
        {"a pid beyond any the system gives", holderOn("here", 999999999L), seconds(0), true},
        {"another host, touched a minute ago", holderOn("there", 1), minutes(1), false},
        {"another host, 4:59 ago", holderOn("there", 1), seconds(299), false},
        {"another host, 5 minutes ago", holderOn("there", 1), minutes(5), true},
        {"another host, 6 minutes ago", holderOn("there", 1), minutes(6), true},
        {"another host, a minute ahead", holderOn("there", 1), -minutes(1), false},
        {"another host, a day ahead", holderOn("there", 1), -minutes(24 * 60), true},
    };
    for (const Case& c : cases) {
        // Subtracting a negative span moves forward: for -1 minute the lock was touched at now
        // plus one minute.
        EXPECT_EQ(holderIsGone(c.holder, now - c.untouched, "here", now), c.gone) << c.what;
    }
}

// Programs that reach one file by its link and by its real name must meet at the same lock.
// Neither real.net nor y.net exists here, so the path has to be worked out without the file being
// there.
TEST(FileLock, TheLockIsBesideTheFileALinkLeadsTo) {
    TempDir dir;
    fs::create_directory(dir.path() / "shared");
    fs::create_symlink("shared/real.net", dir.path() / "x.net");
    EXPECT_EQ(lockPathFor(dir.path() / "x.net"), dir.path() / "shared" / ".real.net.lock");
    EXPECT_EQ(lockPathFor(dir.path() / "y.net"), dir.path() / ".y.net.lock");
}

TEST(FileLock, TakenHeldAndReleased) {
    TempDir dir;
    const fs::path file = dir.path() / "x.net";
    const LockHolder me = thisProgram("  Pat Agent ");
    EXPECT_EQ(me.name, "Pat Agent");
    // Shows only that a name of mere signs is not kept as it is, not what takes its place.
    EXPECT_NE(thisProgram("    ** ? ** ").name, "** ? **");
    LockAttempt first = takeFileLock(file, me);
    ASSERT_TRUE(first.taken());
    const auto written = readLockLine(dir.read(".x.net.lock"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->name, "Pat Agent");
    EXPECT_EQ(written->pid, me.pid);
    EXPECT_EQ(written->token.size(), 16u);
    // Another program of this host while this one lives.
    const pid_t pid = ::fork();
    // The child leaves by _exit, so the copies of the lock and the folder it inherited are not
    // destroyed in it and cannot disturb the parent's.
    if (pid == 0) {
        const LockAttempt second = takeFileLock(file, thisProgram("Lee"));
        ::_exit(!second.taken() && second.holder && second.holder->name == "Pat Agent" &&
                        second.holder->pid == ::getppid()
                    ? 0
                    : 1);
    }
    // Starts at a value other than 0, so a wait that fails cannot look like a child that
    // succeeded.
    int status = -1;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(first.lock.stillHeld());
    EXPECT_NO_THROW(first.lock.checkStillHeld());
    first.lock.release();
    EXPECT_EQ(dir.listing(), "");
    EXPECT_TRUE(takeFileLock(file, me).taken());  // and gone again with it
    EXPECT_EQ(dir.listing(), "");
}

// Locks whose holders are gone are taken over without a question; the others are honoured. A
// lock file without a lock line counts as being written for a few seconds, and anything in the
// lock's place that is no file (a folder) as held: it is left as it is.
TEST(FileLock, ALockLeftBehindIsTakenOver) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& lock)> make;
        std::chrono::seconds untouched;
        const char* honouredAs;  // the holder's name when honoured, else nullptr
    };
    const std::string host = thisProgram("").host;
    // The line is built while the table is made and kept by value in the returned function, which
    // outlives the holder passed in.
    const auto lockOf = [](LockHolder holder) {
        return [line = lockLine(holder)](const fs::path& p) {
            std::ofstream(p, std::ios::binary) << line;
        };
    };
    const auto bytes = [](std::string text) {
        return [text](const fs::path& p) { std::ofstream(p, std::ios::binary) << text; };
    };
    const Case cases[] = {
        {"a process of this host that ended", lockOf(holderOn(host, endedProcess())), seconds(0),
         nullptr},
        {"a process of this host that lives", lockOf(holderOn(host, ::getppid())), minutes(60),
         "Pat Agent"},
        {"another host, touched a minute ago", lockOf(holderOn("office-2", 7)), minutes(1),
         "Pat Agent"},
        {"another host, untouched for 6 minutes", lockOf(holderOn("office-2", 7)), minutes(6),
         nullptr},
        {"another host, touched 6 minutes ahead", lockOf(holderOn("office-2", 7)), -minutes(6),
         nullptr},
        {"no lock line, just written", bytes("garbage\r\n"), seconds(0), "another program"},
        {"no lock line, a minute old", bytes("garbage\r\n"), minutes(1), nullptr},
        {"an empty file, just made", bytes(""), seconds(0), "another program"},
        {"an empty file, a minute old", bytes(""), minutes(1), nullptr},
        {"half a line, just written", bytes("\"Pat Agent\",office-2,7,2026-"), seconds(0),
         "another program"},
        {"a link someone put there, a minute old",
         [](const fs::path& p) { fs::create_symlink("victim", p); }, minutes(1), nullptr},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, minutes(60),
         "another program"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("victim", "mine");
        const fs::path lock = dir.path() / ".x.net.lock";
        c.make(lock);
        // Must follow the making, which itself sets the time to now.
        touchAgo(lock, c.untouched);
        const std::string before = dir.listing();
        const LockAttempt attempt = takeFileLock(dir.path() / "x.net", thisProgram("Lee"));
        // The attempt lives to the end of the round, so a lock that was taken is still on disk for
        // the checks below.
        EXPECT_EQ(attempt.taken(), c.honouredAs == nullptr) << c.what;
        if (c.honouredAs != nullptr) {
            ASSERT_TRUE(attempt.holder) << c.what;
            EXPECT_EQ(attempt.holder->name, c.honouredAs) << c.what;
            EXPECT_EQ(dir.listing(), before) << c.what;
        } else {
            // The lock must now hold the new holder's own line, and no helper file of the takeover
            // may remain beside it.
            EXPECT_EQ(readLockLine(dir.read(".x.net.lock"))->name, "Lee") << c.what;
            EXPECT_EQ(dir.listing(), ".x.net.lock\nvictim\n") << c.what;
        }
        // Matters for the link case: writing through the link would overwrite the victim, so the
        // link itself has to be replaced.
        EXPECT_EQ(dir.read("victim"), "mine") << c.what;
    }
}

// Many programs taking over one lock left behind at once: exactly one of them gets it.
TEST(FileLock, OfManyTakingOverOneLeftLockOnlyOneGetsIt) {
    // Eight takers in 60 rounds make 480 attempts, as a race between takeovers may show only now
    // and then.
    constexpr int kTakers = 8;
    constexpr int kRounds = 60;
    TempDir dir;
    const std::string host = thisProgram("").host;
    for (int round = 0; round < kRounds; ++round) {
        const fs::path file = dir.path() / ("r" + std::to_string(round) + ".net");
        dir.write("." + file.filename().string() + ".lock",
                  lockLine(holderOn(host, endedProcess())));
        // Three pipes steer a round: closing start lets the takers go together, results carries
        // one byte from each, and closing done lets them end.
        int start[2], results[2], done[2];
        ASSERT_EQ(::pipe(start), 0);
        ASSERT_EQ(::pipe(results), 0);
        ASSERT_EQ(::pipe(done), 0);
        std::vector<pid_t> takers;
        for (int t = 0; t < kTakers; ++t) {
            const pid_t pid = ::fork();
            // A pipe reports its end only when no process holds its writing side. Each child
            // therefore closes its own copies first, or its reads below would wait forever.
            if (pid == 0) {
                ::close(start[1]);
                ::close(done[1]);
                char go = 0;
                ::read(start[0], &go, 1);  // all at once, when the pipe closes
                LockAttempt attempt = takeFileLock(file, thisProgram("taker"));
                ::write(results[1], attempt.taken() ? "W" : "L", 1);
                // Alive, holding what it took, until every taker has tried.
                ::read(done[0], &go, 1);
                // Released by hand, because _exit runs no destructors and the lock file would
                // stay.
                attempt.lock.release();
                ::_exit(0);
            }
            takers.push_back(pid);
        }
        ::close(start[0]);
        ::close(start[1]);
        int winners = 0;
        // Collects all eight answers before done is closed. Were a winner allowed to end earlier,
        // a slower taker could rightly get the lock too and the count would be 2.
        for (int t = 0; t < kTakers; ++t) {
            char result = 0;
            ASSERT_EQ(::read(results[0], &result, 1), 1);
            if (result == 'W') ++winners;
        }
        ::close(done[1]);
        for (const pid_t pid : takers) ::waitpid(pid, nullptr, 0);
        for (const int fd : {results[0], results[1], done[0]}) ::close(fd);
        EXPECT_EQ(winners, 1) << "round " << round;
    }
    // Each winner let go of its lock as it ended; no takeover left anything behind.
    EXPECT_EQ(dir.listing(), "");
}

// A write under a lock that another program has taken over meanwhile is refused just before it
// would be put in place, naming who has the lock now.
TEST(FileLock, AWriteUnderALostLockIsRefused) {
    TempDir dir;
    dir.write("x.net", "old");
    LockAttempt mine = takeFileLock(dir.path() / "x.net", thisProgram("Pat"));
    ASSERT_TRUE(mine.taken());
    // Removing the lock and writing another holder's line in its place stands for a takeover,
    // without a second process.
    fs::remove(dir.path() / ".x.net.lock");
    dir.write(".x.net.lock", lockLine(holderOn("office-2", 7)));
    try {
        // The second function runs once the new content is written but before it replaces the
        // file; the Failure it throws makes the save give up.
        replaceFile(
            dir.path() / "x.net", [](int fd) { return writeAll(fd, "new"); },
            [&] { mine.lock.checkStillHeld(); });
        ADD_FAILURE() << "written under a lost lock";
    } catch (const Failure& failure) {
        EXPECT_NE(std::string(failure.what())
                      .find("the lock was lost meanwhile (held now by Pat "
                            "Agent on office-2)"),
                  std::string::npos)
            << failure.what();
    }
    EXPECT_EQ(dir.read("x.net"), "old");
    // The refused save also cleared away its temporary file, and the other holder's lock is still
    // there.
    EXPECT_EQ(dir.listing(), ".x.net.lock\nx.net\n");
}

// In a crowded folder a save does not read the whole folder for what killed writers left: the
// program that takes over the lock such a writer left behind removes it.
TEST(FileLock, ATakeoverClearsWhatTheDeadHolderLeftInACrowdedFolder) {
    TempDir dir;
    // The names alone, up to client5999.net, come to about 83,000 bytes, above the 65,536 that the
    // size check below asks for.
    for (int i = 0; i < 6000; ++i) {
        std::ofstream(dir.path() / ("client" + std::to_string(i) + ".net"));
    }
    struct stat folder {};
    ::stat(dir.path().c_str(), &folder);
    if (folder.st_size <= off_t{64} * 1024) {
        GTEST_SKIP() << "the folder's size does not grow with its entries here";
    }
    // The same ended pid goes into the temporary file's name and into the lock line, which ties
    // the leftover to the dead holder.
    const long ended = endedProcess();
    const std::string left =
        ".x.net." + testing::hostTag() + "." + std::to_string(ended) + ".aB3dE9.tmp";
    dir.write(left, "left by a killed save");
    // A plain save comes first and must leave the leftover alone; otherwise its removal below
    // would not prove that the takeover did it.
    replaceFile(dir.path() / "x.net", "saved");
    EXPECT_TRUE(dir.has(left));
    dir.write(".x.net.lock", lockLine(holderOn(thisProgram("").host, ended)));
    EXPECT_TRUE(takeFileLock(dir.path() / "x.net", thisProgram("Lee")).taken());
    EXPECT_FALSE(dir.has(left));
}

// Where no lock can be made, the attempt says why, and names no holder.
TEST(FileLock, WhereNoLockCanBeMadeTheAttemptSaysWhy) {
    TempDir dir;
    // The folder "no" does not exist, so the lock file cannot be created. The missing holder tells
    // this case from a lock that someone else has.
    const LockAttempt attempt = takeFileLock(dir.path() / "no" / "x.net", thisProgram("Pat"));
    EXPECT_FALSE(attempt.taken());
    EXPECT_FALSE(attempt.holder);
    EXPECT_NE(attempt.failure.find("No such file or directory"), std::string::npos)
        << attempt.failure;
}

// A lock another program took over is not removed by the one that lost it, nor touched.
TEST(FileLock, OnlyTheLockItMadeIsReleasedOrTouched) {
    TempDir dir;
    LockAttempt mine = takeFileLock(dir.path() / "x.net", thisProgram("Pat"));
    ASSERT_TRUE(mine.taken());
    const std::string theirs = lockLine(holderOn("office-2", 7));
    fs::remove(dir.path() / ".x.net.lock");
    dir.write(".x.net.lock", theirs);
    // Set three minutes back, so that a touch by the former holder would show as a changed time.
    touchAgo(dir.path() / ".x.net.lock", minutes(3));
    EXPECT_FALSE(mine.lock.stillHeld());
    const auto before = fs::last_write_time(dir.path() / ".x.net.lock");
    mine.lock.touch();
    EXPECT_EQ(fs::last_write_time(dir.path() / ".x.net.lock"), before);
    mine.lock.release();
    EXPECT_EQ(dir.read(".x.net.lock"), theirs);
}

TEST(FileLock, TouchingKeepsALockFreshAndPutsBackOneThatWent) {
    TempDir dir;
    LockAttempt mine = takeFileLock(dir.path() / "x.net", thisProgram("Pat"));
    ASSERT_TRUE(mine.taken());
    // Four minutes is still short of the five after which another host would count the holder as
    // gone.
    touchAgo(dir.path() / ".x.net.lock", minutes(4));
    mine.lock.touch();
    EXPECT_LT(std::chrono::file_clock::now() - fs::last_write_time(dir.path() / ".x.net.lock"),
              minutes(1));
    // A lock that is missing altogether is made again by touch, unlike one that carries another
    // holder's line, which is left alone.
    fs::remove(dir.path() / ".x.net.lock");
    mine.lock.touch();
    EXPECT_TRUE(mine.lock.stillHeld());
}

// Waiting takes the lock as soon as the holder lets go.
TEST(FileLock, WaitingTakesTheLockOnceItsHolderLetsGo) {
    TempDir dir;
    const fs::path file = dir.path() / "x.net";
    LockAttempt held = takeFileLock(file, thisProgram("Pat"));
    ASSERT_TRUE(held.taken());
    int refusedFirst[2];
    ASSERT_EQ(::pipe(refusedFirst), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Fails after 100 milliseconds because the parent holds the lock until it has read the
        // byte written next.
        const bool refused =
            !takeFileLockWithin(file, thisProgram("Lee"), std::chrono::milliseconds(100)).taken();
        ::write(refusedFirst[1], "r", 1);
        // The lock belongs to a temporary that ends with this statement, so it is released before
        // _exit and the folder is empty at the end.
        const bool waited = takeFileLockWithin(file, thisProgram("Lee"), seconds(10)).taken();
        ::_exit(refused && waited ? 0 : 1);
    }
    char seen = 0;
    // Blocks until the child has been refused once. Releasing sooner could let its first try
    // succeed, and the test would fail.
    ASSERT_EQ(::read(refusedFirst[0], &seen, 1), 1);
    held.lock.release();
    ::close(refusedFirst[0]);
    ::close(refusedFirst[1]);
    int status = -1;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(dir.listing(), "");
}

}  // namespace
}  // namespace closewrite
