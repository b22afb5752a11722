/*
 * Runs printers against real files, links, pipes and devices, and holds what status() foretells
 * against what claim(), write() and release() then do. A claim opens the target and creates it if
 * need be, writes land at its end, and a write without a claim throws. A target that cannot be
 * used shows as a fault in status() and as a Failure from claim(). Tests that make files do so in
 * a temporary folder of their own, so they share no state.
 */
#include "platform/printer/file_printer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/failure.hpp"
#include "support/temp_dir.hpp"
#include "support/text.hpp"

namespace closewrite {
namespace {

using testing::everyByte;
using testing::TempDir;

TEST(PrinterFile, EachReportIsAppendedUnchanged) {
    TempDir dir;
    dir.write("LPT1.PRN", "earlier\r\n");
    FilePrinter printer(dir.path() / "LPT1.PRN");
    EXPECT_EQ(printer.status(), kPrinterIdleStatus);
    for (int report = 0; report < 2; ++report) {
        printer.claim();
        // The sizes below rest on everyByte() giving 256 bytes: 9 for the earlier line, then 265
        // after the first report and 521 after the second.
        printer.write(everyByte());
        // Nothing waits in a buffer: the bytes are in the file before the release.
        EXPECT_EQ(dir.read("LPT1.PRN").size(), 9u + 256u * (report + 1));
        printer.release();
    }
    EXPECT_EQ(dir.read("LPT1.PRN"), "earlier\r\n" + everyByte() + everyByte());
}

// The default print file is the program's own name in a folder others may share: a link there
// is never written through. A name the user gave follows the user's own links and root's, and
// no one else's.
TEST(PrinterFile, NoCoworkersLinkLeadsAReportIntoAnotherFile) {
    TempDir dir;
    dir.write("bashrc", "mine\n");
    std::filesystem::create_symlink("bashrc", dir.path() / "LPT1.PRN");
    FilePrinter planted(dir.path() / "LPT1.PRN");
    EXPECT_EQ(planted.status(), kPrinterFaultStatus);
    try {
        planted.claim();
        ADD_FAILURE() << "the print file was opened through a link";
    } catch (const Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("is a symbolic link"), std::string::npos)
            << failure.what();
    }
    // Same target and same owner as the refused link, so only the file name can account for the
    // different outcome.
    std::filesystem::create_symlink("bashrc", dir.path() / "named.prn");
    FilePrinter named(dir.path() / "named.prn");
    EXPECT_EQ(named.status(), kPrinterIdleStatus);
    named.claim();
    named.write("report\n");
    named.release();
    EXPECT_EQ(dir.read("bashrc"), "mine\nreport\n");
    // Giving a link to another user takes root, so other users skip this part. lchown changes the
    // link itself, where chown would follow it and change bashrc instead.
    if (::geteuid() == 0) {
        ASSERT_EQ(::lchown((dir.path() / "named.prn").c_str(), 23406, 23406), 0);
        FilePrinter theirs(dir.path() / "named.prn");
        EXPECT_EQ(theirs.status(), kPrinterFaultStatus);
        EXPECT_THROW(theirs.claim(), Failure);
        EXPECT_EQ(dir.read("bashrc"), "mine\nreport\n");
    }
    // A device named outright is still a printer.
    FilePrinter device("/dev/null");
    EXPECT_EQ(device.status(), kPrinterIdleStatus);
    device.claim();
    device.write("gone");
    device.release();
}

TEST(PrinterFile, StatusIsIdleForAFileThatCanBeCreatedAndCreatesNothing) {
    TempDir dir;
    FilePrinter printer(dir.path() / "out.prn");
    EXPECT_EQ(printer.status(), kPrinterIdleStatus);
    EXPECT_EQ(dir.listing(), "");
    // The claim alone creates the file, even when nothing is written before the release.
    printer.claim();
    printer.release();
    EXPECT_EQ(dir.listing(), "out.prn\n");
}

TEST(PrinterFile, StatusIsNotReadyWhereNothingCanBeWritten) {
    TempDir dir;
    ::mkfifo((dir.path() / "fifo").c_str(), 0600);
    const std::filesystem::path cases[] = {
        dir.path(),                           // a folder
        dir.path() / "missing" / "LPT1.PRN",  // a folder that is not there
        dir.path() / "fifo",                  // a pipe nobody reads
    };
    // Opening a FIFO for writing normally blocks until a reader comes, so for the last case both
    // calls must also return rather than wait.
    for (const auto& path : cases) {
        FilePrinter printer(path);
        EXPECT_EQ(printer.status(), kPrinterFaultStatus) << path;
        EXPECT_THROW(printer.claim(), Failure) << path;
    }
}

TEST(PrinterFile, StatusIsNotReadyInAFolderThatCannotBeWritten) {
    TempDir dir;
    // A regular file in place of the folder stops every user, root included.
    dir.write("plain", "");
    FilePrinter underAFile(dir.path() / "plain/LPT1.PRN");
    EXPECT_EQ(underAFile.status(), kPrinterFaultStatus);
    EXPECT_THROW(underAFile.claim(), Failure);
    EXPECT_EQ(dir.read("plain"), "");
    if (::geteuid() == 0) return;  // the permission bits below do not hold root back
    std::filesystem::create_directory(dir.path() / "locked");
    // The file has to be made before its folder loses write permission. The folder keeps its
    // search bit, so the path still resolves and it is the missing write permission that refuses:
    // the file's own for LPT1.PRN, the folder's for other.prn, which would have to be created.
    dir.write("locked/LPT1.PRN", "");
    std::filesystem::permissions(dir.path() / "locked/LPT1.PRN",
                                 std::filesystem::perms::owner_read);
    std::filesystem::permissions(dir.path() / "locked", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_exec);
    EXPECT_EQ(FilePrinter(dir.path() / "locked/LPT1.PRN").status(), kPrinterFaultStatus);
    EXPECT_EQ(FilePrinter(dir.path() / "locked/other.prn").status(), kPrinterFaultStatus);
}

TEST(PrinterFile, AFailingWriteRaisesAndTheNextOneIsTriedAgain) {
    // This device opens normally but fails every write for lack of space, so status() is idle and
    // the error first shows in write().
    FilePrinter printer("/dev/full");
    EXPECT_EQ(printer.status(), kPrinterIdleStatus);
    printer.claim();
    EXPECT_THROW(printer.write("line one\r\n"), Failure);
    // A failed write neither ends the claim nor silences later ones: the second line has to report
    // its own failure.
    EXPECT_THROW(printer.write("line two\r\n"), Failure);
    printer.release();
    EXPECT_THROW(printer.write("unclaimed"), Failure);
}

TEST(PrinterFile, APipeThatStopsReadingOrGoesAwayFailsTheWriteWithoutHanging) {
    TempDir dir;
    const auto fifo = dir.path() / "fifo";
    ::mkfifo(fifo.c_str(), 0600);
    // The read end must be open before the printer is asked, or the FIFO counts as not ready.
    // O_NONBLOCK lets this open return although there is no writer yet.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    FilePrinter printer(fifo, std::chrono::milliseconds(100));
    EXPECT_EQ(printer.status(), kPrinterIdleStatus);
    printer.claim();
    printer.write("taken\r\n");
    // Nothing ever reads the pipe. The short line fits in its buffer, but 1 MiB is more than it
    // holds by default, so this write stalls until the 100 ms limit ends it.
    const std::string large(1 << 20, 'x');
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(printer.write(large), Failure);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ::close(reader);
    // With the last reader gone, a write to the pipe raises SIGPIPE, which by default kills the
    // process; the test needs it to arrive as a Failure instead.
    EXPECT_THROW(printer.write("after the reader left\r\n"), Failure);
    printer.release();
}

}  // namespace
}  // namespace closewrite
