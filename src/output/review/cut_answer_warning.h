// Each answer is kept in a field of fixed size, and a file name or a
// variable name keeps only its first word: the summary shows what is kept,
// and this warning says which answers were cut, so that a switch cut in the
// middle or a script name that lost its last letter is seen before the job
// is confirmed. On screen only, never in the script.
#pragma once

#include <string>

#include "job/job_record.h"

namespace framewise {

// Names every answer not kept whole, as typed and as kept; nothing when all
// are kept whole.
std::string cut_answer_warning(const Job& job);

}  // namespace framewise
