#pragma once

// The tracing engine: one character on a board, or a whole word on an overlay.
#include "qox/makeWritingWords/makeTraceWords/trace_alphabet_board.hpp"
#include "qox/makeWritingWords/makeTraceWords/trace_word_overlay.hpp"
