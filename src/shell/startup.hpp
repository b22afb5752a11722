#pragma once

namespace closewrite {

struct Desk;
class FileSystem;

// Reads agent.ini (or takes the defaults and says so), derives the colours and shows the
// start-up box until a key is pressed.
void loadSettingsAndGreet(Desk& desk, FileSystem& files);

}  // namespace closewrite
