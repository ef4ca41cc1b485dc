// The four ways a typed answer reaches the job record. Answers read as a
// whole line keep the field on an empty line; numbers read straight from the
// input skip empty lines and wait for a number.
#pragma once

#include <cstdint>

#include "job/job_record.h"

namespace framewise {

// Reads the next line into answer_line; at the end of the input the program
// ends with status 0.
void read_answer_line();

// Takes one item from answer_line; an answer without such an item keeps the
// field. The kind follows the field: a word for text, a 16-bit integer that
// wraps around, or the line's first character.
void scan_answer(Text& field);
void scan_answer(std::int16_t& field);
void scan_answer(char& field);

// Reads one number from the pending input, skipping blanks and line ends. If
// what follows is not a number, the field keeps its value and the text stays
// pending. The end of the input while skipping blanks ends the program.
void read_number(std::int16_t& field);
void read_number(float& field);

// Drops the rest of the current line, its line feed included.
void discard_pending_input();

}  // namespace framewise
