#include "platform/file_system.hpp"

#include <gtest/gtest.h>

#include "base/failure.hpp"
#include "support/file_size_limit.hpp"
#include "support/temp_dir.hpp"

namespace closewrite {
namespace {

using testing::FileSizeLimit;
using testing::TempDir;

TEST(FileSystem, NamesMatchWithoutRegardToCase) {
    TempDir dir;
    dir.write("AGENT.INI", "0,1,\"x\"\r\n");
    FileSystem files(dir.path());
    EXPECT_TRUE(files.fileExists("agent.ini"));
    EXPECT_TRUE(files.fileExists("Agent.Ini"));
    EXPECT_FALSE(files.fileExists("agent.in"));
    EXPECT_FALSE(files.fileExists(""));
    EXPECT_EQ(files.readFile("agent.INI"), "0,1,\"x\"\r\n");
}

TEST(FileSystem, DirectoriesCountAsEntriesButCannotBeRead) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "Sub.net");
    FileSystem files(dir.path());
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
        FileSizeLimit limit(16);
        try {
            FileSystem(dir.path()).writeFile("agent.ini", std::string(1000, 'x'));
        } catch (const Failure& f) {
            failed = f.kind() == FailureKind::other;
        }
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(dir.read("AGENT.INI"), "old");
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
    dir.write("net", "");
    const DirectoryListing listing = FileSystem(dir.path()).list("*.net");
    EXPECT_EQ(listing.path, std::filesystem::canonical(dir.path()).string());
    EXPECT_EQ(listing.names, (std::vector<std::string>{"SMITH.NET", "jones.net"}));
    EXPECT_GT(listing.freeBytes, 0u);
}

TEST(FileSystem, EmptyListingIsFileNotFound) {
    TempDir dir;
    dir.write("notes.txt", "");
    try {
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
    for (const Case& c : {Case{"a.net", "*.net", true}, Case{"A.NET", "*.net", true},
                          Case{".net", "*.net", true}, Case{"a.network", "*.net", false},
                          Case{"ab.net", "?.net", false}, Case{"a.net", "?.net", true},
                          Case{"a.n.net", "*.net", true}, Case{"anet", "*.net", false}}) {
        EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
    }
}

}  // namespace
}  // namespace closewrite
