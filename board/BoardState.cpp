/*
 * Holds the state in one object, which a reset overwrites in place, so references stay valid.
 */
#include "board/BoardState.h"

namespace board {

namespace {
BoardState g_state;
}

BoardState& State() { return g_state; }

void ResetState() { g_state = BoardState{}; }

}  // namespace board
