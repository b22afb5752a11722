#pragma once

namespace closewrite {

struct Program;

// The New command: clears the worksheet and leads through every item in order, with the loan
// type, the down payment of an FHA loan and the fee-financed answer asked in ways of their own.
void newWalkThrough(Program& program);

}  // namespace closewrite
