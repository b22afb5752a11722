#pragma once

namespace closewrite {

struct Program;

// The title insurance rate editor of the set-up menu; it saves PTITLE.DST whenever it is left.
void titleRateEditor(Program& program);

}  // namespace closewrite
