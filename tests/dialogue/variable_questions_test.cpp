/*
 * Types answers to the questions about each variable, lets the dialogue fill the job's variable
 * table, and settles the job's motion before looking at the result. For each variable the
 * questions run name, start frame, start value, end frame, end value, and a mid value when start
 * and end value are equal. Numbers may share a line, and a word that is no number stays in the way
 * of the numeric questions after it. One fixture asks as a new interview does, the other as the
 * editing of an existing job does.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "dialogue/dialogue.h"
#include "job/job_record.h"
#include "schedule/motion.h"
#include "support/in_process.h"
#include "support/text_console.h"

namespace framewise {
namespace {

// A job of `frames` frames and `variables` variables, whose variable
// questions are answered from what is typed, and whose motion is then
// worked out from the answers, as the interview does.
struct VariableInterview {
  VariableInterview(int frames, int variables) {
    // The settings hold 16-bit counts, so a test must pass numbers that fit.
    job.settings.total_frames = static_cast<std::int16_t>(frames);
    job.settings.var_count = static_cast<std::int16_t>(variables);
  }
  // The motion is settled only after the questions, as step and mid frames depend on the complete
  // answers. Calling this twice asks again over the same table.
  void ask(const std::string& answers) {
    console.type(answers);
    dialogue.ask_variables(job.settings, job.var_table);
    settle_job_motion(job);
  }
  testing::TextConsole console;
  Dialogue dialogue{console};
  Job job;
};

// The same over a job file's variables, as --edit asks them.
struct EditedVariables : VariableInterview {
  EditedVariables(int frames, int variables) : VariableInterview(frames, variables) {}
  // A second dialogue on the same console, in the mode where an empty line keeps what the table
  // holds. The inherited dialogue is not used by ask below.
  Dialogue editing{console, true};
  // Hides the base's ask and is not virtual: called through a VariableInterview reference, the
  // plain dialogue would ask instead.
  void ask(const std::string& answers) {
    console.type(answers);
    editing.ask_variables(job.settings, job.var_table);
    settle_job_motion(job);
  }
};

TEST(VariableQuestions, FramesAreClampedToTheJob) {
  // In a job of 10 frames, 0 stands for the default at either end. A start past the end goes to
  // the first frame, not the last: 12 gives 1, while an end of 12 gives 10. Negative frames and an
  // end before the start are left as typed.
  struct Case {
    std::string start, end;
    float start_frame, end_frame;
  } cases[] = {
      {"0", "0", 1, 10}, {"10", "12", 1, 10},  {"12", "7", 1, 7},
      {"4", "7", 4, 7},  {"-3", "-8", -3, -8}, {"9", "2", 9, 2},
  };
  for (const Case& c : cases) {
    VariableInterview run(10, 1);
    run.ask("X\n" + c.start + " 0\n" + c.end + " 1\n");
    EXPECT_EQ(run.job.var_table[0].start_frame, c.start_frame) << c.start;
    EXPECT_EQ(run.job.var_table[0].end_frame, c.end_frame) << c.end;
  }
}

TEST(VariableQuestions, ModeMidFramesAndStep) {
  // Equal start and end values make a ping-pong, whose step runs from the start to the first mid
  // frame. Frames 1 to 9 have one middle, 5, and values 2 to 5 give (5 - 2) / (5 - 1) = 0.75.
  // Frames 1 to 10 have two, 5 and 6, with the same step. A linear step may be negative: from 1 at
  // frame 7 to 2 at frame 3 it is 1 / -4 = -0.25.
  struct Case {
    std::string answers;
    PingPongMode mode;
    float mid_frame, mid_frame2, step;
  } cases[] = {
      {"1\n0\n11\n10\n", PingPongMode::Linear, 0, 0, 1.0f},
      {"1\n2\n9\n2\n5\n", PingPongMode::SinglePeak, 5, 0, 0.75f},
      {"1\n2\n10\n2\n5\n", PingPongMode::TwinPeak, 5, 6, 0.75f},
      {"3\n2\n7\n6\n", PingPongMode::Linear, 0, 0, 1.0f},
      {"7\n1\n3\n2\n", PingPongMode::Linear, 0, 0, -0.25f},
      // Divisor zero: a Linear variable over one frame, a ping-pong one whose
      // mid frame is its start frame.
      {"4\n1\n4\n2\n", PingPongMode::Linear, 0, 0, 0.0f},
      {"4\n1\n5\n1\n9\n", PingPongMode::TwinPeak, 4, 5, 0.0f},
      // A failed value read gives 0, not the value read before it: the end
      // value is 0, so the variable is no ping-pong one.
      {"1\n7\n5\nx\n", PingPongMode::Linear, 0, 0, -1.75f},
  };
  for (const Case& c : cases) {
    VariableInterview run(20, 1);
    run.ask("V\n" + c.answers);
    const AnimVar& v = run.job.var_table[0];
    EXPECT_EQ(v.mode, c.mode) << c.answers;
    EXPECT_EQ(v.mid_frame, c.mid_frame) << c.answers;
    EXPECT_EQ(v.mid_frame2, c.mid_frame2) << c.answers;
    EXPECT_EQ(v.step, c.step) << c.answers;
  }
}

TEST(VariableQuestions, AStepBeyondTheFloatRangeIsHeldAtTheLargestFloat) {
  VariableInterview run(20, 1);
  // The rise is 6e38 over one frame, while the largest float is about 3.4e38; unheld, the step
  // would be infinite.
  run.ask("V\n1 -3e38\n2 3e38\n");
  EXPECT_EQ(run.job.var_table[0].step, std::numeric_limits<float>::max());
}

TEST(VariableQuestions, ANonNumberFailsEveryReadOfThatVariableAndIsDropped) {
  VariableInterview run(10, 2);
  // The "x" is met by all four numeric questions of A, then goes with its line, so that B is read
  // as the next name.
  run.ask("A\nx\nB\n3\n0\n5\n1\n");
  const AnimVar& a = run.job.var_table[0];
  EXPECT_EQ(a.start_frame, 1);
  // The end frame comes out as the start frame, not as the job's last frame, 10.
  EXPECT_EQ(a.end_frame, 1);
  EXPECT_EQ(a.start_value, 0);
  EXPECT_EQ(a.end_value, 0);
  // Both values failed to 0 and so are equal, which makes a ping-pong of a single frame; its step
  // has a divisor of zero and is set to 0.
  EXPECT_EQ(a.mode, PingPongMode::SinglePeak);
  EXPECT_EQ(a.mid_frame, 1);
  EXPECT_EQ(a.step, 0);
  EXPECT_EQ(run.job.var_table[1].name.value, "B");
  EXPECT_EQ(run.job.var_table[1].start_frame, 3);
  EXPECT_EQ(run.job.var_table[1].end_value, 1);
}

// Each note as "answer: typed -> kept (bound)".
std::vector<std::string> notes(const Dialogue& dialogue) {
  std::vector<std::string> shown;
  for (const MisreadAnswer& m : dialogue.misread_answers()) {
    // A word that is no number has no bound, so its note ends in "()".
    shown.push_back(m.answer + ": " + m.typed + " -> " + m.kept + " (" + m.bound + ")");
  }
  return shown;
}

TEST(VariableQuestions, NumbersReadOtherThanTypedAreNotedOncePerWord) {
  // The bound named is the one that decided the value kept: 40000 is beyond 16 bits too, but as a
  // start frame it ends at 1 and the note says the first frame. An end of -40000 meets only the
  // 16-bit limit.
  struct Case {
    std::string answers;
    std::vector<std::string> notes;
    // Only the row that answers for two variables sets this.
    int variables = 1;
  } cases[] = {
      {"X\n4 0\n7 1\n", {}},
      // 0 asks for the default frame.
      {"X\n0 0\n0 1\n", {}},
      {"X\n30 0\n30 1\n",
       {"the starting frame of variable 1: 30 -> 1 (the first frame)",
        "the ending frame of variable 1: 30 -> 10 (the last frame)"}},
      {"X\n40000 0\n-40000 1\n",
       {"the starting frame of variable 1: 40000 -> 1 (the first frame)",
        "the ending frame of variable 1: -40000 -> -32768 (a 16-bit limit)"}},
      // A word meets every question after it: noted where it was met first.
      {"X\nten 0\n", {"the starting frame of variable 1: ten -> 1 ()"}},
      {"X\n2 abc\nY\n3 0 zz\n",
       {"the starting value of variable 1: abc -> 0.00 ()", "the ending frame of variable 2: zz -> 3 ()"},
       2},
      {"X\n2 5 6 5 mid\n", {"the mid value of variable 1: mid -> 0.00 ()"}},
  };
  for (const Case& c : cases) {
    VariableInterview run(10, c.variables);
    run.ask(c.answers);
    EXPECT_EQ(notes(run.dialogue), c.notes) << c.answers;
  }
}

TEST(VariableQuestions, NumbersOnOneLineAnswerSeveralQuestions) {
  VariableInterview run(10, 1);
  // The value is taken from the rest of the frame's line. "extra" is left over and disturbs
  // nothing, as 10 and 2 differ and no mid value is asked.
  run.ask("X\n5 10\n8 2 extra\n");
  EXPECT_EQ(run.job.var_table[0].start_frame, 5);
  EXPECT_EQ(run.job.var_table[0].start_value, 10);
  EXPECT_EQ(run.job.var_table[0].end_frame, 8);
  EXPECT_EQ(run.job.var_table[0].end_value, 2);
  // Each question still shows its prompt, though three lines answered all five.
  EXPECT_EQ(run.console.output, testing::crlf("\n Enter the name of the 1st variable [4 char max]: "
                                              "\n Enter the starting frame [1] : "
                                              "\n Enter the starting value : "
                                              "\n Enter the ending frame (not > 10) : "
                                              "\n Enter the ending value  : "));
}

TEST(VariableQuestions, OrdinalsAndKeptNames) {
  VariableInterview run(10, 6);
  std::string answers;
  // The fifth name is left empty. The values 0 and 1 differ on purpose: equal ones would bring a
  // mid value question, which would take the next variable's name.
  for (int i = 0; i < 6; ++i) answers += (i == 4 ? "\n" : "N" + std::to_string(i) + "\n") + "1 0 2 1\n";
  run.job.var_table[4].name.value = "OLD";
  run.ask(answers);
  EXPECT_EQ(run.job.var_table[4].name.value, "OLD");
  for (const char* ordinal : {"1st", "2nd", "3rd", "4th", "5th", "6th"}) {
    EXPECT_NE(run.console.output.find(std::string(" the ") + ordinal + " variable"), std::string::npos) << ordinal;
  }
}

TEST(VariableQuestions, AOneFrameJobClampsEveryFrameToOne) {
  VariableInterview run(1, 1);
  // The values differ but the frames coincide, so the step would divide by zero; it is 0 instead.
  run.ask("X\n0 0\n5 4\n");
  EXPECT_EQ(run.job.var_table[0].start_frame, 1);
  EXPECT_EQ(run.job.var_table[0].end_frame, 1);
  EXPECT_EQ(run.job.var_table[0].step, 0);
}

TEST(VariableQuestions, ALinearVariableKeepsTheMidFieldsOfAnEarlierPingPong) {
  VariableInterview run(10, 1);
  // Equal values of 2 over frames 1 to 10 give a twin peak with mid frames 5 and 6 and a mid value
  // of 5.
  run.ask("Y\n1 2\n10 2\n5\n");
  run.ask("Y\n1 0\n10 9\n");
  const AnimVar& v = run.job.var_table[0];
  EXPECT_EQ(v.mode, PingPongMode::Linear);
  EXPECT_EQ(v.mid_frame, 5);
  EXPECT_EQ(v.mid_frame2, 6);
  EXPECT_EQ(v.mid_value, 5);
  // Worked out afresh, (9 - 0) / (10 - 1), even though the mid fields are stale.
  EXPECT_EQ(v.step, 1);
}

TEST(VariableQuestions, NoneAreAskedForACountOfZeroOrLess) {
  VariableInterview run(10, -3);
  run.ask("");
  EXPECT_EQ(run.console.output, "");
}

// Each empty line keeps the file's answer; what is typed changes only its
// own. A curve whose every answer is empty stays a curve; one answer made
// and it is a ramp, as the interview makes them.
TEST(VariableQuestions, EditingAJobFileAnEmptyLineKeepsTheFilesAnswer) {
  // Fills the table as if a job file had been read: a ramp, and a curve whose start and end fields
  // repeat its first and last key.
  const auto given = [](EditedVariables& run) {
    AnimVar& ramp = run.job.var_table[0];
    ramp.name.assign("X");
    ramp.start_frame = 2, ramp.start_value = -1.5f, ramp.end_frame = 8, ramp.end_value = 4;
    AnimVar& curve = run.job.var_table[1];
    curve.name.assign("C");
    curve.keys = {{1, 0, Ease::linear}, {5, 10, Ease::linear}, {10, 2, Ease::linear}};
    curve.start_frame = 1, curve.start_value = 0, curve.end_frame = 10, curve.end_value = 2;
  };
  // Five lines for each variable, unless one line answers several questions: "2 -1.5" saves one
  // line, and "x" stands for all four numbers of the ramp.
  const struct {
    std::string answers;
    float start_frame, start_value, end_frame, end_value;
    bool curve_kept;
  } cases[] = {
      {"\n\n\n\n\n"
       "\n\n\n\n\n",
       2, -1.5f, 8, 4, true},
      {"\n3 \n\n9\n\n"
       "\n\n\n\n\n",
       3, -1.5f, 9, 4, true},  // a frame typed, a value kept
      {"\n\n7.25\n\n\n"
       "\n\n\n\n\n",
       2, 7.25f, 8, 4, true},
      {"\n2 -1.5\n\n\n"
       "\n\n\n\n\n",
       2, -1.5f, 8, 4, true},  // two answers on a line
      {"\nx\n"
       "\n\n\n\n\n",
       2, -1.5f, 8, 4, true},  // no number: the file's, all along
      {"\n\n\n\n\n"
       "\n\n\n\n7\n",
       2, -1.5f, 8, 4, false},
  };
  for (const auto& c : cases) {
    EditedVariables run(10, 2);
    given(run);
    run.ask(c.answers);
    const AnimVar& ramp = run.job.var_table[0];
    EXPECT_EQ(ramp.name.value, "X") << c.answers;
    EXPECT_EQ(ramp.start_frame, c.start_frame) << c.answers;
    EXPECT_EQ(ramp.start_value, c.start_value) << c.answers;
    EXPECT_EQ(ramp.end_frame, c.end_frame) << c.answers;
    EXPECT_EQ(ramp.end_value, c.end_value) << c.answers;
    // Typing a single value for the curve empties its key list, which leaves a ramp between the
    // start and end fields.
    EXPECT_EQ(run.job.var_table[1].keys.size(), c.curve_kept ? 3u : 0u) << c.answers;
    // Input left over would mean that a question was skipped and later answers had shifted.
    EXPECT_FALSE(run.console.has_unread_input()) << c.answers;
  }
}

}  // namespace
}  // namespace framewise
