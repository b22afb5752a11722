/*
 * Checks the lock file that keeps two programs from saving one file at once: the text of its line,
 * the rule for when a holder counts as gone, where the lock lies, and taking, touching and
 * releasing it. The pure functions are tested on fixed values first. The later tests work on real
 * files in a fresh temporary folder, with forked children as the rival programs, which report back
 * through their exit status. A lock is released with the object that holds it, so children leave
 * by _exit, which runs no destructors on the copies they inherited from the parent.
 */
#include "platform/file_lock.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "support/temp_dir.hpp"

namespace closewrite {
namespace {

namespace fs = std::filesystem;
using std::chrono::minutes;
using std::chrono::seconds;
using testing::TempDir;

// 2026-12-25 14:02:00 UTC
constexpr std::int64_t kChristmasAtTwo = 1798207320;

LockHolder holderOn(const std::string& host, long pid) {
    return LockHolder{"Pat Agent", host, pid, kChristmasAtTwo};
}

// A process that has ended, whose id no process has for now.
long endedProcess() {
    // The child ends at once and is then waited for. Until that wait it would remain as a zombie,
    // whose id still counts as an existing process.
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

void touchAgo(const fs::path& path, std::chrono::seconds ago) {
    // Cut down to whole seconds, so the file may look up to a second older than asked, never
    // newer. Both the access and the modification time are set.
    const auto when = std::chrono::system_clock::now() - ago;
    const auto since = std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch());
    const timespec times[2] = {{since.count(), 0}, {since.count(), 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

TEST(FileLock, TheLineNamesTheAgentTheHostTheProcessAndTheTime) {
    const LockHolder holder = holderOn("office-2", 4242);
    EXPECT_EQ(lockLine(holder), "\"Pat Agent\",office-2,4242,2026-12-25T14:02:00Z\r\n");
    const auto read = readLockLine(lockLine(holder));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Pat Agent");
    EXPECT_EQ(read->host, "office-2");
    EXPECT_EQ(read->pid, 4242);
    EXPECT_EQ(read->since, kChristmasAtTwo);
    // Quotes inside a name are dropped rather than escaped, so the name field ends at the next
    // quote: Pat "P" Agent is written as "Pat P Agent".
    EXPECT_EQ(lockLine({"Pat \"P\" Agent", "h", 1, 0}),
              "\"Pat P Agent\",h,1,1970-01-01T00:00:00Z\r\n");
    // Each of these breaks one rule or more: a field is missing or empty, the name has no quotes,
    // the process id is 0 or has a letter after its digits, or the time is no time.
    for (const char* damaged :
         {"", "\"Pat\"", "Pat,h,1,2026-12-25T14:02:00Z", "\"Pat\",,1,x",
          "\"Pat\",h,0,2026-12-25T14:02:00Z", "\"Pat\",h,12x,2026-12-25T14:02:00Z",
          "\"Pat\",h,12,yesterday", "\x01\x02\x03"}) {
        EXPECT_FALSE(readLockLine(damaged)) << damaged;
    }
}

TEST(FileLock, AHolderIsGoneWhenItsProcessEndedOrElsewhereAfterFiveMinutesUntouched) {
    // One reading of the clock serves as both the present and the base of each age, so the edge is
    // exact: 299 seconds is still held, 300 is gone.
    const auto now = std::chrono::system_clock::now();
    struct Case {
        const char* what;
        LockHolder holder;
        std::chrono::seconds untouched;
        bool gone;
    };
    // On this host the process alone decides: a living one holds its lock after 60 untouched
    // minutes, an ended one loses it at 0 seconds. For another host the id says nothing, so
    // process 1 there is judged by age, though this machine has a process 1 too.
    const Case cases[] = {
        {"this process", holderOn("here", ::getpid()), minutes(60), false},
        {"an ended process", holderOn("here", endedProcess()), seconds(0), true},
        {"another host, touched a minute ago", holderOn("there", 1), minutes(1), false},
        {"another host, 4:59 ago", holderOn("there", 1), seconds(299), false},
        {"another host, 5 minutes ago", holderOn("there", 1), minutes(5), true},
        {"another host, 6 minutes ago", holderOn("there", 1), minutes(6), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(holderIsGone(c.holder, now - c.untouched, "here", now), c.gone) << c.what;
    }
}

TEST(FileLock, TheLockIsBesideTheFileALinkLeadsTo) {
    TempDir dir;
    fs::create_directory(dir.path() / "shared");
    // The target is never made, so the link dangles; the lock path must follow it all the same.
    // Programs that reach one file by different names then meet at one lock.
    fs::create_symlink("shared/real.net", dir.path() / "x.net");
    EXPECT_EQ(lockPathFor(dir.path() / "x.net"), dir.path() / "shared" / ".real.net.lock");
    EXPECT_EQ(lockPathFor(dir.path() / "y.net"), dir.path() / ".y.net.lock");
}

TEST(FileLock, TakenHeldAndReleased) {
    TempDir dir;
    const fs::path file = dir.path() / "x.net";
    const LockHolder me = thisProgram("  Pat Agent ");
    EXPECT_EQ(me.name, "Pat Agent");
    // A name of nothing but signs is not simply trimmed like the one above; something else stands
    // in for it.
    EXPECT_NE(thisProgram("    ** ? ** ").name, "** ? **");
    LockAttempt first = takeFileLock(file, me);
    ASSERT_TRUE(first.taken());
    EXPECT_EQ(dir.read(".x.net.lock"), lockLine(me));
    // Another program of this host while this one lives.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The refusal must also tell who holds the lock, and the id in it is that of the parent,
        // which took the lock before the fork.
        const LockAttempt second = takeFileLock(file, thisProgram("Lee"));
        ::_exit(!second.taken() && second.holder && second.holder->name == "Pat Agent" &&
                        second.holder->pid == ::getppid()
                    ? 0
                    : 1);
    }
    // Starts as a failure, so a wait that fails cannot pass for a child that ended with 0.
    int status = -1;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(first.lock.stillHeld());
    first.lock.release();
    EXPECT_EQ(dir.listing(), "");
    EXPECT_TRUE(takeFileLock(file, me).taken());  // and gone again with it
    EXPECT_EQ(dir.listing(), "");
}

// Locks whose holders are gone are taken over without a question; the others are honoured.
TEST(FileLock, ALockLeftBehindIsTakenOver) {
    struct Case {
        const char* what;
        std::string line;
        std::chrono::seconds untouched;
        bool honoured;
    };
    // The host name the lock code itself uses, so that the first two cases are judged by their
    // process and not by age.
    const std::string host = thisProgram("").host;
    const Case cases[] = {
        {"a process of this host that ended", lockLine(holderOn(host, endedProcess())), seconds(0),
         false},
        {"a process of this host that lives", lockLine(holderOn(host, ::getppid())), minutes(60),
         true},
        {"another host, touched a minute ago", lockLine(holderOn("office-2", 7)), minutes(1), true},
        {"another host, untouched for 6 minutes", lockLine(holderOn("office-2", 7)), minutes(6),
         false},
        {"no lock line", "garbage\r\n", seconds(0), false},
        {"an empty file", "", seconds(0), false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write(".x.net.lock", c.line);
        touchAgo(dir.path() / ".x.net.lock", c.untouched);
        const LockAttempt attempt = takeFileLock(dir.path() / "x.net", thisProgram("Lee"));
        EXPECT_EQ(attempt.taken(), !c.honoured) << c.what;
        // A holder is given exactly when the lock is refused; a lock taken over does not report
        // the one before.
        EXPECT_EQ(attempt.holder.has_value(), c.honoured) << c.what;
        if (c.honoured) {
            EXPECT_EQ(attempt.holder->name, "Pat Agent") << c.what;
            EXPECT_EQ(dir.read(".x.net.lock"), c.line) << c.what;
        } else {
            EXPECT_EQ(readLockLine(dir.read(".x.net.lock"))->name, "Lee") << c.what;
        }
        // Checked while the attempt is still alive, so the lock is there in both outcomes, and
        // nothing else: neither x.net nor a leftover of the takeover.
        EXPECT_EQ(dir.listing(), ".x.net.lock\n") << c.what;
    }
}

// A lock another program took over is not removed by the one that lost it, nor touched.
TEST(FileLock, OnlyTheLockItMadeIsReleasedOrTouched) {
    TempDir dir;
    LockAttempt mine = takeFileLock(dir.path() / "x.net", thisProgram("Pat"));
    ASSERT_TRUE(mine.taken());
    const std::string theirs = lockLine(holderOn("office-2", 7));
    // Removing and writing anew gives what a takeover leaves: another entry under the same name,
    // with another holder's line.
    fs::remove(dir.path() / ".x.net.lock");
    dir.write(".x.net.lock", theirs);
    // Set back three minutes so that a wrong touch would show as a clear jump in the time compared
    // below.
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
    // Four minutes is still inside the five that another host would wait before taking the lock
    // over.
    touchAgo(dir.path() / ".x.net.lock", minutes(4));
    mine.lock.touch();
    EXPECT_LT(std::chrono::file_clock::now() - fs::last_write_time(dir.path() / ".x.net.lock"),
              minutes(1));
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
    // Tells the parent that the child's first try was refused. Without it the release could come
    // before that try, which would then succeed and prove nothing about waiting.
    int refusedFirst[2];
    ASSERT_EQ(::pipe(refusedFirst), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const bool refused =
            !takeFileLockWithin(file, thisProgram("Lee"), std::chrono::milliseconds(100)).taken();
        ::write(refusedFirst[1], "r", 1);
        // The lock taken here belongs to a temporary and goes at the end of this statement, which
        // is why the folder is empty at the end.
        const bool waited = takeFileLockWithin(file, thisProgram("Lee"), seconds(10)).taken();
        ::_exit(refused && waited ? 0 : 1);
    }
    char seen = 0;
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
