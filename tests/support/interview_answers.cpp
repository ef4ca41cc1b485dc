/*
 * Joins the answers into one input text, settings first, then the variables.
 */
#include "support/interview_answers.h"

namespace framewise::testing {

std::string InterviewAnswers::settings_text() const {
  std::string text;
  for (const std::string* answer :
       {&scene, &include, &script, &root, &batch, &width, &height, &quality, &abort, &status, &antialias, &frames}) {
    text += *answer + "\n";
  }
  // The default list gives "1"; a typed `count` wins even where it differs from the list.
  return text + (count.empty() ? std::to_string(variables.size()) : count) + "\n";
}

std::string InterviewAnswers::text() const {
  std::string text = settings_text();
  for (const VariableAnswers& v : variables) {
    text += v.name + "\n" + v.start + "\n" + v.end + "\n";
    // An empty mid adds no line, whereas an empty setting still adds its line end.
    if (!v.mid.empty()) text += v.mid + "\n";
  }
  if (!confirmation.empty()) text += confirmation + "\n";
  return text;
}

}  // namespace framewise::testing
