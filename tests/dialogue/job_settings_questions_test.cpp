/*
 * Runs the job settings questions against a console held in memory and checks what ends up in the
 * settings. Answers are typed first, one line to a question, then the dialogue asks all its
 * questions and writes into a JobSettings. Console, dialogue and settings outlive one interview,
 * so a second round starts from what the first left behind. The checks cover defaults, prompts,
 * cutting, clamping and the notes on misread answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/dialogue.h"
#include "job/job_record.h"
#include "support/in_process.h"
#include "support/interview_answers.h"
#include "support/text_console.h"

namespace framewise {
namespace {

// One empty line for each of the thirteen settings questions. A question added or removed changes
// this count.
const std::string all_empty(13, '\n');

// One run's dialogue and job settings; each ask_with is a new interview's
// settings questions.
struct Interviews {
  // The answers must be typed before the questions are asked. The same job is passed each time, so
  // a later call shows which values survive a new interview.
  void ask_with(const std::string& answers) {
    console.type(answers);
    dialogue.ask_job_settings(job);
  }
  testing::TextConsole console;
  // Stands after console, as members are initialised in the order of their declaration and this
  // one is built from it.
  Dialogue dialogue{console};
  JobSettings job;
};

TEST(JobSettings, AllEmptyAnswersInAFirstInterviewGiveTheDefaults) {
  Interviews run;
  run.ask_with(all_empty);
  EXPECT_EQ(run.job.scene_file.value, "");
  EXPECT_EQ(run.job.frame_root.value, "");
  EXPECT_EQ(run.job.frame_batch.value, "");
  EXPECT_EQ(run.job.width, 640);
  EXPECT_EQ(run.job.height, 480);
  EXPECT_EQ(run.job.quality_switch.value, "+q9");
  EXPECT_EQ(run.job.abort_switch.value, "+x");
  // The blank at the end belongs to the default and shows up inside the brackets of the prompt.
  EXPECT_EQ(run.job.status_switch.value, "+v ");
  EXPECT_EQ(run.job.antialias_switch.value, "+a0.30");
  EXPECT_EQ(run.job.total_frames, 0);
  EXPECT_EQ(run.job.var_count, 1);
  EXPECT_EQ(run.job.last_frame(), 0);
}

TEST(JobSettings, PromptsStandOnTheAnswerLineInOrder) {
  Interviews run;
  run.ask_with(all_empty);
  EXPECT_EQ(run.console.output, testing::crlf("\n Enter the name of the POV source file: "
                                              "\n Enter the name of the include file: "
                                              "\n Enter the name of the batch file to be created: "
                                              "\n Enter a 4 char. root to name the output files: "
                                              "\n Enter the name of the batch file to be executed: "
                                              "\n What is the horizontal resoulution for this rendering [640]: "
                                              "\n What is the vertical resolution for this rendering [480]: "
                                              "\n Change Quality parameter ???? [+q9] : "
                                              "\n Change abort parameter ???? [+x] : "
                                              "\n Change Status display parameter ???? [+v ] : "
                                              "\n Change anti-aliasing  parameter ???? [+a0.30] : "
                                              "\n How many TOTAL Frames would you like to generate: "
                                              "\n How many variables are you going to describe: "));
}

TEST(JobSettings, ASecondInterviewKeepsNamesAndCountsButRestoresSwitchesAndBatch) {
  Interviews run;
  // Thirteen lines again, each chosen to show how its field reads: by word, by whole line, by
  // number or by a fixed width.
  run.ask_with(
      "  scene.pov extra\nvars.inc\nanim.bat\nANIMATION\npost frame\n800x600\n-\n+q5 +r\n+x2\n+v0\n+a0.1 +j\n"
      "10\n3\n");
  // Leading blanks are skipped and the name ends at the next blank, so "extra" is dropped.
  EXPECT_EQ(run.job.scene_file.value, "scene.pov");
  EXPECT_EQ(run.job.frame_root.value, "ANIMA");
  // This answer is taken as a whole line, inner blank included, unlike the scene name.
  EXPECT_EQ(run.job.frame_batch.value, "post frame");
  // Reading stops at the "x", and the rest of "800x600" does not spill into the height.
  EXPECT_EQ(run.job.width, 800);
  // A lone "-" holds no number, so the height stays at its default.
  EXPECT_EQ(run.job.height, 480);
  EXPECT_EQ(run.job.quality_switch.value, "+q5");
  EXPECT_EQ(run.job.abort_switch.value, "+x2");
  EXPECT_EQ(run.job.status_switch.value, "+v0");
  // Eight characters were typed and the field keeps seven, which cuts the "j" off.
  EXPECT_EQ(run.job.antialias_switch.value, "+a0.1 +");
  EXPECT_EQ(run.job.last_frame(), 10);

  run.ask_with(all_empty);
  EXPECT_EQ(run.job.scene_file.value, "scene.pov");
  EXPECT_EQ(run.job.include_file.value, "vars.inc");
  EXPECT_EQ(run.job.script_file.value, "anim.bat");
  EXPECT_EQ(run.job.frame_root.value, "ANIMA");
  // Goes back to empty, while the root above it, just as empty an answer, keeps its earlier value.
  EXPECT_EQ(run.job.frame_batch.value, "");
  EXPECT_EQ(run.job.width, 800);
  EXPECT_EQ(run.job.quality_switch.value, "+q9");
  EXPECT_EQ(run.job.abort_switch.value, "+x");
  EXPECT_EQ(run.job.status_switch.value, "+v ");
  EXPECT_EQ(run.job.antialias_switch.value, "+a0.30");
  EXPECT_EQ(run.job.total_frames, 10);
  EXPECT_EQ(run.job.var_count, 3);
}

TEST(JobSettings, BlankAnswersAreNotEmpty) {
  Interviews run;
  // Two blanks count as an answer where a whole line is taken, so they replace the switches'
  // defaults. Where a word or a number is wanted they hold nothing, and the width stays 640.
  run.ask_with("  \n  \n  \n  \n  \n  \n  \n  \n  \n  \n  \n  \n  \n");
  EXPECT_EQ(run.job.scene_file.value, "");
  EXPECT_EQ(run.job.width, 640);
  EXPECT_EQ(run.job.frame_batch.value, "  ");
  EXPECT_EQ(run.job.quality_switch.value, "  ");
  EXPECT_EQ(run.job.antialias_switch.value, "  ");
  EXPECT_EQ(run.job.var_count, 1);
}

// A count past the 16-bit field is held at the field's end, never wrapped
// into a small or negative one.
TEST(JobSettings, CountsSaturateAndClamp) {
  // Wrapped to 16 bits, 65536 would become 0 and 40000 would become -25536; both must give 32767.
  // The variable count has a further upper limit of 16 but no lower one of its own, so -3 stays
  // -3.
  struct Case {
    std::string frames, variables;
    std::int16_t total_frames, last_frame, var_count;
  } cases[] = {
      {"1", "16", 1, 1, 16},
      {"-5", "17", -5, -5, 16},
      {"32767", "-3", 32767, 32767, -3},
      {"65536", "99999", 32767, 32767, 16},
      {"32768", "0", 32767, 32767, 0},
      {"40000", "-40000", 32767, 32767, -32768},
      {"-32768", "1", -32768, -32768, 1},
      {"-99999", "1", -32768, -32768, 1},
  };
  for (const Case& c : cases) {
    testing::InterviewAnswers answers;
    answers.scene = answers.include = answers.script = answers.root = "";
    answers.frames = c.frames;
    answers.count = c.variables;
    Interviews run;
    run.ask_with(answers.settings_text());
    EXPECT_EQ(run.job.total_frames, c.total_frames) << c.frames;
    EXPECT_EQ(run.job.last_frame(), c.last_frame) << c.frames;
    EXPECT_EQ(run.job.var_count, c.var_count) << c.variables;
  }
}

TEST(JobSettings, CountsReadOtherThanTypedAreNotedForTheLatestInterview) {
  testing::InterviewAnswers answers;
  answers.width = "wide";
  answers.height = "-40000";
  // A plus sign is part of a number: this reads as 12, just as typed, and leaves no note.
  answers.frames = "+12";
  answers.count = "20";
  Interviews run;
  run.ask_with(answers.settings_text());
  std::vector<std::string> shown;
  for (const MisreadAnswer& m : run.dialogue.misread_answers()) shown.push_back(m.typed + "/" + m.kept + "/" + m.bound);
  EXPECT_EQ(shown,
            (std::vector<std::string>{"wide/640/", "-40000/-32768/a 16-bit limit", "20/16/the most a job describes"}));
  // A new interview drops the notes of the one before.
  run.ask_with(all_empty);
  EXPECT_TRUE(run.dialogue.misread_answers().empty()) << "an empty answer keeps the value without a word";
  // A count held at the 16-bit end says so, whichever count it is.
  answers.width = answers.height = answers.frames = "";
  answers.count = "-99999";
  run.ask_with(answers.settings_text());
  // An assertion that ends the test, as the next line indexes the list and must not do so when it
  // is empty.
  ASSERT_EQ(run.dialogue.misread_answers().size(), 1u);
  EXPECT_EQ(run.dialogue.misread_answers()[0].bound, "a 16-bit limit");
}

TEST(JobSettings, LongAnswersAreCutToTheirFields) {
  Interviews run;
  const std::string long_word(100, 'w');
  std::string answers;
  // Eleven long lines answer the names, the sizes and the switches; the two empty lines added
  // below answer the counts.
  for (int i = 0; i < 11; ++i) answers += long_word + "\n";
  run.ask_with(answers + "\n\n");
  EXPECT_EQ(run.job.scene_file.value, std::string(15, 'w'));
  EXPECT_EQ(run.job.frame_root.value, std::string(5, 'w'));
  EXPECT_EQ(run.job.frame_batch.value, std::string(79, 'w'));
  EXPECT_EQ(run.job.quality_switch.value, "www");
  EXPECT_EQ(run.job.antialias_switch.value, std::string(7, 'w'));
}

}  // namespace
}  // namespace framewise
