#include "screens/files/worksheet_hold.hpp"

#include "base/cp437.hpp"
#include "base/failure.hpp"
#include "console/entry_prompt.hpp"
#include "console/keys.hpp"
#include "platform/file_system.hpp"
#include "screens/desk.hpp"

namespace closewrite {

namespace {

constexpr int kQuestionRow = 23;
constexpr std::size_t kRowWidth = 80;

// A question in the middle of row 23, blanks either side; the cursor waits one blank after it.
void questionLine(Desk& desk, const std::string& text) {
    showCentred(desk.console, kQuestionRow, text);
}

void blankQuestionRow(Desk& desk) {
    desk.console.locate(kQuestionRow, 1, false);
    desk.console.print(std::string(kRowWidth, ' '));
}

// "File In Use by NAME since HH:MM  ◄ENTER► Read Only  ◄Q► Quit", the name cut to fit the row;
// any key but Q gives true.
bool inUseAnswered(Desk& desk, const LockHolder& holder) {
    const std::string since = " since " + clockTime(holder.since);
    const std::string choices = cp437("  ◄ENTER► Read Only  ◄Q► Quit");
    const std::string opening = "File In Use by ";
    const std::size_t room = kRowWidth - opening.size() - since.size() - choices.size();
    questionLine(desk, opening + holder.name.substr(0, room) + since + choices);
    const Key key = desk.console.waitAnswerKey();
    blankQuestionRow(desk);
    return !key.is('Q') && !key.is('q');
}

// At a save, the file another program holds: "Not Saved, In Use by NAME since HH:MM  ◄ENTER►
// Other Name  ◄Q► Quit", the name cut to fit the row; true unless Q or ESC leaves the save.
bool otherNameWanted(Desk& desk, const LockHolder& holder) {
    const std::string since = " since " + clockTime(holder.since);
    const std::string choices = cp437("  ◄ENTER► Other Name  ◄Q► Quit");
    const std::string opening = "Not Saved, In Use by ";
    const std::size_t room = kRowWidth - opening.size() - since.size() - choices.size();
    questionLine(desk, opening + holder.name.substr(0, room) + since + choices);
    const Key answer = desk.console.waitAnswerKey();
    blankQuestionRow(desk);
    return !answer.is('Q') && !answer.is('q') && !answer.is(key::esc);
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    return !a.empty() && !b.empty() && lockPathFor(a) == lockPathFor(b);
}

LockHolder me(const Session& session) {
    return thisProgram(session.settings.agentName);
}

// A line on row 23 about why the file cannot be locked, until a key. The reason is the last part
// of the failure's text, after the path and what was being done.
void cannotLockLine(Desk& desk, const std::string& failure) {
    const std::size_t colon = failure.rfind(": ");
    const std::string reason = colon == std::string::npos ? failure : failure.substr(colon + 2);
    const std::string opening = "File Cannot Be Locked: ";
    questionLine(desk, opening + reason.substr(0, kRowWidth - 2 - opening.size()));
    desk.console.waitAnswerKey();
    blankQuestionRow(desk);
}

// The file a name means, and its lock unless it is the file the worksheet holds already; the
// living holder when another program has it, or why no lock can be made.
struct HoldAttempt {
    NextHold next;
    std::optional<LockHolder> holder;
    std::string failure;
};
HoldAttempt attemptHold(Desk& desk, FileSystem& files, const std::string& fileName) {
    HoldAttempt attempt;
    attempt.next.file = files.pathOf(fileName);
    if (sameFile(attempt.next.file, desk.hold.file) && desk.hold.lock.stillHeld()) {
        attempt.next.same = true;
        return attempt;
    }
    LockAttempt taken = takeFileLock(attempt.next.file, me(desk));
    attempt.next.lock = std::move(taken.lock);
    attempt.holder = std::move(taken.holder);
    attempt.failure = std::move(taken.failure);
    return attempt;
}

}  // namespace

char holdMark(const Session& session) {
    return session.hold.readOnly ? 'R' : ' ';
}

std::optional<NextHold> holdForOpening(Desk& desk, FileSystem& files, const std::string& fileName) {
    HoldAttempt attempt = attemptHold(desk, files, fileName);
    if (attempt.holder) {
        if (!inUseAnswered(desk, *attempt.holder)) return std::nullopt;
        attempt.next.readOnly = true;
    } else if (!attempt.next.same && !attempt.next.lock.held()) {
        attempt.next.readOnly = true;  // nothing may be written there
    }
    return std::move(attempt.next);
}

void holdReadOnly(NextHold& next) {
    next.lock = FileLock{};
    next.readOnly = true;
    next.same = false;
}

void noteOpened(Session& session, NextHold next, std::string content) {
    if (!next.same) {
        session.hold.lock = std::move(next.lock);
        session.hold.file = std::move(next.file);
        session.hold.readOnly = next.readOnly;
    }
    session.hold.content = std::move(content);
}

SaveHold holdForSaving(Desk& desk, FileSystem& files, const std::string& fileName) {
    HoldAttempt attempt = attemptHold(desk, files, fileName);
    if (attempt.holder) {
        return {.next = std::nullopt, .otherName = otherNameWanted(desk, *attempt.holder)};
    }
    if (!attempt.next.same && !attempt.next.lock.held()) {
        cannotLockLine(desk, attempt.failure);
        return {};
    }
    return {.next = std::move(attempt.next)};
}

std::optional<DiskChange> changedSinceHeld(const Session& session, const FileSystem& files,
                                           const NextHold& next, const std::string& fileName) {
    if (!sameFile(next.file, session.hold.file) || !session.hold.content) return std::nullopt;
    try {
        std::string now = files.readFile(fileName);
        if (now == *session.hold.content) return std::nullopt;
        return DiskChange{*session.hold.content, std::move(now)};
    } catch (const Failure&) {
        return std::nullopt;  // gone, or nothing this program could read: nothing to keep
    }
}

void noteSaved(Session& session, NextHold next, std::string content) {
    next.readOnly = false;
    noteOpened(session, std::move(next), std::move(content));
}

void releaseWorksheetHold(Session& session) {
    session.hold = WorksheetHold{};
}

void touchWorksheetLock(Session& session) {
    session.hold.lock.touch();
}

}  // namespace closewrite
