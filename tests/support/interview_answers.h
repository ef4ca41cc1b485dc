// The typed answers of an interview, question by question, as the tests
// build them. A field left alone takes the usual answer (an empty line where
// that keeps the default); a new question means one edit here.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace framewise::testing {

// One variable: its name, then "FRAME VALUE" for its start and its end, as
// typed. `mid` is typed when not empty: the ping-pong mid value, asked for
// when the start and end values are equal.
struct VariableAnswers {
  VariableAnswers(std::string name_answer = "X", std::string start_answer = "1 0", std::string end_answer = "3 1",
                  std::string mid_answer = "")
      : name(std::move(name_answer)),
        start(std::move(start_answer)),
        end(std::move(end_answer)),
        mid(std::move(mid_answer)) {}

  std::string name;
  std::string start;
  std::string end;
  std::string mid;
};

struct InterviewAnswers {
  std::string scene = "s.pov";
  std::string include = "v.inc";
  std::string script = "a.bat";
  std::string root = "R";
  std::string batch;  // the per-frame batch; empty: none
  std::string width, height;
  std::string quality, abort, status, antialias;
  std::string frames = "3";
  std::string count;  // the variable count as typed; empty: the number of `variables`
  std::vector<VariableAnswers> variables = {VariableAnswers{}};
  std::string confirmation = "y";  // empty: the input ends before the question

  // Every answer, each on a line of its own.
  std::string text() const;
  // The answers up to the variable count, each on a line of its own.
  std::string settings_text() const;
};

}  // namespace framewise::testing
