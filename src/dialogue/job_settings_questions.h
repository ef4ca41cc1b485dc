#pragma once

namespace framewise {

// Asks the thirteen job-level questions and sets last_frame from the answers.
void ask_job_settings();

}  // namespace framewise
