#pragma once

namespace closewrite {

struct Desk;
class FileSystem;

// The title insurance rate editor of the set-up menu; it saves PTITLE.DST whenever it is left.
void titleRateEditor(Desk& desk, FileSystem& files);

}  // namespace closewrite
